// One row of the achievements list: the achievement's title and what it asks, its counter, the
// coins it pays, and by its state a bar (counting), a claim button with its badge (unlocked) or
// a tick (claimed). Rows are recycled as the list scrolls; SetData(index) fills one and only
// writes what changed.
#pragma once

#include "engine/render/Color.h"
#include "game/Scripts/Cells/ZelmoraCellView.h"

#include <string>

namespace Zelmora::Engine {
class Button;
class GameObject;
class Selectable;
class Slider;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class UINotificationBadge;

class AchievementZelmoraCell : public ZelmoraCellView {
public:
    static constexpr float kHeight = 150.0f;

    Engine::UIImage* background = nullptr;
    Engine::UIText* achievementTitle = nullptr;
    Engine::UIText* achievementDescription = nullptr;
    Engine::UIText* sliderText = nullptr;
    Engine::UIText* rewardText = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::Button* claimButton = nullptr;
    Engine::GameObject* checkMarkGo = nullptr;
    Engine::Selectable* focusStop = nullptr;
    UINotificationBadge* notificationBadge = nullptr;

    static AchievementZelmoraCell* Build(Engine::Transform* parent, float width);

    void SetData(int index);
    void ClaimAchievement();
    void OnRefreshCell() override { SetData(index); }

private:
    static void Write(Engine::UIText* label, const std::string& text);
    static void Show(Engine::GameObject* object, bool shown);
};

}  // namespace Zelmora::Game
