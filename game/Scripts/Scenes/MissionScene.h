// The missions screen, scene ZE_Mission, with two tabs: the day's three missions beside the main
// reward, and the twenty achievements in a scrolling list beside the royal worm they lead to. The
// tabs fade one set of content out and the other in, and the marker under the labels slides to
// the chosen tab. The screen opens on initCategory (the royal-worm notice asks for the
// achievements tab) and goes back to the menu from its back button.
#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RecycledList.h"
#include "game/Scripts/Scenes/ZelmoraScene.h"

#include <array>

namespace Zelmora::Engine {
class CanvasGroup;
class Scene;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class MissionPanel;
class RewardPanel;

class MissionScene : public ZelmoraScene, public Engine::IRecycledListDataSource {
public:
    static constexpr const char* kCanvasName = "MissionCanvas";
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kSwitchPause = 0.1f;
    static constexpr int kMissionsTab = 0;
    static constexpr int kAchievementsTab = 1;

    static inline MissionScene* Ref = nullptr;
    // The tab the screen opens on next.
    static inline int initCategory = 0;

    std::array<MissionPanel*, 3> missionPanels{};
    std::array<Engine::UIText*, 2> categoryTexts{};
    std::array<Engine::CanvasGroup*, 2> canvasGroups{};
    std::array<Engine::CanvasGroup*, 2> rewardGroups{};
    Engine::Transform* focusTransform = nullptr;
    RewardPanel* rewardPanel = nullptr;
    Engine::RecycledList* achievementsList = nullptr;
    int selectedCategory = -1;
    int previousCategory = -1;
    bool isSwitching = false;

    static void Build(Engine::Scene& scene);

    void SetData();
    void SwitchCategory(int index);
    void CheckRewardStatus();
    void HideGroups();
    void EnableGroups();
    void StopSwitching();
    // Redraws the achievement rows on screen (a claim can unlock another row).
    void RefreshAchievements();

    int GetNumberOfCells(Engine::RecycledList& list) override;
    float GetCellViewSize(Engine::RecycledList& list, int dataIndex) override;
    Engine::RecycledListCell* GetCellView(Engine::RecycledList& list, int dataIndex, int cellIndex) override;

    void ZelmoraAwake() override;
    void ZelmoraStart() override;
    void ZelmoraDestroy() override;

private:
    Engine::Sequence tabSequence;
    Engine::Subscription languageChanged;
    float listWidth = 0.0f;
};

}  // namespace Zelmora::Game
