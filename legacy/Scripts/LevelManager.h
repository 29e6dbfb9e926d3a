// The account's levels, the hub's Level service. A finished match hands its experience here: the
// counter fills towards the current level's requirement, the level rises by one when it is
// reached, and the surplus carries over. The match asks IsLevelUp before it adds, to know whether
// the level-up window or the result panel comes next; the menu and the profile window read the
// requirement for their experience bars.
//
// The requirement and the scaling are computed in single precision, so the figures the player
// sees match the ones the game has always shown (277 for level 1, 358 for level 2, ...).
#pragma once

namespace Zelmora::Game {

class DataManager;

class LevelManager {
public:
    // Scales every grant; a scene may change it (1.5 for a weekend event, say).
    float xpMultiplier = 1.0f;

    // The live profile whose accountLevel and accountExperience this manager keeps.
    void SetProfile(DataManager* profile) { data = profile; }

    // Experience needed to leave the profile's current level.
    int GetXPRequiredForLevel() const;
    // Whether adding amount (scaled) would raise the level.
    bool IsLevelUp(int amount) const;
    // Adds amount (scaled); raises the level by at most one and answers whether it rose. The
    // profile is not saved here: the result panel saves right after.
    bool AddExperience(int amount);

    // floor((L × 75 + 200) + L^1.8 × 2.5) in single precision.
    static int RequiredForLevel(int level);
    // amount × xpMultiplier in single precision, rounded to nearest with halves to even.
    int ScaledAmount(int amount) const;

private:
    DataManager* data = nullptr;
};

}  // namespace Zelmora::Game
