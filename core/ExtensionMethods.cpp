#include "core/ExtensionMethods.h"

#include "platform/engine/Mathf.h"

namespace zt {

void ExtensionMethods::Slerp(TPCameraState& current, const TPCameraState& target, float t) {
    current.distance = engine::Mathf::Lerp(current.distance, target.distance, t);
    current.damping = engine::Mathf::Lerp(current.damping, target.damping, t);
    current.rotateSpeed = engine::Mathf::Lerp(current.rotateSpeed, target.rotateSpeed, t);
    current.zoomSpeed = engine::Mathf::Lerp(current.zoomSpeed, target.zoomSpeed, t);
    current.heightOffset = engine::Mathf::Lerp(current.heightOffset, target.heightOffset, t);
}

void ExtensionMethods::CopyState(TPCameraState& destination, const TPCameraState& source) {
    std::string name = std::move(destination.name);
    destination = source;
    destination.name = std::move(name);
}

}  // namespace zt
