// The focus a controller or the arrows move through the interface: where it starts, where each
// direction takes it, that only what a finger could tap takes it (a window over the screen keeps
// it inside), that pressing taps the control, that the ring shows only while it is used, and that
// it walks a list longer than its view, scrolling each entry it reaches into view.
#include "UITestWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/RecycledListCell.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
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

// A control that names a region leads Up into it, to the nearest control there, though another
// lies nearer up elsewhere; with none there, or another way, the nearest control as ever.
TEST_F(FocusWorld, UpFromAControlThatNamesARegionGoesIntoIt) {
    RectTransform* right = Box("Right", {1620, 800}, {500, 500});
    RectTransform* empty = Box("Empty", {300, 250}, {300, 100});
    const struct {
        RectTransform* region;
        glm::vec2 way;
        const char* to;
    } cases[] = {{right, {0, -1}, "Settings"}, {empty, {0, -1}, "Profile"}, {right, {-1, 0}, "Shop"}, {right, {0, 1}, "Play"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.region->gameObject().name) + " -> " + c.to);
        FocusNavigator::Reset();
        buttons["Play"]->upInto = HandleOf(c.region);
        FocusOn("Play");
        FocusNavigator::Move(c.way);
        EXPECT_EQ(FocusedName(), c.to);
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

// Twenty rows of buttons, 100 high with 20 between and 10 before the first and after the last (room
// for the focus ring), in a list five rows high, with a button above
// the list and one below it. The list is a recycled one (only the rows in view exist) or a plain
// scroll view over all twenty; rows from firstUnusable on cannot be pressed.
class ListFocusWorld : public UITestWorld, public IRecycledListDataSource, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr int kRows = 20;

    void SetUp() override {
        UITestWorld::SetUp();
        FocusNavigator::Reset();
        Frame();
    }
    void TearDown() override {
        FocusNavigator::Reset();
        UITestWorld::TearDown();
    }
    void Build(int unusableFrom = kRows, bool withBelow = true) {
        firstUnusable = unusableFrom;
        Button("Above", {960, 900});
        if (withBelow) Button("Below", {960, 150});
        if (GetParam()) {
            auto* list = RecycledList::Create("List", &canvas->transform());
            list->spacing = 20.0f;
            list->paddingStart = list->paddingEnd = 10.0f;
            list->gameObject().GetComponent<RectTransform>()->Place({0, 0}, {960, 540}, {400, 600});
            list->SetDataSource(static_cast<IRecycledListDataSource*>(this));
            scroll = list->scrollRect();
        } else {
            RectTransform* root = Box("List", {960, 540}, {400, 600});
            scroll = root->gameObject().AddComponent<ScrollRect>();
            RectTransform* viewport = RectTransform::Create("Viewport", &root->transform());
            viewport->Stretch();
            viewport->gameObject().AddComponent<RectMask>();
            viewport->gameObject().AddComponent<UIImage>()->color = Color::Clear();
            RectTransform* content = RectTransform::Create("Content", &viewport->transform());
            content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            content->SetPivot({0.5f, 1.0f});
            content->SetSizeDelta({0.0f, kRows * 120.0f});
            content->SetAnchoredPosition({0.0f, 0.0f});
            scroll->SetViewport(viewport);
            scroll->SetContent(content);
            for (int i = 0; i < kRows; ++i) {
                RectTransform* row = RectTransform::Create("", &content->transform());
                row->Place({0.5f, 1.0f}, {0.0f, -10.0f - 120.0f * i}, {380.0f, 100.0f}, {0.5f, 1.0f});
                MakeRow(row->gameObject(), i);
            }
        }
        Frame();
    }
    void Button(const char* name, glm::vec2 center) {
        RectTransform* rect = Box(name, center, {200, 80});
        rect->gameObject().AddComponent<UIImage>();
        rect->gameObject().AddComponent<Engine::Button>();
    }
    void MakeRow(GameObject& row, int index) {
        row.name = "Row " + std::to_string(index);
        if (!row.GetComponent<UIImage>()) row.AddComponent<UIImage>();
        auto* button = row.GetComponent<Engine::Button>();
        if (!button) {
            button = row.AddComponent<Engine::Button>();
            subscriptions.push_back(button->onClick.Subscribe([this, &row] { ++clicks[row.name]; }));
        }
        button->interactable = index < firstUnusable;
    }

    int GetNumberOfCells(RecycledList&) override { return kRows; }
    float GetCellViewSize(RecycledList&, int) override { return 100.0f; }
    RecycledListCell* GetCellView(RecycledList& list, int dataIndex, int) override {
        RecycledListCell* cell = list.GetCellView("row", [](Transform* parent) {
            return RectTransform::Create("", parent)->gameObject().AddComponent<RecycledListCell>();
        });
        MakeRow(cell->gameObject(), dataIndex);
        return cell;
    }

    std::string FocusedName() const {
        const Selectable* focused = FocusNavigator::Focused();
        return focused ? focused->gameObject().name : std::string("nothing");
    }
    // The focused control and its ring lie wholly inside the list's view (a recycled row is as
    // wide as the list, so its ring keeps to the row's sides).
    bool FocusedInView() const {
        const auto view = scroll->viewRect()->GetScreenCorners();
        const auto* ring = FocusNavigator::Focused()->transform().Find(FocusNavigator::kRingName);
        if (!ring) return false;
        const float left = std::min(view[0].x, view[2].x), right = std::max(view[0].x, view[2].x);
        const float top = std::min(view[0].y, view[2].y), bottom = std::max(view[0].y, view[2].y);
        for (const glm::vec2 c : ring->gameObject().GetComponent<RectTransform>()->GetScreenCorners())
            if (c.x < left - 0.5f || c.x > right + 0.5f || c.y < top - 0.5f || c.y > bottom + 0.5f) return false;
        return true;
    }

    int firstUnusable = kRows;
    ScrollRect* scroll = nullptr;
    std::map<std::string, int> clicks;
    std::vector<Subscription> subscriptions;
};

TEST_P(ListFocusWorld, EveryRowIsReachedInViewAndTheFocusLeavesPastEitherEnd) {
    Build();
    FocusNavigator::Move({0, 1});
    ASSERT_EQ(FocusedName(), "Row 0");
    for (int i = 1; i < kRows; ++i) {
        FocusNavigator::Move({0, 1});
        ASSERT_EQ(FocusedName(), "Row " + std::to_string(i));
        EXPECT_TRUE(FocusedInView()) << FocusedName();
        if (i == 12) {
            // A row scrolled to is there for a finger, not only for the ring.
            EXPECT_TRUE(FocusNavigator::Press());
            EXPECT_EQ(clicks["Row 12"], 1);
        }
    }
    EXPECT_NEAR(scroll->scrollOffset().y, scroll->maxScrollOffset().y, 0.5f);
    FocusNavigator::Move({0, 1});
    EXPECT_EQ(FocusedName(), "Below");
    FocusNavigator::Move({0, -1});
    EXPECT_EQ(FocusedName(), "Row 19");
    for (int i = kRows - 2; i >= 0; --i) {
        FocusNavigator::Move({0, -1});
        ASSERT_EQ(FocusedName(), "Row " + std::to_string(i));
        EXPECT_TRUE(FocusedInView()) << FocusedName();
    }
    EXPECT_NEAR(scroll->scrollOffset().y, 0.0f, 0.5f);
    FocusNavigator::Move({0, -1});
    EXPECT_EQ(FocusedName(), "Above");
}

TEST_P(ListFocusWorld, WithNothingFurtherTheListStaysAndSoDoesTheFocus) {
    // The rows after the fourteenth cannot be pressed and nothing lies below the list.
    Build(15, false);
    FocusNavigator::Move({0, 1});
    for (int i = 1; i <= 14; ++i) FocusNavigator::Move({0, 1});
    ASSERT_EQ(FocusedName(), "Row 14");
    const float offset = scroll->scrollOffset().y;
    EXPECT_FALSE(FocusNavigator::Move({0, 1}));
    EXPECT_EQ(FocusedName(), "Row 14");
    EXPECT_TRUE(FocusedInView());
    EXPECT_FLOAT_EQ(scroll->scrollOffset().y, offset);
}

// Out of a list the focus goes only past its edge: a control in a corner that merely lies further
// that way than an entry is not where a player pressing across the list expects to land.
TEST_P(ListFocusWorld, AcrossTheListTheFocusLeavesOnlyForAControlBeyondItsEdge) {
    Build();
    Button("Corner", {1100, 1020});
    Frame();
    FocusNavigator::Move({0, 1});
    ASSERT_EQ(FocusedName(), "Row 0");
    EXPECT_FALSE(FocusNavigator::Move({1, 0}));
    EXPECT_EQ(FocusedName(), "Row 0");
    Button("Beside", {1400, 540});
    Frame();
    EXPECT_TRUE(FocusNavigator::Move({1, 0}));
    EXPECT_EQ(FocusedName(), "Beside");
    // Back into the list beside it, then up past the first row: to the control over the list,
    // not to the one in the corner beyond it.
    FocusNavigator::Move({-1, 0});
    ASSERT_EQ(FocusedName(), "Row 2");
    FocusNavigator::Move({0, -1});
    FocusNavigator::Move({0, -1});
    FocusNavigator::Move({0, -1});
    EXPECT_EQ(FocusedName(), "Above");
}

INSTANTIATE_TEST_SUITE_P(RecycledOrPlain, ListFocusWorld, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Recycled" : "Plain"; });

}  // namespace
}  // namespace Zelmora::Engine
