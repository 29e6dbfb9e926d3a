// The game's own privacy window on the headless application: a first start shows it and waits
// for the player, the accept button is remembered, the privacy-policy link opens the maker's
// page, and the desktop consent stand-in's form leaves the string the ads service reads.
#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Paths.h"
#include "engine/platform/AdsTestSdk.h"
#include "engine/platform/ConsentDesktop.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/Scripts/AdsConsentManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/GdprModal.h"
#include "framework/Scripts/MonetizationManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "tests/framework/Windows/WindowWorld.h"
#include "tests/support/Pictures.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zelmora::Game {
namespace {

using Engine::LocalPreferences;

class GdprWindow : public WindowWorld {
protected:
    void SetUp() override {
        WindowWorld::SetUp();
        Seams();
    }
    void TearDown() override {
        GdprModal::tryToConnect = nullptr;
        WindowWorld::TearDown();
    }
    void Seams() {
        GdprModal::tryToConnect = [this] { ++connects; };
    }

    // The start-up's first step, run until it has done what it does before waiting.
    void CheckGdpr() {
        auto check = GdprModal::CheckGdpr(*content);
        driver->RunUntil([&] { return check.IsCompleted(); }, 10);
        ASSERT_TRUE(check.IsCompleted());
        Seconds(0.3f);
    }
    GdprModal* Window() {
        Engine::GameObject* root = Find("GdprModal");
        return root ? root->GetComponent<GdprModal>() : nullptr;
    }

    int connects = 0;
};

TEST_F(GdprWindow, AFirstStartShowsTheWindowAndWaitsUntilItIsAccepted) {
    CheckGdpr();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(DimmerShown());
    EXPECT_TRUE(content->IsModalOpened);

    Seconds(3.0f);
    TapBackground();
    Seconds(0.5f);
    EXPECT_NE(Window(), nullptr) << "there is no way around the question";
    EXPECT_EQ(connects, 0) << "nothing goes on before the answer";
    EXPECT_FALSE(GdprModal::GDPR());

    ASSERT_TRUE(TapPath("GdprModal/Body/AcceptButton"));
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(LocalPreferences::GetInt(GdprModal::kPreferenceKey), 1);
    Window()->AcceptGDPR();  // a second press while it fades
    EXPECT_EQ(connects, 1) << "one connectivity check";
    Seconds(0.3f);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(content->IsModalOpened);
    EXPECT_FALSE(DimmerShown());
}

TEST_F(GdprWindow, AnAcceptedWindowIsRememberedAtTheNextStart) {
    CheckGdpr();
    ASSERT_TRUE(TapPath("GdprModal/Body/AcceptButton"));
    Seconds(0.3f);

    // The next start: the preferences come from the file again, the hub is new.
    LocalPreferences::Close();
    ZelmoraManager::Destroy();
    ZelmoraManager::Create(GameConfig{});
    content = ZelmoraManager::Ref->Content;
    connects = 0;
    CheckGdpr();
    EXPECT_EQ(connects, 1) << "straight on to the connectivity check";
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(content->IsModalOpened);
    EXPECT_TRUE(ZelmoraManager::Ref->Data->gdpr) << "the read copies the answer into the profile";

    // A lost preference asks again.
    LocalPreferences::DeleteKey(GdprModal::kPreferenceKey);
    CheckGdpr();
    EXPECT_NE(Window(), nullptr);
    EXPECT_EQ(connects, 1);
    EXPECT_FALSE(ZelmoraManager::Ref->Data->gdpr);
}

TEST_F(GdprWindow, ThePreferenceReadsOneAsAccepted) {
    struct Case {
        std::optional<int> stored;
        bool accepted;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.stored.value_or(-1));
        LocalPreferences::DeleteKey(GdprModal::kPreferenceKey);
        if (c.stored) LocalPreferences::SetInt(GdprModal::kPreferenceKey, *c.stored);
        EXPECT_EQ(GdprModal::GDPR(), c.accepted);
        EXPECT_EQ(ZelmoraManager::Ref->Data->gdpr, c.accepted);
    }
    GdprModal::SetGDPR(true);
    EXPECT_EQ(LocalPreferences::GetInt(GdprModal::kPreferenceKey, -1), 1);
    GdprModal::SetGDPR(false);
    EXPECT_EQ(LocalPreferences::GetInt(GdprModal::kPreferenceKey, -1), 0);
}

TEST_F(GdprWindow, ThePrivacyPolicyButtonOpensTheMakersPage) {
    CheckGdpr();
    ASSERT_TRUE(TapPath("GdprModal/Body/PrivacyPolicyButton"));
    // The device's own opener takes it (headless, it only keeps the address it was given).
    const std::string& opened = Engine::Device::LastOpenedURL();
    EXPECT_EQ(opened, AdsConsentManager::Settings::Load(AdsConsentManager::Settings::DefaultFile()).PrivacyPolicyUrl());
    EXPECT_TRUE(opened.starts_with("https://")) << opened;
    EXPECT_TRUE(opened.ends_with("/privacy-policy/")) << opened;
    Seconds(0.5f);
    EXPECT_NE(Window(), nullptr) << "reading the policy answers nothing";
    EXPECT_EQ(connects, 0);
}

TEST(ConsentSettings, ReadsTheConsentSection) {
    struct Case {
        const char* json;
        Engine::ConsentDesktop::Behaviour behaviour;
        const char* formLoadError;
        const char* url;
    };
    const Case cases[] = {
        {R"({"consent":{"status":"required","formLoadError":"","website":"https://a.example"}})",
         Engine::ConsentDesktop::Behaviour::Required, "", "https://a.example/privacy-policy/"},
        {R"({"consent":{"status":"failing","formLoadError":"x","website":"https://a.example//"}})",
         Engine::ConsentDesktop::Behaviour::Failing, "x", "https://a.example/privacy-policy/"},
        {R"({"consent":{"status":"sometimes","website":""}})", Engine::ConsentDesktop::Behaviour::NotRequired, "", ""},
        {R"({"consent":{"status":3}})", Engine::ConsentDesktop::Behaviour::NotRequired, "", ""},
        {R"({"ads":{}})", Engine::ConsentDesktop::Behaviour::NotRequired, "", ""},
        {R"([1,2])", Engine::ConsentDesktop::Behaviour::NotRequired, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto s = AdsConsentManager::Settings::FromJson(nlohmann::json::parse(c.json));
        EXPECT_EQ(s.desktop.behaviour, c.behaviour);
        EXPECT_EQ(s.desktop.formLoadError, c.formLoadError);
        EXPECT_EQ(s.PrivacyPolicyUrl(), c.url);
    }
}

// The stand-in set to "required" puts its form on the screen during the consent step; the answer
// tapped there is the one the ads service reads back from the additional-consent string.
TEST_F(GdprWindow, TheDesktopFormsAnswerReachesTheAdsService) {
    content->canvasTransform();  // the game's canvas comes with the event system that takes taps
    for (const bool consent : {true, false}) {
        SCOPED_TRACE(consent);
        LocalPreferences::DeleteAll();
        AdsConsentManager::Settings settings;
        settings.desktop.behaviour = Engine::ConsentDesktop::Behaviour::Required;
        auto manager = std::make_unique<AdsConsentManager>(settings);
        auto flow = manager->Initialize();
        Seconds(1.0f);
        EXPECT_FALSE(flow.IsCompleted()) << "the consent step waits for the form";
        ASSERT_NE(driver->Find(AdsConsentManager::kFormRootName), nullptr);

        const std::string button = consent ? "ConsentButton" : "DoNotConsentButton";
        ASSERT_TRUE(driver->Tap(std::string(AdsConsentManager::kFormRootName) + "/Panel/" + button));
        driver->RunUntil([&] { return flow.IsCompleted(); }, 10);
        ASSERT_TRUE(flow.IsCompleted());
        EXPECT_TRUE(flow.Result());
        Frames(1);
        EXPECT_EQ(driver->Find(AdsConsentManager::kFormRootName), nullptr);

        Engine::AdsTestSdk ads;
        manager->SetConsentToAdsSdk(ads);
        EXPECT_EQ(ads.Consent(), true) << "consent obtained: the player has answered";
        const std::string written = LocalPreferences::GetString(MonetizationManager::kAdditionalConsentKey);
        EXPECT_EQ(MonetizationManager::ConsentFromAdditionalConsent(written), consent) << written;
    }
}

// A headless picture of the window over a stand-in screen, for a person to look at.
TEST_F(GdprWindow, Picture) {
    TearDown();
    Open(true);
    Seams();
    ASSERT_TRUE(Engine::Application::BuildArt());
    Engine::Canvas* screen = Engine::Canvas::Create("Screen", {1920.0f, 1080.0f}, 0.5f);
    Engine::RectTransform* sky = Engine::RectTransform::Create("Sky", &screen->transform());
    sky->Stretch();
    sky->gameObject().AddComponent<Engine::UIImage>()->color = Engine::Color::Hex(0x5BC0EB);
    CheckGdpr();
    Seconds(0.5f);
    const auto file = Zelmora::Testing::ScreenshotDir() / "window-gdpr.png";
    ASSERT_TRUE(driver->Screenshot(file));
    auto image = Engine::Image::LoadPng(file.string());
    ASSERT_TRUE(image.has_value());
    // The green accept button sits right of centre, low in the window.
    const SDL_Color accept = image->GetPixel(640 + 140, 360 + 155);
    EXPECT_GT(accept.g, accept.r + 40);

    // The desktop consent stand-in's own form, as a required start shows it.
    AdsConsentManager::Settings settings;
    settings.desktop.behaviour = Engine::ConsentDesktop::Behaviour::Required;
    AdsConsentManager manager(settings);
    auto flow = manager.Initialize();
    Seconds(0.5f);
    ASSERT_NE(driver->Find(AdsConsentManager::kFormRootName), nullptr);
    EXPECT_TRUE(driver->Screenshot(Zelmora::Testing::ScreenshotDir() / "consent-form.png"));
    flow.Cancel();
}

}  // namespace
}  // namespace Zelmora::Game
