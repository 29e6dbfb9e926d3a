// The arena's floating markers: a number ("+1", "-1") that rises from the player's head and the
// marker of an elimination, both taken from the object pool under the catalogue's template names
// (worldNumberIndicator, worldEliminationIndicator). The window manager's CreateZelmoraNumbers and
// CreateEliminationIndicator are the names the match calls; they hand over to these.
#pragma once

#include "engine/render/Color.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace Zelmora::Game {

struct GameConfig;

class ArenaIndicators {
public:
    // Registers both pooled templates under the catalogue's names, leaving a name that already
    // has a template alone. The window registry calls it when the hub starts.
    static void RegisterTemplates(const GameConfig& config);

    // The hub's catalogue names the templates; without a hub, the catalogue's defaults do.
    static void CreateNumber(std::string_view text, glm::vec3 position, Engine::Color colour);
    static void CreateElimination(glm::vec3 position);
};

}  // namespace Zelmora::Game
