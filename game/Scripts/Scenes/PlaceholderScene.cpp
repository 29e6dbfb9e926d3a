#include "game/Scripts/Scenes/PlaceholderScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/SceneButton.h"
#include "game/Scripts/Scenes/ScreenLook.h"

namespace Zelmora::Game {

// A type without a case falls back to its enum name, so the title is never empty merely because a
// key was not listed here.
std::string PlaceholderScene::TitleKey(SceneType type) {
    switch (type) {
        case SceneType::ZE_Skins: return "Skins";
        case SceneType::ZE_Rank: return "Rank";
        case SceneType::ZE_Shop: return "Shop";
        case SceneType::ZE_Mission: return "Missions";
        case SceneType::ZE_Customize: return "Customize";
        default: return std::string(ToString(type));
    }
}

// The first three characters go only when they are the prefix: "ZE_Shop" becomes "Shop" and then
// "ShopCanvas", while a name without the prefix is kept whole.
std::string PlaceholderScene::CanvasName(SceneType type) {
    std::string name(ToString(type));
    if (name.starts_with("ZE_")) name = name.substr(3);
    return name + "Canvas";
}

namespace {
// Skins has no case here, so it shares the coins icon with the types that are not listed.
std::string PictureFor(SceneType type) {
    switch (type) {
        case SceneType::ZE_Rank: return ArtNames::LeaderboardIcon(LeaderboardType::LevelRanked);
        case SceneType::ZE_Shop: return ArtNames::kGemsIcon;
        case SceneType::ZE_Mission: return ArtNames::MedalIcon(1);
        case SceneType::ZE_Customize: return ArtNames::BoosterIcon(BoosterType::MagnetBooster);
        default: return ArtNames::kCoinsIcon;
    }
}
}  // namespace

void PlaceholderScene::Build(Engine::Scene&, SceneType type) {
    Engine::Canvas* canvas = ScreenLook::MakeCanvas(CanvasName(type));
    auto* controller = canvas->gameObject().AddComponent<PlaceholderScene>();
    controller->sceneType = type;
    ScreenLook::Backdrop(canvas->transform());

    Engine::RectTransform* screen = Engine::RectTransform::Create("Screen", &canvas->transform());
    screen->Stretch();
    Engine::RectTransform* body = WindowLook::Body(*screen, {1100.0f, 640.0f}, LocalizationManager::GetUIText(TitleKey(type)));
    Engine::RectTransform* well = WindowLook::Well(body->transform(), "Well", {0.0f, 40.0f}, {420.0f, 320.0f});
    WindowLook::Picture(well->transform(), "Picture", {0.0f, 0.0f}, {260.0f, 260.0f})->SetSprite(PictureFor(type));

    Engine::Button* back = WindowLook::MakeButton(body->transform(), "BackButton", LocalizationManager::GetUIText("Close"),
                                                  WindowLook::ButtonStyle::Yellow, {0.0f, -230.0f});
    back->gameObject().AddComponent<SceneButton>()->sceneToLoad = SceneType::ZE_Menu;
}

}  // namespace Zelmora::Game
