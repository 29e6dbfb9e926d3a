#include "game/Scripts/Modals/NotEnoughKeysModal.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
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
    Engine::RectTransform* well = WindowLook::Well(b, "IconWell", {0.0f, 75.0f}, {240.0f, 220.0f});
    WindowLook::Picture(well->transform(), "Icon", {0.0f, 0.0f}, {180.0f, 180.0f})->SetSprite(ArtNames::kKeyIcon);
    Engine::Button* shop = WindowLook::MakeButton(b, "ShopButton", ModalTexts::Get("Shop"),
                                                  WindowLook::ButtonStyle::Blue, {0.0f, -180.0f});
    shop->Listen(shop->onClick, [window] { window->OpenShop(); });
    return &window->gameObject();
}

void NotEnoughKeysModal::OpenShop() {
    if (IsClosing()) return;
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (fromGame && hub && hub->Audio) hub->Audio->FadeMusicMenu(true);
    if (buyMoreKeys) buyMoreKeys();
    else Engine::Log::Info("There is no shop to open here; the window only closes");
    CloseModal();
}

}  // namespace Zelmora::Game
