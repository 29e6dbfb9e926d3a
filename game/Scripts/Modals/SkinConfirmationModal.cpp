/*
 * Build lays out a window with blank name, price and pictures, and SetData fills it for one worm
 * and stores the action to run. A press of the button goes through ConfirmPurchase, which runs
 * that action and then closes the window. SetData has to come before the press, since until then
 * there is no action to run.
 */
#include "game/Scripts/Modals/SkinConfirmationModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/WormConfig.h"
#include "game/Scripts/Scenes/ShopLook.h"

#include <fmt/format.h>

namespace Zelmora::Game {

Engine::GameObject* SkinConfirmationModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<SkinConfirmationModal>("SkinConfirmationModal", parent, {980.0f, 680.0f},
                                                             ModalTexts::Get("Confirm"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    Engine::RectTransform* well = WindowLook::Well(b, "WormWell", {0.0f, 110.0f}, {760.0f, 250.0f});
    ShopLook::Glow(well->transform(), {60.0f, 0.0f}, 260.0f, Engine::Color::Hex(0xFFD23F));
    // Tail first, so each part nearer the head draws over the one behind it.
    for (int i = kBodyImages - 1; i >= 0; --i) {
        // Index 0 lies next to the head and index 4 is the tail: x runs 55, -40, -135, -230, -325.
        // The step of 95 is less than the picture width of 130, so neighbours overlap by 35 and
        // read as one body.
        const float x = 150.0f - 95.0f * static_cast<float>(i + 1);
        const float y = (i % 2 == 0 ? -14.0f : 14.0f);
        // The parts are made from the tail up but inserted at the front, so bodyImages[i] is still
        // the i-th part behind the head, which SetData relies on for the order of colours.
        window->bodyImages.insert(window->bodyImages.begin(),
                                  WindowLook::Picture(well->transform(), "Body" + std::to_string(i), {x, y}, {130.0f, 130.0f}));
    }
    window->headImage = WindowLook::Picture(well->transform(), "Head", {190.0f, 0.0f}, {190.0f, 190.0f});
    window->headImage->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    window->nameText = WindowLook::Label(b, "NameText", "", 54.0f, {0.0f, -70.0f}, {800.0f, 80.0f});
    Engine::Button* confirm = WindowLook::MakeButton(b, "ConfirmButton", "", WindowLook::ButtonStyle::Green,
                                                     {0.0f, -220.0f}, {400.0f, 126.0f});
    window->priceValue = WindowLook::Caption(*confirm);
    confirm->Listen(confirm->onClick, [window] { window->ConfirmPurchase(); });
    return &window->gameObject();
}

void SkinConfirmationModal::SetData(const WormConfig& config, std::function<void()> confirmAction) {
    onConfirm = std::move(confirmAction);
    if (headImage) headImage->SetSprite(ArtNames::WormHead(config.pseudoID, ArtDetail::Screen));
    // At least 1, because an empty palette would make the modulo below divide by zero. With three
    // colours the five parts take 0, 1, 2, 0, 1 from the head back.
    const int colours = std::max(1, static_cast<int>(config.bodySprite.palette.size()));
    for (size_t i = 0; i < bodyImages.size(); ++i)
        if (bodyImages[i])
            bodyImages[i]->SetSprite(ArtNames::WormBody(config.pseudoID, static_cast<int>(i) % colours, ArtDetail::Screen));
    if (nameText) nameText->SetText("<b>" + config.wormName + "</b>");
    if (priceValue)
        priceValue->SetText(fmt::format("<b><sprite={}> {}</b>", static_cast<int>(config.currency), config.price));
}

void SkinConfirmationModal::ConfirmPurchase() {
    if (IsClosing()) return;
    if (ContentManager* content = Content()) content->IsClaimingReward = false;
    // The action is moved out and onConfirm emptied before the call, so coming back into this
    // method from within the action finds nothing to run again.
    if (auto action = std::exchange(onConfirm, nullptr)) action();
    CloseModal();
}

void SkinConfirmationModal::CloseModal() {
    BaseModal::CloseModal();
    if (ContentManager* content = Content()) content->IsClaimingReward = false;
}

}  // namespace Zelmora::Game
