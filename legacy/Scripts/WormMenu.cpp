/*
 * Builds the worm once, without pictures, and animates only its head; the body parts get their
 * motion through the targets Build links from each part to the one ahead. PreviewSkin can then be
 * called repeatedly, since it swaps sprites and leaves the objects alone. The head's endless
 * sequence belongs to this component and is killed along with it.
 */
#include "legacy/Scripts/WormMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "legacy/Scripts/DemoBodypart.h"

#include <string>

namespace Zelmora::Game {

WormMenu* WormMenu::Build(Engine::Transform& parent, glm::vec2 position, float scale) {
    Engine::RectTransform* root = Engine::RectTransform::Create("WormMenu", &parent);
    root->Place({0.5f, 0.5f}, position, {1200.0f * scale, 300.0f * scale});
    auto* worm = root->gameObject().AddComponent<WormMenu>();
    const float spacing = 88.0f * scale;
    // Half the chain's length to the right, which centres the row: at scale 1 the head stands at
    // 396 and the parts run from 308 down to -396.
    const float headX = spacing * static_cast<float>(kBodyParts) * 0.5f;
    // Tail first, so each part nearer the head draws over the one behind it.
    std::vector<Engine::RectTransform*> parts(kBodyParts);
    for (int i = kBodyParts - 1; i >= 0; --i) {
        Engine::RectTransform* part = Engine::RectTransform::Create("Body" + std::to_string(i), &root->transform());
        // Tapers towards the tail, from 140 for part 0 to 108 for part 8 at scale 1. The size
        // reaches zero at index 35, which limits how far kBodyParts can grow.
        const float size = (140.0f - 4.0f * static_cast<float>(i)) * scale;
        part->Place({0.5f, 0.5f}, {headX - spacing * static_cast<float>(i + 1), 0.0f}, glm::vec2(size));
        auto* image = part->gameObject().AddComponent<Engine::UIImage>();
        image->raycastTarget = false;
        auto* body = part->gameObject().AddComponent<DemoBodypart>();
        body->bodyShape = image;
        // Kept by index because the targets can only be linked after the loop: the part ahead does
        // not exist yet when its follower is made.
        parts[static_cast<size_t>(i)] = part;
        // Inserting at the front undoes the tail-first order, so bodyParts[i] is "Body<i>"; the
        // linking below and the colours in PreviewSkin rely on that.
        worm->bodyParts.insert(worm->bodyParts.begin(), body);
    }
    worm->headPart = Engine::RectTransform::Create("Head", &root->transform());
    worm->headPart->Place({0.5f, 0.5f}, {headX, 0.0f}, glm::vec2(200.0f * scale));
    worm->headPart->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    worm->headShape = worm->headPart->gameObject().AddComponent<Engine::UIImage>();
    worm->headShape->preserveAspect = true;
    worm->headShape->raycastTarget = false;
    // Each part trails the one in front of it; the first trails the head.
    for (int i = 0; i < kBodyParts; ++i)
        worm->bodyParts[static_cast<size_t>(i)]->target =
            Engine::HandleOf(i == 0 ? worm->headPart : parts[static_cast<size_t>(i - 1)]);
    return worm;
}

void WormMenu::Start() {
    if (!headPart) return;
    // Read once as the low end of the bob, so the head must already be placed when Start runs.
    const float y = headPart->anchoredPosition().y;
    sequence = Engine::Sequence::Create()
                   .Append(Engine::UITweens::AnchorPosY(*headPart, y + kBobHeight, kBobSeconds))
                   .SetEase(Engine::Ease::InOutSine)
                   .SetLoops(-1, Engine::LoopType::Yoyo);
}

// The sequence loops without end and drives the head's rectangle, so it must not outlive the worm.
void WormMenu::OnDestroy() { sequence.Kill(); }

void WormMenu::PreviewSkin(int skinID) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub) return;
    if (headShape) headShape->SetSprite(ArtNames::WormHead(hub->gameConfig, skinID, ArtDetail::Screen));
    // At least 1, because the count is a divisor below. With 3 colours the nine parts wear 0, 1,
    // 2, 0, 1, 2 and so on from the head back.
    const int colours = std::max(1, ArtNames::WormBodyCount(hub->gameConfig, skinID));
    for (size_t i = 0; i < bodyParts.size(); ++i)
        if (bodyParts[i] && bodyParts[i]->bodyShape)
            bodyParts[i]->bodyShape->SetSprite(
                ArtNames::WormBody(hub->gameConfig, skinID, static_cast<int>(i) % colours, ArtDetail::Screen));
}

}  // namespace Zelmora::Game
