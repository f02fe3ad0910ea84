#pragma once

#include <limits>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace engine {

class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform() const { return collider ? collider->transform() : nullptr; }
};

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// Queries against the colliders, and the trigger pass: once per frame,
// before the scripts' Update, every pair of overlapping live colliders of
// which at least one is a trigger is compared with the previous frame, and
// the scripts of both objects hear OnTriggerEnter, OnTriggerStay or
// OnTriggerExit with the other collider. A pair that ends because one side
// was destroyed, disabled or made inactive sends no exit, as the engine did.
// Unlike the engine, neither side needs a Rigidbody.
class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Whether queries report triggers when they do not say (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Every live collider of a layer in the mask that the ray enters within
    // maxDistance; a collider the ray starts inside is not hit, as the
    // engine reported it. In no particular order.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Ray casts see colliders as they stood at the first ray cast of the
    // frame that can meet one, as the engine's physics saw transforms at its
    // step; colliders that first appeared this frame are seen as they stand.
    // SyncTransforms takes every change into account at once.
    static void SyncTransforms();
    // The nearest such hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Live colliders of a layer in the mask that touch the sphere.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The trigger pass; the engine runs it every frame.
    static void UpdateTriggers();
};

}  // namespace engine
