// The focus a controller or the arrows move through the interface: where it starts, where each
// direction takes it, that only what a finger could tap takes it (a window over the screen keeps
// it inside), that pressing taps the control, and that the ring shows only while it is used.
#include "UITestWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UIImage.h"

#include <map>
#include <string>

namespace Zelmora::Engine {
namespace {

// A menu screen (canvas y up): a big play button low in the middle, a profile button above it,
// shop and settings high on the left and right, a hidden button and a switched-off one.
class FocusWorld : public UITestWorld {
protected:
    void SetUp() override {
        UITestWorld::SetUp();
        FocusNavigator::Reset();
        Add("Play", {960, 300}, {600, 200});
        Add("Profile", {960, 900}, {200, 120});
        Add("Shop", {300, 700}, {200, 120});
        Add("Settings", {1620, 700}, {200, 120});
        Add("Hidden", {960, 600}, {400, 100})->gameObject().SetActive(false);
        Add("Off", {1620, 300}, {300, 100})->interactable = false;
        Frame();
    }
    void TearDown() override {
        FocusNavigator::Reset();
        UITestWorld::TearDown();
    }

    Button* Add(const std::string& name, glm::vec2 center, glm::vec2 size, Transform* parent = nullptr) {
        RectTransform* rect = Box(name.c_str(), center, size, parent);
        rect->gameObject().AddComponent<UIImage>();
        auto* button = rect->gameObject().AddComponent<Button>();
        subscriptions.push_back(button->onClick.Subscribe([this, name] { ++clicks[name]; }));
        buttons[name] = button;
        return button;
    }
    std::string FocusedName() const {
        const Selectable* focused = FocusNavigator::Focused();
        return focused ? focused->gameObject().name : std::string("nothing");
    }
    void FocusOn(const std::string& name) {
        // From the start, then by the ways the table below checks, to the one wanted.
        static const std::map<std::string, std::vector<glm::vec2>> routes = {
            {"Play", {}}, {"Profile", {{0, -1}}}, {"Shop", {{-1, 0}}}, {"Settings", {{1, 0}}}};
        FocusNavigator::Move({0, 1});
        for (const glm::vec2 way : routes.at(name)) FocusNavigator::Move(way);
        ASSERT_EQ(FocusedName(), name);
    }

    std::map<std::string, Button*> buttons;
    std::map<std::string, int> clicks;
    std::vector<Subscription> subscriptions;
};

TEST_F(FocusWorld, TheFirstDirectionShowsTheLargestControlAndPressTapsIt) {
    EXPECT_EQ(FocusNavigator::Focused(), nullptr);
    // A press before any direction only shows where it would go.
    EXPECT_FALSE(FocusNavigator::Press());
    EXPECT_EQ(FocusedName(), "Play");
    EXPECT_EQ(clicks["Play"], 0);
    EXPECT_NE(buttons["Play"]->transform().Find(FocusNavigator::kRingName), nullptr);

    EXPECT_TRUE(FocusNavigator::Press());
    EXPECT_EQ(clicks["Play"], 1);
    EXPECT_EQ(FocusedName(), "Play");
}

TEST_F(FocusWorld, EachDirectionTakesTheNearestControlThatWay) {
    // Screen directions, y down.
    const struct {
        const char* from;
        glm::vec2 way;
        const char* to;
    } cases[] = {
        {"Play", {0, -1}, "Profile"},   {"Play", {-1, 0}, "Shop"},       {"Play", {1, 0}, "Settings"},
        {"Profile", {0, 1}, "Play"},    {"Shop", {1, 0}, "Profile"},     {"Settings", {-1, 0}, "Profile"},
        {"Shop", {0, 1}, "Play"},       {"Play", {0, 1}, "Play"},        {"Profile", {0, -1}, "Profile"},
        {"Play", {0.3f, -0.9f}, "Profile"},  // the stronger axis counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        FocusNavigator::Reset();
        FocusOn(c.from);
        FocusNavigator::Move(c.way);
        EXPECT_EQ(FocusedName(), c.to);
        // One ring, on the focused control (the rings left behind go at the frame's end).
        Frame();
        int rings = 0;
        for (const auto& [name, button] : buttons)
            if (button->transform().Find(FocusNavigator::kRingName)) ++rings;
        EXPECT_EQ(rings, 1);
    }
    // The hidden and the switched-off buttons were never candidates.
    for (const Selectable* candidate : FocusNavigator::Candidates()) {
        EXPECT_NE(candidate, buttons["Hidden"]);
        EXPECT_NE(candidate, buttons["Off"]);
    }
}

TEST_F(FocusWorld, AWindowOverTheScreenTakesTheFocusAndGivesItBack) {
    FocusOn("Shop");
    // A window over the whole middle of the screen with one button; its body takes the taps.
    RectTransform* window = Box("Window", {960, 540}, {1920, 1080});
    window->gameObject().AddComponent<UIImage>();
    Add("Details", {-300, -200}, {400, 120}, &window->transform());
    // The window's answer takes the focus first, though it is not the largest.
    Add("Ok", {200, -200}, {300, 100}, &window->transform())->focusFirst = true;
    Frame();
    FocusNavigator::Refresh();
    EXPECT_EQ(FocusedName(), "Ok");
    // Nothing under the window can be reached, whatever the direction.
    for (const glm::vec2 way : {glm::vec2(0, -1), glm::vec2(1, 0), glm::vec2(0, 1)}) {
        FocusNavigator::Move(way);
        EXPECT_EQ(FocusedName(), "Ok");
    }
    FocusNavigator::Move({-1, 0});
    EXPECT_EQ(FocusedName(), "Details");
    FocusNavigator::Move({1, 0});
    ASSERT_TRUE(FocusNavigator::Press());
    EXPECT_EQ(clicks["Ok"], 1);
    EXPECT_EQ(clicks["Shop"], 0);

    window->gameObject().SetActive(false);
    Frame();
    FocusNavigator::Refresh();
    EXPECT_EQ(FocusedName(), "Play");
}

TEST_F(FocusWorld, HiddenTheRingGoesAndTheNextDirectionShowsTheSameFocus) {
    FocusOn("Settings");
    FocusNavigator::Hide();
    Frame();
    EXPECT_EQ(FocusNavigator::Focused(), nullptr);
    EXPECT_EQ(buttons["Settings"]->transform().Find(FocusNavigator::kRingName), nullptr);
    EXPECT_FALSE(FocusNavigator::Press());  // shows it again, taps nothing
    EXPECT_EQ(FocusedName(), "Settings");
    EXPECT_EQ(clicks["Settings"], 0);
    FocusNavigator::Hide();
    // A direction while hidden shows where the focus is rather than moving it.
    FocusNavigator::Move({-1, 0});
    EXPECT_EQ(FocusedName(), "Settings");
}

}  // namespace
}  // namespace Zelmora::Engine
