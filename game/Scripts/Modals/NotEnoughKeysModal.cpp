/*
 * Explains that a key is missing and leads to where keys are sold. The content is fixed in Build;
 * the one thing that varies is fromGame, which SetStatus must set before the button is pressed, as
 * OpenShop reads it to decide whether to bring back the menu music.
 */
#include "game/Scripts/Modals/NotEnoughKeysModal.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"

namespace Zelmora::Game {

Engine::GameObject* NotEnoughKeysModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<NotEnoughKeysModal>("NotEnoughKeysModal", parent, {820.0f, 580.0f}, ModalTexts::Get("NotEnoughKeys"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    Engine::RectTransform* well = WindowLook::Well(b, "IconWell", {0.0f, 110.0f}, {210.0f, 190.0f});
    WindowLook::Picture(well->transform(), "Icon", {0.0f, 0.0f}, {156.0f, 156.0f})->SetSprite(ArtNames::kKeyIcon);
    // A player who meets this window for the first time needs to know what is missing and where
    // keys come from, not only that something is missing.
    Engine::UIText* reason = WindowLook::Label(b, "Description", ModalTexts::Get("NotEnoughKeysDesc"), 36.0f,
                                               {0.0f, -60.0f}, {740.0f, 120.0f}, WindowLook::kSoftTextColor);
    // Lets a long translation shrink from 36 down to 26 to fit its box, and no further.
    reason->minFontSize = 26.0f;
    Engine::Button* shop = WindowLook::MakeButton(b, "ShopButton", ModalTexts::Get("Shop"),
                                                  WindowLook::ButtonStyle::Blue, {0.0f, -195.0f});
    shop->Listen(shop->onClick, [window] { window->OpenShop(); });
    return &window->gameObject();
}

// The closing check keeps a second tap from opening the shop twice. The window closes last,
// whether or not a shop action is bound.
void NotEnoughKeysModal::OpenShop() {
    if (IsClosing()) return;
    ZelmoraManager* hub = ZelmoraManager::Ref;
    // The flag keeps its last value, so a caller from the menu has to pass false if the same
    // window served a match before.
    if (fromGame && hub && hub->Audio) hub->Audio->FadeMusicMenu(true);
    if (buyMoreKeys) buyMoreKeys();
    else Engine::Log::Info("There is no shop to open here; the window only closes");
    CloseModal();
}

}  // namespace Zelmora::Game
