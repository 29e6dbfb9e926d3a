// The layers the physics tests put their worms and food on, shared by every file of the program
// so that the two speak of the same layers.
#pragma once

namespace Zelmora::Engine::PhysicsTesting {

inline constexpr int kSnake = 8;
inline constexpr int kFood = 9;

}  // namespace Zelmora::Engine::PhysicsTesting
