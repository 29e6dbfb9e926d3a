/*
 * Runs the trigger world from two tables that share a slot number: places holds the geometry and
 * grid position, slots holds the description and last contacts. Enabled volumes are filed in one
 * grid cell or in the list of large ones, and the step and the queries draw their candidates from
 * both before the exact shape tests. Setters change the tables at once but leave events to Step,
 * which compares what each tracked listener touches now with its stored contacts. Removed slots
 * pass through a waiting list that Step empties after the exits are written, so reuse depends on
 * Step being called.
 */
#include "engine/physics/TriggerWorld.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <type_traits>

namespace Zelmora::Engine {

namespace {

constexpr float kLongestRay = 1e7f;
// How many cells long a stretch of a ray is read at a time (see Raycast).
constexpr float kCellsPerStretch = 4.0f;
// About 4.2 million cells. Each cell owns a vector even when it is empty, so the count has to be
// bounded before the grid is allocated.
constexpr long kMostCells = 1L << 22;

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Touching edges count as overlapping, for every pair of shapes alike. The queries and the step
// run these for every candidate near them, so they are always written inline, one per shape of
// the asking volume.
template <typename E>
[[gnu::always_inline]] inline bool CircleMeets(glm::vec2 center, float radius, const E& e) {
    // Squared lengths are compared, which saves a square root per candidate. For a circle, half
    // holds the radius on both axes, so half.x is the radius.
    if (e.shape == VolumeShape::Circle) {
        const glm::vec2 d = center - e.center;
        const float r = radius + e.half.x;
        return glm::dot(d, d) <= r * r;
    }
    // Clamping the centre into the box gives the box's nearest point. A circle of radius 1 at (0,
    // 0) against a box at (3, 0) with half size (2, 1) gives the point (1, 0), a gap of length 1,
    // and so a touch.
    const glm::vec2 gap = center - glm::clamp(center, e.center - e.half, e.center + e.half);
    return glm::dot(gap, gap) <= radius * radius;
}

template <typename E>
[[gnu::always_inline]] inline bool BoxMeets(glm::vec2 center, glm::vec2 half, const E& e) {
    if (e.shape == VolumeShape::Box) {
        const glm::vec2 d = center - e.center;
        return std::abs(d.x) <= half.x + e.half.x && std::abs(d.y) <= half.y + e.half.y;
    }
    // The same nearest-point test with the roles swapped: here the asking volume is the box and
    // the candidate is the circle.
    const glm::vec2 gap = e.center - glm::clamp(e.center, center - half, center + half);
    return glm::dot(gap, gap) <= e.half.x * e.half.x;
}

// Where a ray from outside enters the shape; false when it misses, starts inside or points away.
template <typename E>
[[gnu::always_inline]] inline bool EnterDistance(glm::vec2 origin, glm::vec2 dir, const E& e, float& t, glm::vec2& normal) {
    // Solves t*t + 2bt + c = 0 for the nearer root, which needs dir to be of unit length. From (0,
    // 0) along (1, 0) to a circle at (5, 0) of radius 2: c = 21, b = -5, disc = 4, so t = 5 - 2 =
    // 3 and the normal is (-1, 0).
    if (e.shape == VolumeShape::Circle) {
        const float r = e.half.x;
        const glm::vec2 m = origin - e.center;
        const float c = glm::dot(m, m) - r * r;
        if (c < 0.0f) return false;
        const float b = glm::dot(m, dir);
        if (b > 0.0f && c > 0.0f) return false;
        const float disc = b * b - c;
        if (disc < 0.0f) return false;
        t = std::max(0.0f, -b - std::sqrt(disc));
        // A circle of radius zero has no surface direction, and dividing by r would give no usable
        // normal, so the ray's reverse stands in.
        normal = r > 0.0f ? (origin + dir * t - e.center) / r : -dir;
        return true;
    }
    const glm::vec2 lo = e.center - e.half;
    const glm::vec2 hi = e.center + e.half;
    if (origin.x > lo.x && origin.x < hi.x && origin.y > lo.y && origin.y < hi.y) return false;
    // Narrows the ray to the interval in which it is within the box on both axes. The latest entry
    // sets both the distance and the face: from (0, 0) along (1, 0) to a box at (5, 0) with half
    // size (1, 1), x gives 4 to 6, so the hit is at 4 with normal (-1, 0).
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    glm::vec2 n = -dir;
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis never crosses its two edges, so it either lies between them
        // throughout or misses; dividing by a near-zero component would give meaningless
        // distances.
        if (std::abs(dir[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - origin[axis]) / dir[axis];
        float t2 = (hi[axis] - origin[axis]) / dir[axis];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            n = glm::vec2(0.0f);
            n[axis] = dir[axis] > 0.0f ? -1.0f : 1.0f;
        }
        tMax = std::min(tMax, t2);
    }
    // An empty interval is a miss, and one that ends below zero lies behind the origin.
    if (tMin > tMax || tMax < 0.0f) return false;
    t = std::max(tMin, 0.0f);
    normal = n;
    return true;
}

}  // namespace

TriggerWorld::TriggerWorld() : TriggerWorld(Settings{}) {}

TriggerWorld::TriggerWorld(const Settings& requested) : settings(requested) {
    const glm::vec2 span = settings.max - settings.min;
    // The spans and the cell size are tested as not greater than zero, so that a NaN, which fails
    // every such comparison, is refused too.
    if (!Finite(settings.min) || !Finite(settings.max) || !(span.x > 0.0f) || !(span.y > 0.0f) ||
        !std::isfinite(settings.cellSize) || !(settings.cellSize > 0.0f)) {
        Log::Error("Trigger world settings are unusable; using a 200 x 200 grid of 4-unit cells");
        settings = Settings{};
    }
    const glm::vec2 area = settings.max - settings.min;
    // A tiny cell over a huge area would eat memory for nothing; widen the cells instead.
    while (std::ceil(area.x / settings.cellSize) * std::ceil(area.y / settings.cellSize) > kMostCells)
        settings.cellSize *= 2.0f;
    // Worked out after the cell size is final, since the loop above may have widened it. The
    // default settings give 200 * 0.25 = 50 columns and 50 rows, so 2500 cells.
    inverseCell = 1.0f / settings.cellSize;
    columns = std::max(1, static_cast<int>(std::ceil(area.x * inverseCell)));
    rows = std::max(1, static_cast<int>(std::ceil(area.y * inverseCell)));
    lastColumn = static_cast<float>(columns - 1);
    lastRow = static_cast<float>(rows - 1);
    cells.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    columnSpans = Spans(columns, settings.min.x, settings.cellSize);
    rowSpans = Spans(rows, settings.min.y, settings.cellSize);
}

// ---- volumes ----

bool TriggerWorld::Usable(const TriggerVolume& v) const {
    // The layer becomes a bit through 1u << layer, and a shift outside 0..31 is undefined for a
    // 32-bit value, so nothing beyond that range may get into the tables.
    if (v.layer < 0 || v.layer > 31) {
        Log::Error("Trigger volume layer {} is outside 0..31", v.layer);
        return false;
    }
    if (!Finite(v.center)) {
        Log::Error("Trigger volume centre is not a finite point");
        return false;
    }
    const glm::vec2 half = v.HalfSize();
    if (!Finite(half) || half.x < 0.0f || half.y < 0.0f) {
        Log::Error("Trigger volume size ({}, {}) is not a finite size of zero or more", half.x, half.y);
        return false;
    }
    return true;
}

VolumeId TriggerWorld::Add(const TriggerVolume& volume) {
    if (!Usable(volume)) return {};
    uint32_t index;
    // Both tables grow together, so one index fits both. A reused slot keeps the generation that
    // Step raised when it freed the slot, which is what tells the new id from the old one.
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
        places.emplace_back();
    }
    Slot& s = slots[index];
    s.volume = volume;
    s.contacts.clear();
    Place& p = places[index];
    p.center = volume.center;
    p.half = volume.HalfSize();
    p.shape = volume.shape;
    p.live = true;
    ++liveCount;
    // A disabled volume stays out of the grid, so queries need no enabled test of their own. A
    // listener is tracked even while disabled, and the step then finds nothing for it.
    if (volume.enabled) Bin(index);
    if (volume.listens) Track(index);
    return {index, places[index].generation};
}

bool TriggerWorld::Valid(VolumeId id) const {
    return id.slot < places.size() && places[id.slot].live && places[id.slot].generation == id.generation;
}

TriggerWorld::Slot* TriggerWorld::Resolve(VolumeId id, const char* operation) {
    if (Valid(id)) return &slots[id.slot];
    Log::Warning("{}: no trigger volume {}:{}", operation, id.slot, id.generation);
    return nullptr;
}

bool TriggerWorld::Contains(VolumeId id) const { return Valid(id); }

std::optional<TriggerVolume> TriggerWorld::Get(VolumeId id) const {
    if (!Valid(id)) return std::nullopt;
    // Moves write the centre to places alone, so the copy in the description may be out of date
    // and is replaced before it is handed out.
    TriggerVolume v = slots[id.slot].volume;
    v.center = places[id.slot].center;
    return v;
}

bool TriggerWorld::Remove(VolumeId id) {
    Slot* s = Resolve(id, "Remove");
    if (!s) return false;
    // Leaving the grid hides the volume from queries at once, and the next Step no longer finds it
    // and so reports exits. The slot goes to removed rather than freeSlots, because that Step
    // still reads its generation and user value.
    Unbin(id.slot);
    places[id.slot].live = false;
    s->pendingFree = true;
    --liveCount;
    removed.push_back(id.slot);
    return true;
}

bool TriggerWorld::RefuseMove(VolumeId id, glm::vec2 center) {
    // Resolve logs the stale id itself, so the second message appears only for a live volume whose
    // new centre was refused.
    if (Resolve(id, "SetCenter")) Log::Error("SetCenter: ({}, {}) is not a finite point", center.x, center.y);
    return false;
}

// A centre that left its cell's box: it may still be in the same cell (the box is a little
// smaller than the cell), or not be a point at all.
bool TriggerWorld::MoveAcross(VolumeId id, glm::vec2 center) {
    if (!Finite(center)) return RefuseMove(id, center);
    Place& p = places[id.slot];
    // The centre must be stored before Rebin, which reads it to choose the cell. A negative bin
    // means the volume is disabled or large; neither depends on a cell, so the write is enough.
    p.center = center;
    if (p.bin >= 0 && CellOf(center) != p.bin) Rebin(id.slot);
    return true;
}

bool TriggerWorld::SetRadius(VolumeId id, float radius) {
    Slot* s = Resolve(id, "SetRadius");
    if (!s) return false;
    if (s->volume.shape != VolumeShape::Circle || !std::isfinite(radius) || radius < 0.0f) {
        Log::Error("SetRadius: {} is not a radius for this volume", radius);
        return false;
    }
    s->volume.radius = radius;
    places[id.slot].half = glm::vec2(radius);
    // A new size can move the volume between a cell and the large list, and may raise reach.
    // Without this, searches could look too short a distance around themselves and miss it.
    Rebin(id.slot);
    return true;
}

bool TriggerWorld::SetHalfExtents(VolumeId id, glm::vec2 halfExtents) {
    Slot* s = Resolve(id, "SetHalfExtents");
    if (!s) return false;
    if (s->volume.shape != VolumeShape::Box || !Finite(halfExtents) || halfExtents.x < 0.0f || halfExtents.y < 0.0f) {
        Log::Error("SetHalfExtents: ({}, {}) is not a box size for this volume", halfExtents.x, halfExtents.y);
        return false;
    }
    s->volume.halfExtents = halfExtents;
    places[id.slot].half = halfExtents;
    Rebin(id.slot);
    return true;
}

bool TriggerWorld::SetEnabled(VolumeId id, bool enabled) {
    Slot* s = Resolve(id, "SetEnabled");
    if (!s) return false;
    // Beyond saving work, this keeps the volume from being binned twice, which would leave a stray
    // entry in the grid, and keeps a repeated call from restarting contacts.
    if (s->volume.enabled == enabled) return true;
    s->volume.enabled = enabled;
    MarkRestart(id.slot);
    if (enabled) Bin(id.slot);
    else Unbin(id.slot);
    return true;
}

bool TriggerWorld::SetLayer(VolumeId id, int layer) {
    Slot* s = Resolve(id, "SetLayer");
    if (!s) return false;
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayer: layer {} is outside 0..31", layer);
        return false;
    }
    if (s->volume.layer == layer) return true;
    s->volume.layer = layer;
    MarkRestart(id.slot);
    // The grid entry carries its own copy of the layer bit and must be changed with the
    // description, or searches would go on filtering by the old layer. A disabled volume has no
    // entry; Bin builds one from the description later.
    if (const Place& p = places[id.slot]; p.bin != kNotBinned) BinOf(p.bin)[p.indexInBin].layerBit = 1u << layer;
    return true;
}

bool TriggerWorld::SetListening(VolumeId id, bool listens, uint32_t mask) {
    Slot* s = Resolve(id, "SetListening");
    if (!s) return false;
    // While listening stays off, a different mask is ignored and not stored; the mask given when
    // listening is switched on is the one that counts.
    if (s->volume.listens == listens && (!listens || s->volume.listenMask == mask)) return true;
    s->volume.listens = listens;
    s->volume.listenMask = mask;
    MarkRestart(id.slot);
    // Switching off does not untrack: the volume stays on the list so that the next Step can
    // report its exits, and that Step then drops it.
    if (listens) Track(id.slot);
    return true;
}

bool TriggerWorld::SetGroup(VolumeId id, int group) {
    Slot* s = Resolve(id, "SetGroup");
    if (!s) return false;
    if (s->volume.group == group) return true;
    s->volume.group = group;
    MarkRestart(id.slot);
    if (const Place& p = places[id.slot]; p.bin != kNotBinned) BinOf(p.bin)[p.indexInBin].group = group;
    return true;
}

void TriggerWorld::SetUser(VolumeId id, uint64_t user) {
    if (Slot* s = Resolve(id, "SetUser")) s->volume.user = user;
}

// ---- the grid ----

TriggerWorld::CellRange TriggerWorld::CellsUnder(glm::vec2 lo, glm::vec2 hi) const {
    // Clamp as floats first: a point far outside must not overflow the conversion.
    const auto column = [&](float x) {
        // The cast drops the fraction, which rounds down because the clamp has removed negatives.
        // With the default grid, x = -3 gives 97 * 0.25 = 24.25, so column 24, and x = 500 ends in
        // the last column, 49.
        return static_cast<int>(std::clamp((x - settings.min.x) * inverseCell, 0.0f, static_cast<float>(columns - 1)));
    };
    const auto row = [&](float y) {
        return static_cast<int>(std::clamp((y - settings.min.y) * inverseCell, 0.0f, static_cast<float>(rows - 1)));
    };
    return {column(lo.x), row(lo.y), column(hi.x), row(hi.y)};
}

TriggerWorld::Entry TriggerWorld::MakeEntry(uint32_t slot) const {
    const TriggerVolume& v = slots[slot].volume;
    return {slot, 1u << v.layer, v.group};
}

void TriggerWorld::Bin(uint32_t slot) { Insert(slot, MakeEntry(slot)); }

void TriggerWorld::Insert(uint32_t slot, const Entry& entry) {
    Place& p = places[slot];
    const float widest = std::max(p.half.x, p.half.y);
    // The half size is what is compared: with 4-unit cells a half size of 4 still goes into a cell
    // and 5 goes to the large list. That keeps reach at or below one cell size, which bounds how
    // far searches are widened.
    if (widest > settings.cellSize) {
        p.bin = kLargeBin;
    } else {
        p.bin = CellOf(p.center);
        reach = std::max(reach, widest);
    }
    BoundCell(p);
    std::vector<Entry>& bin = BinOf(p.bin);
    p.indexInBin = static_cast<uint32_t>(bin.size());
    bin.push_back(entry);
}

TriggerWorld::Entry TriggerWorld::Unbin(uint32_t slot) {
    Place& p = places[slot];
    if (p.bin == kNotBinned) return MakeEntry(slot);
    std::vector<Entry>& bin = BinOf(p.bin);
    const Entry entry = bin[p.indexInBin];
    // Fills the hole with the last entry, so removal takes constant time but does not keep the
    // order. Taking slot 7 out of [7, 9, 4] leaves [4, 9], and the record of slot 4 must then be
    // told its new index, 0.
    if (p.indexInBin + 1 != bin.size()) {
        bin[p.indexInBin] = bin.back();
        places[bin[p.indexInBin].slot].indexInBin = p.indexInBin;
    }
    bin.pop_back();
    p.bin = kNotBinned;
    // With no cell to leave, the bounds are opened to all finite points, so moving a disabled
    // volume stays on the quick path and non-finite centres still fail it.
    p.cellLo = glm::vec2(std::numeric_limits<float>::lowest());
    p.cellHi = glm::vec2(std::numeric_limits<float>::infinity());
    return entry;
}

void TriggerWorld::BoundCell(Place& p) const {
    if (p.bin < 0) {
        p.cellLo = glm::vec2(std::numeric_limits<float>::lowest());
        p.cellHi = glm::vec2(std::numeric_limits<float>::infinity());
        return;
    }
    // Cells are numbered row by row, as in CellOf: with 50 columns, bin 1224 is column 24 of row
    // 24.
    const glm::vec2 x = columnSpans[static_cast<size_t>(p.bin % columns)];
    const glm::vec2 y = rowSpans[static_cast<size_t>(p.bin / columns)];
    p.cellLo = {x.x, y.x};
    p.cellHi = {x.y, y.y};
}

// Each column's (or row's) span, worked out in doubles and shrunk by far more than the rounding
// of CellOf can shift its edges, so a centre inside it is one CellOf puts in the same column; one
// between the span and the edge only takes the slower path. The first and last are open outward,
// as CellOf clamps there, but stop short of the infinities.
std::vector<glm::vec2> TriggerWorld::Spans(int count, float origin, float cellSize) {
    std::vector<glm::vec2> spans(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double a = origin + i * static_cast<double>(cellSize);
        const double b = a + cellSize;
        // The margin grows with the size of the numbers, as float rounding does. For origin -100,
        // cell size 4 and i = 24 the column runs from -4 to 0, the margin is 108 * 1e-5 = 0.00108,
        // and the span is about -3.9989 to -0.0011.
        const double margin = (std::abs(static_cast<double>(origin)) + std::abs(a) + std::abs(b) + cellSize) * 1e-5;
        spans[static_cast<size_t>(i)] = {i == 0 ? std::numeric_limits<float>::lowest() : static_cast<float>(a + margin),
                                         i == count - 1 ? std::numeric_limits<float>::infinity() : static_cast<float>(b - margin)};
    }
    return spans;
}

// Carries the cell's entry over as it is, so a move never reads the volume's description.
void TriggerWorld::Rebin(uint32_t slot) {
    if (places[slot].bin == kNotBinned) return;
    Insert(slot, Unbin(slot));
}

void TriggerWorld::Track(uint32_t slot) {
    // The flag keeps a slot from being listed twice when listening is switched off and on between
    // steps; a second visit in one Step would compare the listener with contacts it had just
    // stored.
    if (slots[slot].tracked) return;
    slots[slot].tracked = true;
    tracked.push_back(slot);
}

void TriggerWorld::MarkRestart(uint32_t slot) {
    if (slots[slot].restart) return;
    slots[slot].restart = true;
    restarted.push_back(slot);
}

template <typename Visit>
bool TriggerWorld::VisitNear(glm::vec2 lo, glm::vec2 hi, Visit&& visit) const {
    // Entries are filed by centre, so a volume centred outside the box can still overlap it by up
    // to reach. With a reach of 2, a box from 0 to 1 is searched for centres from -2 to 3. Large
    // volumes are not covered here; callers read that list themselves.
    const CellRange r = CellsUnder(lo - reach, hi + reach);
    for (int y = r.y0; y <= r.y1; ++y) {
        const auto* row = &cells[static_cast<size_t>(y) * static_cast<size_t>(columns)];
        for (int x = r.x0; x <= r.x1; ++x)
            for (const Entry& e : row[x]) {
                // The visitor's return type settles at compile time whether the walk can stop
                // early, so visitors that return nothing carry no test for it.
                if constexpr (std::is_same_v<decltype(visit(e)), bool>) {
                    if (visit(e)) return true;
                } else {
                    visit(e);
                }
            }
    }
    return false;
}

void TriggerWorld::Touching(const Slot& listener, uint32_t self, std::vector<uint32_t>& out) const {
    const Place& probe = places[self];
    const glm::vec2 center = probe.center, half = probe.half;
    const uint32_t mask = listener.volume.listenMask;
    const int32_t group = listener.volume.group;
    const auto wanted = [&](const Entry& e) {
        // These tests need the entry alone, so unwanted candidates are dropped before their
        // geometry is read. The listener itself sits in the grid or the large list and has to be
        // left out here.
        return e.slot != self && (e.layerBit & mask) && (group == 0 || e.group != group);
    };
    const auto gather = [&](auto&& meets) {
        const auto consider = [&](const Entry& e) {
            if (wanted(e) && meets(places[e.slot])) out.push_back(e.slot);
        };
        VisitNear(center - half, center + half, consider);
        for (const Entry& e : large) consider(e);
    };
    // The listener's shape is chosen once, outside the walk. Each volume has a single entry, so a
    // slot enters the list at most once, and Step relies on that: a repeated slot would read as a
    // new contact.
    if (probe.shape == VolumeShape::Circle) gather([&](const Place& p) { return CircleMeets(center, half.x, p); });
    else gather([&](const Place& p) { return BoxMeets(center, half, p); });
}

// ---- the step ----

void TriggerWorld::Emit(TriggerEventType type, uint32_t listener, uint32_t other) {
    const Slot& l = slots[listener];
    const Slot& o = slots[other];
    events.push_back({type, {listener, places[listener].generation}, {other, places[other].generation}, l.volume.user,
                      o.volume.user, false});
}

void TriggerWorld::Step() {
    events.clear();
    // Slots added since the last step get mark 0, which never equals held, as held is at least 2.
    marks.resize(slots.size(), 0u);
    for (size_t i = 0; i < tracked.size(); ++i) {
        const uint32_t self = tracked[i];
        Slot& listener = slots[self];
        scratch.clear();
        // A removed, disabled or no longer listening volume keeps scratch empty, so all its old
        // contacts end below.
        if (places[self].live && listener.volume.enabled && listener.volume.listens) Touching(listener, self, scratch);
        // The two lists are told apart by marks instead of by sorting them: this listener's
        // contacts of the last step carry `held`, and those found again turn `seen`. A contact
        // held across the step still ends and starts again when either side was switched or
        // re-filtered since the last step.
        const std::vector<uint32_t>& before = listener.contacts;
        // Each listener takes two fresh numbers, 2 and 3, then 4 and 5, so marks left by earlier
        // ones never match and need no clearing. Before the counter could wrap, the marks are
        // wiped and counting starts over.
        if (markEpoch >= std::numeric_limits<uint32_t>::max() - 2) {
            std::fill(marks.begin(), marks.end(), 0u);
            markEpoch = 0;
        }
        markEpoch += 2;
        const uint32_t held = markEpoch, seen = markEpoch + 1;
        // With contacts {3, 5} before and {5, 8} now: 3 and 5 are marked held, 5 turns seen, 8 is
        // not held and gives an Enter, and 3, still held at the end, gives an Exit.
        for (uint32_t other : before) marks[other] = held;
        for (uint32_t other : scratch) {
            if (marks[other] != held) {
                Emit(TriggerEventType::Enter, self, other);
                continue;
            }
            marks[other] = seen;
            if (listener.restart || slots[other].restart) {
                Emit(TriggerEventType::Exit, self, other);
                Emit(TriggerEventType::Enter, self, other);
            }
        }
        for (uint32_t other : before)
            if (marks[other] == held) Emit(TriggerEventType::Exit, self, other);
        // Must follow the last use of before, which refers to this same vector. Swapping also
        // hands the old buffer back to scratch for the next listener.
        listener.contacts.swap(scratch);
    }
    // Cleared after all listeners have been visited, because a restarted volume may be a contact
    // of several of them.
    for (uint32_t s : restarted) slots[s].restart = false;
    restarted.clear();
    std::erase_if(tracked, [this](uint32_t s) {
        Slot& slot = slots[s];
        if ((places[s].live && slot.volume.listens) || !slot.contacts.empty()) return false;
        slot.tracked = false;
        return true;
    });
    // Removed volumes have had their exits; only now may their slots serve again.
    for (uint32_t s : removed) {
        Slot& slot = slots[s];
        slot.pendingFree = false;
        slot.restart = false;
        slot.contacts.clear();
        // Raised after the events are written, so exits carry the id that callers still hold for
        // the removed volume.
        ++places[s].generation;
        freeSlots.push_back(s);
    }
    removed.clear();
    FinishEvents();
}

void TriggerWorld::FinishEvents() {
    const auto key = [](const TriggerEvent& e) {
        // Exit sorts as 0 and Enter as 1. A listener and other pair has at most one event of each
        // type per step, so no two keys are equal and the order is fully determined.
        return std::make_tuple(e.type == TriggerEventType::Exit ? 0 : 1, e.listener.slot, e.other.slot);
    };
    std::sort(events.begin(), events.end(), [&](const TriggerEvent& x, const TriggerEvent& y) { return key(x) < key(y); });
    for (TriggerEvent& e : events) {
        // The mirror is the same type of event with the two sides exchanged: enters with keys (1,
        // 2, 5) and (1, 5, 2) find each other. The binary search needs the list sorted first, and
        // setting the flag does not disturb that order.
        const auto mirror = std::make_tuple(e.type == TriggerEventType::Exit ? 0 : 1, e.other.slot, e.listener.slot);
        const auto it = std::lower_bound(events.begin(), events.end(), mirror,
                                         [&](const TriggerEvent& x, const auto& k) { return key(x) < k; });
        e.mirrored = it != events.end() && key(*it) == mirror;
    }
}

bool TriggerWorld::IsTouching(VolumeId listener, VolumeId other) const {
    // Contacts hold bare slots, so the ids are checked first; a removed volume answers false at
    // once, before its exit has been reported.
    if (!Valid(listener) || !Valid(other)) return false;
    const auto& contacts = slots[listener.slot].contacts;
    return std::find(contacts.begin(), contacts.end(), other.slot) != contacts.end();
}

// ---- queries ----

template <typename Test>
void TriggerWorld::Collect(glm::vec2 lo, glm::vec2 hi, uint32_t layerMask, Test&& test, std::vector<VolumeId>& out) const {
    out.clear();
    const auto consider = [&](const Entry& e) {
        if ((e.layerBit & layerMask) && test(e)) out.push_back({e.slot, places[e.slot].generation});
    };
    VisitNear(lo, hi, consider);
    for (const Entry& e : large) consider(e);
    // Candidates arrive in cell order, which changes as volumes move. Ids compare by slot first,
    // so sorting makes the result independent of that.
    std::sort(out.begin(), out.end());
}

bool TriggerWorld::UsableCircle(glm::vec2 center, float radius, const char* query) const {
    if (Finite(center) && std::isfinite(radius) && radius >= 0.0f) return true;
    Log::Error("{}: centre ({}, {}) and radius {} are not a usable circle", query, center.x, center.y, radius);
    return false;
}

void TriggerWorld::OverlapCircle(glm::vec2 center, float radius, uint32_t layerMask, std::vector<VolumeId>& out) const {
    // Cleared before the check, so a refused circle leaves an empty list rather than the results
    // of an earlier call.
    out.clear();
    if (!UsableCircle(center, radius, "OverlapCircle")) return;
    Collect(center - radius, center + radius, layerMask,
            [&](const Entry& e) { return CircleMeets(center, radius, places[e.slot]); }, out);
}

bool TriggerWorld::AnyOverlapCircle(glm::vec2 center, float radius, uint32_t layerMask) const {
    if (!UsableCircle(center, radius, "AnyOverlapCircle")) return false;
    // Returning bool is what lets VisitNear stop at the first match.
    const auto meets = [&](const Entry& e) { return (e.layerBit & layerMask) && CircleMeets(center, radius, places[e.slot]); };
    if (VisitNear(center - radius, center + radius, meets)) return true;
    return std::any_of(large.begin(), large.end(), meets);
}

std::vector<VolumeId> TriggerWorld::OverlapCircle(glm::vec2 center, float radius, uint32_t layerMask) const {
    std::vector<VolumeId> found;
    OverlapCircle(center, radius, layerMask, found);
    return found;
}

std::vector<VolumeId> TriggerWorld::OverlapBox(glm::vec2 center, glm::vec2 halfExtents, uint32_t layerMask) const {
    std::vector<VolumeId> found;
    if (!Finite(center) || !Finite(halfExtents) || halfExtents.x < 0.0f || halfExtents.y < 0.0f) {
        Log::Error("OverlapBox: centre ({}, {}) and half size ({}, {}) are not a usable box", center.x, center.y,
                   halfExtents.x, halfExtents.y);
        return found;
    }
    Collect(center - halfExtents, center + halfExtents, layerMask,
            [&](const Entry& e) { return BoxMeets(center, halfExtents, places[e.slot]); }, found);
    return found;
}

std::optional<RayHit> TriggerWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                                            uint32_t layerMask) const {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Log::Error("Raycast: origin ({}, {}), direction ({}, {}) or length {} is not a number", origin.x, origin.y,
                   direction.x, direction.y, maxDistance);
        return std::nullopt;
    }
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
    const glm::vec2 dir = direction / length;
    // An infinite length is accepted and cut here, which keeps the end point and the stretch count
    // finite.
    const float far = std::min(maxDistance, kLongestRay);

    float bestT = std::numeric_limits<float>::infinity();
    uint32_t bestSlot = VolumeId::kNoSlot;
    glm::vec2 bestNormal{0.0f};
    // Run for every volume near the ray, so written into each walk rather than called.
    const auto consider = [&](const Entry& e) __attribute__((always_inline)) {
        if (!(e.layerBit & layerMask)) return;
        float t;
        glm::vec2 n;
        if (!EnterDistance(origin, dir, places[e.slot], t, n) || t > far) return;
        // The slot decides between equal distances, because the order of visits depends on how the
        // bins are filled. Meeting a volume again in an overlapping stretch changes nothing.
        if (t < bestT || (t == bestT && e.slot < bestSlot)) {
            bestT = t;
            bestSlot = e.slot;
            bestNormal = n;
        }
    };
    const auto at = [&](float t) { return origin + dir * t; };
    const auto span = [&](float t0, float t1) {
        const glm::vec2 p0 = at(t0), p1 = at(t1);
        VisitNear(glm::min(p0, p1), glm::max(p0, p1), consider);
    };

    // The wide volumes (an arena's walls, a camera's box) are weighed by every ray; one clear of
    // the box around the ray (a margin wide for rounding) cannot be entered along it.
    {
        const glm::vec2 end = at(far);
        const glm::vec2 margin = 1e-3f + 1e-5f * glm::max(glm::abs(origin), glm::abs(end));
        const glm::vec2 rayLo = glm::min(origin, end) - margin, rayHi = glm::max(origin, end) + margin;
        // Read before the grid, so a near wall already sets bestT and can end the walk over the
        // stretches early.
        for (const Entry& e : large) {
            if (!(e.layerBit & layerMask)) continue;
            const Place& p = places[e.slot];
            if (p.center.x + p.half.x < rayLo.x || p.center.x - p.half.x > rayHi.x || p.center.y + p.half.y < rayLo.y ||
                p.center.y - p.half.y > rayHi.y)
                continue;
            consider(e);
        }
    }
    // The part of the ray over the grid is read a few cells' length at a time, nearest first, so
    // a short sensor ray reads the cells around it once and a long one stops at the first stretch
    // with a hit. Volumes beyond the grid sit in its edge cells, which one look along each outer
    // part of the ray covers.
    float tIn = 0.0f, tOut = far;
    const glm::vec2 lo = settings.min - reach, hi = settings.max + reach;
    bool crosses = true;
    for (int axis = 0; axis < 2 && crosses; ++axis) {
        if (std::abs(dir[axis]) < 1e-12f) {
            crosses = origin[axis] >= lo[axis] && origin[axis] <= hi[axis];
            continue;
        }
        // With the default grid and a reach of 2, a ray from (-110, 0) along (1, 0) of length 300
        // is over the widened grid from t = 8 to 212. That is 204 units in stretches of 16, so 13
        // of them.
        float t1 = (lo[axis] - origin[axis]) / dir[axis];
        float t2 = (hi[axis] - origin[axis]) / dir[axis];
        if (t1 > t2) std::swap(t1, t2);
        tIn = std::max(tIn, t1);
        tOut = std::min(tOut, t2);
        crosses = tIn <= tOut;
    }
    if (!crosses) {
        span(0.0f, far);
    } else {
        if (tIn > 0.0f) span(0.0f, tIn);
        // Neighbouring stretches read the cells between them twice (each widened by the reach),
        // so a stretch is a few cells long.
        const float stretch = kCellsPerStretch * settings.cellSize;
        const int stretches = std::max(1, static_cast<int>(std::ceil((tOut - tIn) / stretch)));
        for (int i = 0; i < stretches; ++i) {
            const float t0 = tIn + static_cast<float>(i) * stretch;
            // The last stretch ends exactly at tOut, so rounding in the sums leaves no gap before
            // the outer part.
            const float t1 = i + 1 == stretches ? tOut : std::min(tOut, t0 + stretch);
            span(t0, t1);
            // A hit nearer than t1 is final, since a volume entered before t1 meets the part
            // already read. A hit beyond t1 can turn up through the widened search, and a nearer
            // volume may still be waiting in a later stretch.
            if (bestT < t1) break;
        }
        if (bestSlot == VolumeId::kNoSlot && tOut < far) span(tOut, far);
    }
    if (bestSlot == VolumeId::kNoSlot) return std::nullopt;
    return RayHit{{bestSlot, places[bestSlot].generation}, slots[bestSlot].volume.user, at(bestT), bestNormal, bestT};
}

}  // namespace Zelmora::Engine
