/*
 * Puts the arena's floating markers on screen: a request takes a pooled instance by the template
 * name in the game's catalogue, places it and then starts it. Registration and requests read the
 * names from the same catalogue, so they must agree for the pool to find a template. When the pool
 * hands back null, the marker is skipped.
 */
#include "game/Scripts/Indicators/ArenaIndicators.h"

#include "engine/pool/ObjectPool.h"
#include "engine/scene/Templates.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/WorldEliminationIndicator.h"
#include "game/Scripts/WorldNumberIndicator.h"

namespace Zelmora::Game {

namespace {
// The hub is looked up on each call, so one that starts later replaces the built-in defaults.
const GameConfig& Catalogue() {
    static const GameConfig defaults;
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    return hub ? hub->gameConfig : defaults;
}
}  // namespace

void ArenaIndicators::RegisterTemplates(const GameConfig& config) {
    const auto add = [](const std::string& key, Engine::Templates::Builder builder) {
        if (!key.empty() && !Engine::Templates::Has(key)) Engine::Templates::Register(key, std::move(builder));
    };
    add(config.worldNumberIndicator, WorldNumberIndicator::Build);
    add(config.worldEliminationIndicator, WorldEliminationIndicator::Build);
}

void ArenaIndicators::CreateNumber(std::string_view text, glm::vec3 position, Engine::Color colour) {
    auto* indicator = Engine::ObjectPool::Take<WorldNumberIndicator>(Catalogue().worldNumberIndicator, position);
    if (indicator) indicator->Init(text, colour);
}

void ArenaIndicators::CreateElimination(glm::vec3 position) {
    auto* indicator =
        Engine::ObjectPool::Take<WorldEliminationIndicator>(Catalogue().worldEliminationIndicator, position);
    if (indicator) indicator->Initialize();
}

}  // namespace Zelmora::Game
