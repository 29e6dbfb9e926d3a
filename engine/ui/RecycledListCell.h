// One row (or column) of a RecycledList. The list creates as few as fit in its view and reuses
// them as it scrolls: a cell that scrolls out is switched off and handed back, with a new data
// index, for the next row that scrolls in. Cells of one look share a cellIdentifier so a list of
// mixed rows only reuses alike cells. Game cells derive from it and fill themselves in
// RefreshCellView, or when the data source hands them out.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Zelmora::Engine {

class RecycledList;

class RecycledListCell : public Component {
public:
    std::string cellIdentifier;
    // The row of the data the cell shows now; -1 while it waits for reuse.
    int dataIndex = -1;

    // The list's own refresh of a cell already on screen; derived cells redraw themselves.
    virtual void RefreshCellView() {}
};

}  // namespace Zelmora::Engine
