/*
 * Finds where a ray crosses a flat box by meeting the box's plane and testing that point in local
 * space, then gathers such hits across boxes, filtered by layer and distance.
 */
#include "platform/engine/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

bool BoxCollider2D::Raycast(const Ray& ray, float& distance) const {
    const Transform* t = transform();
    if (!t) return false;
    const Vector3 normal = t->forward();
    const float facing = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would divide by almost zero below.
    if (std::fabs(facing) < 1e-6f) return false;
    const float along = Vector3::Dot(t->position() - ray.origin, normal) / facing;
    if (along < 0.0f) return false;
    // In local space a rotated or scaled box is axis-aligned, so comparing with half sizes is
    // enough; its edges count as inside.
    const Vector3 local = t->InverseTransformPoint(ray.GetPoint(along));
    if (std::fabs(local.x - offset.x) > size.x * 0.5f || std::fabs(local.y - offset.y) > size.y * 0.5f) return false;
    distance = along;
    return true;
}

Vector3 BoxCollider2D::worldCenter() const { return transform()->TransformPoint(Vector3(offset.x, offset.y, 0.0f)); }

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    for (BoxCollider2D* box : FindObjectsOfType<BoxCollider2D>()) {
        const int layer = box->gameObject()->layer();
        // The range test comes first because shifting by a negative or too large count is
        // undefined.
        if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) continue;
        float distance = 0.0f;
        if (!box->Raycast(ray, distance) || distance > maxDistance) continue;
        hits.push_back(RaycastHit2D{ray.GetPoint(distance), distance, box});
    }
    // Stable, so boxes at equal distance keep the order they were found in.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
