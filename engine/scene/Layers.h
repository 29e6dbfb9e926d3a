// Named layers 0..31 for objects and physics masks. "Default" is 0 and "UI" is 5; the game
// registers its own names at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zelmora::Engine {

class Layers {
public:
    // The layer with this name, or -1 (logged) when no such layer was registered.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void Register(int layer, std::string_view name);
    // A mask of the named layers; unknown names are skipped.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Zelmora::Engine
