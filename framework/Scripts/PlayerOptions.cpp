/*
 * Keeps each option as an integer in the local preferences and clamps it to its Range on load, on
 * read and on write. Get and Set go straight to the preferences with the Range they are given, so
 * no second copy of a value can drift from the stored one.
 */
#include "framework/Scripts/PlayerOptions.h"

#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace Zelmora::Game {

namespace {
// Load mends and Find knows just the options listed here, so a new Range needs an entry.
constexpr const PlayerOptions::Range* kAll[] = {
    &PlayerOptions::kJoystickSize,   &PlayerOptions::kJoystickDeadZone, &PlayerOptions::kJoystickFloating,
    &PlayerOptions::kBoostOnLeft,    &PlayerOptions::kInterfaceScale,   &PlayerOptions::kReducedMotion,
    &PlayerOptions::kPlayerMarker,   &PlayerOptions::kFullscreen,       &PlayerOptions::kShowFps,
};
}  // namespace

void PlayerOptions::Load() {
    std::string mended;
    for (const Range* option : kAll) {
        // A key that was never stored stays that way, and Get answers with the fallback.
        if (!Engine::LocalPreferences::HasKey(option->key)) continue;
        const int stored = Engine::LocalPreferences::GetInt(option->key, option->fallback);
        const int clamped = std::clamp(stored, option->minimum, option->maximum);
        if (clamped == stored) continue;
        // Written directly rather than through Set, so mending raises no Changed. A stored
        // joystickSize of 200 becomes 160.
        Engine::LocalPreferences::SetInt(option->key, clamped);
        mended += fmt::format("{}{} {} -> {}", mended.empty() ? "" : ", ", option->key, stored, clamped);
    }
    if (!mended.empty()) Engine::Log::Warning("Settings out of range were put back in range: {}", mended);
}

const PlayerOptions::Range* PlayerOptions::Find(std::string_view key) {
    for (const Range* option : kAll)
        if (option->key == key) return option;
    return nullptr;
}

int PlayerOptions::Get(const Range& option) {
    return std::clamp(Engine::LocalPreferences::GetInt(option.key, option.fallback), option.minimum, option.maximum);
}

void PlayerOptions::Set(const Range& option, int value) {
    Engine::LocalPreferences::SetInt(option.key, std::clamp(value, option.minimum, option.maximum));
    Changed.Invoke();
}

}  // namespace Zelmora::Game
