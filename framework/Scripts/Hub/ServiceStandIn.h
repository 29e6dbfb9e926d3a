// The base of a service the game does not have yet: it logs the first call of each of its
// operations, so a run shows what it went without, and does nothing else.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace Zelmora::Game {

class ServiceStandIn {
protected:
    void Note(std::string_view service, std::string_view operation);

private:
    std::set<std::string, std::less<>> noted;
};

}  // namespace Zelmora::Game
