/*
 * Exercises the window manager from the caller's side: opening a window from its template, closing
 * it by button, by code or by a background tap, and keeping the dimmer, IsModalOpened and
 * activeModal in step. Opening is asynchronous, so a Show call returns a task that needs frames to
 * reach its result, and closing fades the window before it goes. A template is tracked apart from
 * the window made from it, so a window can stay on screen after its template is released. The last
 * cases cover the match transition and the arena markers, which come from an object pool.
 */
#include "WindowWorld.h"

#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Templates.h"
#include "framework/Scripts/Modals/BaseModal.h"
#include "game/Scripts/Modals/NoScoreModal.h"
#include "game/Scripts/Modals/RewardConfirmModal.h"
#include "game/Scripts/WorldNumberIndicator.h"

#include <functional>

namespace Zelmora::Game {
namespace {

using WindowsTest = WindowWorld;

// A window that a tap on the background may close, and ones that it may not.
struct BackgroundCase {
    const char* name;
    std::function<bool(ContentManager&)> open;  // answers whether the window opened
    // The name the window is looked up by in the scene, since the case does not keep the task that
    // opens it.
    const char* root;
    bool closesOnBackground;
    // Lets googletest print a case by its name instead of as raw bytes.
    friend void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.name; }
};

class BackgroundTap : public WindowWorld, public ::testing::WithParamInterface<BackgroundCase> {};

// Two taps, one on either side of the half-second guard: the first about 0.4 s after the window
// appears, the second about 0.7 s after. Each is followed by 0.3 s, long enough for a fade, so a
// window wrongly closed by the first tap would be gone when it is looked for.
TEST_P(BackgroundTap, IsIgnoredForHalfASecondThenClosesOnlyWindowsThatAllowIt) {
    const BackgroundCase& c = GetParam();
    ASSERT_TRUE(c.open(*content));
    driver->RunUntil([&] { return Find(c.root) != nullptr; }, 10);
    ASSERT_NE(Find(c.root), nullptr);
    EXPECT_TRUE(content->IsModalOpened);

    // Just inside the guard: the tap lands on the background and is ignored.
    Seconds(0.4f);
    TapBackground();
    Seconds(0.3f);
    ASSERT_NE(Find(c.root), nullptr) << "a tap in the first half second closed the window";
    EXPECT_TRUE(content->IsModalOpened);

    // Well after it.
    TapBackground();
    Seconds(0.3f);
    // Comparing against the flag checks both outcomes: a window that may not be closed this way
    // must still be there, marked open and with its dimmer.
    EXPECT_EQ(Find(c.root) == nullptr, c.closesOnBackground);
    EXPECT_EQ(content->IsModalOpened, !c.closesOnBackground);
    EXPECT_EQ(DimmerShown(), !c.closesOnBackground);
}

// The comma in each lambda starts the window, drops the task and then yields true, so open reports
// only that the call was made.
INSTANTIATE_TEST_SUITE_P(
    Windows, BackgroundTap,
    ::testing::Values(
        BackgroundCase{"NoScore", [](ContentManager& m) { return m.ShowNoScoreModal(), true; }, "NoScoreModal", true},
        BackgroundCase{"NotEnoughKeys", [](ContentManager& m) { return m.ShowNotEnoughKeys(false), true; },
                       "NotEnoughKeysModal", true},
        // A reward notice closed by the background would never hand its reward over.
        BackgroundCase{"RewardNotice",
                       [](ContentManager& m) { return m.ShowRewardConfirm("icon/coins", "Coins", 5, [] {}), true; },
                       "RewardConfirmModal", false},
        BackgroundCase{"NetworkError", [](ContentManager& m) { return m.ShowNetworkErrorModal(), true; },
                       "NetworkErrorModal", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Counted from the first window's opening, it is closed at 0.2 s, the second opens at about 0.35 s
// and the background is tapped at about 0.65 s. That is past the first guard's end at 0.5 s but
// only 0.3 s into the second's. A timer left over from the first window that lifted a shared guard
// would let this tap close the second.
TEST_F(WindowsTest, AnEarlierWindowsGuardDoesNotCutShortTheNextWindows) {
    auto first = content->ShowNoScoreModal();
    ASSERT_NE(Opened(first), nullptr);
    Seconds(0.2f);
    ASSERT_TRUE(TapPath("NoScoreModal/Body/OkButton"));
    Seconds(0.15f);
    auto second = content->ShowRoyalWormModal();
    ASSERT_NE(Opened(second), nullptr);
    // The first window's half second has run out by now; the second's has not.
    Seconds(0.3f);
    TapBackground();
    Seconds(0.2f);
    EXPECT_NE(Find("RoyalWormModal"), nullptr);
    EXPECT_TRUE(DimmerShown());
}

TEST_F(WindowsTest, OpeningPopsTheBodyPastFullSizeAndBackWhileThePanelFormDoesNotMarkAWindowOpen) {
    auto opening = content->ShowNoScoreModal();
    NoScoreModal* window = Opened(opening);
    ASSERT_NE(window, nullptr);
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        largest = std::max(largest, window->modalTransform->GetLocalScale().x);
        Frames(1);
    }
    // The peak can fall between two frames, so the largest sample is only expected to be near
    // kPopScale.
    EXPECT_NEAR(largest, BaseModal::kPopScale, 0.03f);
    EXPECT_FLOAT_EQ(window->modalTransform->GetLocalScale().x, 1.0f);
    EXPECT_TRUE(content->IsModalOpened);

    window->ForceCloseModal();
    Seconds(0.2f);
    ASSERT_FALSE(content->IsModalOpened);
    auto panel = content->ShowNoScoreModal();
    NoScoreModal* settingsLike = Opened(panel);
    ASSERT_NE(settingsLike, nullptr);
    // Opacity, scale and the open mark are put back by hand, so that the final values can only
    // come from OpenPanelModal. It has to restore the first two and leave the mark alone.
    settingsLike->canvasGroup->alpha = 0.0f;
    settingsLike->modalTransform->SetLocalScale(glm::vec3(0.5f));
    content->IsModalOpened = false;
    settingsLike->OpenPanelModal();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(settingsLike->canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(settingsLike->modalTransform->GetLocalScale().x, 1.0f);
    EXPECT_FALSE(content->IsModalOpened);
}

// Closing has two stages. The open mark drops and the confirm action is cleared within the call,
// while the window object stays until its fade is over. A caller can therefore open the next
// window while this one is still fading.
TEST_F(WindowsTest, ClosingFadesOutThenDestroysAndReleasesTheTemplate) {
    auto opening = content->ShowNoScoreModal();
    NoScoreModal* window = Opened(opening);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(content->IsLoaded("NoScoreModal"));
    EXPECT_EQ(content->activeModal.key, "NoScoreModal");

    // Gives the window an action, so that the check below can see the close dropping it.
    window->onConfirm = [] {};
    window->CloseModal();
    EXPECT_FALSE(content->IsModalOpened);
    EXPECT_FALSE(window->onConfirm);
    Frames(3);
    ASSERT_NE(Find("NoScoreModal"), nullptr) << "the window goes only after its fade";
    // The window was found just above, so its pointer may still be read here; after the next wait
    // the object is destroyed.
    EXPECT_LT(window->canvasGroup->alpha, 1.0f);
    Seconds(0.2f);
    EXPECT_EQ(Find("NoScoreModal"), nullptr);
    EXPECT_FALSE(content->IsLoaded("NoScoreModal"));
    EXPECT_FALSE(content->activeModal.IsValid());
    EXPECT_FALSE(content->dimmedObject()->gameObject().activeSelf());
}

// activeModal holds a single key, so the second opening displaces the first window's template
// although that window stays. After the first window closes, the second is the one left on screen
// without a loaded template.
TEST_F(WindowsTest, ASecondWindowReleasesTheFirstTemplateAndClosingEitherReleasesTheActiveOne) {
    auto first = content->ShowNoScoreModal();
    NoScoreModal* noScore = Opened(first);
    ASSERT_NE(noScore, nullptr);
    auto second = content->ShowRoyalWormModal();
    ASSERT_NE(Opened(second), nullptr);

    EXPECT_NE(Find("NoScoreModal"), nullptr) << "the first window stays on screen";
    EXPECT_FALSE(content->IsLoaded("NoScoreModal"));
    EXPECT_TRUE(content->IsLoaded("RoyalWormModal"));
    EXPECT_EQ(content->activeModal.key, "RoyalWormModal");

    // Closing the first window releases what is active then: the second one's template.
    noScore->ForceCloseModal();
    Seconds(0.2f);
    EXPECT_EQ(Find("NoScoreModal"), nullptr);
    EXPECT_NE(Find("RoyalWormModal"), nullptr);
    EXPECT_FALSE(content->IsLoaded("RoyalWormModal"));
    EXPECT_FALSE(content->activeModal.IsValid());
}

TEST_F(WindowsTest, AWindowAskedToCloseAgainWhileItFadesLeavesTheNextWindowAlone) {
    auto first = content->ShowNoScoreModal();
    NoScoreModal* window = Opened(first);
    ASSERT_NE(window, nullptr);
    Seconds(0.6f);
    window->CloseModal();
    auto second = content->ShowRoyalWormModal();
    ASSERT_NE(Opened(second), nullptr);
    ASSERT_NE(first.Result(), nullptr) << "still fading";
    // A second request reaches the fading window (a background tap and its own button at once).
    window->CloseModal();
    Seconds(0.3f);
    EXPECT_EQ(Find("NoScoreModal"), nullptr);
    EXPECT_NE(Find("RoyalWormModal"), nullptr);
    // A second close that ran in full would drop the mark and the dimmer, which by now belong to
    // the other window.
    EXPECT_TRUE(content->IsModalOpened);
    EXPECT_TRUE(DimmerShown());
}

// A failed load is an ordinary outcome for the caller: the task completes, but its result is null.
// Code that uses the result has to check it first.
TEST_F(WindowsTest, ATemplateThatFailsToLoadShowsNoWindowAndNoDimmer) {
    content->noScoreModalReference.key = "NoSuchWindow";
    Engine::LogCapture log;
    auto opening = content->ShowNoScoreModal();
    Frames(3);
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_EQ(opening.Result(), nullptr);
    EXPECT_TRUE(log.Contains("Failed to load asset: NoSuchWindow", Engine::LogLevel::Error));
    EXPECT_FALSE(DimmerShown());
    EXPECT_FALSE(content->IsModalOpened);
    EXPECT_FALSE(content->IsLoaded("NoSuchWindow"));
}

// The old template is given up without waiting for the new one to succeed, so a failed opening
// leaves the old window on screen without its template.
TEST_F(WindowsTest, OpeningReleasesThePreviousTemplateEvenWhenTheNewOneFails) {
    auto first = content->ShowNoScoreModal();
    ASSERT_NE(Opened(first), nullptr);
    content->royalWormModalReference.key = "Missing";
    auto failing = content->ShowRoyalWormModal();
    Frames(3);
    EXPECT_EQ(failing.Result(), nullptr);
    EXPECT_FALSE(content->IsLoaded("NoScoreModal"));
    EXPECT_NE(Find("NoScoreModal"), nullptr);
}

// A template can load and still lack the component asked for. The object built from it then has to
// be destroyed again, or it would stay on the canvas without a window to close it.
TEST_F(WindowsTest, ATemplateWithoutTheWindowAskedForIsRefusedAndRemoved) {
    Engine::Templates::Register("NotAWindow", [](Engine::Transform* parent) {
        return Engine::GameObject::Create("NotAWindow", parent);
    });
    content->royalWormModalReference.key = "NotAWindow";
    Engine::LogCapture log;
    auto opening = content->ShowRoyalWormModal();
    Frames(3);
    EXPECT_EQ(opening.Result(), nullptr);
    EXPECT_TRUE(log.Contains("NotAWindow", Engine::LogLevel::Error));
    EXPECT_EQ(Find("NotAWindow"), nullptr);
    EXPECT_FALSE(DimmerShown());
    // The registration is made through a static function and not through the fixture, so it is
    // taken back here.
    Engine::Templates::Unregister("NotAWindow");
}

TEST_F(WindowsTest, UnloadingWhatIsNotLoadedChangesNothing) {
    auto opening = content->ShowNoScoreModal();
    ASSERT_NE(Opened(opening), nullptr);
    // One key that names a window not loaded and one reference without a key; neither may touch
    // the template that is active.
    content->UnloadAsset(AssetReference{"RoyalWormModal"});
    content->UnloadAsset(AssetReference{});
    EXPECT_TRUE(content->IsLoaded("NoScoreModal"));
    EXPECT_EQ(content->activeModal.key, "NoScoreModal");
}

// Both windows are asked for before a frame has run, so their openings overlap instead of
// following each other.
TEST_F(WindowsTest, TwoOpeningsInOneFrameBothOpenAndTheLaterDecidesTheActiveTemplate) {
    auto a = content->ShowNoScoreModal();
    auto b = content->ShowRoyalWormModal();
    Frames(3);
    EXPECT_NE(a.Result(), nullptr);
    EXPECT_NE(b.Result(), nullptr);
    EXPECT_EQ(content->activeModal.key, "RoyalWormModal");
}

TEST_F(WindowsTest, ABackgroundTapWithNobodyListeningDoesNothing) {
    EXPECT_EQ(content->ModalCloseRequest.HandlerCount(), 0u);
    content->RequestBackgroundCloseModal();
    auto opening = content->ShowNoScoreModal();
    ASSERT_NE(Opened(opening), nullptr);
    // The handler count follows the window: it subscribes when it opens and unsubscribes when it
    // is switched off. A handler left behind could be called for a window that is already gone.
    EXPECT_EQ(content->ModalCloseRequest.HandlerCount(), 1u);
    // Switched off, a window stops listening and finishes its opening at once.
    opening.Result()->gameObject().SetActive(false);
    EXPECT_EQ(content->ModalCloseRequest.HandlerCount(), 0u);
    // No frame has run since the window was switched off, so the scale must have been set to 1 by
    // the switching off itself.
    EXPECT_FLOAT_EQ(opening.Result()->modalTransform->GetLocalScale().x, 1.0f);
}

TEST_F(WindowsTest, TheMatchTransitionRunsOnceAtATimeAndClearsItsMarkWhenTheMatchLoads) {
    int covers = 0;
    std::function<void()> covered;
    // The hook keeps the callback instead of calling it, which holds the transition open for as
    // long as the test needs.
    content->startTransitionAnimation = [&](std::function<void()> done) {
        ++covers;
        covered = std::move(done);
    };
    content->StartTransitionAnim();
    // This call is dropped, not queued: the count reaches 2 only through the third call, made
    // after the callback has cleared the mark.
    content->StartTransitionAnim();
    EXPECT_EQ(covers, 1);
    EXPECT_TRUE(content->processingTransition);
    covered();
    EXPECT_FALSE(content->processingTransition);
    content->StartTransitionAnim();
    EXPECT_EQ(covers, 2);
}

// The arena markers: each comes from the pool where it is asked for and goes back after its time.
struct MarkerCase {
    const char* name;
    std::function<void(ContentManager&, glm::vec3)> create;
    // Read from a default GameConfig below, so the test follows the configured name.
    std::string templateName;
    // In seconds. The elimination marker's 4 s is written out in the table, so it has to change
    // together with the marker's own duration.
    float lifetime;
    friend void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }
};

class ArenaMarker : public WindowWorld, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(ArenaMarker, ComesFromThePoolAtItsPlaceAndGoesBackAfterItsTime) {
    const MarkerCase& c = GetParam();
    c.create(*content, {3.0f, -2.0f, 0.0f});
    // A count of exactly 1 also shows that no earlier marker of this kind is still out of the
    // pool.
    ASSERT_EQ(Engine::ObjectPool::TakenCount(c.templateName), 1);
    Engine::GameObject* marker = driver->Find(c.templateName);
    ASSERT_NE(marker, nullptr);
    EXPECT_FLOAT_EQ(marker->transform().GetPosition().x, 3.0f);
    // Looks 0.1 s before and 0.1 s after the end of the lifetime. For the 4 s marker that means
    // still taken at 3.9 s and back in the pool at 4.1 s.
    Seconds(c.lifetime - 0.1f);
    EXPECT_EQ(Engine::ObjectPool::TakenCount(c.templateName), 1);
    Seconds(0.2f);
    EXPECT_EQ(Engine::ObjectPool::TakenCount(c.templateName), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ArenaMarker,
    ::testing::Values(MarkerCase{"Number",
                                 [](ContentManager& m, glm::vec3 p) { m.CreateZelmoraNumbers("+1", p); },
                                 GameConfig{}.worldNumberIndicator, WorldNumberIndicator::kLifetimeSeconds},
                      MarkerCase{"Elimination", [](ContentManager& m, glm::vec3 p) { m.CreateEliminationIndicator(p); },
                                 GameConfig{}.worldEliminationIndicator, 4.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The colour is an optional third argument, which the pool case above leaves out; here it is
// given, so that text and colour can both be read back from the marker.
TEST_F(WindowsTest, AFloatingNumberCarriesItsTextAndColour) {
    content->CreateZelmoraNumbers("-1", {0.0f, 0.0f, 0.0f}, Engine::Color::Hex(0xFF0000));
    auto* number = driver->Find(GameConfig{}.worldNumberIndicator)->GetComponent<WorldNumberIndicator>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->numberText, "-1");
    EXPECT_EQ(number->colour, Engine::Color::Hex(0xFF0000));
    Seconds(0.5f);
    EXPECT_GT(number->transform().GetPosition().y, 0.0f) << "it drifts up";
}

}  // namespace
}  // namespace Zelmora::Game
