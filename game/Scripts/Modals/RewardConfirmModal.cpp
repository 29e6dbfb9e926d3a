/*
 * Shows a reward and holds the action that grants it until the player claims. Build creates two
 * displays, both hidden: a single picture, and a worm of head and body parts. The SetData
 * overloads fill and reveal the one they need and store the action in onConfirm. ConfirmReward
 * runs that action, clears the claiming flag on ContentManager and closes the window, so SetData
 * has to come before the claim for anything to be granted.
 */
#include "game/Scripts/Modals/RewardConfirmModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/FoodConfig.h"
#include "game/Scripts/Configs/WormConfig.h"

#include <algorithm>
#include <string>

namespace Zelmora::Game {

Engine::GameObject* RewardConfirmModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<RewardConfirmModal>("RewardConfirmModal", parent, {860.0f, 720.0f}, ModalTexts::Get("Rewards"), body);
    window->interactableBg = false;
    Engine::Transform& b = body->transform();

    // A soft halo of light behind the reward: a few faint rings.
    Engine::RectTransform* stage = WindowLook::Well(b, "Stage", {0.0f, 95.0f}, {560.0f, 300.0f});
    // The rings shrink from 260 to 200 to 140 while their alpha grows from 0.05 to 0.10 to 0.15.
    // They share a centre, so the light adds up inwards and fades towards the rim.
    for (int i = 0; i < 3; ++i) {
        const float size = 260.0f - 60.0f * static_cast<float>(i);
        Engine::UIImage* ring =
            WindowLook::Picture(stage->transform(), "Glow" + std::to_string(i), {0.0f, 0.0f}, {size, size});
        ring->SetSprite("ui/circle");
        ring->color = Engine::Color(1.0f, 1.0f, 1.0f, 0.05f + 0.05f * static_cast<float>(i));
    }
    window->rewardImage = WindowLook::Picture(stage->transform(), "RewardImage", {0.0f, 0.0f}, {200.0f, 200.0f});
    window->rewardImage->gameObject().SetActive(false);

    Engine::RectTransform* worm = Engine::RectTransform::Create("WormSkin", &stage->transform());
    worm->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 200.0f});
    // The tail comes first so that each part nearer the head draws over the one behind it.
    constexpr float kHeadX = 140.0f;
    for (int i = kBodyImages - 1; i >= 0; --i) {
        // Part 0 is 112 wide at x 48 and part 4 is 80 wide at x -208, so the worm tapers away from
        // the head at x 140.
        const float size = 112.0f - 8.0f * static_cast<float>(i);
        const float x = kHeadX - 92.0f - 64.0f * static_cast<float>(i);
        // A gentle wave along the body, as if the worm were crawling.
        const float y = (i % 2 == 0 ? -10.0f : 10.0f);
        Engine::UIImage* part = WindowLook::Picture(worm->transform(), "Body" + std::to_string(i), {x, y}, {size, size});
        // Parts are created from the tail, so each goes in at the front: wormBody[0] ends up as
        // the part next to the head, which is the order SetData colours them in.
        window->wormBody.insert(window->wormBody.begin(), part);
    }
    // Created after the body so that it draws over the first part.
    window->wormHead = WindowLook::Picture(worm->transform(), "Head", {kHeadX, 0.0f}, {150.0f, 150.0f});
    window->wormSkin = &worm->gameObject();
    window->wormSkin->SetActive(false);

    window->rewardCountText = WindowLook::Label(stage->transform(), "RewardCountText", "", 64.0f, {190.0f, -95.0f},
                                                {200.0f, 80.0f}, Engine::Color::Hex(0xFFE27A));
    window->rewardNameText = WindowLook::Label(b, "RewardNameText", "", 58.0f, {0.0f, -120.0f}, {760.0f, 90.0f});

    Engine::Button* claim = WindowLook::MakeButton(b, "ClaimButton", ModalTexts::Get("Claim"),
                                                   WindowLook::ButtonStyle::Green, {0.0f, -255.0f}, {380.0f, 126.0f});
    claim->focusFirst = true;
    claim->Listen(claim->onClick, [window] { window->ConfirmReward(); });
    return &window->gameObject();
}

void RewardConfirmModal::SetData(std::string_view rewardSprite, std::string_view itemName, int amount,
                                 std::function<void()> onComplete) {
    onConfirm = std::move(onComplete);
    if (rewardNameText) rewardNameText->SetText(itemName);
    if (rewardImage) {
        rewardImage->gameObject().SetActive(true);
        rewardImage->SetSprite(rewardSprite);
    }
    if (rewardCountText) rewardCountText->SetText(std::to_string(amount) + "x");
}

void RewardConfirmModal::SetData(const WormConfig& config, std::function<void()> onComplete) {
    if (wormHead) wormHead->SetSprite(ArtNames::WormHead(config.pseudoID, ArtDetail::Screen));
    if (rewardNameText) rewardNameText->SetText(config.wormName);
    // A palette of three colours gives the five parts 0, 1, 2, 0, 1. An empty palette counts as
    // one colour, since a modulo by zero is undefined.
    const int colours = std::max(1, static_cast<int>(config.bodySprite.palette.size()));
    for (size_t i = 0; i < wormBody.size(); ++i)
        if (wormBody[i])
            wormBody[i]->SetSprite(ArtNames::WormBody(config.pseudoID, static_cast<int>(i) % colours, ArtDetail::Screen));
    if (wormSkin) wormSkin->SetActive(true);
    onConfirm = std::move(onComplete);
}

void RewardConfirmModal::SetData(const FoodConfig& config, std::function<void()> onComplete) {
    onConfirm = std::move(onComplete);
    if (rewardImage) {
        rewardImage->gameObject().SetActive(true);
        rewardImage->SetSprite(ArtNames::FoodPreview(config.pseudoID));
    }
    if (rewardNameText) rewardNameText->SetText(config.displayName + " Food");
}

void RewardConfirmModal::ConfirmReward() {
    // A second press while the window closes must not grant the reward again.
    if (IsClosing()) return;
    // The action is copied before it runs, so it stays alive even if it calls SetData and replaces
    // onConfirm. An empty action is skipped and the window still closes.
    if (auto reward = onConfirm) reward();
    if (ContentManager* content = Content()) content->IsClaimingReward = false;
    ForceCloseModal();
}

}  // namespace Zelmora::Game
