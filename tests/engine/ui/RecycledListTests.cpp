/*
 * Drives a recycled list through a headless interface world and checks which rows it shows, how
 * many cells it builds and where it scrolls. The data source hands out cells through the list's
 * own pool and stamps each with its row index, so a reused cell that was not filled again shows up
 * as a mismatch. Tests step frames by hand: the first one builds the cells, and input, glides and
 * inertia also advance only with frames. With rows of 100 units and a view of 500, expected rows
 * follow from the scroll position alone.
 */
#include "UITestWorld.h"

#include "engine/ui/RecycledList.h"
#include "engine/ui/RecycledListCell.h"
#include "engine/ui/ScrollRect.h"

#include <set>
#include <vector>

namespace Zelmora::Engine {
namespace {

// Records what the source and the list did to the cell: the last row it was filled for, and how
// often it was asked to refresh.
class Row : public RecycledListCell {
public:
    int filledWith = -1;
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

// Rows of 100 units, as many as asked for; counts how often it had to build a cell.
class Rows : public Component, public IRecycledListDataSource {
public:
    // Read afresh at each call, so a test may change the count on a live source and then call
    // ReloadData.
    int count = 1000;
    float rowSize = 100.0f;
    int GetNumberOfCells(RecycledList&) override { return count; }
    float GetCellViewSize(RecycledList&, int) override { return rowSize; }
    // The list decides between a spare cell and a new one; the lambda runs only when it has to
    // build. The cast holds because that lambda attaches a Row and nothing else is built under
    // "row". The index is written on every call, since a reused cell still carries its former row.
    RecycledListCell* GetCellView(RecycledList& list, int dataIndex, int) override {
        auto* row = static_cast<Row*>(list.GetCellView("row", [](Transform* parent) {
            return RectTransform::Create("Row", parent)->gameObject().AddComponent<Row>();
        }));
        row->filledWith = dataIndex;
        return row;
    }
};

class RecycledListTest : public UITestWorld {
protected:
    void SetUp() override {
        UITestWorld::SetUp();
        // A 400 x 500 list whose top edge is at canvas y 800: five rows fit exactly.
        list = RecycledList::Create("List", &canvas->transform());
        auto* rt = list->gameObject().GetComponent<RectTransform>();
        // Centre y 550 and height 500 put the list between canvas y 300 and 800.
        rt->Place({0, 0}, {960, 550}, {400, 500});
        source = GameObject::Create("Source")->AddComponent<Rows>();
        list->SetDataSource(source);
    }
    // A set, so the order in which the list keeps its active cells does not matter.
    std::set<int> Shown() const {
        std::set<int> indices;
        for (RecycledListCell* c : list->ActiveCells()) indices.insert(c->dataIndex);
        return indices;
    }
    // Both ends are included: Range(0, 4) is five rows.
    static std::set<int> Range(int first, int last) {
        std::set<int> s;
        for (int i = first; i <= last; ++i) s.insert(i);
        return s;
    }

    RecycledList* list = nullptr;
    Rows* source = nullptr;
};

TEST_F(RecycledListTest, AThousandRowsBuildOnlyTheCellsInViewAndReuseThemWhenScrolled) {
    EXPECT_TRUE(list->ActiveCells().empty());  // built at the first late update
    Frame();
    EXPECT_EQ(Shown(), Range(0, 4));
    EXPECT_EQ(list->createdCellCount(), 5);
    EXPECT_EQ(list->contentSize(), 100000.0f);

    // Half a row down: six rows show part of themselves.
    list->SetScrollPosition(50.0f);
    // No frame has run since the scroll, so setting the position must update the cells at once.
    // The view covers 50 to 550, which touches rows 0 to 5.
    EXPECT_EQ(Shown(), Range(0, 5));
    // 1000 and 99500 line up with row edges and need five cells, 37250 and 120 cut through rows
    // and need six. The last view, 120 to 620, touches rows 1 to 6, and no stop asks for a seventh
    // cell.
    for (float position : {1000.0f, 37250.0f, 99500.0f, 120.0f}) {
        list->SetScrollPosition(position);
        Frame();
    }
    EXPECT_EQ(Shown(), Range(1, 6));
    EXPECT_EQ(list->createdCellCount(), 6);

    // Every shown cell is placed where its row is and was filled for that row.
    for (RecycledListCell* cell : list->ActiveCells()) {
        const auto* row = static_cast<Row*>(cell);
        EXPECT_EQ(row->filledWith, cell->dataIndex);
        // Scrolling by 120 moves the content up by 120, and each row starts 100 lower than the one
        // before. Row 1 thus has its top at 800 + 120 - 100 = 820, 20 above the edge of the view.
        const float top = 800.0f + 120.0f - 100.0f * static_cast<float>(cell->dataIndex);
        EXPECT_NEAR(cell->gameObject().GetComponent<RectTransform>()->GetWorldCorners()[1].y, top, 1e-2f);
    }
}

TEST_F(RecycledListTest, JumpingToAnIndexShowsItWhereAsked) {
    Frame();
    // Row 500 spans 50000 to 50100. Putting its middle, 50050, at the middle of the view gives a
    // scroll of 49800, so rows 498 to 502 fill the view exactly.
    list->JumpToDataIndex(500, 0.5f, 0.5f, false);
    RecycledListCell* cell = list->GetCellViewAtDataIndex(500);
    ASSERT_NE(cell, nullptr);
    const Rect view = list->gameObject().GetComponent<RectTransform>()->ScreenBounds();
    const Rect shown = cell->gameObject().GetComponent<RectTransform>()->ScreenBounds();
    EXPECT_NEAR(shown.Center().y, view.Center().y, 1e-2f);
    EXPECT_EQ(Shown(), Range(498, 502));

    // Near the end the list stops at its last row rather than showing empty space.
    list->JumpToDataIndex(999, 0.0f, 0.0f);
    EXPECT_EQ(list->scrollPosition(), list->ScrollSize());
    EXPECT_EQ(Shown(), Range(995, 999));
    EXPECT_EQ(list->DataIndexAtPosition(list->scrollPosition() + list->viewSize() * 0.5f), 997);
}

TEST_F(RecycledListTest, AGlideEndsAtTheTarget) {
    Frame();
    // Row 40 starts at 4000. One frame must leave the list on its way, and the 20 after it last a
    // third of a second, longer than the 0.25 asked for.
    list->JumpToDataIndex(40, 0.0f, 0.0f, true, 0.25f);
    Frame();
    EXPECT_GT(list->scrollPosition(), 0.0f);
    EXPECT_LT(list->scrollPosition(), 4000.0f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(list->scrollPosition(), 4000.0f);
}

TEST_F(RecycledListTest, ReloadingWithFewerRowsHandsTheSpareCellsBackAndClampsTheScroll) {
    Frame();
    list->SetScrollPosition(5000.0f);
    // Three rows make 300 units, less than the view's 500, so nothing is left to scroll and the
    // position falls from 5000 to 0.
    source->count = 3;
    list->ReloadData();
    EXPECT_EQ(Shown(), Range(0, 2));
    EXPECT_EQ(list->scrollPosition(), 0.0f);
    EXPECT_EQ(list->ScrollSize(), 0.0f);
    int waitingInactive = 0;
    // Spare cells stay under the content as inactive children, so together with the three shown
    // they account for every cell created.
    for (Transform* child : list->content()->transform().Children())
        waitingInactive += child->gameObject().activeSelf() ? 0 : 1;
    EXPECT_EQ(waitingInactive, list->createdCellCount() - 3);

    // Exactly one refresh per cell: neither filling cells nor reloading may count as a refresh.
    list->RefreshActiveCellViews();
    for (RecycledListCell* c : list->ActiveCells()) EXPECT_EQ(static_cast<Row*>(c)->refreshes, 1);
}

TEST_F(RecycledListTest, ASourceThatIsDestroyedEmptiesTheListInsteadOfCrashing) {
    Frame();
    // The object goes away when the frame flushes destroyed objects, so the reload after it meets
    // a source that no longer exists. From here on the fixture's source pointer must not be used.
    GameObject::Destroy(&source->gameObject());
    Frame();
    list->ReloadData();
    EXPECT_TRUE(list->ActiveCells().empty());
    EXPECT_EQ(list->numberOfCells(), 0);
}

TEST_F(RecycledListTest, DraggingScrollsWithInertiaAndTheTopSpringsBack) {
    Frame();
    // Upwards by 300 pixels over six frames: the list moves on by 300, under the finger.
    Frame([&] { Input::InjectTouch(0, Screen({960, 400}), TouchPhase::Began); });
    for (int i = 1; i <= 6; ++i)
        Frame([&] { Input::InjectTouch(0, Screen({960, 400.0f + 50.0f * i}), TouchPhase::Moved); });
    const float released = list->scrollPosition();
    EXPECT_NEAR(released, 300.0f, 1e-3f);
    // Lifted where the last move ended, so the release itself adds no distance.
    Frame([&] { Input::InjectTouch(0, Screen({960, 700}), TouchPhase::Ended); });
    Frame();
    const float coasting = list->scrollPosition();
    EXPECT_GT(coasting, released);  // it keeps going after the finger lifts
    // Five seconds for the inertia to die out. The velocity is compared with exactly zero, so it
    // has to come to rest and not merely become tiny.
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(list->scrollRect()->velocity(), glm::vec2(0.0f));
    EXPECT_GT(list->scrollPosition(), coasting);

    // Pulled down past the top, it stretches less than the finger moved and springs back to 0.
    list->SetScrollPosition(0.0f);
    Frame([&] { Input::InjectTouch(0, Screen({960, 700}), TouchPhase::Began); });
    // The finger moves 5 x 40 = 200 down, so a position between -200 and 0 shows that the stretch
    // resists.
    for (int i = 1; i <= 5; ++i)
        Frame([&] { Input::InjectTouch(0, Screen({960, 700.0f - 40.0f * i}), TouchPhase::Moved); });
    EXPECT_LT(list->scrollPosition(), 0.0f);
    EXPECT_GT(list->scrollPosition(), -200.0f);
    Frame([&] { Input::InjectTouch(0, Screen({960, 500}), TouchPhase::Ended); });
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(list->scrollPosition(), 0.0f);
    EXPECT_EQ(Shown(), Range(0, 4));
}

TEST_F(RecycledListTest, TheWheelStepsTheListAndStopsAtTheEnds) {
    Frame();
    // Screen y counts downwards, so 1080 - 550 is the middle of the list, where the wheel must
    // find it.
    Frame([] {
        Input::InjectMouse({960, 1080 - 550});
        Input::InjectMouseWheel({0, -2});  // towards the player: further down the list
    });
    EXPECT_EQ(list->scrollPosition(), 2.0f * list->scrollRect()->scrollSensitivity);
    // The pointer is still over the list from the frame before. Fifty steps back are far more than
    // the two taken, and the list must stop at 0 without stretching past it.
    Frame([] { Input::InjectMouseWheel({0, 50}); });
    EXPECT_EQ(list->scrollPosition(), 0.0f);
}

}  // namespace
}  // namespace Zelmora::Engine
