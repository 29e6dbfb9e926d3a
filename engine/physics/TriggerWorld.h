// A 2D world of trigger volumes (circles and axis-aligned boxes) that reports when listening
// volumes start and stop touching others, and answers overlap and ray queries by layer mask. It
// knows nothing of game objects: the scene glue (Physics, Collider) keeps one, and the trigger
// benchmark drives one directly.
//
// Cost. Every enabled volume sits in a uniform grid, binned by the cell of its centre, and is
// moved to another cell only when its centre crosses into one; volumes wider than a cell wait in
// a short list of their own that every query also reads. A step visits only the listening
// volumes: each reads the cells under its bounds and compares what it finds with its contacts of
// the last step. Two passive volumes are never compared, so a step costs in proportion to the
// listeners and their surroundings, and moving a volume costs a cell look-up.
//
// Contacts. A contact is a listener touching another enabled volume (touching edges count) whose
// layer is in the listener's mask and which is not in the listener's non-zero group. Each contact
// gives one Enter when it starts and one Exit when it ends, at the Step that first sees the
// change. Two listeners that listen to each other each get their own events. Disabling or
// removing a volume ends all its contacts at the next Step (an Exit to every listener it touched,
// and to itself if it listens), so nobody keeps touching something that is switched off; a volume
// disabled and enabled again before the step, or whose layer, listening or mask changed, has its
// contacts ended and, where they still hold, started afresh; so has one whose group changed. Events of a step come exits first,
// then enters, each in the order of listener then other volume by slot, so a run is reproducible.
//
// Changes while handling events. Events() is a list the world leaves alone until the next Step:
// handlers may add, move, disable and remove volumes freely. A removed volume's id is stale at
// once, but its slot is kept until the next Step has reported its exits, and only then reused.
// Step itself must not be called from inside an event handler.
//
// Queries read the world as it is now (not as of the last step), skip disabled volumes and ignore
// groups and listening.
#pragma once

#include "engine/physics/RayHit.h"
#include "engine/physics/TriggerEvent.h"
#include "engine/physics/TriggerVolume.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Zelmora::Engine {

class TriggerWorld {
public:
    struct Settings {
        // The grid covers this rectangle; volumes outside it still work, they crowd its edge cells.
        glm::vec2 min{-100.0f};
        glm::vec2 max{100.0f};
        float cellSize = 4.0f;
    };

    TriggerWorld();
    explicit TriggerWorld(const Settings& settings);

    // A new volume, or a none id (logged) when the description is unusable: a layer outside
    // 0..31, a negative or non-finite size or position.
    VolumeId Add(const TriggerVolume& volume);
    // False (logged) for a stale id. The contacts end at the next Step.
    bool Remove(VolumeId id);
    bool Contains(VolumeId id) const;
    // The volume as it is now, or nothing for a stale id.
    std::optional<TriggerVolume> Get(VolumeId id) const;
    // The user value, or 0 for a stale id.
    uint64_t UserOf(VolumeId id) const { return Valid(id) ? slots[id.slot].volume.user : 0; }
    // The centre now, or the origin for a stale id.
    glm::vec2 CenterOf(VolumeId id) const { return Valid(id) ? places[id.slot].center : glm::vec2(0.0f); }
    size_t Count() const { return liveCount; }

    // Each answers false (logged) for a stale id or an unusable value and then changes nothing.
    // Moving is the bulk of every step's work and stays inline: it writes the volume's own record
    // and touches the grid only when the centre enters another cell.
    // A centre that stays inside the volume's cell costs four comparisons (which a non-finite
    // centre fails, so it is refused on the slower path that works out the cell).
    bool SetCenter(VolumeId id, glm::vec2 center) {
        if (id.slot < places.size()) {
            Place& p = places[id.slot];
            if (p.generation == id.generation && p.live) {
                if (!InCell(p, center)) return MoveAcross(id, center);
                p.center = center;
                return true;
            }
        }
        return RefuseMove(id, center);
    }
    // The same for an owner that added the volume and has not removed it (a chain collider while
    // its volumes are in this world), so the id needs no checking; a non-finite centre is still
    // refused.
    void SetCenterOfOwn(VolumeId id, glm::vec2 center) {
        Place& p = places[id.slot];
        if (!InCell(p, center)) MoveAcross(id, center);
        else p.center = center;
    }
    bool SetRadius(VolumeId id, float radius);
    bool SetHalfExtents(VolumeId id, glm::vec2 halfExtents);
    bool SetEnabled(VolumeId id, bool enabled);
    bool SetLayer(VolumeId id, int layer);
    bool SetListening(VolumeId id, bool listens, uint32_t mask = TriggerVolume::kAllLayers);
    bool SetGroup(VolumeId id, int group);
    void SetUser(VolumeId id, uint64_t user);

    // Works out the contacts of every listener and fills Events().
    void Step();
    const std::vector<TriggerEvent>& Events() const { return events; }
    // Whether the listener reported a contact with other at the last Step.
    bool IsTouching(VolumeId listener, VolumeId other) const;

    // Every enabled volume on a layer of the mask that overlaps the circle (touching counts),
    // in slot order.
    std::vector<VolumeId> OverlapCircle(glm::vec2 center, float radius, uint32_t layerMask) const;
    void OverlapCircle(glm::vec2 center, float radius, uint32_t layerMask, std::vector<VolumeId>& out) const;
    // Whether OverlapCircle would find anything: it stops at the first volume it meets.
    bool AnyOverlapCircle(glm::vec2 center, float radius, uint32_t layerMask) const;
    std::vector<VolumeId> OverlapBox(glm::vec2 center, glm::vec2 halfExtents, uint32_t layerMask) const;
    // The nearest enabled volume on a layer of the mask that the ray enters within maxDistance;
    // a volume holding the origin is not hit from inside. Ties go to the lower slot. Nothing for a
    // zero direction. Rays are cut at a length of 1e7.
    std::optional<RayHit> Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance, uint32_t layerMask) const;

private:
    // What a cell holds of a volume: enough to skip it on layer and group without reading more.
    struct Entry {
        uint32_t slot;
        uint32_t layerBit;
        int32_t group;
    };
    static constexpr int32_t kNotBinned = -1;
    static constexpr int32_t kLargeBin = -2;

    // A volume's geometry and place in the grid, kept apart from the rest in a table of small
    // records so that moving every volume of a step streams through it, and a query reads one
    // record per candidate.
    struct Place {
        glm::vec2 center{0.0f};
        glm::vec2 half{0.0f};
        uint32_t generation = 0;
        int32_t bin = kNotBinned;       // cell index, kLargeBin or kNotBinned
        // Centres inside this box surely keep the volume in its bin: a cell shrunk a little (an
        // edge cell open outward), or every finite point when the bin is no cell.
        glm::vec2 cellLo{std::numeric_limits<float>::lowest()};
        glm::vec2 cellHi{std::numeric_limits<float>::infinity()};
        uint32_t indexInBin = 0;
        VolumeShape shape = VolumeShape::Circle;
        bool live = false;              // added and not removed
    };

    struct Slot {
        TriggerVolume volume;
        bool pendingFree = false;       // removed; freed after the next Step
        bool restart = false;           // contacts end at the next Step and start afresh
        bool tracked = false;           // in the list of volumes the step visits
        std::vector<uint32_t> contacts; // slots this listener touched at the last step, as found
    };

    struct CellRange {
        int x0, y0, x1, y1;
    };

    bool Valid(VolumeId id) const;
    bool RefuseMove(VolumeId id, glm::vec2 center);
    static bool InCell(const Place& p, glm::vec2 c) {
        return c.x >= p.cellLo.x && c.x < p.cellHi.x && c.y >= p.cellLo.y && c.y < p.cellHi.y;
    }
    bool MoveAcross(VolumeId id, glm::vec2 center);
    void BoundCell(Place& p) const;
    static std::vector<glm::vec2> Spans(int count, float origin, float cellSize);
    int32_t CellOf(glm::vec2 p) const {
        const float x = std::clamp((p.x - settings.min.x) * inverseCell, 0.0f, lastColumn);
        const float y = std::clamp((p.y - settings.min.y) * inverseCell, 0.0f, lastRow);
        return static_cast<int32_t>(y) * columns + static_cast<int32_t>(x);
    }
    Slot* Resolve(VolumeId id, const char* operation);
    bool Usable(const TriggerVolume& volume) const;
    Entry MakeEntry(uint32_t slot) const;
    CellRange CellsUnder(glm::vec2 lo, glm::vec2 hi) const;
    std::vector<Entry>& BinOf(int32_t bin) { return bin == kLargeBin ? large : cells[static_cast<size_t>(bin)]; }
    const std::vector<Entry>& BinOf(int32_t bin) const { return bin == kLargeBin ? large : cells[static_cast<size_t>(bin)]; }
    void Bin(uint32_t slot);
    void Insert(uint32_t slot, const Entry& entry);
    Entry Unbin(uint32_t slot);
    void Rebin(uint32_t slot);
    void Track(uint32_t slot);
    void MarkRestart(uint32_t slot);
    void Touching(const Slot& listener, uint32_t self, std::vector<uint32_t>& out) const;
    // Calls visit for every entry in the cells a box (grown by reach) covers. A visit that
    // returns bool ends the walk when it returns true, and VisitNear then returns true.
    template <typename Visit>
    bool VisitNear(glm::vec2 lo, glm::vec2 hi, Visit&& visit) const;
    bool UsableCircle(glm::vec2 center, float radius, const char* query) const;
    template <typename Test>
    void Collect(glm::vec2 lo, glm::vec2 hi, uint32_t layerMask, Test&& test, std::vector<VolumeId>& out) const;
    void Emit(TriggerEventType type, uint32_t listener, uint32_t other);
    void FinishEvents();

    Settings settings;
    float inverseCell = 0.5f;
    int columns = 1;
    int rows = 1;
    float lastColumn = 0.0f;
    float lastRow = 0.0f;
    std::vector<std::vector<Entry>> cells;
    // Where a centre surely keeps its column and its row (see BoundCell): x from, y below.
    std::vector<glm::vec2> columnSpans;
    std::vector<glm::vec2> rowSpans;
    std::vector<Entry> large;
    // The widest half size of any volume binned by its centre: how far beyond its own bounds a
    // query must look. It only grows, which keeps moving a volume a pure cell look-up.
    float reach = 0.0f;

    std::vector<Place> places;
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> tracked;
    std::vector<uint32_t> restarted;
    std::vector<uint32_t> removed;
    size_t liveCount = 0;

    std::vector<TriggerEvent> events;
    std::vector<uint32_t> scratch;
    // One mark per slot for comparing a listener's contacts with the last step's (see Step).
    std::vector<uint32_t> marks;
    uint32_t markEpoch = 0;
};

}  // namespace Zelmora::Engine
