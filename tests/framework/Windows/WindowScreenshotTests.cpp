// Headless pictures of the windows over a stand-in screen, written to the build's screenshots
// folder for a person to look at; the checks only make sure each window is drawn where it should.
#include "WindowWorld.h"

#include "engine/app/Application.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprites.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Art/GameArt.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "tests/support/GamePictures.h"

#include <filesystem>

namespace Zelmora::Game {
namespace {


// Replaces the parent's SetUp with one that draws, so the pictures can be taken. Tests open a
// window through content, call Picture to save it, and use ClearWindows between windows that share
// a test.
class WindowPictures : public WindowWorld {
protected:
    void SetUp() override {
        // Drawing has to be on from the start, because Picture saves what the driver has drawn.
        Open(true);
        auto loaded = CatalogueLoader::Load();
        ASSERT_TRUE(loaded);
        config = *loaded.config;
        ZelmoraManager::Create(config);
        // Open has already set content from a hub made with an empty config. It is read again
        // after the second Create so that it belongs to the hub Ref names now.
        content = ZelmoraManager::Ref->Content;
        ASSERT_TRUE(Zelmora::Testing::PaintGameArt(config));
        Backdrop();
    }

    // A menu-like screen behind the window, so the dimmed background reads as it would in play.
    static void Backdrop() {
        Engine::Canvas* screen = Engine::Canvas::Create("Screen", {1920.0f, 1080.0f}, 0.5f);
        Engine::RectTransform* sky = Engine::RectTransform::Create("Sky", &screen->transform());
        sky->Stretch();
        sky->gameObject().AddComponent<Engine::UIImage>()->color = Engine::Color::Hex(0x2FA8E0);
        const Engine::Color colours[] = {Engine::Color::Hex(0xFFD166), Engine::Color::Hex(0x06D6A0),
                                         Engine::Color::Hex(0xEF476F), Engine::Color::Hex(0x118AB2)};
        for (int i = 0; i < 8; ++i) {
            Engine::RectTransform* tile = Engine::RectTransform::Create("Tile", &screen->transform());
            // Tiles start at x 140 and step by 235, so tiles 200 wide keep a gap of 35. The last
            // one (i = 7) lands at x 1785 and y 240, since 7 % 3 is 1.
            tile->Place({0.0f, 0.0f}, {140.0f + 235.0f * static_cast<float>(i), 150.0f + 90.0f * static_cast<float>(i % 3)},
                        {200.0f, 200.0f});
            auto* image = tile->gameObject().AddComponent<Engine::UIImage>();
            image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.0f);
            image->color = colours[i % 4];
        }
    }

    // Lets the opening finish, writes the picture and answers the pixel at a screen point.
    SDL_Color Picture(const char* name, glm::ivec2 probe) {
        Seconds(0.6f);
        const auto file = Zelmora::Testing::ScreenshotDir() / name;
        EXPECT_TRUE(driver->Screenshot(file));
        // The pixel comes from the saved file, not from the screen, so a picture that was never
        // written fails here.
        auto image = Engine::Image::LoadPng(file.string());
        EXPECT_TRUE(image.has_value());
        // Probe points are pixels of the 1280 by 720 screen. A failed load answers an all-zero
        // colour, which also fails the colour checks in the tests: 0 is not greater than 0 + 40.
        return image ? image->GetPixel(probe.x, probe.y) : SDL_Color{};
    }

    GameConfig config;
};

TEST_F(WindowPictures, PurchaseConfirmation) {
    content->ShowGlobalConfirmationModal(ArtNames::CurrencyIcon(CurrencyType::COINS), "250 <sprite=2>", 1000,
                                         "CoinPurchase", [] {});
    // The green confirm button sits low in the middle.
    const SDL_Color button = Picture("window-confirmation.png", {640, 500});
    // The margin of 40 rules out white, grey and the dimmed background's neutral tones, where
    // green and red are about equal.
    EXPECT_GT(button.g, button.r + 40);
}

TEST_F(WindowPictures, RewardNotices) {
    content->ShowRewardConfirm(ArtNames::CurrencyIcon(CurrencyType::GEMS), "Gems", 5, [] {});
    const SDL_Color item = Picture("window-reward-item.png", {640, 512});
    EXPECT_GT(item.g, item.r + 40);
    // Checked while the window is still open: it must be listening for close requests.
    ASSERT_NE(content->ModalCloseRequest.HandlerCount(), 0u);

    ASSERT_FALSE(config.allWorms.empty());
    ClearWindows();
    // Takes the second worm, or worm 0 when there is just one (1 % 1 is 0). The check for an empty
    // list must come first, since a modulo by zero is undefined.
    content->ShowRewardConfirm(config.allWorms[1 % config.allWorms.size()], [] {});
    Picture("window-reward-worm.png", {640, 512});

    ASSERT_FALSE(config.allFoods.empty());
    ClearWindows();
    content->ShowRewardConfirm(config.allFoods[0], [] {});
    Picture("window-reward-food.png", {640, 512});
}

TEST_F(WindowPictures, NetworkErrorAfterTheLoopGaveUp) {
    // This is a static switch, so it outlives the window; TearDown sets it back to true through
    // ResetSeams.
    NetworkErrorModal::reachable = false;
    auto opening = content->ShowNetworkErrorModal();
    NetworkErrorModal* window = Opened(opening);
    ASSERT_NE(window, nullptr);
    Seconds(0.3f);
    // The retry runs while the network still counts as unreachable, and a second passes before the
    // picture is taken.
    window->TryToReconnect();
    Seconds(1.0f);
    // The probe is at x 507, left of the middle, where a clearly red button is expected.
    const SDL_Color quit = Picture("window-network-error.png", {640 - 133, 498});
    EXPECT_GT(quit.r, quit.g + 60);
}

// The answered pixels are ignored here, so a notice passes once its picture can be written and
// loaded again.
TEST_F(WindowPictures, SmallNotices) {
    content->ShowRoyalWormModal();
    Picture("window-royal-worm.png", {640, 360});
    ClearWindows();
    content->ShowNoScoreModal();
    Picture("window-no-score.png", {640, 360});
    ClearWindows();
    content->ShowNotEnoughCurrencies(CurrencyType::GEMS);
    Picture("window-not-enough-gems.png", {640, 360});
    ClearWindows();
    content->ShowNotEnoughKeys(false);
    Picture("window-not-enough-keys.png", {640, 360});
}

}  // namespace
}  // namespace Zelmora::Game
