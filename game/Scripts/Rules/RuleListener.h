// What a rule's change to the profile means beyond it, for whoever shows or reports it. The rules
// change the profile and the catalogue tells them how; what the player then sees or the platform
// hears goes through these hooks: the hub counts the top bar's labels and raises its balance
// events, tells the game services of a completed achievement, and saves. A story test writes down
// what it heard. An empty hook does nothing, so a rule run with Silent() only changes the profile.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"

#include <functional>

namespace Zelmora::Game {

struct RuleListener {
    // A balance went from one value to the next (the profile already holds the new one).
    std::function<void(int oldValue, int newValue)> coinsChanged;
    std::function<void(int oldValue, int newValue)> gemsChanged;
    // An achievement is complete for the platform's game services (unlocked or claimed).
    std::function<void(AchievementType id)> achievementCompleted;
    // The rule's change is worth keeping now; synchronize asks for the cloud copy too.
    std::function<void(bool synchronize)> saveRequested;

    void CoinsChanged(int oldValue, int newValue) const;
    void GemsChanged(int oldValue, int newValue) const;
    void AchievementCompleted(AchievementType id) const;
    void SaveRequested(bool synchronize) const;

    // A listener with no hooks, for a profile that nobody watches (tools, a profile without a hub).
    static const RuleListener& Silent();
};

}  // namespace Zelmora::Game
