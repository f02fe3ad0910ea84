#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"

namespace engine {

// A camera without pixels: it keeps the settings it was given.
class Camera : public Behaviour {
public:
    // The enabled camera on an active object tagged "MainCamera", if any.
    static Camera* main();

    // One distance per layer (32); 0 culls at the far plane.
    const std::vector<float>& layerCullDistances() const { return layerCullDistances_; }
    // Missing layers read as 0, as the engine did with a short array.
    void set_layerCullDistances(const std::vector<float>& distances);

    // ---- projection: real numbers over the screen's size ----
    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    Rect rect = Rect(0.0f, 0.0f, 1.0f, 1.0f);  // the viewport, as fractions of the screen

    // The viewport in pixels of Screen.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport unless set.
    float aspect() const;
    void set_aspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    // Computed from the settings above unless set.
    Matrix4x4 projectionMatrix() const;
    void set_projectionMatrix(const Matrix4x4& matrix) { projectionMatrix_ = matrix; }
    void ResetProjectionMatrix() { projectionMatrix_.reset(); }
    // The transform's world-to-local with z flipped (the camera looks down -z) unless set.
    Matrix4x4 worldToCameraMatrix() const;
    void set_worldToCameraMatrix(const Matrix4x4& matrix) { worldToCameraMatrix_ = matrix; }
    void ResetWorldToCameraMatrix() { worldToCameraMatrix_.reset(); }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    // Screen points are pixels from the bottom left with z the distance in
    // world units in front of the camera; viewport points are fractions of
    // the viewport with the same z.
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the point.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

private:
    std::optional<float> aspect_;
    std::optional<Matrix4x4> projectionMatrix_;
    std::optional<Matrix4x4> worldToCameraMatrix_;

    std::vector<float> layerCullDistances_ = std::vector<float>(32, 0.0f);
};

}  // namespace engine
