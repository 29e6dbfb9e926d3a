/*
 * Keeps a long list cheap by having cells only for the rows in view. Measure turns the data
 * source's count and sizes into ascending start positions, and RefreshVisible searches those for
 * the rows overlapping the view, hands the others to a waiting pool and asks the source for what
 * is missing. The source normally answers through GetCellView, which takes from that pool before
 * building. Scrolling arrives through the ScrollRect's change event, while LateUpdate runs pending
 * reloads and glides and catches changes in view size. Nothing is shown until a measurement
 * exists, so a new source first needs a reload.
 */
#include "engine/ui/RecycledList.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RecycledListCell.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zelmora::Engine {

RecycledList* RecycledList::Create(std::string_view name, Transform* parent, Direction direction) {
    RectTransform* root = RectTransform::Create(name, parent);
    ScrollRect* scroll = root->gameObject().AddComponent<ScrollRect>();
    scroll->vertical = direction == Direction::Vertical;
    scroll->horizontal = direction == Direction::Horizontal;

    RectTransform* viewport = RectTransform::Create("Viewport", &root->transform());
    viewport->Stretch();
    viewport->gameObject().AddComponent<RectMask>();
    // An invisible surface so a drag between cells still scrolls the list.
    viewport->gameObject().AddComponent<UIImage>()->color = Color::Clear();

    RectTransform* content = RectTransform::Create("Content", &viewport->transform());
    // The content hangs from the edge where the list starts, with its pivot on that edge, so when
    // Measure lengthens it the far end moves and the start stays put.
    if (direction == Direction::Vertical) {
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 0.0f});
    } else {
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 0.5f});
        content->SetSizeDelta({0.0f, 0.0f});
    }
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);

    // Added after the ScrollRect, so Awake finds that one instead of adding another.
    RecycledList* list = root->gameObject().AddComponent<RecycledList>();
    list->direction = direction;
    return list;
}

void RecycledList::Awake() {
    ScrollRect* scroll = scrollRect();
    if (!scroll) {
        Log::Warning("Recycled list {} has no scroll view; adding one", gameObject().name);
        scroll = gameObject().AddComponent<ScrollRect>();
    }
    // Cells are refreshed before onScrolled is raised, so its listeners already find the cells for
    // the new position.
    Listen(scroll->onValueChanged, [this](glm::vec2) {
        RefreshVisible();
        onScrolled.Invoke(*this, scrollPosition());
    });
}

ScrollRect* RecycledList::scrollRect() const { return gameObject().GetComponent<ScrollRect>(); }

RectTransform* RecycledList::content() const {
    const ScrollRect* s = scrollRect();
    return s ? s->contentRect() : nullptr;
}

void RecycledList::SetDataSource(IRecycledListDataSource* value) {
    dataSource = value;
    // Drops the tracking of an earlier component source; otherwise its destruction would make
    // source() answer null for this one too.
    sourceLife.reset();
    sourceTracked = false;
    pendingReload = true;
}

IRecycledListDataSource* RecycledList::source() const {
    // An empty weak_ptr also counts as expired, so sourceTracked is what tells an untracked source
    // from a destroyed component.
    if (sourceTracked && sourceLife.expired()) return nullptr;
    return dataSource;
}

// Reuses the cell that was handed back last under this identifier and builds one only when none is
// left. The caller fills in the data; RefreshVisible sets the index and position afterwards.
RecycledListCell* RecycledList::GetCellView(std::string_view cellIdentifier, const CellBuilder& build) {
    if (auto it = waiting.find(cellIdentifier); it != waiting.end()) {
        while (!it->second.empty()) {
            RecycledListCell* cell = it->second.back().Get();
            it->second.pop_back();
            // The pool holds handles, so a cell destroyed while waiting comes back null and is
            // simply dropped.
            if (!cell) continue;
            cell->gameObject().SetActive(true);
            return cell;
        }
    }
    RectTransform* parent = content();
    if (!parent || !build) {
        Log::Error("Recycled list {} cannot make a cell: no content or no builder", gameObject().name);
        return nullptr;
    }
    RecycledListCell* cell = build(&parent->transform());
    if (!cell) {
        Log::Error("Recycled list {}: the cell builder for {} made no cell", gameObject().name, cellIdentifier);
        return nullptr;
    }
    // Recycle files the cell under this identifier, so it must match the one asked for or the cell
    // would never be found again.
    cell->cellIdentifier = std::string(cellIdentifier);
    ++created;
    return cell;
}

RecycledListCell* RecycledList::GetCellView(std::string_view templateName) {
    // The template name doubles as the identifier, so cells of one template are only reused for
    // that template.
    return GetCellView(templateName, [name = std::string(templateName)](Transform* parent) -> RecycledListCell* {
        GameObject* root = Templates::Instantiate(name, parent);
        if (!root) return nullptr;
        if (RecycledListCell* cell = root->GetComponentInChildren<RecycledListCell>(true)) return cell;
        Log::Error("Template {} has no list cell", name);
        // Without this the useless instance would stay behind under the content, one more for each
        // request.
        GameObject::Destroy(root);
        return nullptr;
    });
}

// Lays the rows end to end along the scroll direction. With a start padding of 10, sizes 50 and
// 30, spacing 5 and an end padding of 10, the starts are 10 and 65 and the total is 105. No source
// counts as no rows, leaving just the paddings.
void RecycledList::Measure() {
    IRecycledListDataSource* s = source();
    const int count = s ? std::max(0, s->GetNumberOfCells(*this)) : 0;
    sizes.assign(static_cast<size_t>(count), 0.0f);
    starts.assign(static_cast<size_t>(count), 0.0f);
    float at = paddingStart;
    for (int i = 0; i < count; ++i) {
        // A negative size counts as zero, because the binary searches over starts need them in
        // ascending order.
        sizes[i] = std::max(0.0f, s->GetCellViewSize(*this, i));
        starts[i] = at;
        at += sizes[i] + (i + 1 < count ? spacing : 0.0f);
    }
    totalSize = at + paddingEnd;
    measured = true;
    if (RectTransform* c = content()) {
        const glm::vec2 d = c->sizeDelta();
        c->SetSizeDelta(direction == Direction::Vertical ? glm::vec2(d.x, totalSize) : glm::vec2(totalSize, d.y));
    }
}

float RecycledList::viewSize() const {
    const ScrollRect* s = scrollRect();
    const RectTransform* v = s ? s->viewRect() : nullptr;
    // A zero view length makes RefreshVisible's range empty, so it hands back every cell.
    if (!v) return 0.0f;
    return direction == Direction::Vertical ? v->size().y : v->size().x;
}

float RecycledList::ScrollSize() const { return std::max(0.0f, totalSize - viewSize()); }

float RecycledList::scrollPosition() const {
    const ScrollRect* s = scrollRect();
    if (!s) return 0.0f;
    return direction == Direction::Vertical ? s->scrollOffset().y : s->scrollOffset().x;
}

void RecycledList::SetScrollPosition(float position) {
    ScrollRect* s = scrollRect();
    if (!s) return;
    position = std::clamp(position, 0.0f, ScrollSize());
    glm::vec2 offset = s->scrollOffset();
    (direction == Direction::Vertical ? offset.y : offset.x) = position;
    s->SetScrollOffset(offset);
    // The ScrollRect raises its event only when the offset really changes, so a call that lands on
    // the current position still needs this refresh.
    RefreshVisible();
}

// Finds the first start beyond the position and steps back one. With starts 10 and 65, position 60
// gives 0, even if it falls in the spacing after that cell; position 5 also gives 0. An empty list
// gives -1.
int RecycledList::DataIndexAtPosition(float position) const {
    if (starts.empty()) return -1;
    const auto it = std::upper_bound(starts.begin(), starts.end(), position);
    return static_cast<int>(std::max<std::ptrdiff_t>(0, (it - starts.begin()) - 1));
}

float RecycledList::PositionOfDataIndex(int dataIndex, bool beforeSpacing) const {
    if (starts.empty()) return 0.0f;
    dataIndex = std::clamp(dataIndex, 0, numberOfCells() - 1);
    return starts[dataIndex] - (beforeSpacing && dataIndex > 0 ? spacing : 0.0f);
}

void RecycledList::JumpToDataIndex(int dataIndex, float listOffset, float cellOffset, bool useSpacing, float duration) {
    // A jump may come before the first late update has measured the rows.
    if (!measured) Measure();
    if (sizes.empty()) return;
    dataIndex = std::clamp(dataIndex, 0, numberOfCells() - 1);
    const float gap = useSpacing && dataIndex > 0 ? spacing : 0.0f;
    const float cellStart = starts[dataIndex] - gap;
    const float cellLength = sizes[dataIndex] + gap;
    // With the spacing counted as part of the cell, a start of 330, size 100 and spacing 10 become
    // 320 and 110. Centring that in a view of 400 gives 320 + 55 - 200 = 175, before clamping.
    const float target = std::clamp(cellStart + cellOffset * cellLength - listOffset * viewSize(), 0.0f, ScrollSize());
    if (ScrollRect* s = scrollRect()) s->StopMovement();
    if (duration <= 0.0f) {
        // A glide still running would pull the list away from the target at the next late update.
        gliding = false;
        SetScrollPosition(target);
        return;
    }
    // Only a positive duration gets here, which lets LateUpdate divide by it.
    gliding = true;
    glideFrom = scrollPosition();
    glideTo = target;
    glideTime = 0.0f;
    glideDuration = duration;
}

RecycledListCell* RecycledList::GetCellViewAtDataIndex(int dataIndex) const {
    const auto it = active.find(dataIndex);
    return it == active.end() ? nullptr : it->second.Get();
}

std::vector<RecycledListCell*> RecycledList::ActiveCells() const {
    std::vector<RecycledListCell*> cells;
    for (const auto& [index, handle] : active)
        if (RecycledListCell* c = handle.Get()) cells.push_back(c);
    return cells;
}

// Leaves the active map alone; the caller must remove the entry, or the cell would be both on
// screen and in the pool.
void RecycledList::Recycle(RecycledListCell* cell) {
    cell->dataIndex = -1;
    cell->gameObject().SetActive(false);
    // A waiting cell goes by its identifier, so a path that names a row by its index ("RankCell
    // 0") finds the cell that shows that row, never one that showed it before and now waits.
    if (!cell->cellIdentifier.empty()) cell->gameObject().name = cell->cellIdentifier;
    waiting[cell->cellIdentifier].push_back(HandleOf(cell));
}

void RecycledList::Place(RecycledListCell* cell, int dataIndex) {
    RectTransform* rt = cell->gameObject().GetComponent<RectTransform>();
    if (!rt) rt = cell->gameObject().AddComponent<RectTransform>();
    if (direction == Direction::Vertical) {
        // Canvas y points up, so rows further down get a more negative position. The zero width is
        // a size delta: with the anchors spread across the content next, the cell becomes as wide
        // as the content.
        rt->Place({0.5f, 1.0f}, {0.0f, -starts[dataIndex]}, {0.0f, sizes[dataIndex]}, {0.5f, 1.0f});
        rt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    } else {
        rt->Place({0.0f, 0.5f}, {starts[dataIndex], 0.0f}, {sizes[dataIndex], 0.0f}, {0.0f, 0.5f});
        rt->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    }
}

void RecycledList::ReloadData(float scrollPositionFactor) {
    pendingReload = false;
    // Handing the cells back before the rebuild lets the new rows reuse them, and clearing the map
    // makes the source fill every visible row again, even one whose index is unchanged.
    for (RecycledListCell* cell : ActiveCells()) Recycle(cell);
    active.clear();
    Measure();
    // The factor applies to the new length, so this has to follow Measure.
    SetScrollPosition(std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize());
    RefreshVisible();
}

// Counts, sizes and positions stay as they were measured; a change to those needs ReloadData.
void RecycledList::RefreshActiveCellViews() {
    for (RecycledListCell* cell : ActiveCells()) cell->RefreshCellView();
}

void RecycledList::RefreshVisible() {
    // A data source that scrolls the list while being asked for a cell would re-enter here and
    // change the active map in the middle of the pass.
    if (refreshing || !measured) return;
    refreshing = true;
    const float from = scrollPosition();
    const float to = from + viewSize();
    // Cells that overlap the view by any amount are on screen; touching an edge is not enough.
    int first = 0, last = -1;
    if (!sizes.empty() && to > from) {
        // With starts 0, 110 and 220, sizes of 100 and a view from 105 to 220, the search lands on
        // row 0, which ends at 100 and is skipped. Row 2 starts exactly at 220 and is left out, so
        // only row 1 is shown.
        const auto firstIt = std::upper_bound(starts.begin(), starts.end(), from);
        first = static_cast<int>(std::max<std::ptrdiff_t>(0, (firstIt - starts.begin()) - 1));
        if (starts[first] + sizes[first] <= from && first + 1 < numberOfCells()) ++first;
        const auto lastIt = std::lower_bound(starts.begin(), starts.end(), to);
        last = static_cast<int>((lastIt - starts.begin()) - 1);
    }
    // Departing cells go back before new ones are requested, so the rows scrolling in can reuse
    // them in the same pass. Entries whose cell was destroyed are erased too, and their rows are
    // asked for again below.
    for (auto it = active.begin(); it != active.end();) {
        RecycledListCell* cell = it->second.Get();
        if (!cell || it->first < first || it->first > last) {
            if (cell) Recycle(cell);
            it = active.erase(it);
        } else {
            ++it;
        }
    }
    IRecycledListDataSource* s = source();
    for (int i = first; s && i <= last; ++i) {
        if (active.contains(i)) continue;
        RecycledListCell* cell = s->GetCellView(*this, i, i);
        // A row without a cell stays out of the active map, so the next refresh asks for it again.
        if (!cell) continue;
        cell->dataIndex = i;
        Place(cell, i);
        active[i] = HandleOf(cell);
    }
    refreshing = false;
}

void RecycledList::LateUpdate() {
    if (pendingReload) ReloadData();
    if (gliding) {
        glideTime += Clock::unscaledDeltaTime;
        const float t = std::clamp(glideTime / glideDuration, 0.0f, 1.0f);
        // A half cosine wave: a quarter of the time covers about 15% of the way, half the time
        // 50%, and the speed is zero at both ends.
        const float eased = -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) * 0.5f;
        SetScrollPosition(glideFrom + (glideTo - glideFrom) * eased);
        if (t >= 1.0f) gliding = false;
    }
    // The view may have changed size (a turned phone, a resized window) without a scroll.
    RefreshVisible();
}

}  // namespace Zelmora::Engine
