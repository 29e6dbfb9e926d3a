// squirmix-icon: paints the game's application icon at the sizes a desktop asks for, with the
// same painters the game's art comes from (the first worm skin of the catalogue curled on a
// night-blue tile), into the freedesktop icon layout:
//   squirmix-icon OUTDIR NAME  ->  OUTDIR/hicolor/<size>x<size>/apps/NAME.png
// The build runs it, so the installed icons are always the current art. Exit status 1 when the
// catalogue or a file cannot be read or written.
#include "engine/render/Image.h"
#include "engine/render/Paint.h"
#include "engine/render/Painter.h"
#include "game/Scripts/Art/ArtKit.h"
#include "game/Scripts/Art/WormPainter.h"
#include "game/Scripts/Configs/CatalogueLoader.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <vector>

using namespace Zelmora;

namespace {

Engine::Image PaintIcon(const Game::WormConfig& worm, int size) {
    const float s = static_cast<float>(size);
    Engine::Image image(size, size);
    Engine::Painter p(image);
    // The tile: rounded, lit from the top like the game's windows.
    const float margin = s * 0.04f;
    p.FillRoundedRect({margin, margin}, {s - margin, s - margin}, s * 0.2f,
                      Engine::Paint::Linear({0.0f, margin}, {0.0f, s - margin},
                                            {{0.0f, Engine::Color::Hex(0x3B4BB8)}, {1.0f, Engine::Color::Hex(0x141A52)}}));
    p.StrokeRoundedRect({margin, margin}, {s - margin, s - margin}, s * 0.2f, std::max(1.0f, s * 0.025f),
                        Engine::Paint(Engine::Color::Hex(0x0B1030)));

    // The body: overlapping discs along a spiral from the head in the middle out to the tail,
    // thinning towards it, painted tail first so each disc lies over the one behind it.
    const auto& palette = worm.bodySprite.palette;
    const glm::vec2 centre(s * 0.5f, s * 0.5f);
    struct Disc {
        glm::vec2 at;
        float r;
    };
    std::vector<Disc> discs;
    for (float theta = 0.55f; theta < 4.4f * std::numbers::pi_v<float> && discs.size() < 40;) {
        const float reach = s * (0.075f + 0.026f * theta);
        const float r = s * std::max(0.045f, 0.1f - 0.0042f * theta);
        discs.push_back({centre + reach * glm::vec2(std::cos(theta), -std::sin(theta)), r});
        theta += 0.62f * 2.0f * r / std::max(reach, 1.0f);
        if (reach + r > s * 0.43f) break;
    }
    for (size_t k = discs.size(); k-- > 0;) {
        const Disc& d = discs[k];
        const Engine::Color colour = palette.empty() ? Engine::Color::Hex(0x7BD44A) : palette[k % palette.size()];
        p.FillCircle(d.at, d.r, Engine::Paint(worm.bodySprite.outlineColor));
        p.FillCircle(d.at, d.r * 0.84f, Game::ArtKit::Dome(d.at, d.r * 0.84f, colour));
    }
    // The head on top, painted by the game's own head painter.
    const int headSize = static_cast<int>(s * 0.42f);
    Engine::Image head(headSize, headSize);
    Engine::Painter hp(head);
    // The picture spans two head diameters, leaving room for horns and crowns.
    Game::WormPainter::PaintHead(hp, worm.headSprite, headSize * 0.5f / Game::WormPainter::kHeadUnits * 1.2f);
    Game::ArtKit::Composite(image, head, static_cast<int>(centre.x - headSize * 0.5f), static_cast<int>(centre.y - headSize * 0.5f));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Paints the game's application icon in the freedesktop icon layout"};
    std::string outDir, name;
    app.add_option("outdir", outDir, "Folder that receives hicolor/<size>x<size>/apps/NAME.png")->required();
    app.add_option("name", name, "The icon's name (the desktop entry's Icon=)")->required();
    CLI11_PARSE(app, argc, argv);

    const auto catalogue = Game::CatalogueLoader::Load();
    if (!catalogue || catalogue.config->allWorms.empty()) {
        std::cerr << "Cannot read the catalogue's worm skins: " << catalogue.error << "\n";
        return 1;
    }
    for (int size : {32, 48, 64, 128, 256, 512}) {
        const auto folder = std::filesystem::path(outDir) / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!PaintIcon(catalogue.config->allWorms.front(), size).SavePng((folder / (name + ".png")).string())) return 1;
    }
    return 0;
}
