// Where the game's windows make themselves known: every window template the game ships is
// registered here under its window manager reference's key, once, when the hub starts (the hub
// calls Register as it builds its services, so tests that make a hub get the windows too). A new
// window is one line in Register plus its reference and Show operation on ContentManager. A key
// that already has a template keeps it, so a test or tool may put its own in first.
//
// The arena's floating markers are pooled templates the game also ships; they are registered
// alongside (ArenaIndicators), under the catalogue's names. Scenes are registered by
// GameScenes::RegisterScenes, beside the scenes.
#pragma once

namespace Zelmora::Game {

class ContentManager;
struct GameConfig;

class WindowRegistry {
public:
    static void Register(const ContentManager& content, const GameConfig& config);
};

}  // namespace Zelmora::Game
