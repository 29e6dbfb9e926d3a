// The controls and accessibility options: values out of range in the preferences load back in
// range with one log line; the options window steps every option, its row says the new value,
// it is kept after a restart (the preferences closed and opened again), and the display options
// act at once (the interface scale on the canvases, the frame counter).
#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceScale.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/PlayerOptions.h"
#include "game/Scripts/Managers/DisplayOptions.h"
#include "game/Scripts/Modals/OptionsModal.h"
#include "tests/framework/Windows/WindowWorld.h"

namespace Zelmora::Game {
namespace {

using Engine::LocalPreferences;

// The stories drive PlayerOptions from three sides: through the stored preferences, through taps
// on the options window, and through the component that applies the display options. The option's
// key ties these together, since it names the stored entry and also the window's row. Preferences
// and the interface scale are reached through static names and not through the fixture, so a story
// that changes the scale has to have it put back.
class OptionsWindow : public WindowWorld {
protected:
    void TearDown() override {
        // The last story leaves the scale at 1.5, which would resize the canvases of whatever test
        // runs next in the same program.
        Engine::InterfaceScale::value = 1.0f;
        WindowWorld::TearDown();
    }
    std::string Value(const PlayerOptions::Range& option) {
        // A row is named after its option's key, so playerMarker is found at playerMarkerRow. A
        // missing row answers a readable text, which makes the comparison fail with a reason
        // instead of following a null pointer.
        Engine::GameObject* label = Find("OptionsModal/Body/" + std::string(option.key) + "Row/Value");
        return label ? label->GetComponent<Engine::UIText>()->text() : "(no row)";
    }
};

TEST_F(OptionsWindow, ValuesOutOfRangeLoadClampedWithOneLogLine) {
    // One value above its range, one below and one inside, written past PlayerOptions so that
    // nothing corrects them before Load.
    LocalPreferences::SetInt(PlayerOptions::kInterfaceScale.key, 900);
    LocalPreferences::SetInt(PlayerOptions::kJoystickDeadZone.key, -3);
    LocalPreferences::SetInt(PlayerOptions::kJoystickSize.key, 120);
    Engine::LogCapture log;
    PlayerOptions::Load();
    // Two values are corrected, yet both are reported in the same line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("interfaceScale 900 -> 150"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("joystickDeadZone -3 -> 0"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(LocalPreferences::GetInt(PlayerOptions::kInterfaceScale.key), 150) << "stored back in range";
    EXPECT_EQ(PlayerOptions::Get(PlayerOptions::kJoystickSize), 120) << "a value in range stays";
    // The first load stored the corrected values, so a second finds everything in range and adds
    // no line.
    PlayerOptions::Load();
    EXPECT_EQ(log.Lines().size(), 1u) << "nothing left to mend";
}

TEST_F(OptionsWindow, EveryOptionStepsSaysItsValueAndIsKeptAfterARestart) {
    ModalTask<OptionsModal> opening = content->ShowOptionsModal();
    ASSERT_NE(Opened(opening), nullptr);
    Seconds(0.3f);
    struct Case {
        const PlayerOptions::Range* option;
        const char* before;
        const char* after;
        int stored;
    };
    // Each row holds the text before and after one tap on More, and the number kept for it.
    // Amounts move by their own step, 100 to 110 for a size but 3 to 4 for the dead zone. The
    // floating joystick starts switched on, so its one step leads round to 0.
    const Case cases[] = {
        {&PlayerOptions::kInterfaceScale, "100 %", "110 %", 110}, {&PlayerOptions::kFullscreen, "Off", "On", 1},
        {&PlayerOptions::kJoystickSize, "100 %", "110 %", 110},   {&PlayerOptions::kJoystickDeadZone, "3 %", "4 %", 4},
        {&PlayerOptions::kJoystickFloating, "Floating", "Fixed", 0}, {&PlayerOptions::kBoostOnLeft, "Right", "Left", 1},
        {&PlayerOptions::kPlayerMarker, "Off", "Outline", 1},     {&PlayerOptions::kReducedMotion, "Off", "On", 1},
        {&PlayerOptions::kShowFps, "Off", "On", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option->key);
        EXPECT_EQ(Value(*c.option), c.before);
        ASSERT_TRUE(TapPath("OptionsModal/Body/" + std::string(c.option->key) + "Row/More"));
        EXPECT_EQ(Value(*c.option), c.after);
    }
    // Choices go round; amounts stop at their ends.
    ASSERT_TRUE(TapPath("OptionsModal/Body/playerMarkerRow/More"));
    // The table's tap left the marker on Outline; the first tap here brings Arrow and this one
    // comes round to Off.
    ASSERT_TRUE(TapPath("OptionsModal/Body/playerMarkerRow/More"));
    EXPECT_EQ(Value(PlayerOptions::kPlayerMarker), "Off");
    // Less from Off, the first choice, goes round backwards to the last one, Arrow.
    ASSERT_TRUE(TapPath("OptionsModal/Body/playerMarkerRow/Less"));
    EXPECT_EQ(Value(PlayerOptions::kPlayerMarker), "Arrow");

    LocalPreferences::Close();  // as a restart would
    for (const Case& c : cases) {
        // The marker was tapped further after the table's loop, so the table's 1 no longer holds
        // for it; it is checked on its own below.
        if (c.option == &PlayerOptions::kPlayerMarker) continue;
        EXPECT_EQ(PlayerOptions::Get(*c.option), c.stored) << c.option->key;
    }
    EXPECT_EQ(PlayerOptions::Marker(), PlayerMarker::Arrow);
}

TEST_F(OptionsWindow, TheInterfaceScaleAndTheFrameCounterActAtOnce) {
    auto* display = Engine::GameObject::Create("Display")->AddComponent<DisplayOptions>();
    Frames(1);
    EXPECT_FLOAT_EQ(Engine::InterfaceScale::value, 1.0f);
    EXPECT_EQ(display->counterText(), "");
    PlayerOptions::Set(PlayerOptions::kInterfaceScale, 150);
    PlayerOptions::Set(PlayerOptions::kShowFps, 1);
    // Forty frames of 1/60 s are about two thirds of a second, which gives the counter time to
    // have a reading. The stored 150 is a percentage, so the scale becomes 1.5.
    Frames(40);
    EXPECT_FLOAT_EQ(Engine::InterfaceScale::value, 1.5f);
    EXPECT_EQ(display->counterText(), "60 FPS") << "headless frames are 1/60 s";
    // No frame runs between this and the check, so the text has to go with the setting itself and
    // not at the counter's next update.
    PlayerOptions::Set(PlayerOptions::kShowFps, 0);
    EXPECT_EQ(display->counterText(), "");
}

}  // namespace
}  // namespace Zelmora::Game
