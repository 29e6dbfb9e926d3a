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

#include <cmath>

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
    // The amount and its shadow stand on a place of their own, which is kept upright.
    const glm::vec2 amountSize(r * 0.26f, r * 0.16f);
    Engine::RectTransform* amountPlace = Engine::RectTransform::Create("AmountPlace", &root->transform());
    amountPlace->Place({0.5f, 0.5f}, {-r * 0.84f, 0.0f}, amountSize);
    piece->amountPlace = &amountPlace->transform();
    piece->rewardAmount = WindowLook::Label(*piece->amountPlace, "Amount", "", r * 0.13f, {0.0f, 0.0f}, amountSize);
    // Its place on the wheel: 45 degrees per sector.
    root->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f * static_cast<float>(pieceNo)});
    piece->KeepAmountUpright();
    piece->SetValues(pieceNo);
    return piece;
}

void PieceObject::LateUpdate() { KeepAmountUpright(); }

void PieceObject::KeepAmountUpright() {
    // The amount stays where it is on its sector but reads upright however the wheel is turned,
    // at rest and while it spins; it is turned only when the wheel has turned.
    if (std::abs(amountPlace->GetRotation().w) < 1.0f - 1e-6f) amountPlace->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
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
