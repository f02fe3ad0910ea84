#pragma once

#include <memory>
#include <unordered_map>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace zt {

// Planar reflection for a surface such as water: when a camera is about to
// draw the surface, a hidden mirror camera (one per viewing camera) renders
// the scene reflected in the surface's plane, clipped below it, into a
// square texture handed to the surface's materials. Layer 4 (water) is never
// reflected, and no reflection starts while another one renders.
class WaterRefl : public engine::MonoBehaviour {
public:
    static constexpr int kWaterLayer = 4;
    static constexpr const char* ReflectionTextureName = "_ReflectionTex";
    static constexpr const char* ReflectionKeyword = "WATER_REFLECTIVE";

    bool noPixelLights = true;
    int mirrorTextureSize = 256;
    float clipOffset = 0.07f;
    int mirrorLayers = -1;
    // Viewing camera's instance id → its mirror camera.
    std::unordered_map<int, engine::Ref<engine::Camera>> mirrorCameras;
    std::shared_ptr<engine::RenderTexture> mirrorTexture;
    int builtTextureSize = 0;

    // True while a reflection renders.
    static bool renderingMirror();

    void Start() override;
    void OnWillRenderObject() override;
    void OnDisable() override;
    void CreateMirrorObjects(engine::Camera* camera, engine::Camera*& mirrorCamera);
    static void UpdateCameraModes(engine::Camera* source, engine::Camera* destination);
    static void CalculateReflectionMatrix(engine::Matrix4x4& matrix, const engine::Vector4& plane);
    engine::Vector4 CameraSpacePlane(const engine::Camera* camera, const engine::Vector3& position,
                                     const engine::Vector3& normal, float sideSign) const;
    static float sgn(float value) { return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f; }
};

}  // namespace zt
