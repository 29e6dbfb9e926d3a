// Where a skin, a food or a background stands for the player: not owned, owned, or the one in use.
// The buy buttons of the skins and customise screens keep it to decide what a press does.
#pragma once

namespace Zelmora::Game {

enum class SkinStatus { Locked = 0, Unlocked = 1, Selected = 2 };

}  // namespace Zelmora::Game
