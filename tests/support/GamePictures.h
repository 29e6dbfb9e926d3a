// The game's own art for picture tests: paints every catalogue entry into the open application's
// atlases and registers the currency icons of the "<sprite=N>" markup, as the real start-up does.
#pragma once

#include "engine/app/Application.h"
#include "engine/ui/UIResources.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Art/GameArt.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "tests/support/Pictures.h"

namespace Zelmora::Testing {

// Answers whether the atlases were built.
inline bool PaintGameArt(const Game::GameConfig& config) {
    Game::GameArt::Register(Engine::Application::Sprites(), config);
    if (!Engine::Application::BuildArt()) return false;
    for (int i = 0; i < 3; ++i) Engine::UIResources::RegisterIcon(i, Game::ArtNames::CurrencyIcon(i));
    return true;
}

}  // namespace Zelmora::Testing
