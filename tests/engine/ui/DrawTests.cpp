#include "UITestWorld.h"

#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace Zelmora::Engine {
namespace {

constexpr Color kBackdrop = Color::Hex(0x1B2440);
constexpr Color kPanel = Color::Hex(0x2E3D6B);
constexpr Color kAccent = Color::Hex(0xFFB627);
constexpr Color kTrack = Color::Hex(0x172038);
constexpr Color kGreen = Color::Hex(0x3DDC84);

// A settings-like window drawn with the software renderer into a 960 x 540 frame, then read back.
class Drawing : public UITestWorld {
protected:
    void SetUp() override {
        UITestWorld::SetUp();
        Input::SetScreenSize({960, 540});  // canvas scale 0.5
        RenderDeviceOptions options;
        options.headless = true;
        options.size = {960, 540};
        if (!device.Open(options)) GTEST_SKIP() << "no renderer";
        UISprites::Register(library);
        library.Register({"test/coin", {64, 64}, 64.0f, glm::vec2(0.5f), [](Painter& p) {
                              p.FillCircle(p.Center(), 30.0f, kAccent);
                              p.StrokeCircle(p.Center(), 22.0f, 4.0f, Color::Hex(0xE08E0B));
                          }});
        ASSERT_TRUE(library.Build(device.sdlRenderer()));
        UIResources::SetSprites(&library);
        UIResources::RegisterIcon(1, "test/coin");
        font = Font::OpenSystem();
        UIResources::SetDefaultFont(font.get());
        batch = std::make_unique<SpriteBatch>(device.sdlRenderer());
        Build();
    }
    void TearDown() override {
        batch.reset();
        UIResources::Reset();
        font.reset();
        UITestWorld::TearDown();
        TweenManager::Reset();
    }

    UIImage* Image(RectTransform* rt, Color color, const char* sprite = nullptr, bool sliced = true) {
        UIImage* image = rt->gameObject().AddComponent<UIImage>();
        image->color = color;
        if (sprite && sliced) image->SetSliced(sprite, UISprites::kRoundedPanelBorder);
        else if (sprite) image->SetSprite(sprite);
        return image;
    }
    UIText* Label(RectTransform* rt, const char* text, float size, Color color = Color::White()) {
        UIText* label = rt->gameObject().AddComponent<UIText>();
        label->SetText(text);
        label->fontSize = size;
        label->color = color;
        return label;
    }

    void Build() {
        RectTransform* backdrop = RectTransform::Create("Backdrop", &canvas->transform());
        backdrop->Stretch();
        Image(backdrop, kBackdrop);

        // The window and its shadow fade together.
        RectTransform* root = Box("WindowRoot", {960, 540}, {1100, 760});
        windowGroup = root->gameObject().AddComponent<CanvasGroup>();
        RectTransform* shadow = Box("Shadow", {0, -10}, {1160, 820}, &root->transform());
        Image(shadow, Color(0, 0, 0, 0.6f))->SetSliced(UISprites::kShadow, UISprites::kShadowBorder, 1.5f);
        panel = Box("Window", {0, 0}, {1100, 760}, &root->transform());
        Image(panel, kPanel, UISprites::kRoundedPanel);

        RectTransform* title = RectTransform::Create("Title", &panel->transform());
        title->Place({0.5f, 1.0f}, {0, -70}, {900, 90});
        Label(title, "<b>SETTINGS</b>", 64);

        RectTransform* musicRow = RectTransform::Create("MusicLabel", &panel->transform());
        musicRow->Place({0.0f, 1.0f}, {80, -200}, {500, 70}, {0.0f, 0.5f});
        Label(musicRow, "Music", 44)->horizontalAlignment = UIText::HorizontalAlign::Left;
        RectTransform* toggleRt = RectTransform::Create("MusicToggle", &panel->transform());
        toggleRt->Place({1.0f, 1.0f}, {-160, -200}, {160, 76});
        Image(toggleRt, kTrack, UISprites::kRoundedPanel);
        RectTransform* knob = RectTransform::Create("Knob", &toggleRt->transform());
        knob->Place({1.0f, 0.5f}, {-38, 0}, {60, 60});
        Image(knob, kGreen, UISprites::kCircle, false);
        auto* toggle = toggleRt->gameObject().AddComponent<Toggle>();
        toggle->SetGraphic(knob->gameObject().GetComponent<UIImage>());
        toggle->SetIsOn(true, false);

        RectTransform* volumeRow = RectTransform::Create("VolumeLabel", &panel->transform());
        volumeRow->Place({0.0f, 1.0f}, {80, -310}, {500, 70}, {0.0f, 0.5f});
        Label(volumeRow, "Volume", 44)->horizontalAlignment = UIText::HorizontalAlign::Left;
        bar = RectTransform::Create("Volume", &panel->transform());
        bar->Place({1.0f, 1.0f}, {-80, -310}, {440, 36}, {1.0f, 0.5f});
        Image(bar, kTrack, UISprites::kRoundedPanel)->borderScale = 0.75f;
        RectTransform* fill = RectTransform::Create("Fill", &bar->transform());
        fill->SetSizeDelta({0, 0});
        Image(fill, kAccent, UISprites::kRoundedPanel)->borderScale = 0.75f;
        auto* slider = bar->gameObject().AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetValue(0.5f);

        dial = Box("Dial", {-380, -150}, {150, 150}, &panel->transform());
        Image(dial, kTrack, UISprites::kCircle, false);
        RectTransform* dialFill = Box("Fill", {0, 0}, {150, 150}, &dial->transform());
        UIImage* radial = Image(dialFill, kGreen, UISprites::kCircle, false);
        radial->type = UIImage::Type::Filled;
        radial->fillMethod = UIImage::FillMethod::Radial360;
        radial->fillOrigin = UIImage::FillOrigin::Top;
        radial->fillAmount = 0.25f;

        button = Box("BuyButton", {120, -150}, {520, 130}, &panel->transform());
        Image(button, kAccent, UISprites::kRoundedPanel);
        button->gameObject().AddComponent<Button>();
        RectTransform* price = RectTransform::Create("Price", &button->transform());
        price->Stretch();
        Label(price, "<sprite=1> 150  <color=#1B2440>BUY</color>", 56, Color::Hex(0x5A2E00));

        // A strip of text in a clipping viewport: what hangs out of it must not show.
        clip = Box("Clip", {0, -310}, {900, 60}, &panel->transform());
        clip->gameObject().AddComponent<RectMask>();
        RectTransform* tall = Box("Tall", {0, 0}, {900, 300}, &clip->transform());
        Image(tall, Color::Hex(0xE94F64));
    }

    Zelmora::Engine::Image Render() {
        device.BeginFrame(Color::Black());
        Canvas::DrawAll(*batch);
        OrthographicCamera camera;
        camera.SetViewportSize({960, 540});
        batch->Flush(camera);
        auto pixels = device.ReadPixels();
        EXPECT_TRUE(pixels.has_value());
        if (const char* dir = std::getenv("SQUIRMIX_UI_SHOTS"))
            pixels->SavePng(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        return pixels ? *pixels : Zelmora::Engine::Image();
    }
    // The pixel at a canvas point (the screen is at half scale, y down).
    static Color At(const Zelmora::Engine::Image& image, glm::vec2 canvasPoint) {
        const SDL_Color c = image.GetPixel(static_cast<int>(canvasPoint.x * 0.5f), static_cast<int>((1080.0f - canvasPoint.y) * 0.5f));
        return Color::Bytes(c.r, c.g, c.b, c.a);
    }
    static void ExpectNear(Color actual, Color expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 0.03f) << what;
        EXPECT_NEAR(actual.g, expected.g, 0.03f) << what;
        EXPECT_NEAR(actual.b, expected.b, 0.03f) << what;
    }

    RenderDevice device;
    SpriteLibrary library;
    std::unique_ptr<Font> font;
    std::unique_ptr<SpriteBatch> batch;
    RectTransform* panel = nullptr;
    RectTransform* bar = nullptr;
    RectTransform* dial = nullptr;
    RectTransform* button = nullptr;
    RectTransform* clip = nullptr;
    CanvasGroup* windowGroup = nullptr;
};

TEST_F(Drawing, ASampleWindowDrawsItsRoundedPanelFillsAndClippedContent) {
    const auto frame = Render();
    // The window spans (410, 160) to (1510, 920) in canvas units.
    ExpectNear(At(frame, {960, 800}), kPanel, "inside the panel");
    // The very corner of the rectangle is rounded off: backdrop under the shadow, not panel.
    const Color corner = At(frame, {412, 918});
    EXPECT_GT(std::abs(corner.b - kPanel.b), 0.1f);
    ExpectNear(At(frame, {200, 540}), kBackdrop, "outside the window");
    // The volume bar runs from x 990 to 1430 at y 540 + 380 - 310 = 610, half filled.
    ExpectNear(At(frame, {1100, 610}), kAccent, "filled half of the bar");
    ExpectNear(At(frame, {1330, 610}), kTrack, "empty half of the bar");
    // The dial is centred at (580, 390) and filled clockwise from the top by a quarter.
    ExpectNear(At(frame, {610, 420}), kGreen, "first quadrant of the dial");
    ExpectNear(At(frame, {550, 420}), kTrack, "last quadrant of the dial");
    ExpectNear(At(frame, {610, 360}), kTrack, "second quadrant of the dial");
    // The clip is 60 high around y 230; the red box inside it is 300 high.
    ExpectNear(At(frame, {960, 230}), Color::Hex(0xE94F64), "inside the clip");
    ExpectNear(At(frame, {960, 300}), kPanel, "clipped above");
}

TEST_F(Drawing, AFadedGroupDrawsNothingAndAFadeTweenBringsItBack) {
    windowGroup->alpha = 0.0f;
    ExpectNear(At(Render(), {960, 800}), kBackdrop, "faded out");

    UITweens::Fade(*windowGroup, 1.0f, 0.3f);
    for (int i = 0; i < 30; ++i) TweenManager::Update(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(windowGroup->alpha, 1.0f);
    ExpectNear(At(Render(), {960, 800}), kPanel, "faded in");
}

// A label lays its text out and looks its glyphs up again only when what they depend on
// changed (its text, size, box, font), not when it is only drawn again or moved; what it draws
// is the text it holds now.
TEST_F(Drawing, ALabelLaysItsTextOutAgainOnlyWhenItChanged) {
    UIText* title = panel->transform().Find("Title")->gameObject().GetComponent<UIText>();
    ASSERT_TRUE(title);
    const auto original = Render();
    const int made = title->LayoutsMade();
    EXPECT_GE(made, 1);
    Render();
    EXPECT_EQ(title->LayoutsMade(), made) << "drawn again";
    RectTransform* rt = title->gameObject().GetComponent<RectTransform>();
    rt->Place({0.5f, 1.0f}, {0, -90}, {900, 90});
    Render();
    EXPECT_EQ(title->LayoutsMade(), made) << "moved";
    rt->Place({0.5f, 1.0f}, {0, -70}, {900, 90});

    title->SetText("<b>AUDIO</b>");
    const auto changed = Render();
    EXPECT_EQ(title->LayoutsMade(), made + 1) << "new text";
    title->fontSize = 60;
    Render();
    EXPECT_EQ(title->LayoutsMade(), made + 2) << "new size";
    title->fontSize = 64;
    title->SetText("<b>SETTINGS</b>");
    const auto back = Render();
    EXPECT_EQ(title->LayoutsMade(), made + 3);
    // The title's band (y 805 to 895 in canvas units) shows the new text, then the old one again.
    const auto bandDiffers = [](const Zelmora::Engine::Image& a, const Zelmora::Engine::Image& b) {
        int differ = 0;
        for (int y = 92; y < 138; ++y)
            for (int x = 0; x < a.width(); ++x) {
                const SDL_Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) ++differ;
            }
        return differ;
    };
    EXPECT_GT(bandDiffers(original, changed), 100);
    EXPECT_EQ(bandDiffers(original, back), 0);
    // A new label of the new text draws what the changed one drew.
    title->gameObject().SetActive(false);
    RectTransform* fresh = RectTransform::Create("Fresh", &panel->transform());
    fresh->Place({0.5f, 1.0f}, {0, -70}, {900, 90});
    Label(fresh, "<b>AUDIO</b>", 64);
    EXPECT_EQ(bandDiffers(changed, Render()), 0);
}

TEST_F(Drawing, APressedButtonDrawsDarker) {
    // The button spans (820, 325) to (1340, 455); its left end holds no text.
    const Color before = At(Render(), {850, 440});
    Frame([&] { Input::InjectTouch(0, {1080.0f * 0.5f, (1080.0f - 390.0f) * 0.5f}, TouchPhase::Began); });
    for (int i = 0; i < 10; ++i) Frame();
    const Color pressed = At(Render(), {850, 440});
    EXPECT_LT(pressed.r + pressed.g + pressed.b, before.r + before.g + before.b - 0.1f);
}

TEST_F(Drawing, ATurnedLabelTurnsItsWordsAndGlyphsAlike) {
    // Two words on a box turned a quarter left of the window, over the plain backdrop: the line
    // must run up the screen as one, not as upright words scattered along a turned baseline.
    RectTransform* box = RectTransform::Create("Turned", &canvas->transform());
    box->Place({0.5f, 0.5f}, {-760.0f, 0.0f}, {300.0f, 60.0f});
    box->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Label(box, "Best value", 44);
    const auto frame = Render();
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 200; ++x)
            if (const SDL_Color c = frame.GetPixel(x, y); c.r > 200 && c.g > 200 && c.b > 200) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "the label drew nothing";
    // The box's centre is at canvas (200, 540), pixels (100, 270); the line is about 100 pixels
    // long and a glyph's height across.
    EXPECT_GT(bottom - top, 3 * (right - left)) << "the line does not run along the turned box";
    EXPECT_NEAR((left + right) * 0.5f, 100.0f, 6.0f);
    EXPECT_NEAR((top + bottom) * 0.5f, 270.0f, 6.0f);
}

}  // namespace
}  // namespace Zelmora::Engine
