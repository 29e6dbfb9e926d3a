// The confirmation of a worm skin bought on the skins screen: the worm drawn head and body over a
// glow and its price on the confirm button. Confirming runs the kept purchase once (a second tap
// while the window fades is ignored) and forgets it; closing by any way clears the claim flag.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

#include <functional>
#include <vector>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

struct WormConfig;

class SkinConfirmationModal : public BaseModal {
public:
    static constexpr int kBodyImages = 5;

    Engine::UIImage* headImage = nullptr;
    std::vector<Engine::UIImage*> bodyImages;
    Engine::UIText* priceValue = nullptr;
    Engine::UIText* nameText = nullptr;

    static Engine::GameObject* Build(Engine::Transform* parent);

    void SetData(const WormConfig& config, std::function<void()> confirmAction);
    void ConfirmPurchase();
    void CloseModal() override;
};

}  // namespace Zelmora::Game
