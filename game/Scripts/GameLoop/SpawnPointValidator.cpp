/*
 * Polls the physics world on a countdown and keeps the last answer in a flag, so readers pay for
 * no query but may see a result up to one interval old.
 */
#include "game/Scripts/GameLoop/SpawnPointValidator.h"

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace Zelmora::Game {

using namespace Engine;

void SpawnPointValidator::Awake() { isSpawnAreaFree = true; }

// Has to be set before the first check, since an empty mask selects no layer and the area would
// look free.
void SpawnPointValidator::Start() { snakeMask = Layers::GetMask({"Snake"}); }

void SpawnPointValidator::Update() {
    checkTimer -= Clock::deltaTime;
    if (checkTimer <= 0.0f) {
        CheckAreaAvailability();
        checkTimer = checkInterval;
    }
}

void SpawnPointValidator::CheckAreaAvailability() {
    const glm::vec3 p = transform().GetPosition();
    isSpawnAreaFree = !Physics::AnyOverlapCircle(glm::vec2(p.x, p.y), spawnCheckRadius, snakeMask);
}

void SpawnPointValidator::RegisterTemplate(std::string_view name) {
    Templates::Register(name, [](Transform* parent) {
        GameObject* checker = GameObject::Create("SpawnLocation", parent);
        checker->AddComponent<SpawnPointValidator>();
        return checker;
    });
}

}  // namespace Zelmora::Game
