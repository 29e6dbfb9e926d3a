/*
 * Builds a notice with a medal, a line of explanation and one button that leads to the
 * achievements. The button calls OpenAchievements, which first leaves the wanted tab in
 * MissionScene::initCategory, then asks for the mission scene and finally closes this window. The
 * static member carries the choice across, as no argument goes with the scene request.
 */
#include "game/Scripts/Modals/RoyalWormModal.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Managers/SceneController.h"
#include "game/Scripts/Scenes/MissionScene.h"

namespace Zelmora::Game {

Engine::GameObject* RoyalWormModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<RoyalWormModal>("RoyalWormModal", parent, {880.0f, 640.0f}, ModalTexts::Get("RoyalWormTitle"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    Engine::RectTransform* well = WindowLook::Well(b, "IconWell", {0.0f, 110.0f}, {220.0f, 200.0f});
    WindowLook::Picture(well->transform(), "Icon", {0.0f, 0.0f}, {170.0f, 170.0f})->SetSprite(ArtNames::MedalIcon(1));
    WindowLook::Label(b, "DescriptionText", ModalTexts::Get("RoyalWormDesc"), 44.0f, {0.0f, -70.0f}, {760.0f, 120.0f},
                      WindowLook::kSoftTextColor);
    Engine::Button* open = WindowLook::MakeButton(b, "AchievementsButton", ModalTexts::Get("Achievements"),
                                                  WindowLook::ButtonStyle::Purple, {0.0f, -215.0f}, {440.0f, 120.0f});
    open->Listen(open->onClick, [window] { window->OpenAchievements(); });
    return &window->gameObject();
}

void RoyalWormModal::OpenAchievements() {
    // A second press during closing would otherwise request the scene again.
    if (IsClosing()) return;
    // Set before the load request, so the value is in place whenever the scene starts.
    MissionScene::initCategory = MissionScene::kAchievementsTab;
    // The game's scene controller is preferred; without it the engine loads the scene by the name
    // of its enum value.
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Scene) hub->Scene->LoadScene(SceneType::ZE_Mission);
    else Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Mission));
    CloseModal();
}

}  // namespace Zelmora::Game
