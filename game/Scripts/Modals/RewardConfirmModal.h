// The notice of something received: coins, gems, a key or a booster (a picture, its name and how
// many), a worm skin (the worm drawn head and body) or a food skin (its preview, named "<name>
// Food"). The shop, the daily offers and the wheel open it through ContentManager's
// ShowRewardConfirm with the action that hands the reward over; that action runs when the player
// claims, so the notice closes only through its claim button, never by a background tap that
// would lose the reward.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

struct FoodConfig;
struct WormConfig;

class RewardConfirmModal : public BaseModal {
public:
    static constexpr int kBodyImages = 5;

    Engine::UIImage* rewardImage = nullptr;
    Engine::UIText* rewardNameText = nullptr;
    Engine::UIText* rewardCountText = nullptr;
    Engine::GameObject* wormSkin = nullptr;
    Engine::UIImage* wormHead = nullptr;
    std::vector<Engine::UIImage*> wormBody;

    static Engine::GameObject* Build(Engine::Transform* parent);

    // The item form: rewardSprite is a sprite name; the count reads "<amount>x".
    void SetData(std::string_view rewardSprite, std::string_view itemName, int amount, std::function<void()> onComplete);
    void SetData(const WormConfig& config, std::function<void()> onComplete);
    void SetData(const FoodConfig& config, std::function<void()> onComplete);
    // The claim button.
    void ConfirmReward();
};

}  // namespace Zelmora::Game
