// The day's draws over the profile, as a new profile and the daily reset make them: today's three
// missions (one per MissionCategoryType, slot i holding category i), the main reward for finishing
// them, and the discounted worm; and a new profile's first main reward. Each single draw is its own
// rule's (DailyMissions::GenerateMission, MainReward::GenerateMainReward,
// Collection::GenerateWormDiscount); this class runs them as the day needs them, so the hub, the
// mission manager and the data manager all draw the same way. The data manager's DrawDailyMissions,
// DrawMainReward and DrawWormDiscount forward here. Nothing is saved here.
#pragma once

namespace Zelmora::Game {

class DataManager;
struct GameConfig;

class DailyDraws {
public:
    DailyDraws(DataManager& profile, const GameConfig& catalogue);

    // Empties dailyMissions and draws one open mission for Gameplay, Progression and Monetization
    // in that order; a category the catalogue lacks is logged and left out.
    void DrawDailyMissions();
    // A new, unclaimed main reward in the daily reset's ranges.
    void DrawMainReward();
    // A new profile's first main reward: coins from coinsMin to coinsMax and gems from gemsMin to
    // gemsMax of the catalogue (maximum exclusive), one booster, unclaimed.
    void DrawFirstMainReward();
    // Today's discounted worm; wormDiscountIndex keeps its value (logged) when no worm is left to
    // give away.
    void DrawWormDiscount();

private:
    DataManager& profile;
    const GameConfig& catalogue;
};

}  // namespace Zelmora::Game
