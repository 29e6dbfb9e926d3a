/*
 * Builds a fixed notice with an icon, a sentence and a button. All its content is set once in
 * Build, so it needs no SetData before it is shown, and both the corner button and the lower one
 * simply close it.
 */
#include "game/Scripts/Modals/NoScoreModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "game/Scripts/Art/ArtNames.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Game {

Engine::GameObject* NoScoreModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<NoScoreModal>("NoScoreModal", parent, {860.0f, 600.0f}, ModalTexts::Get("NoScoreTitle"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    Engine::RectTransform* well = WindowLook::Well(b, "IconWell", {0.0f, 100.0f}, {200.0f, 180.0f});
    // The picture is always the level ranking's icon, whichever leaderboard the player was looking
    // at.
    WindowLook::Picture(well->transform(), "Icon", {0.0f, 0.0f}, {150.0f, 150.0f})
        ->SetSprite(ArtNames::LeaderboardIcon(LeaderboardType::LevelRanked));
    WindowLook::Label(b, "DescriptionText", ModalTexts::Get("NoScoreDesc"), 44.0f, {0.0f, -65.0f}, {740.0f, 120.0f},
                      WindowLook::kSoftTextColor);
    Engine::Button* ok = WindowLook::MakeButton(b, "OkButton", ModalTexts::Get("Close"), WindowLook::ButtonStyle::Blue,
                                                {0.0f, -200.0f});
    // The listener keeps a plain pointer to the window, which works because the button sits inside
    // that window's own body.
    ok->Listen(ok->onClick, [window] { window->CloseModal(); });
    return &window->gameObject();
}

}  // namespace Zelmora::Game
