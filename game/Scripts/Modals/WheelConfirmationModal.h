// The lucky wheel's claim window: the sector's reward, claimed plainly or doubled by a rewarded
// advertisement. It asks the wheel to pay (LuckyWheelPanel::OnRewardRequested) and closes; it
// cannot be closed while its doubling video plays, so a watched video always finds it.
#pragma once

#include "engine/core/Event.h"
#include "framework/Scripts/Modals/BaseModal.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class WheelConfirmationModal : public BaseModal {
public:
    Engine::UIImage* itemImage = nullptr;
    Engine::UIText* amountText = nullptr;
    int rewardIndex = -1;

    static Engine::GameObject* Build(Engine::Transform* parent);

    void SetData(int index);
    void OnConfirm();
    void OnConfirmDouble();
    void OnAdCompleted(PlacementType placementType);
    void CloseModal() override;

    void Awake() override;

private:
    bool DoubleVideoPlaying() const;
    Engine::Subscription adCompleted;
    bool askedForDouble = false;
};

}  // namespace Zelmora::Game
