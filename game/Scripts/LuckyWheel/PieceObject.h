// One of the lucky wheel's eight sectors: a tinted eighth of the wheel with the reward's picture
// and amount, turned into its place on the wheel (45 degrees per sector).
#pragma once

#include "engine/scene/Component.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Engine {
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class PieceObject : public Engine::Component {
public:
    Engine::UIImage* backgroundImage = nullptr;
    Engine::UIImage* rewardIcon = nullptr;
    Engine::UIText* rewardAmount = nullptr;
    WheelRewardType rewardCategory = WheelRewardType::None;
    int index = 0;

    // Sector pieceNo ("Piece <pieceNo + 1>") on the wheel, a square of the wheel's diameter.
    static PieceObject* Build(Engine::Transform& wheel, int pieceNo, float diameter);

    void SetValues(int pieceNo);
    void LateUpdate() override;

private:
    Engine::Transform* amountPlace = nullptr;
    void KeepAmountUpright();
};

}  // namespace Zelmora::Game
