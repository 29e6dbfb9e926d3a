// Makes up a player-like name for every computer worm of a match (two syllables, an ending in the
// style of online handles, a random letter case) and gives every worm, the player's included, its
// floating name tag. One per match scene, reached through `instance`; computer worms ask it for a
// name at their start, and both kinds of worm ask it for their tag.
#pragma once

#include "engine/scene/Component.h"

#include "engine/core/Handle.h"

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class GamertagFactory : public Engine::Component {
public:
    static inline GamertagFactory* instance = nullptr;

    static const std::array<std::string_view, 18> StartSyllables;
    static const std::array<std::string_view, 18> EndSyllables;
    static const std::array<std::string_view, 15> RealisticAddons;

    // Attempts at a name nobody in this match has yet; the last attempt is kept even if taken.
    static constexpr int kMaxNameAttempts = 5;

    // Names handed out in this match.
    std::set<std::string> usedNames;
    // Makes the floating label for a worm's object and name. The match display's name tags plug
    // in here; without one, worms go unlabelled.
    std::function<Engine::Handle<Engine::GameObject>(Engine::Transform&, const std::string&)> createNameTag;

    void Awake() override;
    void OnDestroy() override;

    std::string GenerateNickname();
    // The first character in upper case, the rest unchanged; "" stays "".
    static std::string Capitalize(std::string_view s);
    // One of four casings drawn at random: lower, upper, capitalised, or capitalised inside "x".
    static std::string ApplyRandomCase(std::string_view input);
    // The casing of ApplyRandomCase for a given draw (0 to 3), so the rule can be read on its own.
    static std::string ApplyCase(std::string_view input, int caseIndex);

    // Gives the worm on `actor` its name tag and keeps the tag on the worm. Logs and does nothing
    // when `actor` carries no worm.
    void CreatePlayerName(Engine::GameObject& actor);
};

}  // namespace Zelmora::Game
