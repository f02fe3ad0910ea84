// The camera's projection: matrices and the conversions between world,
// screen and viewport points.
#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector4.h"

namespace engine {

namespace {
// The field of view is kept in degrees, while std::tan takes radians.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Builds a projection for a camera looking down -z, with the vertical field of view in degrees.
// The -1 in the bottom row puts the view depth -z into clip w, so the later divide by w shrinks
// distant things. The near plane lands on depth -1 and the far plane on +1. A 90 degree view gives
// f = 1. The aspect must not be zero, and the two planes must differ.
Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fov * kDegToRad * 0.5f);
    Matrix4x4 m = Matrix4x4::zero();
    m(0, 0) = f / aspect;
    m(1, 1) = f;
    m(2, 2) = -(zFar + zNear) / (zFar - zNear);
    m(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    m(3, 2) = -1.0f;
    return m;
}

// The bottom row stays that of the identity, so w remains 1 and size does not change with depth.
// Each pair of opposite bounds must differ, since their difference is a divisor.
Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 0) = 2.0f / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(2, 2) = -2.0f / (zFar - zNear);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return m;
}
}  // namespace

Rect Camera::pixelRect() const {
    // A camera that renders into a texture has the texture for its screen.
    const RenderTexture* target = targetTexture();
    const float w = static_cast<float>(target ? target->width() : Screen::width());
    const float h = static_cast<float>(target ? target->height() : Screen::height());
    // The edges are clamped rather than the size, so a rect hanging off the screen loses only the
    // part outside. With x = -0.25, width = 1 and w = 800, the edges become 0 and 0.75, and the
    // result is 600 pixels wide.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

// Rounds to the nearest pixel, where a plain cast would turn 599.6 into 599.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    // An aspect that was set explicitly wins over the shape of the pixel rect. A rect without
    // height falls back to 1 instead of dividing by zero.
    if (aspect_) return *aspect_;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projectionMatrix_) return *projectionMatrix_;
    if (orthographic) {
        // orthographicSize is half the visible height. A size of 5 with aspect 2 shows x from -10
        // to 10 and y from -5 to 5.
        const float halfWidth = orthographicSize * aspect();
        return Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    return Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (worldToCameraMatrix_) return *worldToCameraMatrix_;
    const Matrix4x4 worldToLocal = transform() ? transform()->worldToLocalMatrix() : Matrix4x4::identity();
    // The transform looks along +z but the projection expects -z, so z is flipped. The flip stands
    // on the left because it must act after the world-to-local step.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * worldToLocal;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(p.x, p.y, p.z, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    // A perspective w of zero means the point lies in the camera's own plane. Dividing by 1 then
    // keeps the result finite.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    // Maps -1..1 to 0..1. The returned z is the distance in front of the camera, not the projected
    // depth, and ViewportToWorldPoint expects that same distance back.
    return Vector3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
    // The depth z in front of the camera is view-space -z; the projection
    // tells what normalised depth that is, then the whole chain is undone.
    const Matrix4x4 projection = projectionMatrix();
    const Vector4 depth = projection * Vector4(0.0f, 0.0f, -p.z, 1.0f);
    const float ndcZ = depth.w != 0.0f ? depth.z / depth.w : depth.z;
    const Matrix4x4 inverse = (projection * worldToCameraMatrix()).inverse();
    const Vector4 world = inverse * Vector4(p.x * 2.0f - 1.0f, p.y * 2.0f - 1.0f, ndcZ, 1.0f);
    const float w = world.w != 0.0f ? world.w : 1.0f;
    return Vector3(world.x / w, world.y / w, world.z / w);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
    const Rect r = pixelRect();
    // An empty rect yields 0 on that axis instead of a division by zero. The depth in z passes
    // through untouched.
    return Vector3(r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f,
                   p.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& p) const {
    const Rect r = pixelRect();
    return Vector3(r.x + p.x * r.width, r.y + p.y * r.height, p.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }

Ray Camera::ViewportPointToRay(const Vector3& p) const {
    // The incoming p.z is ignored. Unprojecting the same viewport point at both clip planes gives
    // a ray that suits perspective and orthographic cameras alike, starting on the near plane.
    const Vector3 nearPoint = ViewportToWorldPoint(Vector3(p.x, p.y, nearClipPlane));
    const Vector3 farPoint = ViewportToWorldPoint(Vector3(p.x, p.y, farClipPlane));
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

}  // namespace engine
