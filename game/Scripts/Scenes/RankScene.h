// The ranking, scene ZE_Rank: three tabs (level, eliminations, food eaten), each the top page of
// its leaderboard in a scrolling list, a spinner while a page loads, the countdown to the daily
// refresh of the boards, and the player's own place pinned under the list (or, before their
// first score, a row that says so and explains how to get one). Pages come from the game
// services' caches, so a second visit shows its list at once unless a daily reset or the
// player's own report has made it stale.
//
// Loads answer later than the tap that asked; by then the player may have chosen another tab or
// left the screen, and an answer then changes nothing.
#pragma once

#include "engine/core/Event.h"
#include "engine/platform/GameServices.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RecycledList.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Scenes/ZelmoraScene.h"

#include <glm/vec2.hpp>

#include <array>
#include <string>
#include <vector>

namespace Zelmora::Engine {
class CanvasGroup;
class GameObject;
class Scene;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class RankZelmoraCell;

class RankScene : public ZelmoraScene, public Engine::IRecycledListDataSource {
public:
    static constexpr const char* kCanvasName = "RankCanvas";
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr int kTabs = 3;
    // The smallest canvas the board holds in: the tabs, the list and the player's row are centred
    // between the top bar and the corner buttons, the list at least its designed height (RankLayout),
    // so a larger interface grows the screen until it is this narrow or this short.
    static constexpr glm::vec2 kMinimumCanvas{1400.0f, 1080.0f};

    static inline RankScene* Ref = nullptr;

    int selectedCategory = -1;
    Engine::RecycledList* scroller = nullptr;
    Engine::GameObject* loadingObject = nullptr;
    LeaderboardType selectedLeaderboard = LeaderboardType::LevelRanked;
    Engine::CanvasGroup* scrollerCg = nullptr;
    bool initCategory = true;
    Engine::Tween fadeTween;
    std::array<Engine::UIText*, kTabs> categoryTexts{};
    Engine::UIText* refreshText = nullptr;
    Engine::Transform* focusTransform = nullptr;
    std::string refreshString;
    // The player's own place under the list, and what it says before their first score.
    RankZelmoraCell* playerRow = nullptr;
    Engine::GameObject* noScoreRow = nullptr;

    static void Build(Engine::Scene& scene);

    void SwitchCategory(int index);
    // Loads the player's entry of leaderboard `index` and shows it in the pinned row.
    Engine::Task<bool> LoadPlayerPanel(int index);
    void NoScoreModal();
    void UpdateDailyTimer(TimeSpan timeLeft);

    // The rows the list shows: the page as it was when its load ended.
    const std::vector<Engine::LeaderboardScore>& Rows() const { return rows; }

    int GetNumberOfCells(Engine::RecycledList& list) override;
    float GetCellViewSize(Engine::RecycledList& list, int dataIndex) override;
    Engine::RecycledListCell* GetCellView(Engine::RecycledList& list, int dataIndex, int cellIndex) override;

    void ZelmoraAwake() override;
    void ZelmoraStart() override;
    void ZelmoraDestroy() override;

private:
    Engine::Task<> ShowLeaderboard(int index);
    void ShowPlayerEntry(int index);

    // A copy, so the list never reads a cache that a later load is emptying.
    std::vector<Engine::LeaderboardScore> rows;
    Engine::Subscription dailyTimer;
    Engine::Subscription languageChanged;
    float listWidth = 0.0f;
};

}  // namespace Zelmora::Game
