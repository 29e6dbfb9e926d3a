// A scrolling list of any length that only keeps the cells it shows. A data source answers how
// many cells there are, the size of each along the scroll direction, and the cell for an index
// (usually a reused one from GetCellView, filled with that row's data). The list lays cells end
// to end with padding and spacing inside the content of the ScrollRect on the same object, and on
// every scroll switches off the cells that left the view and asks for the ones that entered.
//
// Scroll positions are canvas units from the start of the content (top, or left for horizontal
// lists). Game screens call ReloadData after their data changes, JumpToDataIndex to show a row,
// and RefreshActiveCellViews to redraw what is on screen.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

class RecycledList;
class RecycledListCell;
class RectTransform;
class ScrollRect;
class Transform;

class IRecycledListDataSource {
public:
    virtual ~IRecycledListDataSource() = default;
    virtual int GetNumberOfCells(RecycledList& list) = 0;
    // Size along the scroll direction, in canvas units.
    virtual float GetCellViewSize(RecycledList& list, int dataIndex) = 0;
    virtual RecycledListCell* GetCellView(RecycledList& list, int dataIndex, int cellIndex) = 0;
};

class RecycledList : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    using CellBuilder = std::function<RecycledListCell*(Transform* parent)>;

    Direction direction = Direction::Vertical;
    float spacing = 0.0f;
    float paddingStart = 0.0f;  // before the first cell (top, or left)
    float paddingEnd = 0.0f;
    Event<RecycledList&, float> onScrolled;  // the new scroll position

    // Builds a list under parent: the object with a ScrollRect and this list, a clipping viewport
    // that takes drags, and the content the cells go in.
    static RecycledList* Create(std::string_view name, Transform* parent, Direction direction = Direction::Vertical);

    // The source must live as long as the list uses it; a source that is a component is
    // forgotten when it is destroyed. The list builds itself from the new source at its next late
    // update, or at once on ReloadData.
    void SetDataSource(IRecycledListDataSource* source);
    template <typename T>
    void SetDataSource(T* component) {
        dataSource = component;
        sourceLife = component ? std::weak_ptr<const bool>(component->lifeToken()) : std::weak_ptr<const bool>();
        sourceTracked = component != nullptr;
        pendingReload = true;
    }

    // A switched-off cell with this identifier, or a new one from build, under the content.
    RecycledListCell* GetCellView(std::string_view cellIdentifier, const CellBuilder& build);
    // The same with a registered template (Templates) whose root carries a RecycledListCell.
    RecycledListCell* GetCellView(std::string_view templateName);

    // Asks the source again for the count and sizes, hands every cell back and rebuilds the view
    // at this fraction of the scrollable length (0 the start, 1 the end).
    void ReloadData(float scrollPositionFactor = 0.0f);
    void RefreshActiveCellViews();

    // Puts the cell of dataIndex so that the point cellOffset of the way along it (0 its start,
    // 0.5 its middle) lies listOffset of the way along the view; clamped to the content. With a
    // duration the list glides there (real time, eased in and out).
    void JumpToDataIndex(int dataIndex, float listOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
                         float duration = 0.0f);

    float scrollPosition() const;
    void SetScrollPosition(float position);
    // How far the list can scroll: content length minus view length, never negative.
    float ScrollSize() const;
    float viewSize() const;
    float contentSize() const { return totalSize; }
    int numberOfCells() const { return static_cast<int>(sizes.size()); }

    // The data index of the cell at a position along the content (clamped into the list).
    int DataIndexAtPosition(float position) const;
    // Where along the content the cell of dataIndex starts (with spacing before it when asked).
    float PositionOfDataIndex(int dataIndex, bool beforeSpacing = false) const;
    // The cell showing dataIndex, or null when it is not on screen.
    RecycledListCell* GetCellViewAtDataIndex(int dataIndex) const;
    // The cells on screen, in data order.
    std::vector<RecycledListCell*> ActiveCells() const;
    // How many cells the list has ever made (on screen and waiting): stays small.
    int createdCellCount() const { return created; }

    ScrollRect* scrollRect() const;
    RectTransform* content() const;

    void Awake() override;
    void LateUpdate() override;

private:
    IRecycledListDataSource* source() const;
    void Measure();
    void RefreshVisible();
    void Recycle(RecycledListCell* cell);
    void Place(RecycledListCell* cell, int dataIndex);

    IRecycledListDataSource* dataSource = nullptr;
    std::weak_ptr<const bool> sourceLife;
    bool sourceTracked = false;

    std::vector<float> sizes;
    std::vector<float> starts;
    float totalSize = 0.0f;
    bool measured = false;

    std::map<int, Handle<RecycledListCell>> active;                          // by data index
    std::map<std::string, std::vector<Handle<RecycledListCell>>, std::less<>> waiting;  // by identifier
    int created = 0;
    bool refreshing = false;
    bool pendingReload = false;

    // A glide started by JumpToDataIndex with a duration.
    bool gliding = false;
    float glideFrom = 0.0f, glideTo = 0.0f, glideTime = 0.0f, glideDuration = 0.0f;
};

}  // namespace Zelmora::Engine
