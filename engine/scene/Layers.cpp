/*
 * Keeps one table of 32 layer names and turns names into indices and bit masks, so a name must be
 * registered before a lookup can find it.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Log.h"

#include <array>

namespace Zelmora::Engine {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    // Slots without a name are skipped, and the lowest index wins when two slots share a name.
    for (size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
    Log::Warning("Unknown layer \"{}\"", name);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : std::string();
}

void Layers::Register(int layer, std::string_view name) {
    if (layer < 0 || layer >= 32) {
        Log::Error("Layer {} is outside 0..31", layer);
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::string(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        const int layer = NameToLayer(n);
        // "Default" and "UI" give 1 | 32 = 33; the unsigned 1 lets layer 31 use the top bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace Zelmora::Engine
