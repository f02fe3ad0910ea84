/*
 * Blends camera states in place, field by field, and copies one over another without losing the
 * target's name.
 */
#include "core/ExtensionMethods.h"

#include "platform/engine/Mathf.h"

namespace zt {

void ExtensionMethods::Slerp(TPCameraState& to, const TPCameraState& from, float t) {
    using engine::Mathf;
    to.forward = Mathf::Lerp(to.forward, from.forward, t);
    to.right = Mathf::Lerp(to.right, from.right, t);
    to.minDistance = Mathf::Lerp(to.minDistance, from.minDistance, t);
    to.maxDistance = Mathf::Lerp(to.maxDistance, from.maxDistance, t);
    to.height = Mathf::Lerp(to.height, from.height, t);
}

void ExtensionMethods::CopyState(TPCameraState& to, const TPCameraState& from) {
    // The name is set aside first, since the whole-state assignment overwrites it.
    std::string name = std::move(to.Name);
    to = from;
    to.Name = std::move(name);
}

}  // namespace zt
