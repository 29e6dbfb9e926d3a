// The two tabs of the customise screen, in their order.
#pragma once

namespace Zelmora::Game {

enum class CustomizationType { Backgrounds = 0, Foods = 1 };

}  // namespace Zelmora::Game
