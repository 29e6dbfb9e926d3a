// One button of the in-match booster bar: the booster's icon in a round well, the owned count on a
// badge, and over the icon a dial that drains while the booster runs. A tap spends one booster of
// its type from the player's stock and starts it (BoostersManager); with none owned the button is
// disabled and its icon tinted with the catalogue's alphaColor. It reads its stock when created,
// after each use and whenever BoostersManager::OnBoosterAmountUpdateAction is raised while it is
// enabled.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <glm/vec2.hpp>

#include <string>

namespace Zelmora::Engine {
class Button;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BoosterUIButton : public Engine::Component {
public:
    BoosterType boosterType = BoosterType::MagnetBooster;
    int availableBoosterAmount = 0;
    Engine::Button* buttonReference = nullptr;
    Engine::UIText* amountValue = nullptr;
    Engine::UIImage* boosterFillUI = nullptr;
    Engine::UIImage* boosterIcon = nullptr;
    // What the count label shows, also without a label (headless).
    std::string amountText;

    // The button of one type, its icon from the catalogue, at a position of the bar.
    static BoosterUIButton* Build(Engine::Transform& bar, BoosterType type, glm::vec2 position, float size);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UseThisBooster();
    void ConsumeBooster();
    void UpdateBoosterStatus();
    void MakeInteractable(bool state);
    void RunTimerUI(float remTime, float maxTime);

    float fill() const;
    bool interactable() const;

private:
    Engine::Subscription amountUpdates;
};

}  // namespace Zelmora::Game
