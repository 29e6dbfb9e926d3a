#include "game/Scripts/LuckyWheel/PieceObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <fmt/format.h>

namespace Zelmora::Game {

PieceObject* PieceObject::Build(Engine::Transform& wheel, int pieceNo, float diameter) {
    Engine::RectTransform* root = Engine::RectTransform::Create(fmt::format("Piece {}", pieceNo + 1), &wheel);
    root->Place({0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(diameter));
    auto* piece = root->gameObject().AddComponent<PieceObject>();
    piece->backgroundImage = root->gameObject().AddComponent<Engine::UIImage>();
    piece->backgroundImage->SetSprite(ArtNames::kWheelSector);
    piece->backgroundImage->raycastTarget = false;
    const float r = diameter * 0.5f;
    piece->rewardIcon = WindowLook::Picture(root->transform(), "Icon", {-r * 0.58f, 0.0f}, glm::vec2(r * 0.3f));
    piece->rewardAmount = WindowLook::Label(root->transform(), "Amount", "", r * 0.13f, {-r * 0.84f, 0.0f}, {r * 0.26f, r * 0.16f});
    // Its place on the wheel: 45 degrees per sector.
    root->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f * static_cast<float>(pieceNo)});
    piece->SetValues(pieceNo);
    return piece;
}

void PieceObject::SetValues(int pieceNo) {
    index = pieceNo;
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || pieceNo < 0 || static_cast<size_t>(pieceNo) >= hub->gameConfig.wheelRewards.size()) return;
    const WheelRewardConfig& entry = hub->gameConfig.wheelRewards[static_cast<size_t>(pieceNo)];
    backgroundImage->color = entry.backgroundColor;
    rewardCategory = entry.rewardType;
    rewardAmount->SetText(fmt::format("<b>{}</b>", entry.rewardAmount));
    rewardIcon->SetSprite(ArtNames::WheelRewardIcon(pieceNo));
}

}  // namespace Zelmora::Game
