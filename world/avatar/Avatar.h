#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ConfCameraRenderProperty;
class ShadowRender;

// The renderer of the models shown inside windows: one camera films the
// model, far from the scene, into one render texture that a material shows.
// Texture, material, camera and light are made on the first Init and reused
// for every later model; the camera renders while at least one user shows
// it. With the record's shadow on, the camera's own real-time shadow falls
// on a shadow object under the model's parent.
class Avatar {
public:
    static constexpr const char* ShaderName = "ZT/UIAvatar";
    static constexpr const char* TextureProperty = "_MainTex";
    static constexpr const char* CameraName = "[AvatarCamera]";
    static constexpr const char* LightName = "[AvatarLight]";
    static constexpr int DefaultTextureSize = 600;
    static constexpr float DefaultOrthographicSize = 0.85f;
    static constexpr const char* ShadowPrefabPath = "Prefabs/AvatarShadow";
    static constexpr const char* ShadowLayerName = "Effect";

    // cameraType: 1 half body, 2 head, anything else full body. Without a
    // framing record the camera is made (a default orthographic one) but
    // false is answered.
    bool Init(engine::GameObject* model, int layer, int cameraType, engine::Transform* root,
              const ConfCameraRenderProperty* prop, int width, int height, engine::GameObject* user);
    // Switches the camera on and renders once at once; null without camera or material.
    engine::MaterialPtr GetFullAvatar();
    // The camera goes off when its last user leaves.
    void ReleaseFullAvatar(engine::GameObject* user);
    bool AddCameraLayer(int layer);
    engine::Vector2 GetFullRenderTextureWH() const;
    void Clear();
    void CloseShadow();
    // The avatar camera's shadow renderer, added (at the interface quality) on first use; null without a camera.
    ShadowRender* get_shadowRender();
    static void InitializeCamera(engine::Camera* camera, bool isProjection, int layer,
                                 const engine::Color& background, float fov, float orthographicSize);

    engine::Camera* get_AvatarCamera() const { return avatarCamera.get(); }
    engine::Light* get_avatarLight() const { return avatarLight.get(); }
    const std::shared_ptr<engine::RenderTexture>& get_renderTexture() const { return renderTexture; }
    const std::vector<engine::Ref<engine::GameObject>>& get_users() const { return users; }
    const engine::Vector3& get_modelPosition() const { return modelPosition; }
    engine::GameObject* get_shadowObj() const { return shadowObj.get(); }

private:
    bool InitCamera(int layer, bool isProjection, int width, int height, engine::Transform* root, float fov);
    void SetFullCamera(const ConfCameraRenderProperty& prop, int cameraType);
    void LightAvatar(engine::Transform* root, const ConfCameraRenderProperty& prop, int layer);
    void ShadowAvatar(engine::GameObject* model, const ConfCameraRenderProperty& prop);

    engine::MaterialPtr renderMaterial;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Ref<engine::Camera> avatarCamera;
    engine::Vector3 modelPosition = engine::Vector3::zero();
    engine::Ref<engine::Light> avatarLight;
    std::vector<engine::Ref<engine::GameObject>> users;
    engine::Ref<engine::GameObject> shadowObj;
    engine::Ref<ShadowRender> shadowRender;
};

}  // namespace zt
