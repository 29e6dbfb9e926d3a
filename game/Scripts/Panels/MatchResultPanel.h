// The panel that closes a match: its numbers and experience, the coins and gems collected, and the
// play-again and back-to-menu buttons. The match flow opens it through OpenMatchResult once the
// experience is counted (or the level-up window does, when its reward is claimed). Opening it pays
// out, updates the profile's totals, reports to the daily missions, the achievements and the
// leaderboards, and saves; all of that happens once per match, however often the panel is opened.
#pragma once

#include "game/Scripts/GameLoop/MatchStats.h"
#include "game/Scripts/Panels/BasePanel.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class MatchResultPanel : public BasePanel {
public:
    // A match this long or longer counts for the survival mission.
    static constexpr int kSurviveSeconds = 119;
    // The food leaderboard hears of the food total again once it has grown by this much.
    static constexpr int kFoodReportStep = 11;
    static constexpr int kTopThree = 3;
    static constexpr int kTopTen = 10;

    // The panel under the match canvas, switched off until it opens.
    static MatchResultPanel* Build(Engine::Transform& canvas);

    // Opens the panel, then processes the match's result (the first time only).
    void OpenMatchResult(MatchStats matchStats);
    void ProcessMatchResult(const MatchStats& matchStats);

    // Whether this match's result has been paid out and saved.
    bool processed() const { return resultProcessed; }
    // Whether the score beat the profile's best.
    bool newBestScore() const { return newBest; }

    Engine::UIText* survivedText = nullptr;
    Engine::UIText* collectedFoodText = nullptr;
    Engine::UIText* playerScoreText = nullptr;
    Engine::UIText* killsText = nullptr;
    Engine::UIText* playerPositionText = nullptr;
    Engine::UIText* experienceText = nullptr;
    Engine::UIText* coinsRewardText = nullptr;
    Engine::UIText* gemsRewardText = nullptr;
    Engine::GameObject* coinsRewardGo = nullptr;
    Engine::GameObject* gemsRewardGo = nullptr;
    Engine::GameObject* noRewardsGO = nullptr;
    Engine::UIText* adsButtonText = nullptr;

    // The look around the numbers: the title, the new-best badge, the position's medal, the
    // level badge and bar, and the key price on the play-again button of the key modes.
    Engine::UIText* titleText = nullptr;
    Engine::GameObject* newBestGo = nullptr;
    Engine::UIImage* positionIcon = nullptr;
    Engine::UIText* levelText = nullptr;
    Engine::UIImage* levelBar = nullptr;
    Engine::GameObject* keyCostGo = nullptr;

private:
    void ShowTexts(const MatchStats& matchStats, int score);
    void PayOut(const MatchStats& matchStats);
    // Lays the coin and gem rows that are shown side by side, centred.
    void ArrangeRewards();

    bool resultProcessed = false;
    bool newBest = false;
};

}  // namespace Zelmora::Game
