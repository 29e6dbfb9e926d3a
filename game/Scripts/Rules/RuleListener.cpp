/*
 * Forwards each change to its hook if one is set, since calling an empty std::function throws.
 */
#include "game/Scripts/Rules/RuleListener.h"

namespace Zelmora::Game {

void RuleListener::CoinsChanged(int oldValue, int newValue) const {
    if (coinsChanged) coinsChanged(oldValue, newValue);
}

void RuleListener::GemsChanged(int oldValue, int newValue) const {
    if (gemsChanged) gemsChanged(oldValue, newValue);
}

void RuleListener::AchievementCompleted(AchievementType id) const {
    if (achievementCompleted) achievementCompleted(id);
}

void RuleListener::SaveRequested(bool synchronize) const {
    if (saveRequested) saveRequested(synchronize);
}

const RuleListener& RuleListener::Silent() {
    // Built on first use and kept until program exit, so rules can hold a reference to it.
    static const RuleListener silent;
    return silent;
}

}  // namespace Zelmora::Game
