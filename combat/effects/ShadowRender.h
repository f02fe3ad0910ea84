#pragma once

#include <memory>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace zt {

// The real-time shadow of the character in focus, on a camera object. Before
// its camera renders, a private orthographic camera renders the casters
// around the centre target from the light's direction into a small white
// render texture; the texture, the world-to-shadow-map matrix, a strength and
// a reference height are then published to every shader.
class ShadowRender : public engine::MonoBehaviour {
public:
    // What the casting and receiving shaders read.
    static constexpr const char* ShadowKeyword = "ZT_RT_SHADOW_ON";
    static constexpr const char* SoftShadowKeyword = "ZT_RT_SHADOW_SOFT";
    static constexpr const char* StrengthName = "_ZtShadowStrength";
    static constexpr const char* ShadowMapName = "_ZtShadowMap";
    static constexpr const char* MatrixName = "_ZtShadowMatrix";
    static constexpr const char* HeightName = "_ZtShadowHeight";
    static constexpr const char* ReplacementShaderName = "Hidden/ZtShadowCaster";
    static constexpr const char* LightName = "ShadowLight";
    static constexpr const char* CameraPrefix = "ShadowCamera_";
    static constexpr const char* TexturePrefix = "ShadowMap_";

    // The component itself once it has woken, none before. Each camera's
    // renderer has its own: a cutscene or avatar camera waking a renderer of
    // its own leaves the game camera's renderer in charge of its shadow.
    ShadowRender* get_instance() const { return instance; }

    void Awake() override;
    void Start() override { needOpen = true; }
    void OnEnable() override { needOpen = true; }
    void LateUpdate() override;
    void OnPreRender() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OpenShadow(engine::Transform* target, engine::Transform* light);
    void CloseShadow(bool disableKeyword, bool releaseTexture);
    void setShadowQuality(int quality);
    // 1 normal, 0 wide (riding); any other value counts as normal.
    void SetViewDistance(int distance);
    void setUIShadowQuality(int level, bool useAvatarLayer);
    void changeResolution(int level);
    void useSoftShadow(bool on);
    void setVisiableLayer(int mask);
    // Takes another renderer's settings and centre target (the shadow of a
    // camera that stands in for the game camera); what it has open stays,
    // the new settings apply from its next open.
    void CopySettings(const ShadowRender& source);

    engine::Transform* get_centerTarget() const { return _centerTarget.get(); }
    void set_centerTarget(engine::Transform* target) { _centerTarget = target; }
    int get_shadowQuality() const { return shadowQuality; }
    int get_viewDistance() const { return viewDistance; }
    bool get_isOpen() const { return isOpen; }
    int get_resolution() const { return resolution; }
    engine::RenderTexture* get_shadowMap() const { return shadowMap.get(); }
    engine::Camera* get_shadowCamera() const { return shadowCamera.get(); }
    engine::Transform* get_lightTran() const { return lightTran.get(); }
    const engine::Matrix4x4& get_biasMatrix() const { return biasMatrix; }

    float shadowStrength = 0.35f;
    bool softShadow = false;
    float borderTexels = 2.0f;
    engine::Vector3 targetOffset = engine::Vector3(0.0f, 1.0f, 0.0f);
    engine::Vector3 lightAngles = engine::Vector3(45.0f, -23.0f, -20.0f);
    float orthoSize = 2.0f;
    float farClip = 50.0f;
    float nearClip = -10.0f;
    int visibleLayers = 0;
    int wrapMode = 1;  // clamp

private:
    engine::Transform* createLight();
    void CreateShadowMap();
    void createShadowMapTexture();
    void createTextureMatrix();
    void createShadowMapCamera();
    void ApplyCameraSettings();
    void openShadowShader();
    // Off unless another enabled renderer still has its shadow open.
    void SwitchShadowKeywordOff();
    void UnSuport();
    void ReleaseMap();

    ShadowRender* instance = nullptr;
    engine::Ref<engine::Transform> _centerTarget;
    engine::Ref<engine::Transform> lightTran;
    bool needOpen = false;
    float appliedBorder = 0.0f;
    engine::Ref<engine::Camera> shadowCamera;
    std::shared_ptr<engine::RenderTexture> shadowMap;
    int resolution = 512;
    int createdResolution = 0;
    int createdWrapMode = 1;
    engine::Matrix4x4 biasMatrix = engine::Matrix4x4::zero();
    engine::ShaderPtr replacementShader;
    int viewDistance = 1;
    int shadowQuality = 1;
    engine::Ref<engine::Transform> createdLight;
    bool isOpen = false;
    bool cameraReady = false;
};

}  // namespace zt
