/*
 * Forwards the person camera's angle, near-plane and state routines to Helper and
 * ExtensionMethods, so that the rules are kept in one place.
 */
#include "world/camera/PersonCameraHelper.h"

#include "core/ExtensionMethods.h"
#include "world/camera/Helper.h"

namespace zt {

float PersonCameraHelper::ClampAngle(float angle, float min, float max) { return Helper::ClampAngle(angle, min, max); }

ClipPlanePoints PersonCameraHelper::ClipPlaneAtNear(const engine::Vector3& position) {
    const auto corners = Helper::ClipPlaneAtNear(position);
    // Filled by position: Helper's corner order has to match the member order of ClipPlanePoints.
    return {corners[0], corners[1], corners[2], corners[3]};
}

void PersonCameraMethods::Slerp(PersonCameraState& to, const PersonCameraState& from, float t) {
    ExtensionMethods::Slerp(to, from, t);
}

void PersonCameraMethods::CopyState(PersonCameraState& to, const PersonCameraState& from) {
    ExtensionMethods::CopyState(to, from);
}

}  // namespace zt
