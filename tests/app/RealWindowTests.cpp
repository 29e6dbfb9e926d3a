// The game in a real window on a virtual desktop (an X display with a window manager), handled
// the way a desktop handles it: asked to end, the stores it wrote close cleanly, so no journal
// files stay beside them for the next start to replay; F11 makes the window fill the screen and
// gives it its size back; a match pauses and the profile is saved when another window takes the
// focus; and started a second time on a player's folder that is in use, it says so in a message
// box in the player's language and stops without touching the folder.
#include "engine/core/InstanceLock.h"
#include "engine/core/LocalPreferences.h"
#include "framework/Scripts/LocalizationManager.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Pictures.h"
#include "tests/support/VirtualDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include <unistd.h>

namespace Zelmora::Testing {

std::ostream& operator<<(std::ostream& out, const VirtualDesktop::Size& size) {
    return out << size.width << " x " << size.height;
}

namespace {

namespace fs = std::filesystem;

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("squirmix-desktop-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (const std::string why = desktop.Open(folder); !why.empty()) GTEST_SKIP() << why;
    }
    void TearDown() override {
        desktop.Close();
        fs::remove_all(folder);
    }

    // Every byte of the profile's store and its journal.
    std::string ProfileStore() const {
        std::string bytes;
        for (const char* name : {"cloud-store.db", "cloud-store.db-wal"}) {
            std::ifstream in(folder / "player" / name, std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return bytes;
    }

    fs::path folder;
    VirtualDesktop desktop;
};

TEST_F(RealWindow, AQuitLeavesNoJournalsBesideTheStores) {
    ASSERT_TRUE(desktop.StartGame()) << desktop.GameLog();
    VirtualDesktop::Pause(1.0);  // a moment to open its stores
    EXPECT_EQ(desktop.QuitGame(), 0) << desktop.GameLog();
    int stores = 0;
    for (const auto& entry : fs::directory_iterator(folder / "player")) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".db")) ++stores;
        EXPECT_FALSE(name.ends_with("-wal") || name.ends_with("-shm")) << name << " left behind";
    }
    EXPECT_GE(stores, 1) << "the game wrote no store at all";
}

TEST_F(RealWindow, F11FillsTheScreenAndF11AgainGivesTheWindowItsSizeBack) {
    ASSERT_TRUE(desktop.StartGame()) << desktop.GameLog();
    const VirtualDesktop::Size screen = desktop.ScreenSize();
    const VirtualDesktop::Size windowed = desktop.WindowSize();
    ASSERT_NE(windowed, screen) << "the window opened as large as the screen, so fullscreen could not be told apart";
    ASSERT_TRUE(desktop.Key("F11"));
    EXPECT_TRUE(VirtualDesktop::WaitUntil(20.0, [&] { return desktop.WindowSize() == screen; }))
        << "after F11 the window is " << desktop.WindowSize() << " on a screen of " << screen;
    ASSERT_TRUE(desktop.Key("F11"));
    EXPECT_TRUE(VirtualDesktop::WaitUntil(20.0, [&] { return desktop.WindowSize() == windowed; }))
        << "after F11 again the window is " << desktop.WindowSize() << ", not " << windowed;
}

TEST_F(RealWindow, AnotherWindowTakingTheFocusPausesTheMatchAndSavesTheProfile) {
    ASSERT_TRUE(desktop.StartGame()) << desktop.GameLog();
    // A new player's arena is a green lawn, which no other screen is; the pause window is a blue
    // panel over the middle of the screen, which the match has not.
    const auto lawn = [](int r, int g, int b) { return g > r + 30 && g > b + 30; };
    const auto panel = [](int r, int g, int b) { return b > r + 40 && b > g + 40; };
    const auto middle = [&](const WindowPicture& p) { return p.Share(panel, 1.0 / 3, 1.0 / 3, 2.0 / 3, 2.0 / 3); };

    // Into a quick match by the keyboard alone, as a player without a mouse would go: Return
    // shows the ring of focus, then presses the consent window's Accept, the menu's Play and the
    // mode window's quick match, each where the focus starts. While a screen fades in, the ring
    // may stand for a moment elsewhere (on the bar over it: coins, settings) or not show, so once
    // it has shown, Return waits until it has stood still below that bar for a moment (a Return
    // as the menu faded in once pressed the settings button).
    const auto ring = [](int r, int g, int b) { return r >= 245 && std::abs(g - 225) <= 8 && std::abs(b - 77) <= 12; };
    std::optional<WindowPicture> running;
    std::optional<std::pair<double, double>> lastFocus;
    bool ringSeen = false;
    const bool inMatch = VirtualDesktop::WaitUntil(90.0, [&] {
        running = desktop.Capture();
        if (running && running->Share(lawn) > 0.5) return true;
        const auto focus = running ? running->Centre(ring, 400) : std::nullopt;
        const bool still = focus && lastFocus && std::abs(focus->first - lastFocus->first) < 0.01 &&
                           std::abs(focus->second - lastFocus->second) < 0.01;
        if ((!ringSeen && !focus) || (still && focus->second > 0.2)) desktop.Key("Return");
        ringSeen = ringSeen || focus.has_value();
        lastFocus = focus;
        VirtualDesktop::Pause(0.4);
        return false;
    });
    if (!inMatch && running) running->SavePng(ScreenshotDir() / "real-window-no-match.png");
    ASSERT_TRUE(inMatch) << "no match after pressing Return for a while (last picture: real-window-no-match.png)\n"
                         << desktop.GameLog();
    const std::string profileInMatch = ProfileStore();
    VirtualDesktop::Pause(0.5);
    const auto later = desktop.Capture();
    ASSERT_TRUE(later);
    EXPECT_TRUE(*running != *later) << "the match stood still before anything paused it";
    EXPECT_TRUE(ProfileStore() == profileInMatch) << "the profile was written during the match, so its save cannot be told";

    ASSERT_TRUE(desktop.OpenOtherWindow()) << "the window manager did not give the other window the focus";
    std::optional<WindowPicture> paused;
    EXPECT_TRUE(VirtualDesktop::WaitUntil(10.0, [&] {
        paused = desktop.Capture();
        return paused && middle(*paused) > 0.3;
    })) << "no pause window over the match";
    // The window's opening animates for a moment, longer on a loaded machine; once two pictures
    // half a second apart agree it has settled. A match that ran on would never settle, since its
    // worms move, and a paused one must then stay still.
    std::optional<WindowPicture> first;
    EXPECT_TRUE(VirtualDesktop::WaitUntil(15.0, [&] {
        const auto before = desktop.Capture();
        VirtualDesktop::Pause(0.5);
        first = desktop.Capture();
        return before && first && *before == *first;
    })) << "the picture never stood still while paused: game time went on";
    VirtualDesktop::Pause(1.5);
    const auto second = desktop.Capture();
    ASSERT_TRUE(first && second);
    EXPECT_GT(middle(*first), 0.3) << "the pause window went away";
    EXPECT_TRUE(*first == *second) << "the picture changed while paused: game time went on";
    EXPECT_TRUE(first->SavePng(ScreenshotDir() / "real-window-paused.png"));
    EXPECT_TRUE(ProfileStore() != profileInMatch) << "the profile was not saved when the focus went";
}

// The player's folder held as a running game holds it: locked, its preferences open with the
// language chosen this run still only in their journal. The second start's box is found by its
// title among the windows and answered with Return, as a player would.
TEST_F(RealWindow, ASecondStartSaysSoInThePlayersLanguage) {
    struct Case {
        std::optional<int> chosen;  // the "LanguageSelected" preference: 1 German
        const char* system;         // LANG
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {1, "es_ES.UTF-8", "Squirmix läuft bereits", "Squirmix läuft bereits mit dem Spielerordner "},
        {std::nullopt, "sk_SK.UTF-8", "Squirmix už beží", "Squirmix už beží s priečinkom hráča "},
        {std::nullopt, "ja_JP.UTF-8", "Squirmix is already running", "Squirmix is already running with the player's folder "},
    };
    const fs::path player = folder / "player";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        fs::remove_all(player);
        fs::create_directories(player);
        ASSERT_EQ(Engine::InstanceLock::Take(player), Engine::InstanceLock::Outcome::Held);
        ASSERT_TRUE(Engine::LocalPreferences::Open(player / "preferences.db"));
        if (c.chosen) Engine::LocalPreferences::SetInt(Game::LocalizationManager::kLanguagePreference, *c.chosen);
        const auto before = FolderSnapshot(player);

        desktop.LaunchGame({std::string("LANG=") + c.system, "LANGUAGE=", "LC_ALL=", "LC_MESSAGES="});
        std::string box;
        EXPECT_TRUE(VirtualDesktop::WaitUntil(30.0, [&] {
            box = desktop.WindowTitled(c.title);
            return !box.empty();
        })) << "no window titled " << c.title << " among: " << desktop.WindowTitles() << "\n" << desktop.GameLog();
        if (!box.empty()) desktop.Key("Return");
        EXPECT_EQ(desktop.GameEnded(15.0), std::optional<int>(3))
            << "the box, answered, ends the game with 3; still open: " << desktop.WindowTitles() << desktop.GameLog();
        desktop.QuitGame();
        EXPECT_NE(desktop.GameLog().find(std::string(c.text) + player.string()), std::string::npos) << desktop.GameLog();
        EXPECT_EQ(FolderSnapshot(player), before);
        Engine::LocalPreferences::Close();
        Engine::InstanceLock::Release();
    }
}

}  // namespace
}  // namespace Zelmora::Testing
