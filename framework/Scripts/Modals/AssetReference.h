// The key of a window template in the template registry, as the window manager's references hold
// it. An empty key is no reference at all (the manager's "no template loaded").
#pragma once

#include <string>

namespace Zelmora::Game {

struct AssetReference {
    std::string key;

    bool IsValid() const { return !key.empty(); }
    bool operator==(const AssetReference&) const = default;
};

}  // namespace Zelmora::Game
