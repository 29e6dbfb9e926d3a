// A template the pool can build without it being registered by name: the key groups the
// instances (instances of one key are interchangeable), the builder makes a new one. Catalogue
// entries and scene fields hold these.
#pragma once

#include "engine/scene/Templates.h"

#include <string>

namespace Zelmora::Engine {

struct PoolTemplate {
    std::string key;
    Templates::Builder builder;
};

}  // namespace Zelmora::Engine
