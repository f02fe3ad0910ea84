#include "platform/engine/Physics.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {

struct TriggerPair {
    Ref<Collider> first;
    Ref<Collider> second;
};

struct PhysicsState {
    bool queriesHitTriggers = true;
    // Keyed by the instance ids of both colliders, lower first: a stable order
    // for the messages of one frame.
    std::map<std::pair<int, int>, TriggerPair> touching;
};

PhysicsState& State() {
    static PhysicsState state;
    return state;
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

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    const Vector3 direction = ray.direction.normalized();
    for (Collider* collider : Collider::Instances()) {
        if (!Queried(*collider, layerMask, triggers)) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (!collider->IntersectRay(ray.origin, direction, distance, normal)) continue;
        if (distance > maxDistance) continue;
        hits.push_back(RaycastHit{ray.origin + direction * distance, normal, distance, collider});
    }
    return hits;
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
