// One row of the day's missions on the missions screen: what to do (in the player's language, in
// capitals), how far along, the coins it pays, and by its state a claim button (completed), a
// tick (claimed) or an exchange button (open, on a category with more than one kind of mission)
// that swaps the mission for another of its category after a rewarded advertisement. The
// missions screen builds three of them and fills each with SetData(slot).
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <string>

namespace Zelmora::Engine {
class Button;
class GameObject;
class Slider;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class UINotificationBadge;

class MissionPanel : public Engine::Component {
public:
    static constexpr float kSwapSeconds = 0.3f;
    static constexpr float kSwapPause = 0.2f;

    Engine::UIText* missionTitleText = nullptr;
    Engine::UIText* sliderProgressText = nullptr;
    Engine::UIText* rewardValueText = nullptr;
    Engine::Slider* missionProgressSlider = nullptr;
    Engine::UIImage* panelBackground = nullptr;
    Engine::Transform* contentGo = nullptr;
    Engine::Button* claimButton = nullptr;
    Engine::Button* changeButton = nullptr;
    Engine::GameObject* checkmarkGo = nullptr;
    Engine::UIImage* missionIcon = nullptr;
    UINotificationBadge* badge = nullptr;
    Engine::Color claimableColor = Engine::Color::White();
    Engine::Color normalColor = Engine::Color::White();
    MissionType missionType = MissionType::PlayGames;
    int slotIndex = 0;

    // A row ("Mission<slot + 1>") of the given size centred at position.
    static MissionPanel* Build(Engine::Transform& parent, int slot, glm::vec2 position, glm::vec2 size);

    void SetData(int index);
    void ClaimMission();
    void ChangeMission();
    void ChangeMissionAnimation();
    void ProcessChangeMission();
    void OnAdCompleted(PlacementType placementType);

    // The title of a mission row: the text of key with {PLACEHOLDER} as target, in capitals.
    static std::string Title(std::string_view key, int target);
    // The picture of a kind of mission.
    static std::string IconOf(MissionType type);

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowClaimed();
    Engine::Subscription adCompleted;
    Engine::Sequence swap;
};

}  // namespace Zelmora::Game
