// The start-up as the player sees it: the bar's steps in order with their pauses, the menu half a
// second after 100 % with the top bar, the reminders; where it stops (a refused sign-in) and where
// it must not stop (no game services at all, no store); no connection; a second hub.
#include "HubWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Modals/NetworkErrorModal.h"
#include "game/Scripts/Panels/TopBar.h"

#include "engine/platform/CurlWebRequestClient.h"
#include "tests/support/LoopbackHttpServer.h"

#include <date/date.h>
#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include <cmath>

namespace Zelmora::Game {
namespace {

using HubStartupTest = HubWorld;

TEST_F(HubStartupTest, TheBarRunsThroughItsStepsInOrderAndTheMenuFollowsHalfASecondAfter) {
    Launch();
    const auto seen = Record(6.0f);
    const int shown = [&] {
        for (size_t i = 0; i < seen.size(); ++i)
            if (!seen[i].barText.empty()) return static_cast<int>(i);
        return -1;
    }();
    const int at30 = FirstWith(seen, "30%"), at60 = FirstWith(seen, "60%"), at80 = FirstWith(seen, "80%"),
              at100 = FirstWith(seen, "100%");
    ASSERT_GE(shown, 0);
    ASSERT_GT(at30, shown);
    ASSERT_GT(at60, at30);
    ASSERT_GT(at80, at60);
    ASSERT_GT(at100, at80);
    // The bar waits a second of game time before its first step.
    EXPECT_GE(seen[at30].time - seen[shown].time, 1.0f - 1e-3f);
    // The percentage is what the fill shows at every frame, also while the fill moves.
    for (const Seen& s : seen) {
        if (!s.barText.empty()) {
            EXPECT_EQ(s.barText, fmt::format("{}%", std::lround(s.barFill))) << "at " << s.time;
        }
    }

    int menu = -1;
    for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i].menu) {
            menu = static_cast<int>(i);
            break;
        }
    ASSERT_GT(menu, at100);
    EXPECT_GE(seen[menu].time - seen[at100].time, ZelmoraManager::kMenuDelay - 1e-3f);
    EXPECT_FALSE(seen[at100].topBar);
    EXPECT_TRUE(seen.back().topBar);

    ZelmoraManager* hub = ZelmoraManager::Ref;
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->startupStep, 19);
    EXPECT_EQ(hub->Data->playerName, "Wiggler");
    EXPECT_NE(notifications->Find("Inactivity24"), nullptr);
    EXPECT_NE(notifications->Find("Inactivity72"), nullptr);
    // The menu replaced the loading screen.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("ZE_Preloader"), nullptr);
}

// The daily reset counts days by the trusted clock, so it waits for a time server that answers
// late (well inside its timeout) instead of taking the device's day.
TEST_F(HubStartupTest, TheDailyResetWaitsForASlowTimeServerAndTakesItsDay) {
    using namespace std::chrono;
    const DateTime serverNoon = NetworkManager::Midnight(NetworkManager::SystemUtcNow()) + days{3} + hours{12};
    const std::string header = date::format("%a, %d %b %Y %H:%M:%S GMT", floor<seconds>(serverNoon));
    Zelmora::Testing::LoopbackHttpServer server([header](httplib::Server& routes) {
        routes.Get("/slow", [header](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(milliseconds(2000));
            res.set_header("Date", header);
        });
    });
    Engine::CurlWebRequestClient curl;
    wireMore = [&](ZelmoraManager& hub) {
        hub.Network->SetWebClient(&curl);
        hub.Network->SetEndpoints({server.Url("/slow"), server.Url("/slow")});
    };
    Launch();
    const auto started = steady_clock::now();
    while (steady_clock::now() - started < seconds(12)) {
        driver->RunFrames(1);
        AnswerStore();
        curl.Poll();
        if (ZelmoraManager::Ref && ZelmoraManager::Ref->startupStep >= 19) break;
        std::this_thread::sleep_for(milliseconds(2));
    }
    ZelmoraManager* hub = ZelmoraManager::Ref;
    ASSERT_NE(hub, nullptr);
    ASSERT_GE(hub->startupStep, 19) << "the start-up reached the menu";
    EXPECT_EQ(hub->Data->lastDailyResetDateUtc, NetworkManager::FormatResetMarker(NetworkManager::Midnight(serverNoon)));
}

struct StopCase {
    const char* name;
    bool servicesAvailable;
    bool signInSucceeds;
    bool storeAvailable;
    const char* lastBarText;
    bool menu;
};

class HubStopTest : public HubWorld, public ::testing::WithParamInterface<StopCase> {};

TEST_P(HubStopTest, TheStartUpStopsOnlyWhereTheServiceCouldHaveWorked) {
    const StopCase& c = GetParam();
    servicesAvailable = c.servicesAvailable;
    signInSucceeds = c.signInSucceeds;
    storeAvailable = c.storeAvailable;
    Launch();
    const auto seen = Record(8.0f);
    std::string last;
    for (const Seen& s : seen)
        if (!s.barText.empty()) last = s.barText;
    EXPECT_EQ(last, c.lastBarText);
    EXPECT_EQ(seen.back().menu, c.menu);
    ZelmoraManager* hub = ZelmoraManager::Ref;
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameServicesUnavailable, !c.servicesAvailable);
    EXPECT_EQ(hub->storeUnavailable, c.menu && !c.storeAvailable);
    if (c.menu) {
        // Gems are bought in the store: without one their buy-more button says it cannot be used.
        ASSERT_TRUE(hub->topBar);
        EXPECT_EQ(hub->topBar->buyMoreGemsButton->IsInteractable(), c.storeAvailable);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HubStopTest,
    ::testing::Values(StopCase{"RefusedSignInStaysAt30", true, false, true, "30%", false},
                      StopCase{"NoGameServicesGoesOn", false, false, true, "100%", true},
                      StopCase{"NoStoreGoesOn", true, true, false, "100%", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubStartupTest, WithoutAConnectionTheNetworkWindowShowsAndTheBarStaysHidden) {
    online = false;
    Launch();
    const auto seen = Record(2.0f);
    for (const Seen& s : seen) EXPECT_TRUE(s.barText.empty());
    Engine::GameObject* window = Engine::SceneManager::Find("ModalCanvas/NetworkErrorModal");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->activeInHierarchy());

    // Back online, the window's reconnect runs the start-up itself.
    online = true;
    window->GetComponent<NetworkErrorModal>()->TryToReconnect();
    const auto after = Record(6.0f);
    EXPECT_GE(FirstWith(after, "100%"), 0);
    EXPECT_TRUE(after.back().menu);
}

TEST_F(HubStartupTest, ASecondHubRemovesItselfAndTheFirstKeepsItsServices) {
    Launch();
    Record(0.2f);
    ZelmoraManager* first = ZelmoraManager::Ref;
    ASSERT_NE(first, nullptr);
    DataManager* data = first->Data;
    Engine::GameObject* extra = Engine::GameObject::Create("ZelmoraManager");
    extra->AddComponent<ZelmoraManager>();
    Record(0.1f);
    EXPECT_EQ(ZelmoraManager::Ref, first);
    EXPECT_EQ(first->Data, data);
    int hubs = 0;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        for (Engine::GameObject* o : scene->AllObjects()) hubs += o->GetComponent<ZelmoraManager>() ? 1 : 0;
    for (Engine::GameObject* o : Engine::SceneManager::PersistentScene()->AllObjects())
        hubs += o->GetComponent<ZelmoraManager>() ? 1 : 0;
    EXPECT_EQ(hubs, 1);
}

}  // namespace
}  // namespace Zelmora::Game

namespace Zelmora::Game {
namespace {

TEST(CatalogueErrorTest, ABrokenCatalogueShowsTheErrorScreenAndStartsNothing) {
    Engine::HeadlessDriver driver(false);
    ASSERT_TRUE(driver.ok());
    const auto broken = CatalogueLoader::LoadText(R"({"allWorms": 3})");
    ASSERT_FALSE(broken);
    EXPECT_FALSE(GameScenes::Boot(broken));
    Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Preloader));
    driver.RunFrames(120);
    EXPECT_EQ(ZelmoraManager::Ref, nullptr) << "no hub runs on bad data";
    EXPECT_EQ(Preloader::Ref, nullptr);
    Engine::GameObject* detail = driver.Find(std::string(GameScenes::kErrorCanvasName) + "/Screen/Body/Detail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetComponent<Engine::UIText>()->text(), broken.error);
    EXPECT_NE(driver.Find(std::string(GameScenes::kErrorCanvasName) + "/Screen/Body/QuitButton"), nullptr);
}

}  // namespace
}  // namespace Zelmora::Game
