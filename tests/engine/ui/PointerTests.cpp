/*
 * Injects touches and mouse input into a small interface and checks which object receives them and
 * how buttons, lists, toggles and sliders respond. Input goes in through Frame, and the assertions
 * after it read the state that frame left. A hit lands on the topmost picture and is handled by an
 * ancestor if the picture has no handler, which is how a label clicks its button. The Menu fixture
 * shares one panel, button and click count, and fixtures derived from it vary switches or add
 * objects. Positions are canvas units with y up, which Screen turns into screen points with y
 * down.
 */
#include "UITestWorld.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/RecycledListCell.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"

#include <string>
#include <vector>

namespace Zelmora::Engine {
namespace {

// A menu: a panel with a play button (and its label) in the middle of the screen.
class Menu : public UITestWorld {
protected:
    // The base world is set up first because Box places its objects on that world's canvas. The
    // button spans 810 to 1110 across and 490 to 590 up, and the label lies inside it, so the
    // middle of the screen is over panel, button and label at once.
    void SetUp() override {
        UITestWorld::SetUp();
        panel = Box("Menu", {960, 540}, {800, 600});
        panel->gameObject().AddComponent<UIImage>();
        group = panel->gameObject().AddComponent<CanvasGroup>();
        RectTransform* b = Box("PlayButton", {0, 0}, {300, 100}, &panel->transform());
        b->gameObject().AddComponent<UIImage>();
        play = b->gameObject().AddComponent<Button>();
        RectTransform* label = Box("Label", {0, 0}, {280, 80}, &b->transform());
        label->gameObject().AddComponent<UIImage>();  // the label's own picture takes the hit first
        Listen(play->onClick, [this] { ++clicks; });
    }
    // The handle from Subscribe goes into the fixture, so it outlives this call and lasts for the
    // rest of the test. The parameter pack lets one helper serve events with different argument
    // lists.
    template <typename... A, typename F>
    void Listen(Event<A...>& e, F f) {
        subscriptions.push_back(e.Subscribe(f));
    }

    RectTransform* panel = nullptr;
    CanvasGroup* group = nullptr;
    Button* play = nullptr;
    int clicks = 0;
    std::vector<Subscription> subscriptions;
    // Initialised when the fixture is constructed, before SetUp runs, so Screen must not depend on
    // anything SetUp prepares.
    const glm::vec2 center = Screen({960, 540});
};

TEST_F(Menu, ATapOnTheLabelClicksTheButtonOnce) {
    TouchTap(center);
    EXPECT_EQ(clicks, 1);
    // One more frame without input shows that the finished tap is not handled a second time.
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Menu, TheMouseClicksToo) {
    Frame([&] {
        Input::InjectMouse(center);
        Input::InjectMouseButton(MouseButton::Left, true);
    });
    EXPECT_TRUE(play->IsPressed());
    // The button is released without a new mouse position, so the release counts at the point
    // injected in the frame before.
    Frame([] { Input::InjectMouseButton(MouseButton::Left, false); });
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(play->IsPressed());
}

struct BlockCase {
    const char* what;
    bool buttonInteractable;
    bool groupInteractable;
    bool groupEnabled;
    // Serves as a count and as a yes or no: 1 also means that Click() succeeds and the state is
    // not Disabled, 0 means the reverse of both.
    int clicks;
};

class ClickGate : public Menu, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ClickGate, OnlyAnInteractableButtonUnderInteractableGroupsClicks) {
    const BlockCase& c = GetParam();
    play->interactable = c.buttonInteractable;
    group->interactable = c.groupInteractable;
    // A disabled group has no say: in the last case its interactable is false, yet the tap still
    // clicks.
    group->SetEnabled(c.groupEnabled);
    TouchTap(center);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    // Asked only after the count has been compared, because a Click() that succeeds could raise
    // clicks again.
    EXPECT_EQ(play->Click(), c.clicks == 1) << c.what;
    EXPECT_EQ(play->CurrentState() == Selectable::State::Disabled, c.clicks == 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickGate,
                         ::testing::Values(BlockCase{"all allow", true, true, true, 1},
                                           BlockCase{"button off", false, true, true, 0},
                                           BlockCase{"group off", true, false, true, 0},
                                           BlockCase{"group off but the group itself disabled", true, false, false, 1}));

TEST_F(Menu, ADisabledButtonFadesToItsDisabledTint) {
    play->interactable = false;
    // The tint fades over several frames, so the test waits ten before it compares. The comparison
    // is exact: the fade has to end on the disabled colour itself, not merely near it.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(play->targetGraphic()->stateTint, play->colors.disabledColor);
}

TEST_F(Menu, ReleasingElsewhereOrDraggingAwayIsNoClick) {
    Frame([&] { Input::InjectTouch(0, center, TouchPhase::Began); });
    // 300 to the right is x = 1260, past the button's edge at 1110 but still on the panel, which
    // ends at 1360. The release therefore happens over the interface, just not over the button.
    Frame([&] { Input::InjectTouch(0, center + glm::vec2(300, 0), TouchPhase::Moved); });
    Frame([&] { Input::InjectTouch(0, center + glm::vec2(300, 0), TouchPhase::Ended); });
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(play->IsPressed());

    // A finger the platform loses without an end lets go of the button without clicking.
    Frame([&] { Input::InjectTouch(0, center, TouchPhase::Began); });
    EXPECT_TRUE(play->IsPressed());
    Input::Reset();
    // The size is set again so that the next frame runs at 1920 x 1080 whatever Reset does to it.
    Input::SetScreenSize({1920, 1080});
    Frame();
    EXPECT_FALSE(play->IsPressed());
    EXPECT_EQ(clicks, 0);
}

struct OverCase {
    const char* what;
    glm::vec2 canvasPoint;
    bool over;
};

// The panel spans (560, 240) to (1360, 840); on the left a decoration that takes no pointers, on
// the right a branch whose group lets pointers through, at the bottom a list viewport that clips
// its content.
class OverInterface : public Menu, public ::testing::WithParamInterface<OverCase> {
protected:
    void SetUp() override {
        Menu::SetUp();
        Box("Decoration", {100, 540}, {150, 150})->gameObject().AddComponent<UIImage>()->raycastTarget = false;
        RectTransform* ghost = Box("Ghost", {1700, 540}, {200, 200});
        ghost->gameObject().AddComponent<UIImage>();
        ghost->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
        RectTransform* clip = Box("Clip", {960, 100}, {400, 100});
        // The clip has no picture of its own, so a hit within it can only come from its content.
        // The clip covers y 50 to 150 and the content y -50 to 250: a point at y = 190 is inside
        // the content's rectangle but cut off by the mask, and it is also below the panel, which
        // starts at 240.
        clip->gameObject().AddComponent<RectMask>();
        // Content hanging out of the clip above and below it.
        Box("Inside", {0, 0}, {400, 300}, &clip->transform())->gameObject().AddComponent<UIImage>();
    }
};

TEST_P(OverInterface, AnswersWhetherAPointIsOverSomethingThatTakesPointers) {
    const OverCase& c = GetParam();
    EXPECT_EQ(EventSystem::IsPointerOverInterface(Screen(c.canvasPoint)), c.over) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Points, OverInterface,
                         ::testing::Values(OverCase{"the button", {960, 540}, true},
                                           OverCase{"the panel around it", {600, 300}, true},
                                           OverCase{"open arena", {300, 900}, false},
                                           OverCase{"a decoration without raycasts", {100, 540}, false},
                                           OverCase{"under a group that lets pointers through", {1700, 540}, false},
                                           OverCase{"inside the clip", {960, 100}, true},
                                           OverCase{"content clipped away", {960, 190}, false}));

TEST_F(Menu, NothingIsOverTheInterfaceWithoutAnEventSystemOrWhenTheMenuIsHidden) {
    EXPECT_TRUE(EventSystem::IsPointerOverInterface(center));
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverInterface(center));
    // The menu is shown again first, so the next false answer can only be due to the inactive
    // event system.
    panel->gameObject().SetActive(true);
    events->gameObject().SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverInterface(center));
}

TEST_F(Menu, ATapByPathClicksTheButtonAndReportsWhatCoversIt) {
    EXPECT_TRUE(events->Tap("Canvas/Menu/PlayButton"));
    EXPECT_EQ(clicks, 1);

    LogCapture log;
    EXPECT_FALSE(events->Tap("Canvas/Menu/Nope"));
    EXPECT_TRUE(log.Contains("Canvas/Menu/Nope", LogLevel::Warning));

    // A window over the button takes the tap, as it would from a finger.
    RectTransform* window = Box("Window", {960, 540}, {1000, 800});
    // The window spans 460 to 1460 and 140 to 940, which covers the whole button, and as a later
    // sibling of the menu it lies on top.
    window->gameObject().AddComponent<UIImage>();
    int windowClicks = 0;
    auto* windowButton = window->gameObject().AddComponent<Button>();
    Listen(windowButton->onClick, [&] { ++windowClicks; });
    // False means that the named object did not get the tap, not that nothing happened: the
    // window's button is clicked all the same.
    EXPECT_FALSE(events->Tap("Canvas/Menu/PlayButton"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(windowClicks, 1);
    EXPECT_TRUE(log.Contains("went to Window", LogLevel::Warning));
}

TEST_F(Menu, LaterSiblingsAndHigherCanvasesAreOnTop) {
    RectTransform* cover = Box("Cover", {960, 540}, {100, 100});
    cover->gameObject().AddComponent<UIImage>();
    EXPECT_EQ(&EventSystem::RaycastTop(center)->gameObject(), &cover->gameObject());
    // As first sibling the cover is drawn behind the menu, and the label, the innermost child
    // there, is on top again.
    cover->transform().SetAsFirstSibling();
    EXPECT_EQ(EventSystem::RaycastTop(center)->gameObject().name, "Label");

    Canvas* overlay = Canvas::Create("Overlay", {1920, 1080}, 0.5f);
    overlay->sortingOrder = 10;
    RectTransform* top = RectTransform::Create("Top", &overlay->transform());
    top->Stretch();
    top->gameObject().AddComponent<UIImage>();
    EXPECT_EQ(&EventSystem::RaycastTop(center)->gameObject(), &top->gameObject());
    // The overlay was created last and still fills the screen, so losing the hit here shows that
    // sortingOrder decides between canvases, not the order of creation.
    overlay->sortingOrder = -10;
    EXPECT_EQ(EventSystem::RaycastTop(center)->gameObject().name, "Label");
}

// A list of buttons: dragging a row scrolls, tapping one clicks it.
class ButtonRow : public RecycledListCell {};
class ButtonRows : public Component, public IRecycledListDataSource {
public:
    std::vector<int> clicked;
    int GetNumberOfCells(RecycledList&) override { return 50; }
    float GetCellViewSize(RecycledList&, int) override { return 100.0f; }
    RecycledListCell* GetCellView(RecycledList& list, int dataIndex, int) override {
        RecycledListCell* cell = list.GetCellView("row", [this](Transform* parent) {
            RectTransform* rt = RectTransform::Create("Row", parent);
            rt->gameObject().AddComponent<UIImage>();
            auto* row = rt->gameObject().AddComponent<ButtonRow>();
            auto* button = rt->gameObject().AddComponent<Button>();
            // The handler reads dataIndex from the row at the moment of the click instead of
            // capturing the argument of GetCellView. A cell is subscribed once, when it is
            // created, and may show other data later; a captured index would then report the wrong
            // row.
            row->Listen(button->onClick, [this, row] { clicked.push_back(row->dataIndex); });
            return row;
        });
        return cell;
    }
};

TEST_F(UITestWorld, DraggingAButtonInAListScrollsTheListInsteadOfClicking) {
    RecycledList* list = RecycledList::Create("List", &canvas->transform());
    // Anchored to the canvas's bottom-left corner, the list spans y 300 to 800, so both ends of
    // the swipe below are inside it.
    list->gameObject().GetComponent<RectTransform>()->Place({0, 0}, {960, 550}, {400, 500});
    auto* rows = GameObject::Create("Rows")->AddComponent<ButtonRows>();
    list->SetDataSource(rows);
    Frame();

    Swipe(Screen({960, 500}), Screen({960, 750}));
    EXPECT_TRUE(rows->clicked.empty());
    // The finger travels 250 units. The check asks for more than 200, which leaves room for a part
    // of the drag that does not scroll.
    EXPECT_GT(list->scrollPosition(), 200.0f);
    // Lets any movement left over from the swipe die down; if the list still moved, the row worked
    // out next could differ from the one under the tap.
    for (int i = 0; i < 400; ++i) Frame();

    // The row now at the top of the view is the one that takes a tap there.
    const int topRow = list->DataIndexAtPosition(list->scrollPosition() + 50.0f);
    // 50 below the view's top edge at 800, the same offset that was added to the scroll position.
    // With rows packed 100 apiece, a scroll of 230 would give 280, which is row 2.
    TouchTap(Screen({960, 800.0f - 50.0f}));
    // Asserted rather than expected, because the next line reads the first element and must not
    // run on an empty vector.
    ASSERT_EQ(rows->clicked.size(), 1u);
    EXPECT_EQ(rows->clicked[0], topRow);
}

TEST_F(UITestWorld, TogglesInAGroupKeepExactlyOneOn) {
    auto* groupObject = RectTransform::Create("Tabs", &canvas->transform());
    auto* tabs = groupObject->gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    // Declared after changes, so the handles are destroyed before the vector that the handlers
    // write to.
    std::vector<Subscription> subs;
    for (int i = 0; i < 3; ++i) {
        RectTransform* rt = Box(("Tab" + std::to_string(i)).c_str(), {500.0f + 300.0f * i, 900}, {200, 80});
        rt->gameObject().AddComponent<UIImage>();
        RectTransform* check = Box("Check", {0, 0}, {40, 40}, &rt->transform());
        auto* toggle = rt->gameObject().AddComponent<Toggle>();
        toggle->SetGraphic(check->gameObject().AddComponent<UIImage>());
        toggle->SetGroup(tabs);
        subs.push_back(toggle->onValueChanged.Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); }));
        toggles.push_back(toggle);
    }
    toggles[0]->SetIsOn(true);
    // Drops what switching on the first tab reported, leaving only the changes caused by the tap.
    changes.clear();

    TouchTap(Screen({800, 900}));
    // The order matters: the old tab reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(tabs->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
    EXPECT_TRUE(toggles[1]->graphic()->enabled());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());

    // Tapping the tab that is on leaves it on.
    TouchTap(Screen({800, 900}));
    EXPECT_TRUE(toggles[1]->isOn());
    tabs->allowSwitchOff = true;
    TouchTap(Screen({800, 900}));
    EXPECT_TRUE(tabs->ActiveToggles().empty());
}

TEST_F(UITestWorld, ASliderFollowsTheFingerAndItsFillFollowsTheValue) {
    RectTransform* bar = Box("Bar", {960, 540}, {400, 40});
    bar->gameObject().AddComponent<UIImage>();
    RectTransform* area = RectTransform::Create("FillArea", &bar->transform());
    area->Stretch();
    RectTransform* fill = RectTransform::Create("Fill", &area->transform());
    // With no size of its own the fill matches its anchors exactly, so moving anchorMax is enough
    // to resize it.
    fill->SetSizeDelta({0, 0});
    fill->gameObject().AddComponent<UIImage>();
    auto* slider = bar->gameObject().AddComponent<Slider>();
    slider->SetRange(0.0f, 3.0f);
    slider->SetFillRect(fill);
    std::vector<float> values;
    auto sub = slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    slider->SetValue(1.5f);
    // 1.5 of 3 is half the range, and the bar runs from x = 760 to 1160, so the fill's right edge
    // belongs at 760 + 200 = 960.
    EXPECT_EQ(fill->anchorMax(), glm::vec2(0.5f, 1.0f));
    EXPECT_NEAR(fill->GetWorldCorners()[2].x, 960.0f, 1e-3f);

    // Pressed at three quarters and dragged to the right end.
    Frame([&] { Input::InjectTouch(0, Screen({1060, 540}), TouchPhase::Began); });
    // (1060 - 760) / 400 = 0.75, and 0.75 of the range 0 to 3 is 2.25. The press alone sets the
    // value, before any drag.
    EXPECT_FLOAT_EQ(slider->value(), 2.25f);
    Frame([&] { Input::InjectTouch(0, Screen({1300, 540}), TouchPhase::Moved); });
    // x = 1300 is beyond the bar's end at 1160; the drag keeps hold of the slider there and the
    // value stops at the maximum.
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    Frame([&] { Input::InjectTouch(0, Screen({1300, 540}), TouchPhase::Ended); });
    // SetValue notifies just as the finger does, hence the leading 1.5. Lifting the finger where
    // it already was adds no fourth entry.
    EXPECT_EQ(values, (std::vector<float>{1.5f, 2.25f, 3.0f}));

    // Whole numbers and the range clamp; a progress bar the player cannot move ignores fingers.
    slider->wholeNumbers = true;
    slider->SetValue(1.4f);
    EXPECT_EQ(slider->value(), 1.0f);
    slider->SetValue(-5.0f);
    EXPECT_EQ(slider->value(), 0.0f);
    slider->interactable = false;
    // On a slider that reacts, this point would give 340 / 400 of the range, well away from 0, so
    // an unchanged value shows that the tap was ignored.
    TouchTap(Screen({1100, 540}));
    EXPECT_EQ(slider->value(), 0.0f);
}

}  // namespace
}  // namespace Zelmora::Engine
