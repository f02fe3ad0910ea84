#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/engine/CharacterController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {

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

// The ray index: the colliders' world shapes as of the last sync, most of
// them in a grid of square cells over x and z. A sync runs at the first query
// of a frame (or on SyncTransforms) and makes again only the shapes whose
// transform or settings changed; those leave the grid for a short list until
// the next rebuild. Colliders first seen in the current frame are tested with
// their live shape, so a level being set up answers at once.
struct BroadPhase {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule, Mesh, Controller, Other };
    struct Entry {
        Collider* collider = nullptr;  // null once destroyed
        Kind kind = Kind::Other;
        bool hasShape = false;
        bool inGrid = false;
        int firstFrame = 0;
        std::uint64_t order = 0;  // creation order, the order hits are reported in
        std::uint32_t stamp = 0;
        detail::Shape shape;
        Bounds bounds;
    };
    static constexpr int MaxCellsPerCollider = 64;

    std::vector<Entry> entries;
    std::vector<Watch> watches;  // one per entry, same index
    std::unordered_map<const Collider*, int> index;
    std::vector<int> fresh;   // first seen this frame, or not yet placed
    std::vector<int> moved;   // changed since the grid was built
    std::vector<int> big;     // too large for the grid
    unsigned generation = ~0u;
    int syncedFrame = -1;
    std::uint64_t nextOrder = 0;
    std::uint32_t queryStamp = 0;
    // Cells of cellSize from (minX, minZ), w by h; the entries of cell c are
    // cellEntries[cellStart[c] .. cellStart[c + 1]).
    float minX = 0, minZ = 0, cellSize = 1;
    int w = 0, h = 0;
    std::vector<int> cellStart, cellEntries;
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

bool InMask(const Collider& collider, int layerMask) {
    const int layer = collider.gameObject()->layer();
    return layer >= 0 && layer <= 31 && (layerMask & (1 << layer)) != 0;
}

bool Queried(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
    if (!collider.IsLive() || !InMask(collider, layerMask)) return false;
    if (!collider.isTrigger) return true;
    if (triggers == QueryTriggerInteraction::UseGlobal) return State().queriesHitTriggers;
    return triggers == QueryTriggerInteraction::Collide;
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
    if (!t) {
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

// Newcomers since the last look join as fresh entries.
void AddNewcomers(BroadPhase& bp) {
    if (bp.generation == Collider::generation()) return;
    bp.generation = Collider::generation();
    for (Collider* collider : Collider::Instances()) {
        if (bp.index.count(collider)) continue;
        BroadPhase::Entry entry;
        entry.collider = collider;
        entry.kind = KindOf(collider);
        entry.firstFrame = Time::frameCount();
        entry.order = bp.nextOrder++;
        bp.index.emplace(collider, static_cast<int>(bp.entries.size()));
        bp.fresh.push_back(static_cast<int>(bp.entries.size()));
        bp.entries.push_back(std::move(entry));
        bp.watches.push_back(Watch{collider->transform(), ShapeInputs{}});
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

// Places every shaped entry of an earlier frame; this frame's stay fresh.
void RebuildGrid(BroadPhase& bp) {
    std::vector<BroadPhase::Entry> kept;
    std::vector<Watch> keptWatches;
    kept.reserve(bp.entries.size());
    keptWatches.reserve(bp.entries.size());
    for (size_t i = 0; i < bp.entries.size(); ++i) {
        if (!bp.entries[i].collider) continue;
        kept.push_back(std::move(bp.entries[i]));
        keptWatches.push_back(bp.watches[i]);
    }
    bp.entries = std::move(kept);
    bp.watches = std::move(keptWatches);
    bp.index.clear();
    bp.fresh.clear();
    bp.moved.clear();
    bp.big.clear();
    std::vector<int> placed;
    float maxX = 0, maxZ = 0;
    for (int i = 0; i < static_cast<int>(bp.entries.size()); ++i) {
        BroadPhase::Entry& entry = bp.entries[static_cast<size_t>(i)];
        bp.index.emplace(entry.collider, i);
        entry.inGrid = false;
        if (!entry.hasShape || entry.kind == BroadPhase::Kind::Other) {
            bp.fresh.push_back(i);
            continue;
        }
        if (!Finite(entry.bounds)) {
            bp.big.push_back(i);
            continue;
        }
        const Vector3 lo = entry.bounds.min(), hi = entry.bounds.max();
        if (placed.empty()) {
            bp.minX = lo.x, bp.minZ = lo.z, maxX = hi.x, maxZ = hi.z;
        } else {
            bp.minX = std::min(bp.minX, lo.x), bp.minZ = std::min(bp.minZ, lo.z);
            maxX = std::max(maxX, hi.x), maxZ = std::max(maxZ, hi.z);
        }
        placed.push_back(i);
    }
    bp.w = bp.h = 0;
    bp.cellStart.assign(1, 0);
    bp.cellEntries.clear();
    if (placed.empty()) return;
    // About one cell per collider, none smaller than a unit.
    const float area = std::max((maxX - bp.minX) * (maxZ - bp.minZ), 1.0f);
    bp.cellSize = std::max(1.0f, std::sqrt(area / static_cast<float>(placed.size())));
    bp.w = static_cast<int>((maxX - bp.minX) / bp.cellSize) + 1;
    bp.h = static_cast<int>((maxZ - bp.minZ) / bp.cellSize) + 1;
    struct Span {
        int x0, x1, z0, z1;
    };
    std::vector<std::pair<int, Span>> spans;
    spans.reserve(placed.size());
    bp.cellStart.assign(static_cast<size_t>(bp.w) * static_cast<size_t>(bp.h) + 1, 0);
    for (int i : placed) {
        const Bounds& b = bp.entries[static_cast<size_t>(i)].bounds;
        const Span span{CellOf(bp, b.min().x, bp.minX, bp.w), CellOf(bp, b.max().x, bp.minX, bp.w),
                        CellOf(bp, b.min().z, bp.minZ, bp.h), CellOf(bp, b.max().z, bp.minZ, bp.h)};
        if ((span.x1 - span.x0 + 1) * (span.z1 - span.z0 + 1) > BroadPhase::MaxCellsPerCollider) {
            bp.big.push_back(i);
            continue;
        }
        bp.entries[static_cast<size_t>(i)].inGrid = true;
        spans.emplace_back(i, span);
        for (int z = span.z0; z <= span.z1; ++z)
            for (int x = span.x0; x <= span.x1; ++x) ++bp.cellStart[static_cast<size_t>(z * bp.w + x) + 1];
    }
    for (size_t c = 1; c < bp.cellStart.size(); ++c) bp.cellStart[c] += bp.cellStart[c - 1];
    bp.cellEntries.assign(static_cast<size_t>(bp.cellStart.back()), 0);
    std::vector<int> fill(bp.cellStart.begin(), bp.cellStart.end() - 1);
    for (const auto& [i, span] : spans)
        for (int z = span.z0; z <= span.z1; ++z)
            for (int x = span.x0; x <= span.x1; ++x)
                bp.cellEntries[static_cast<size_t>(fill[static_cast<size_t>(z * bp.w + x)]++)] = i;
}

void Sync(BroadPhase& bp) {
    AddNewcomers(bp);
    bp.syncedFrame = Time::frameCount();
    bool place = false;
    for (size_t i = 0; i < bp.entries.size(); ++i) {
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
        } else if (entry.inGrid) {
            entry.inGrid = false;
            bp.moved.push_back(static_cast<int>(i));
        }
    }
    // Movers are tested one by one; many of them are worth a new grid.
    const size_t moverLimit = std::max<size_t>(16, bp.entries.size() / 8);
    if (place || bp.moved.size() > moverLimit) RebuildGrid(bp);
}

BroadPhase& Synced() {
    BroadPhase& bp = State().broad;
    if (bp.syncedFrame != Time::frameCount()) {
        Sync(bp);
    } else {
        AddNewcomers(bp);
    }
    return bp;
}

// The entries of the grid cells the ray crosses (x and z), each once.
template <class Visit>
void WalkCells(BroadPhase& bp, const Vector3& origin, const Vector3& direction, float maxDistance, Visit&& visit) {
    if (bp.w == 0) return;
    const float maxX = bp.minX + static_cast<float>(bp.w) * bp.cellSize;
    const float maxZ = bp.minZ + static_cast<float>(bp.h) * bp.cellSize;
    float t0 = 0.0f, t1 = maxDistance;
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
    for (int guard = bp.w + bp.h + 2; guard > 0; --guard) {
        const size_t cell = static_cast<size_t>(cz * bp.w + cx);
        for (int k = bp.cellStart[cell]; k < bp.cellStart[cell + 1]; ++k) {
            BroadPhase::Entry& entry = bp.entries[static_cast<size_t>(bp.cellEntries[static_cast<size_t>(k)])];
            if (entry.stamp == bp.queryStamp || !entry.inGrid) continue;
            entry.stamp = bp.queryStamp;
            visit(entry);
        }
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
    BroadPhase& bp = Synced();
    ++bp.queryStamp;
    const Vector3 direction = ray.direction.normalized();
    std::vector<std::pair<std::uint64_t, RaycastHit>> hits;
    auto test = [&](const BroadPhase::Entry& entry, bool live) {
        Collider* collider = entry.collider;
        if (!collider || !Queried(*collider, layerMask, triggers)) return;
        float distance = 0.0f;
        Vector3 normal;
        const bool hit = live ? collider->IntersectRay(ray.origin, direction, distance, normal)
                              : detail::Intersect(entry.shape, ray.origin, direction, distance, normal);
        if (!hit || distance > maxDistance) return;
        hits.emplace_back(entry.order, RaycastHit{ray.origin + direction * distance, normal, distance, collider});
    };
    WalkCells(bp, ray.origin, direction, maxDistance, [&](const BroadPhase::Entry& entry) { test(entry, false); });
    for (int i : bp.moved) test(bp.entries[static_cast<size_t>(i)], false);
    for (int i : bp.big) test(bp.entries[static_cast<size_t>(i)], false);
    for (int i : bp.fresh) test(bp.entries[static_cast<size_t>(i)], true);
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& [order, hit] : hits) out.push_back(hit);
    return out;
}

// The ray index must not keep a collider that is gone.
Collider::~Collider() {
    ++generation_;
    if (stateGone) return;
    BroadPhase& bp = State().broad;
    auto it = bp.index.find(this);
    if (it == bp.index.end()) return;
    bp.entries[static_cast<size_t>(it->second)].collider = nullptr;
    bp.index.erase(it);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    const auto hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hit = *std::min_element(hits.begin(), hits.end(),
                            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return true;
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
