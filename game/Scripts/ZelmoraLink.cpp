/*
 * Hands a configured address to the device to open, and refuses an empty one with a warning naming
 * its object.
 */
#include "game/Scripts/ZelmoraLink.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Zelmora::Game {

bool ZelmoraLink::OpenLink() {
    if (link.empty()) {
        Engine::Log::Warning("The link on {} has no address to open", gameObject().name);
        return false;
    }
    return Engine::Device::OpenURL(link);
}

}  // namespace Zelmora::Game
