// A contact sheet of the game's art, to look at it without starting the game: arena panels at
// the match camera's zoom (each floor with its wall, worms crawling over it, food and ghost food),
// every skin's head and body at both paintings, every food look, every floor repeated so a seam
// would show, and every icon with its name. The art tests save one as PNG on every run; a
// developer opens it after changing a painter.
#pragma once

#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteLibrary.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Zelmora::Game {

class ArtContactSheet {
public:
    static constexpr glm::ivec2 kSize{1720, 2060};
    // How the match camera shows the arena: about 27 pixels per world unit on a 720 pixel screen.
    static constexpr float kArenaPixelsPerUnit = 27.0f;

    // Submits the sheet as screen sprites; `names` are the registered names (GameArt::Register),
    // from which the icon section is laid out. `font` may be null: the sheet goes without captions.
    static void Draw(Engine::SpriteBatch& batch, const Engine::SpriteLibrary& library, const GameConfig& config,
                     const std::vector<std::string>& names, Engine::Font* font);

    // Paints the catalogue's art on a headless device, draws the sheet and writes it as PNG.
    // Answers false (logged) when the device, the atlas or the file fails.
    static bool Save(const GameConfig& config, const std::string& path);
};

}  // namespace Zelmora::Game
