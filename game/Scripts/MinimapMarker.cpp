/*
 * Keeps the enabled markers in one static list, in enabling order; repeated enabling or disabling
 * changes nothing.
 */
#include "game/Scripts/MinimapMarker.h"

#include <algorithm>

namespace Zelmora::Game {

void MinimapMarker::OnEnable() {
    if (std::ranges::find(shown, this) == shown.end()) shown.push_back(this);
}

void MinimapMarker::OnDisable() { std::erase(shown, this); }

const std::vector<MinimapMarker*>& MinimapMarker::Shown() { return shown; }

}  // namespace Zelmora::Game
