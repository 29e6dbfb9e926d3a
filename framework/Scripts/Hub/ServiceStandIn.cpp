/*
 * Joins service and operation into one key and logs only when the set did not already hold it,
 * separately per object.
 */
#include "framework/Scripts/Hub/ServiceStandIn.h"

#include "engine/core/Log.h"

namespace Zelmora::Game {

void ServiceStandIn::Note(std::string_view service, std::string_view operation) {
    std::string key = std::string(service) + "." + std::string(operation);
    if (noted.insert(key).second) Engine::Log::Info("{} is not available yet; {} does nothing", service, operation);
}

}  // namespace Zelmora::Game
