#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <utility>

#include "platform/engine/CharacterController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace detail {
// A collider keeps its entry's place in the ray index, so that finding it costs no look-up.
struct RayIndexSlot {
    static int& Of(Collider& collider) { return collider.rayIndexSlot_; }
};
}  // namespace detail

namespace {

struct TriggerPair {
    Ref<Collider> first;
    Ref<Collider> second;
};

// What a collider's world shape was made from, to tell at a sync whether it
// must be made again.
// Compared bit for bit: any change at all makes the shape again.
struct ShapeInputs {
    Vector3 position, scale;
    Quaternion rotation;
    float params[8] = {};

    bool operator==(const ShapeInputs& o) const { return std::memcmp(this, &o, sizeof(ShapeInputs)) == 0; }
};

// What the once-a-frame check reads, kept apart from the shapes so that it
// walks little memory.
struct Watch {
    const Transform* transform = nullptr;
    ShapeInputs inputs;
};

// The ray index: the colliders' world shapes as of the last sync, in a grid
// of square cells over x and z. A sync runs at the first query of a frame
// that can meet a collider (or on SyncTransforms) and makes again only the
// shapes whose transform or settings changed; a changed shape is filed again
// in the cells it now covers, so a cast meets movers only where it meets
// anything else. The grid is made again when colliders got their first
// shape, when the movers are half of it or when many moved out of it.
// Colliders made in the current frame are tested with their live shape, so a
// level being set up answers at once; what the grid cannot hold (endless or
// very wide shapes, movers beyond it) is tested on every ray.
struct BroadPhase {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule, Mesh, Controller, Other };
    // Where casts find an entry: tested as it stands, in the cells it was
    // filed in when the grid was made, in the cells it moved to since, or on
    // every cast (too wide for the grid, or moved beyond it).
    enum class Place : std::uint8_t { Live, Grid, Moved, Loose, Beyond };
    struct Span {
        int x0, x1, z0, z1;
    };
    struct Entry {
        Collider* collider = nullptr;  // null once destroyed
        const GameObject* go = nullptr;
        Kind kind = Kind::Other;
        Place place = Place::Live;
        bool hasShape = false;
        std::uint32_t layer = 0;  // its object's layer as a mask bit, kept current by MayHold
        int firstFrame = 0;       // the frame the collider was made in
        std::uint64_t order = 0;  // creation order, the order hits are reported in
        std::uint32_t stamp = 0;
        Span span{};  // the cells it was filed in when the grid was made
        detail::Shape shape;
        Bounds bounds;
    };
    // An entry's bounds, slightly widened, filed in a cell: a ray is tried on
    // them before the entry is read. In a cell's chain of movers `next` leads
    // on; an item of an entry that left the grid's cells has entry -1.
    struct Item {
        float x0, y0, z0, x1, y1, z1;
        int entry, next;
    };
    // Cell c holds items[cells[c].first .. cells[c + 1].first) and the chain
    // of movers from cells[c].movers (-1 for none).
    struct Cell {
        int first, movers;
    };
    static constexpr int MaxCellsPerCollider = 64;

    std::vector<Entry> entries;
    std::vector<Watch> watches;  // one per entry, same index
    // The first `known` colliders of Collider's list have entries; newcomers
    // join at its back.
    size_t known = 0;
    std::vector<int> unattached;  // entries of colliders not yet on an object
    std::vector<int> live;        // tested as they stand
    std::vector<int> moved;       // placed in the grid, moved since it was made
    std::vector<int> loose;       // tested on every ray
    int wideCount = 0;            // the first of `loose`, too wide when the grid was made
    int syncedFrame = -1;
    // Every layer an entry's object may be on, and the count of layer
    // changes it was gathered at: a cast for none of them meets nothing.
    std::uint32_t layers = 0;
    std::uint64_t layersAt = 0;
    std::uint64_t nextOrder = 0;
    std::uint32_t queryStamp = 0;
    // Cells of cellSize from (minX, minZ), w by h.
    float minX = 0, minZ = 0, cellSize = 1;
    int w = 0, h = 0;
    std::vector<Cell> cells;
    std::vector<Item> items, movers;
    std::vector<int> usedCells;  // the cells with movers
    // Kept between rebuilds so that a warm index allocates nothing.
    std::vector<int> placed, fill;
};

struct PhysicsState {
    bool queriesHitTriggers = true;
    // Keyed by the instance ids of both colliders, lower first: a stable order
    // for the messages of one frame.
    std::map<std::pair<int, int>, TriggerPair> touching;
    BroadPhase broad;
};

// Colliders outliving the state at exit must not reach for it.
bool stateGone = false;

PhysicsState& State() {
    struct Holder {
        PhysicsState state;
        ~Holder() { stateGone = true; }
    };
    static Holder holder;
    return holder.state;
}

const bool installed = [] {
    StaticState::AddResetHook([] { State() = PhysicsState{}; });
    FrameDriver::AddSystem(FramePhase::BeforeUpdate, &Physics::UpdateTriggers);
    return true;
}();

std::uint32_t LayerBit(const GameObject* go) {
    const int layer = go ? go->layer() : -1;
    return layer >= 0 && layer <= 31 ? 1u << layer : 0u;
}

bool InMask(const GameObject* go, int layerMask) { return (LayerBit(go) & static_cast<std::uint32_t>(layerMask)) != 0; }

bool AdmitsTrigger(const Collider& collider, QueryTriggerInteraction triggers) {
    if (!collider.isTrigger) return true;
    if (triggers == QueryTriggerInteraction::UseGlobal) return State().queriesHitTriggers;
    return triggers == QueryTriggerInteraction::Collide;
}

// The layer first: it turns most colliders away for the price of one read.
bool Queried(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
    return InMask(collider.gameObject(), layerMask) && collider.IsLive() && AdmitsTrigger(collider, triggers);
}

// --- the ray index ---------------------------------------------------------------

BroadPhase::Kind KindOf(const Collider* collider) {
    if (dynamic_cast<const BoxCollider*>(collider)) return BroadPhase::Kind::Box;
    if (dynamic_cast<const SphereCollider*>(collider)) return BroadPhase::Kind::Sphere;
    if (dynamic_cast<const CapsuleCollider*>(collider)) return BroadPhase::Kind::Capsule;
    if (dynamic_cast<const MeshCollider*>(collider)) return BroadPhase::Kind::Mesh;
    if (dynamic_cast<const CharacterController*>(collider)) return BroadPhase::Kind::Controller;
    return BroadPhase::Kind::Other;
}

// False for a kind whose inputs are not known here: its shape counts as changed.
bool ReadInputs(const BroadPhase::Entry& entry, const Transform* t, ShapeInputs& in) {
    // A character controller stands upright whatever its object's rotation
    // and scale: a character turning on the spot has not moved.
    const bool upright = entry.kind == BroadPhase::Kind::Controller;
    if (!t || upright) {
        if (t) in.position = t->position();
        in.rotation = Quaternion::identity();
        in.scale = Vector3::one();
    } else if (!t->parent()) {
        in.position = t->localPosition();
        in.rotation = t->localRotation();
        in.scale = t->localScale();
    } else {
        in.position = t->position();
        in.rotation = t->rotation();
        in.scale = t->lossyScale();
    }
    auto put = [&in](int at, const Vector3& v) {
        in.params[at] = v.x;
        in.params[at + 1] = v.y;
        in.params[at + 2] = v.z;
    };
    switch (entry.kind) {
    case BroadPhase::Kind::Box: {
        const auto* box = static_cast<const BoxCollider*>(entry.collider);
        put(0, box->center);
        put(3, box->size);
        return true;
    }
    case BroadPhase::Kind::Sphere: {
        const auto* sphere = static_cast<const SphereCollider*>(entry.collider);
        put(0, sphere->center);
        in.params[3] = sphere->radius;
        return true;
    }
    case BroadPhase::Kind::Capsule: {
        const auto* capsule = static_cast<const CapsuleCollider*>(entry.collider);
        put(0, capsule->center);
        in.params[3] = capsule->radius;
        in.params[4] = capsule->height;
        in.params[5] = static_cast<float>(capsule->direction);
        return true;
    }
    case BroadPhase::Kind::Controller: {
        const auto* controller = static_cast<const CharacterController*>(entry.collider);
        put(0, controller->center);
        in.params[3] = controller->radius;
        in.params[4] = controller->height;
        return true;
    }
    case BroadPhase::Kind::Mesh: {
        const auto* mesh = static_cast<const MeshCollider*>(entry.collider);
        const Bounds local = mesh->sharedMesh ? mesh->sharedMesh->bounds() : Bounds();
        put(0, local.center);
        put(3, local.extents);
        in.params[6] = mesh->sharedMesh ? 1.0f : 0.0f;
        return true;
    }
    case BroadPhase::Kind::Other: return false;
    }
    return false;
}

// Newcomers since the last look join; those made in this frame are tested as they stand.
void AddNewcomers(BroadPhase& bp) {
    for (const size_t count = Collider::TrackedCount(); bp.known < count; ++bp.known) {
        Collider* collider = Collider::TrackedAt(bp.known);
        BroadPhase::Entry entry;
        entry.collider = collider;
        entry.go = collider->gameObject();
        entry.kind = KindOf(collider);
        entry.firstFrame = collider->madeInFrame();
        entry.order = bp.nextOrder++;
        const int i = static_cast<int>(bp.entries.size());
        detail::RayIndexSlot::Of(*collider) = i;
        if (!entry.go) bp.unattached.push_back(i);
        entry.layer = LayerBit(entry.go);
        bp.layers |= entry.layer;
        bp.entries.push_back(entry);
        bp.watches.push_back(Watch{collider->transform(), ShapeInputs{}});
        bp.live.push_back(i);
    }
}

// A copy that Instantiate makes is listed before it is on its object.
void Attach(BroadPhase& bp) {
    for (size_t k = 0; k < bp.unattached.size();) {
        const auto i = static_cast<size_t>(bp.unattached[k]);
        BroadPhase::Entry& entry = bp.entries[i];
        if (entry.collider && !entry.collider->gameObject()) {
            ++k;
            continue;
        }
        if (entry.collider) {
            entry.go = entry.collider->gameObject();
            entry.layer = LayerBit(entry.go);
            bp.layers |= entry.layer;
            bp.watches[i].transform = entry.collider->transform();
        }
        bp.unattached[k] = bp.unattached.back();
        bp.unattached.pop_back();
    }
}

int CellOf(const BroadPhase& bp, float v, float min, int count) {
    const int cell = static_cast<int>(std::floor((v - min) / bp.cellSize));
    return std::clamp(cell, 0, count - 1);
}

bool Finite(const Bounds& b) {
    return std::isfinite(b.min().x) && std::isfinite(b.min().z) && std::isfinite(b.max().x) &&
           std::isfinite(b.max().z);
}

BroadPhase::Span SpanOf(const BroadPhase& bp, const Bounds& b) {
    return {CellOf(bp, b.min().x, bp.minX, bp.w), CellOf(bp, b.max().x, bp.minX, bp.w),
            CellOf(bp, b.min().z, bp.minZ, bp.h), CellOf(bp, b.max().z, bp.minZ, bp.h)};
}

bool FitsCells(const BroadPhase::Span& span) {
    return (span.x1 - span.x0 + 1) * (span.z1 - span.z0 + 1) <= BroadPhase::MaxCellsPerCollider;
}

// Widened a little so that rounding never turns away a ray that meets the shape.
BroadPhase::Item ItemOf(const Bounds& b, int entry) {
    const Vector3 lo = b.min(), hi = b.max();
    const float pad = 1e-3f + 1e-5f * std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x),
                                                  std::fabs(hi.y), std::fabs(hi.z), b.extents.x, b.extents.y,
                                                  b.extents.z});
    return {lo.x - pad, lo.y - pad, lo.z - pad, hi.x + pad, hi.y + pad, hi.z + pad, entry, -1};
}

// Files every mover again, in the cells it covers now or, beyond the grid,
// with the entries tested on every ray. Gives the number of the latter.
int FileMovers(BroadPhase& bp) {
    for (int cell : bp.usedCells) bp.cells[static_cast<size_t>(cell)].movers = -1;
    bp.usedCells.clear();
    bp.movers.clear();
    bp.loose.resize(static_cast<size_t>(bp.wideCount));
    const float maxX = bp.minX + static_cast<float>(bp.w) * bp.cellSize;
    const float maxZ = bp.minZ + static_cast<float>(bp.h) * bp.cellSize;
    for (int i : bp.moved) {
        BroadPhase::Entry& entry = bp.entries[static_cast<size_t>(i)];
        if (!entry.collider) continue;
        const Bounds& b = entry.bounds;
        const bool inside = Finite(b) && b.min().x >= bp.minX && b.min().z >= bp.minZ && b.max().x <= maxX &&
                            b.max().z <= maxZ;
        const BroadPhase::Span span = inside ? SpanOf(bp, b) : BroadPhase::Span{};
        if (!inside || !FitsCells(span)) {
            entry.place = BroadPhase::Place::Beyond;
            bp.loose.push_back(i);
            continue;
        }
        entry.place = BroadPhase::Place::Moved;
        BroadPhase::Item item = ItemOf(b, i);
        for (int z = span.z0; z <= span.z1; ++z)
            for (int x = span.x0; x <= span.x1; ++x) {
                BroadPhase::Cell& cell = bp.cells[static_cast<size_t>(z * bp.w + x)];
                if (cell.movers < 0) bp.usedCells.push_back(z * bp.w + x);
                item.next = cell.movers;
                cell.movers = static_cast<int>(bp.movers.size());
                bp.movers.push_back(item);
            }
    }
    return static_cast<int>(bp.loose.size()) - bp.wideCount;
}

// An entry leaving the grid's cells leaves its items there turned off.
void TakeOutOfCells(BroadPhase& bp, int i) {
    const BroadPhase::Span& span = bp.entries[static_cast<size_t>(i)].span;
    for (int z = span.z0; z <= span.z1; ++z)
        for (int x = span.x0; x <= span.x1; ++x) {
            const auto cell = static_cast<size_t>(z * bp.w + x);
            for (int k = bp.cells[cell].first; k < bp.cells[cell + 1].first; ++k)
                if (bp.items[static_cast<size_t>(k)].entry == i) bp.items[static_cast<size_t>(k)].entry = -1;
        }
}

// Fits the grid to the placed entries: about one cell per collider, none
// smaller than a unit, with room around the level so that movers stay in the
// cells for a while. No cells for none.
void FitGrid(BroadPhase& bp) {
    bp.w = bp.h = 0;
    bp.cells.assign(1, BroadPhase::Cell{0, -1});
    if (bp.placed.empty()) return;
    float maxX = 0, maxZ = 0;
    for (size_t k = 0; k < bp.placed.size(); ++k) {
        const Bounds& b = bp.entries[static_cast<size_t>(bp.placed[k])].bounds;
        const Vector3 lo = b.min(), hi = b.max();
        if (k == 0) {
            bp.minX = lo.x, bp.minZ = lo.z, maxX = hi.x, maxZ = hi.z;
        } else {
            bp.minX = std::min(bp.minX, lo.x), bp.minZ = std::min(bp.minZ, lo.z);
            maxX = std::max(maxX, hi.x), maxZ = std::max(maxZ, hi.z);
        }
    }
    const float area = std::max((maxX - bp.minX) * (maxZ - bp.minZ), 1.0f);
    bp.cellSize = std::max(1.0f, std::sqrt(area / static_cast<float>(bp.placed.size())));
    const float margin = std::max(2.0f * bp.cellSize, std::max(maxX - bp.minX, maxZ - bp.minZ) / 8.0f);
    bp.minX -= margin, bp.minZ -= margin, maxX += margin, maxZ += margin;
    bp.w = static_cast<int>((maxX - bp.minX) / bp.cellSize) + 1;
    bp.h = static_cast<int>((maxZ - bp.minZ) / bp.cellSize) + 1;
    bp.cells.assign(static_cast<size_t>(bp.w) * static_cast<size_t>(bp.h) + 1, BroadPhase::Cell{0, -1});
}

// Files every shaped entry in a grid fitted to them; those made in this frame
// stay as they stand. Destroyed entries are dropped.
void RebuildGrid(BroadPhase& bp) {
    size_t kept = 0;
    for (size_t i = 0; i < bp.entries.size(); ++i) {
        if (!bp.entries[i].collider) continue;
        if (kept != i) {
            bp.entries[kept] = bp.entries[i];
            bp.watches[kept] = bp.watches[i];
        }
        detail::RayIndexSlot::Of(*bp.entries[kept].collider) = static_cast<int>(kept);
        ++kept;
    }
    bp.entries.resize(kept);
    bp.watches.resize(kept);
    bp.live.clear();
    bp.moved.clear();
    bp.loose.clear();
    bp.unattached.clear();
    bp.placed.clear();
    // The entries' layer bits are kept current by MayHold: gathered without
    // reading the objects, the layers lose those of destroyed colliders.
    bp.layers = 0;
    for (int i = 0; i < static_cast<int>(bp.entries.size()); ++i) {
        BroadPhase::Entry& entry = bp.entries[static_cast<size_t>(i)];
        if (!entry.go) bp.unattached.push_back(i);
        bp.layers |= entry.layer;
        if (!entry.hasShape || entry.kind == BroadPhase::Kind::Other) {
            entry.place = BroadPhase::Place::Live;
            bp.live.push_back(i);
            continue;
        }
        if (!Finite(entry.bounds)) {
            entry.place = BroadPhase::Place::Loose;
            bp.loose.push_back(i);
            continue;
        }
        bp.placed.push_back(i);
    }
    bp.items.clear();
    bp.movers.clear();
    bp.usedCells.clear();
    FitGrid(bp);
    // A collider far wider than the cells (a level's floor) is tested on
    // every ray; fitted again without it, its span no longer stretches the
    // cells of the rest.
    size_t fitting = 0;
    for (int i : bp.placed) {
        BroadPhase::Entry& entry = bp.entries[static_cast<size_t>(i)];
        if (FitsCells(SpanOf(bp, entry.bounds))) {
            bp.placed[fitting++] = i;
            continue;
        }
        entry.place = BroadPhase::Place::Loose;
        bp.loose.push_back(i);
    }
    if (fitting != bp.placed.size()) {
        bp.placed.resize(fitting);
        FitGrid(bp);
    }
    if (!bp.placed.empty()) {
        for (int i : bp.placed) {
            BroadPhase::Entry& entry = bp.entries[static_cast<size_t>(i)];
            entry.span = SpanOf(bp, entry.bounds);
            if (!FitsCells(entry.span)) {
                entry.place = BroadPhase::Place::Loose;
                bp.loose.push_back(i);
                continue;
            }
            entry.place = BroadPhase::Place::Grid;
            const BroadPhase::Span& span = entry.span;
            for (int z = span.z0; z <= span.z1; ++z)
                for (int x = span.x0; x <= span.x1; ++x) ++bp.cells[static_cast<size_t>(z * bp.w + x) + 1].first;
        }
        for (size_t c = 1; c < bp.cells.size(); ++c) bp.cells[c].first += bp.cells[c - 1].first;
        bp.items.resize(static_cast<size_t>(bp.cells.back().first));
        bp.fill.resize(bp.cells.size() - 1);
        for (size_t c = 0; c + 1 < bp.cells.size(); ++c) bp.fill[c] = bp.cells[c].first;
        for (int i : bp.placed) {
            const BroadPhase::Entry& entry = bp.entries[static_cast<size_t>(i)];
            if (entry.place != BroadPhase::Place::Grid) continue;
            const BroadPhase::Item item = ItemOf(entry.bounds, i);
            const BroadPhase::Span& span = entry.span;
            for (int z = span.z0; z <= span.z1; ++z)
                for (int x = span.x0; x <= span.x1; ++x)
                    bp.items[static_cast<size_t>(bp.fill[static_cast<size_t>(z * bp.w + x)]++)] = item;
        }
    }
    bp.wideCount = static_cast<int>(bp.loose.size());
}

void Sync(BroadPhase& bp) {
    AddNewcomers(bp);
    Attach(bp);
    bp.syncedFrame = Time::frameCount();
    bool place = false, refile = false;
    // The look mostly waits on transforms and colliders spread over the
    // heap: those a few entries on are asked for ahead.
    constexpr size_t Ahead = 8;
    for (size_t i = 0; i < bp.entries.size(); ++i) {
        if (i + Ahead < bp.entries.size()) {
            if (const Transform* next = bp.watches[i + Ahead].transform) {
                __builtin_prefetch(next);
                __builtin_prefetch(reinterpret_cast<const char*>(next) + 64);
            }
            __builtin_prefetch(bp.entries[i + Ahead].collider);
        }
        BroadPhase::Entry& entry = bp.entries[i];
        // Kinds with a ray test of their own (height fields) are always asked as they stand.
        if (!entry.collider || entry.firstFrame == bp.syncedFrame || entry.kind == BroadPhase::Kind::Other) continue;
        Watch& watch = bp.watches[i];
        ShapeInputs inputs;
        if (ReadInputs(entry, watch.transform, inputs) && entry.hasShape && inputs == watch.inputs) continue;
        watch.inputs = inputs;
        entry.shape = entry.collider->WorldShape();
        entry.bounds = entry.shape.bounds();
        if (!entry.hasShape) {
            entry.hasShape = true;
            place = true;
        } else if (entry.place == BroadPhase::Place::Grid) {
            entry.place = BroadPhase::Place::Moved;
            TakeOutOfCells(bp, static_cast<int>(i));
            bp.moved.push_back(static_cast<int>(i));
            refile = true;
        } else if (entry.place == BroadPhase::Place::Moved || entry.place == BroadPhase::Place::Beyond) {
            refile = true;
        }
    }
    // Movers leave turned-off items in the grid behind; many of them, or many
    // beyond it, are worth a new grid.
    constexpr int MaxBeyond = 16;
    if (place || bp.moved.size() > std::max<size_t>(16, bp.entries.size() / 2) ||
        (refile && FileMovers(bp) > MaxBeyond))
        RebuildGrid(bp);
}

// Whether a collider of the mask's layers may be in the index: the layers
// are gathered again after any object changed its layer.
bool MayHold(BroadPhase& bp, int layerMask) {
    if (bp.known != Collider::TrackedCount()) AddNewcomers(bp);
    if (!bp.unattached.empty()) Attach(bp);
    if (bp.layersAt != GameObject::LayerChanges()) {
        bp.layersAt = GameObject::LayerChanges();
        bp.layers = 0;
        for (BroadPhase::Entry& entry : bp.entries) {
            if (!entry.collider) continue;
            entry.layer = LayerBit(entry.go);
            bp.layers |= entry.layer;
        }
    }
    return (bp.layers & static_cast<std::uint32_t>(layerMask)) != 0;
}

// Made ready for a query whose newcomers MayHold brought in: synced once a frame.
BroadPhase& Synced() {
    BroadPhase& bp = State().broad;
    if (bp.syncedFrame != Time::frameCount()) Sync(bp);
    return bp;
}

// A ray through the index: unit direction, its inverse per axis, and how far.
struct Probe {
    Vector3 origin, direction, inverse;
    float maxDistance;

    // Whether the ray passes through the item's box within maxDistance.
    bool Meets(const BroadPhase::Item& item) const {
        float t0 = 0.0f, t1 = maxDistance;
        auto slab = [&](float o, float d, float inv, float lo, float hi) {
            if (d == 0.0f) return o >= lo && o <= hi;
            float a = (lo - o) * inv, b = (hi - o) * inv;
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            return t0 <= t1;
        };
        return slab(origin.x, direction.x, inverse.x, item.x0, item.x1) &&
               slab(origin.z, direction.z, inverse.z, item.z0, item.z1) &&
               slab(origin.y, direction.y, inverse.y, item.y0, item.y1);
    }
};

// The entries of the items the ray meets in the grid cells it crosses (x and z), each once.
template <class Visit>
void WalkCells(BroadPhase& bp, const Probe& probe, Visit&& visit) {
    if (bp.w == 0) return;
    const Vector3& origin = probe.origin;
    const Vector3& direction = probe.direction;
    const float maxX = bp.minX + static_cast<float>(bp.w) * bp.cellSize;
    const float maxZ = bp.minZ + static_cast<float>(bp.h) * bp.cellSize;
    float t0 = 0.0f, t1 = probe.maxDistance;
    auto clip = [&](float o, float d, float lo, float hi) {
        if (std::fabs(d) < 1e-12f) return o >= lo && o <= hi;
        float a = (lo - o) / d, b = (hi - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    if (!clip(origin.x, direction.x, bp.minX, maxX) || !clip(origin.z, direction.z, bp.minZ, maxZ)) return;
    const Vector3 start = origin + direction * t0;
    int cx = CellOf(bp, start.x, bp.minX, bp.w), cz = CellOf(bp, start.z, bp.minZ, bp.h);
    const int stepX = direction.x > 0 ? 1 : -1, stepZ = direction.z > 0 ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    auto nextBoundary = [&](int cell, int step, float min, float o, float d) {
        if (std::fabs(d) < 1e-12f) return inf;
        const float edge = min + static_cast<float>(step > 0 ? cell + 1 : cell) * bp.cellSize;
        return (edge - o) / d;
    };
    float tMaxX = nextBoundary(cx, stepX, bp.minX, origin.x, direction.x);
    float tMaxZ = nextBoundary(cz, stepZ, bp.minZ, origin.z, direction.z);
    const float tDeltaX = std::fabs(direction.x) < 1e-12f ? inf : bp.cellSize / std::fabs(direction.x);
    const float tDeltaZ = std::fabs(direction.z) < 1e-12f ? inf : bp.cellSize / std::fabs(direction.z);
    auto offer = [&](const BroadPhase::Item& item) {
        if (item.entry < 0 || !probe.Meets(item)) return;
        BroadPhase::Entry& entry = bp.entries[static_cast<size_t>(item.entry)];
        if (entry.stamp == bp.queryStamp) return;
        entry.stamp = bp.queryStamp;
        visit(entry);
    };
    for (int guard = bp.w + bp.h + 2; guard > 0; --guard) {
        const size_t cell = static_cast<size_t>(cz * bp.w + cx);
        for (int k = bp.cells[cell].first; k < bp.cells[cell + 1].first; ++k) offer(bp.items[static_cast<size_t>(k)]);
        for (int k = bp.cells[cell].movers; k >= 0; k = bp.movers[static_cast<size_t>(k)].next)
            offer(bp.movers[static_cast<size_t>(k)]);
        if (tMaxX < tMaxZ) {
            if (tMaxX > t1) break;
            cx += stepX;
            tMaxX += tDeltaX;
            if (cx < 0 || cx >= bp.w) break;
        } else {
            if (tMaxZ > t1 || tMaxZ == inf) break;
            cz += stepZ;
            tMaxZ += tDeltaZ;
            if (cz < 0 || cz >= bp.h) break;
        }
    }
}

// Every hit of the ray as (creation order, hit), in no particular order. A
// shape of the last sync is met before its collider is asked whether it is
// live and admitted.
template <class OnHit>
void Cast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, OnHit&& onHit) {
    if (!MayHold(State().broad, layerMask)) return;
    BroadPhase& bp = Synced();
    const auto mask = static_cast<std::uint32_t>(layerMask);
    if (++bp.queryStamp == 0) {
        for (BroadPhase::Entry& entry : bp.entries) entry.stamp = 0;
        bp.queryStamp = 1;
    }
    const Vector3 direction = ray.direction.normalized();
    auto inverse = [](float d) { return d == 0.0f ? 0.0f : 1.0f / d; };
    // A little farther than asked, like the items' boxes: only a prefilter.
    const float reach = maxDistance + 1e-3f + 1e-5f * std::fabs(maxDistance);
    const Probe probe{ray.origin, direction, Vector3(inverse(direction.x), inverse(direction.y), inverse(direction.z)),
                      reach};
    auto report = [&](const BroadPhase::Entry& entry, float distance, const Vector3& normal) {
        onHit(entry.order, RaycastHit{ray.origin + direction * distance, normal, distance, entry.collider});
    };
    auto test = [&](const BroadPhase::Entry& entry) {
        Collider* collider = entry.collider;
        if (!collider || !(entry.layer & mask)) return;
        float distance = 0.0f;
        Vector3 normal;
        if (!detail::Intersect(entry.shape, ray.origin, direction, distance, normal) || distance > maxDistance) return;
        if (collider->IsLive() && AdmitsTrigger(*collider, triggers)) report(entry, distance, normal);
    };
    WalkCells(bp, probe, test);
    for (int i : bp.loose) test(bp.entries[static_cast<size_t>(i)]);
    for (int i : bp.live) {
        const BroadPhase::Entry& entry = bp.entries[static_cast<size_t>(i)];
        Collider* collider = entry.collider;
        if (!collider || !(entry.layer & mask) || !collider->IsLive() || !AdmitsTrigger(*collider, triggers))
            continue;
        float distance = 0.0f;
        Vector3 normal;
        if (collider->IntersectRay(ray.origin, direction, distance, normal) && !(distance > maxDistance))
            report(entry, distance, normal);
    }
}

using Message = void (MonoBehaviour::*)(Collider*);

void Tell(Collider* receiver, Collider* other, Message message) {
    GameObject* go = receiver->gameObject();
    if (!go) return;
    std::vector<Ref<MonoBehaviour>> scripts;
    for (MonoBehaviour* script : go->GetComponents<MonoBehaviour>()) scripts.emplace_back(script);
    Ref<Collider> otherRef(other);
    for (const auto& script : scripts) {
        if (!script || !otherRef) return;
        try {
            (script.get()->*message)(other);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void TellBoth(const TriggerPair& pair, Message message) {
    if (pair.first && pair.second) Tell(pair.first.get(), pair.second.get(), message);
    if (pair.first && pair.second) Tell(pair.second.get(), pair.first.get(), message);
}

}  // namespace

bool Physics::queriesHitTriggers() { return State().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { State().queriesHitTriggers = hit; }

void Physics::SyncTransforms() { Sync(State().broad); }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<std::pair<std::uint64_t, RaycastHit>> hits;
    Cast(ray, maxDistance, layerMask, triggers,
         [&](std::uint64_t order, const RaycastHit& hit) { hits.emplace_back(order, hit); });
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& [order, hit] : hits) out.push_back(hit);
    return out;
}

// The ray index must not keep a collider that is gone.
Collider::~Collider() {
    if (stateGone) return;
    BroadPhase& bp = State().broad;
    const int slot = rayIndexSlot_;
    if (slot < 0 || static_cast<size_t>(slot) >= bp.entries.size() || bp.entries[static_cast<size_t>(slot)].collider != this)
        return;
    bp.entries[static_cast<size_t>(slot)].collider = nullptr;
    --bp.known;
}

// The nearest hit; of equal distances the collider made first, as RaycastAll lists them.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    bool found = false;
    std::uint64_t foundOrder = 0;
    Cast(ray, maxDistance, layerMask, triggers, [&](std::uint64_t order, const RaycastHit& candidate) {
        if (found && !(candidate.distance < hit.distance || (candidate.distance == hit.distance && order < foundOrder)))
            return;
        hit = candidate;
        foundOrder = order;
        found = true;
    });
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(Ray(origin, direction), ignored, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    detail::Shape sphere;
    sphere.kind = detail::Shape::Kind::Sphere;
    sphere.center = position;
    sphere.radius = radius;
    std::vector<Collider*> found;
    for (Collider* collider : Collider::Instances())
        if (Queried(*collider, layerMask, triggers) && !collider->IsSurfaceOnly() &&
            detail::Overlaps(sphere, collider->WorldShape()))
            found.push_back(collider);
    return found;
}

void Physics::UpdateTriggers() {
    std::vector<Collider*> live;
    bool anyTrigger = false;
    for (Collider* collider : Collider::Instances())
        if (collider->IsLive() && !collider->IsSurfaceOnly()) {
            live.push_back(collider);
            anyTrigger = anyTrigger || collider->isTrigger;
        }
    if (!anyTrigger && State().touching.empty()) return;
    std::vector<detail::Shape> shapes;
    shapes.reserve(live.size());
    std::vector<Bounds> bounds;
    bounds.reserve(live.size());
    for (Collider* collider : live) {
        shapes.push_back(collider->WorldShape());
        bounds.push_back(shapes.back().bounds());
    }
    std::map<std::pair<int, int>, TriggerPair> now;
    // Triggers are few beside the level's solid colliders: pair each trigger
    // with everything, and two triggers once.
    for (size_t i = 0; i < live.size(); ++i) {
        if (!live[i]->isTrigger) continue;
        for (size_t j = 0; j < live.size(); ++j) {
            if (j == i || (live[j]->isTrigger && j < i)) continue;
            if (live[i]->gameObject() == live[j]->gameObject()) continue;
            if (!bounds[i].Intersects(bounds[j]) || !detail::Overlaps(shapes[i], shapes[j])) continue;
            Collider* a = live[i];
            Collider* b = live[j];
            if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
            now.emplace(std::make_pair(a->GetInstanceID(), b->GetInstanceID()), TriggerPair{a, b});
        }
    }
    auto before = std::move(State().touching);
    State().touching = now;
    for (const auto& [key, pair] : before) {
        if (now.count(key)) continue;
        // Only a real parting is heard: the engine sent nothing for a side
        // that was destroyed, disabled or made inactive.
        if (pair.first && pair.second && pair.first->IsLive() && pair.second->IsLive())
            TellBoth(pair, &MonoBehaviour::OnTriggerExit);
    }
    for (const auto& [key, pair] : now)
        TellBoth(pair, before.count(key) ? &MonoBehaviour::OnTriggerStay : &MonoBehaviour::OnTriggerEnter);
}

}  // namespace engine
