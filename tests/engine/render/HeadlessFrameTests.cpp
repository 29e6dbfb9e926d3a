#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Zelmora::Engine {
namespace {

// A real frame on the headless path: a hidden window, the software renderer, read back before
// presenting. 320 x 180 pixels looking at 10 world units of height: 18 pixels per unit.
class HeadlessFrame : public ::testing::Test {
protected:
    void SetUp() override {
        RenderDeviceOptions options;
        options.headless = true;
        options.size = {320, 180};
        ASSERT_TRUE(device.Open(options));
        library.Register({"disc", {32, 32}, 32.0f, glm::vec2(0.5f),
                          [](Painter& p) { p.FillCircle(p.Center(), 15.5f, Color::Hex(0xE02020)); }});
        // Ten units square: red and blue above, yellow and white below.
        library.Register({"quadrants", {20, 20}, 2.0f, glm::vec2(0.5f), [](Painter& p) {
                              p.FillRect({0, 0}, {10, 10}, Color(1, 0, 0));
                              p.FillRect({10, 0}, {20, 10}, Color(0, 0, 1));
                              p.FillRect({0, 10}, {10, 20}, Color(1, 1, 0));
                              p.FillRect({10, 10}, {20, 20}, Color(1, 1, 1));
                          }});
        ASSERT_TRUE(library.Build(device.sdlRenderer(), 256, 2));
        batch = std::make_unique<SpriteBatch>(device.sdlRenderer());
        camera.orthographicSize = 5.0f;
        camera.SetViewportSize(device.DrawableSize());
        folder = std::filesystem::temp_directory_path() / ("squirmix-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        SceneManager::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void DrawScene() {
        device.BeginFrame(Color::Black());
        // Red disc at the left; blue square at the right, twice the white sprite's unit size.
        batch->Draw({&library.FindOrPlaceholder("disc"), {-4, 0}, 0, glm::vec2(1), Color::White(), 0});
        batch->Draw({&library.White(), {4, 0}, 0, glm::vec2(2), Color(0, 0, 1), 0});
        // At the centre a red disc above a green square though submitted first: order wins.
        batch->Draw({&library.FindOrPlaceholder("disc"), {0, 0}, 0, glm::vec2(1), Color::White(), 2});
        batch->Draw({&library.White(), {0, 0}, 0, glm::vec2(3), Color(0, 1, 0), 1});
        // Half-transparent white over the black background, near the bottom.
        batch->Draw({&library.White(), {0, -4}, 0, glm::vec2(1), Color(1, 1, 1, 0.5f), 0});
        // A world sprite at the top-left, covered by the canvas though its order is higher.
        batch->Draw({&library.White(), camera.ScreenToWorld({25, 20}), 0, glm::vec2(1), Color(0, 1, 1), 100});
        batch->DrawScreenRect(library.White(), {10, 10, 30, 20}, Color(1, 1, 0), -100);
        batch->Flush(camera);
    }

    void ExpectWorldColor(const Image& image, glm::vec2 world, SDL_Color want, int tolerance = 2) {
        ExpectColor(image, glm::ivec2(camera.WorldToScreen(world)), want, tolerance);
    }
    static void ExpectColor(const Image& image, glm::ivec2 at, SDL_Color want, int tolerance = 2) {
        const SDL_Color got = image.GetPixel(at.x, at.y);
        EXPECT_NEAR(got.r, want.r, tolerance) << "at " << at.x << "," << at.y;
        EXPECT_NEAR(got.g, want.g, tolerance) << "at " << at.x << "," << at.y;
        EXPECT_NEAR(got.b, want.b, tolerance) << "at " << at.x << "," << at.y;
    }

    RenderDevice device;
    SpriteLibrary library;
    std::unique_ptr<SpriteBatch> batch;
    OrthographicCamera camera;
    std::filesystem::path folder;
};

TEST_F(HeadlessFrame, ScreenshotShowsTheSpritesWhereTheyWereDrawn) {
    DrawScene();
    const std::string path = (folder / "frame.png").string();
    ASSERT_TRUE(device.SaveScreenshot(path));
    device.Present();
    auto image = Image::LoadPng(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 320);
    ASSERT_EQ(image->height(), 180);

    const glm::ivec2 disc = glm::ivec2(camera.WorldToScreen({-4, 0}));
    const glm::ivec2 square = glm::ivec2(camera.WorldToScreen({4, 0}));
    ExpectColor(*image, disc, {0xE0, 0x20, 0x20, 255});
    ExpectColor(*image, disc + glm::ivec2(12, 0), {0, 0, 0, 255});      // beyond the disc's 9 px radius
    ExpectColor(*image, square + glm::ivec2(15, -15), {0, 0, 255, 255}); // inside its 36 px
    ExpectColor(*image, square + glm::ivec2(20, 0), {0, 0, 0, 255});
    ExpectColor(*image, {160, 90}, {0xE0, 0x20, 0x20, 255});
    ExpectColor(*image, {160 + 20, 90 + 20}, {0, 255, 0, 255});
    ExpectColor(*image, glm::ivec2(camera.WorldToScreen({0, -4})), {128, 128, 128, 255}, 3);
    ExpectColor(*image, {25, 20}, {255, 255, 0, 255});

    // The disc's rim is antialiased: some pixel along its edge is neither red nor black.
    bool blended = false;
    for (int dx = 6; dx <= 10; ++dx) {
        const SDL_Color c = image->GetPixel(disc.x + dx, disc.y);
        blended |= c.r > 30 && c.r < 200;
    }
    EXPECT_TRUE(blended);
}

TEST_F(HeadlessFrame, SameSceneSamePixelsAndEnlargedScreenshots) {
    DrawScene();
    auto first = device.ReadPixels();
    device.Present();
    DrawScene();
    auto second = device.ReadPixels();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(std::equal(first->data(), first->data() + first->pitch() * first->height(), second->data()));

    const std::string path = (folder / "large.png").string();
    ASSERT_TRUE(device.SaveScreenshot(path, 2));
    auto large = Image::LoadPng(path);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->width(), 640);
    ExpectColor(*large, {50, 40}, {255, 255, 0, 255});
}

TEST_F(HeadlessFrame, TextLandsWhereItWasMeasured) {
    auto font = Font::OpenSystem();
    ASSERT_TRUE(font);
    device.BeginFrame(Color::Black());
    const glm::vec2 at(40, 100);
    const float advance = font->Draw(*batch, "Worm", at, 24, Color::White(), 0);
    batch->Flush(camera);
    auto image = device.ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_FLOAT_EQ(advance, font->MeasureAdvance("Worm", 24));

    // The lit pixels span about the measured advance, between the line's top and bottom.
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            if (image->GetPixel(x, y).r > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    EXPECT_NEAR(left, at.x, 3);
    EXPECT_NEAR(right + 1, at.x + advance, 4);
    EXPECT_GE(top, at.y);
    EXPECT_LE(bottom, at.y + font->Ascent(24) + 1);  // no descenders in "Worm"
    EXPECT_GT(bottom - top, 12);
}

// A glyph is kept only as its inked part: drawn, it must give the pixels of the whole box that
// the font renders for it (which spans the line's height), box and all, at the same place.
TEST_F(HeadlessFrame, GlyphsKeptAsTheirInkDrawAsTheWholeRenderedBox) {
    auto font = Font::OpenSystem();
    ASSERT_TRUE(font);
    font->TrimGlyphsOnAnyRenderer(true);
    TTF_Font* face = TTF_OpenFont(font->path().c_str(), 24);
    ASSERT_TRUE(face);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    for (const char32_t glyph : {U'W', U'g', U'j', U'.', U'\u00C5'}) {
        SCOPED_TRACE(static_cast<uint32_t>(glyph));
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, glyph, SDL_Color{255, 255, 255, 255});
        ASSERT_TRUE(rendered);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        ASSERT_TRUE(rgba);
        const glm::ivec2 box(rgba->w, rgba->h);
        Sprite whole;
        whole.texture = SDL_CreateTexture(device.sdlRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, box.x, box.y);
        ASSERT_TRUE(whole.texture);
        SDL_UpdateTexture(whole.texture, nullptr, rgba->pixels, rgba->pitch);
        SDL_FreeSurface(rgba);
        SDL_SetTextureBlendMode(whole.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(whole.texture, SDL_ScaleModeLinear);
        whole.textureId = Sprite::NewTextureId();
        whole.pixelSize = box;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(face, glyph, &minX, &maxX, &minY, &maxY, &advance);

        // The box as the font renders it on the left, the font's own drawing on the right.
        device.BeginFrame(Color::Hex(0x203040));
        const glm::ivec2 left(20, 40), right(180, 40);
        const glm::vec2 a(static_cast<float>(left.x + std::min(0, minX)), static_cast<float>(left.y));
        const glm::vec2 b = a + glm::vec2(box);
        batch->DrawScreenQuad(whole, {a, glm::vec2(b.x, a.y), b, glm::vec2(a.x, b.y)}, glm::vec2(0.0f), glm::vec2(1.0f),
                              Color::White(), 0);
        const std::string text = [&] {
            std::string utf8;
            const uint32_t c = glyph;
            if (c < 0x80) utf8 += static_cast<char>(c);
            else utf8 += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
            return utf8;
        }();
        font->Draw(*batch, text, glm::vec2(right), 24, Color::White(), 0);
        batch->Flush(camera);
        SDL_DestroyTexture(whole.texture);
        auto image = device.ReadPixels();
        ASSERT_TRUE(image);
        int lit = 0, differ = 0;
        for (int y = 0; y < box.y + 8; ++y)
            for (int x = -8; x < box.x + 8; ++x) {
                const SDL_Color a = image->GetPixel(left.x + x, left.y + y - 4);
                const SDL_Color b = image->GetPixel(right.x + x, right.y + y - 4);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++differ;
                if (a.r > 0x80) ++lit;
            }
        EXPECT_GT(lit, 4);
        EXPECT_EQ(differ, 0);
    }
    TTF_CloseFont(face);
}

// A batch that keeps its picture redraws only where the screen's sprites changed, and what it
// shows is every time what a whole frame of the same sprites shows.
TEST_F(HeadlessFrame, ARetainedPictureRedrawsOnlyWhatChangedAndShowsTheWholeFrame) {
    SpriteBatch kept(device.sdlRenderer());
    kept.RetainPicture(true, true);
    ASSERT_TRUE(kept.RetainsPicture());
    const Sprite& disc = library.FindOrPlaceholder("disc");
    const Color clear = Color::Hex(0x182838);
    struct Step {
        const char* what;
        float discX, farDiscX;
        Color overlay;
        bool world;
        int64_t redrawn;  // -1: some but not all of the screen
    };
    const int64_t whole = 320 * 180;
    const Color white(1, 1, 1, 0.5f), red(1, 0, 0, 0.5f);
    const Step steps[] = {
        {"the first frame", 60, 270, white, false, whole},
        {"nothing changed", 60, 270, white, false, 0},
        {"the disc moved under the overlay", 64.5f, 270, white, false, -1},
        {"the overlay changed colour", 64.5f, 270, red, false, -1},
        {"something in the world", 64.5f, 270, red, true, whole},
        {"back to the screen alone", 64.5f, 270, red, false, whole},
        {"the disc moved again", 200, 270, red, false, -1},
        // The big disc's 48 pixel square moved from one place to another and the small one's 16
        // pixels a little, far from both: three small parts (about 7,000 pixels), not the box
        // around them all (about 25,000).
        {"both discs moved, far apart", 30, 266, red, false, 3 * 50 * 50},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const auto submit = [&](SpriteBatch& b) {
            b.Begin(camera);
            if (step.world) b.Draw({&disc, {0, 0}, 0, glm::vec2(1), Color::White(), 0});
            b.DrawScreenRect(library.White(), {20, 20, 280, 140}, Color::Hex(0x3060A0), 0);
            b.DrawScreen({&disc, {step.discX, 90}, 0, glm::vec2(1.5f), Color::White(), 1});
            b.DrawScreen({&disc, {step.farDiscX, 150}, 0, glm::vec2(0.5f), Color::White(), 1});
            SDL_Rect clip{150, 0, 170, 180};
            b.SetScreenClip(&clip);
            b.DrawScreenRect(library.White(), {100, 60, 200, 50}, step.overlay, 2);
            b.SetScreenClip(nullptr);
            b.Flush();
        };
        kept.SetClearColor(clear);
        submit(kept);
        const int64_t redrawn = kept.LastStats().redrawnPixels;
        if (step.redrawn == whole || step.redrawn == 0) {
            EXPECT_EQ(redrawn, step.redrawn);
        } else if (step.redrawn > 0) {
            EXPECT_GT(redrawn, 0);
            EXPECT_LE(redrawn, step.redrawn);
        } else {
            EXPECT_GT(redrawn, 0);
            EXPECT_LT(redrawn, whole / 2);
        }
        auto shown = device.ReadPixels();
        device.Present();
        device.BeginFrame(clear);
        submit(*batch);
        auto wanted = device.ReadPixels();
        device.Present();
        ASSERT_TRUE(shown && wanted);
        int differ = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) {
                const SDL_Color a = shown->GetPixel(x, y), b = wanted->GetPixel(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++differ;
            }
        EXPECT_EQ(differ, 0);
    }
}

TEST_F(HeadlessFrame, TiledAreaShowsOnlyThePartOfTheLastTileThatFits) {
    device.BeginFrame(Color::Black());
    // Thirteen units wide and five high: a whole column and three tenths of another, each showing
    // the bottom half of the picture.
    batch->DrawTiled(*library.Find("quadrants"), Rect{{-5, -3}, {8, 2}}, Color::White(), 0);
    batch->Flush(camera);
    auto image = device.ReadPixels();
    ASSERT_TRUE(image);
    ExpectWorldColor(*image, {-2, 0}, {255, 255, 0, 255});
    ExpectWorldColor(*image, {2, 0}, {255, 255, 255, 255});
    ExpectWorldColor(*image, {7, 0}, {255, 255, 0, 255});
    ExpectWorldColor(*image, {0, 2.5f}, {0, 0, 0, 255});
    ExpectWorldColor(*image, {8.5f, 0}, {0, 0, 0, 255});
}

TEST_F(HeadlessFrame, TilesMeetWithoutSeams) {
    device.BeginFrame(Color::Black());
    // One-unit tiles at 18 pixels per unit: most edges fall between pixels.
    batch->DrawTiled(library.White(), Rect{{-3.37f, -1.29f}, {3.41f, 1.33f}}, Color::White(), 0);
    batch->Flush(camera);
    auto image = device.ReadPixels();
    ASSERT_TRUE(image);
    const glm::ivec2 from(camera.WorldToScreen({-3.2f, 1.2f})), to(camera.WorldToScreen({3.2f, -1.2f}));
    int dark = 0;
    for (int x = from.x; x <= to.x; ++x) dark += image->GetPixel(x, 90).r < 250;
    for (int y = from.y; y <= to.y; ++y) dark += image->GetPixel(160, y).r < 250;
    EXPECT_EQ(dark, 0);
}

TEST_F(HeadlessFrame, SceneSpritesDrawThroughTheMainCamera) {
    GameObject* eye = GameObject::Create("Main Camera");
    auto* cam = eye->AddComponent<Camera>();
    cam->orthographicSize = 5.0f;
    cam->backgroundColor = Color(0, 0, 0.5f);
    eye->transform().SetPosition({50, 20, -10});

    GameObject* food = GameObject::Create("Food");
    food->AddComponent<SpriteRenderer>("disc", 1);
    food->transform().SetPosition({50, 20, 0});
    food->transform().SetLocalScale({3, 3, 1});
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<SpriteRenderer>("disc", 5)->color = Color(0, 1, 0);
    hidden->transform().SetPosition({50, 20, 0});
    hidden->SetActive(false);
    GameObject* lost = GameObject::Create("Lost");
    lost->AddComponent<SpriteRenderer>("no such food");
    lost->transform().SetPosition({46, 20, 0});

    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) SceneRenderer::RenderFrame(&device, *batch, library);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // the missing sprite, once
    auto image = device.ReadPixels();
    ASSERT_TRUE(image);
    ExpectColor(*image, {160, 90}, {0xE0, 0x20, 0x20, 255});
    ExpectColor(*image, {160 + 22, 90}, {0xE0, 0x20, 0x20, 255});  // three times 18 px across
    ExpectColor(*image, {5, 5}, {0, 0, 128, 255});                   // the camera's background
    ExpectColor(*image, {160 - 4 * 18, 90}, {255, 0, 255, 255});     // the placeholder
}

TEST_F(HeadlessFrame, MirroredSpritesDrawMirroredOnTheSoftwareRenderer) {
    // Upside down (a curtain growing from the bottom) and left-right mirrored, world and screen.
    device.BeginFrame(Color::Black());
    batch->Draw({&library.FindOrPlaceholder("quadrants"), {-4, 0}, 0, glm::vec2(1, -1), Color::White(), 0});
    batch->Draw({&library.FindOrPlaceholder("quadrants"), {4, 0}, 0, glm::vec2(-1, 1), Color::White(), 0});
    batch->DrawScreenQuad(library.White(), {glm::vec2(10, 170), {40, 170}, {40, 150}, {10, 150}}, glm::vec2(0.0f),
                          glm::vec2(1.0f), Color(0, 1, 0), 0);
    batch->Flush(camera);
    auto image = device.ReadPixels();
    device.Present();
    ASSERT_TRUE(image);
    // Upside down: yellow now above-left of the centre, red below-left.
    const glm::ivec2 flipped = glm::ivec2(camera.WorldToScreen({-4, 0}));
    ExpectColor(*image, flipped + glm::ivec2(-20, -20), {255, 255, 0, 255});
    ExpectColor(*image, flipped + glm::ivec2(-20, 20), {255, 0, 0, 255});
    // Mirrored: blue now above-left.
    const glm::ivec2 mirrored = glm::ivec2(camera.WorldToScreen({4, 0}));
    ExpectColor(*image, mirrored + glm::ivec2(-20, -20), {0, 0, 255, 255});
    ExpectColor(*image, {25, 160}, {0, 255, 0, 255});
}

}  // namespace
}  // namespace Zelmora::Engine
