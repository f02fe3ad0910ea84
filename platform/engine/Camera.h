#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Tracked.h"

namespace engine {


enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class RenderingPath { UsePlayerSettings = -1, VertexLit = 0, Forward = 1, DeferredLighting = 2, DeferredShading = 3 };
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

// A camera without pixels: it keeps the settings it was given, and its
// render calls the scripts in the engine's order (see Render).
class Camera : public Behaviour, public detail::Tracked<Camera> {
public:
    // The enabled camera on an active object tagged "MainCamera", if any.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // The camera rendering now (inside Render), else null.
    static Camera* current();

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

    // The viewport in pixels of Screen, or of the target texture when set.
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

    // ---- the rest of the settings, and the render ----
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.19215687f, 0.3019608f, 0.4745098f, 0.0f);
    float depth = 0.0f;
    int cullingMask = -1;
    bool allowHDR = false;
    bool allowMSAA = true;
    bool useOcclusionCulling = true;
    bool layerCullSpherical = false;
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
    int depthTextureMode = static_cast<int>(DepthTextureMode::None);

    // Null renders to the screen.
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }

    // The projection with its near plane replaced by `clipPlane` (in camera
    // space), as planar reflections clip what lies below their surface.
    Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

    void SetReplacementShader(ShaderPtr shader, std::string replacementTag);
    void ResetReplacementShader();
    const ShaderPtr& replacementShader() const { return replacementShader_; }
    const std::string& replacementTag() const { return replacementTag_; }

    // One render, in the engine's order:
    // 1. OnPreRender on the camera object's enabled scripts;
    // 2. OnWillRenderObject on the enabled scripts of every object with an
    //    enabled renderer on an active object of a layer in cullingMask,
    //    with current() set to this camera;
    // 3. OnPostRender on the camera object's enabled scripts;
    // 4. the image effects: every enabled script of the camera object that
    //    declares OnRenderImage, in component order, from a temporary
    //    source texture through temporaries to the target (the last writes
    //    to the target texture or the screen);
    // 5. the render is counted.
    // Enabled cameras on active objects render once per frame, by depth,
    // after LateUpdate.
    void Render();
    int renderCount() const { return renderCount_; }

private:
    std::optional<float> aspect_;
    std::optional<Matrix4x4> projectionMatrix_;
    std::optional<Matrix4x4> worldToCameraMatrix_;

    std::vector<float> layerCullDistances_ = std::vector<float>(32, 0.0f);
    Ref<RenderTexture> targetTexture_;
    ShaderPtr replacementShader_;
    std::string replacementTag_;
    int renderCount_ = 0;
};

// A camera's own sky: used when its clear flags say Skybox.
class Skybox final : public Behaviour {
public:
    static constexpr bool CopyOnInstantiate = true;
    MaterialPtr material;
};

// Lets a camera draw lens flares; nothing to keep.
class FlareLayer final : public Behaviour {
public:
    static constexpr bool CopyOnInstantiate = true;
};

}  // namespace engine
