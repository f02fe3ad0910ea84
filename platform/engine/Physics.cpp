#include "platform/engine/Physics.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    const Transform* t = transform();
    const Vector3 scale = t ? t->lossyScale() : Vector3::one();
    const Vector3 origin = t ? t->position() : Vector3::zero();
    return Bounds(origin + Vector3::Scale(center, scale), Vector3::Scale(size, scale));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* collider : FindObjectsOfType<BoxCollider>()) {
        if (!collider->enabled) continue;
        const int layer = collider->gameObject()->layer();
        if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) continue;
        float distance = 0.0f;
        if (!collider->bounds().IntersectRay(ray, distance)) continue;
        if (distance < 0.0f || distance > maxDistance) continue;
        hits.push_back(RaycastHit{ray.GetPoint(distance), distance, collider});
    }
    return hits;
}

}  // namespace engine
