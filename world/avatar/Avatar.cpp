/*
 * Films a model into a render texture and hands the picture out through a material. Init notes the
 * user, builds or reuses the camera through InitCamera, places it with SetFullCamera relative to
 * the model, and adds shadow and light when the record asks for them. GetFullAvatar then switches
 * the camera on and returns the material, and ReleaseFullAvatar switches it off once the user list
 * is empty. After Clear, GetFullAvatar answers null until another Init has rebuilt camera and
 * material.
 */
#include "world/avatar/Avatar.h"

#include <algorithm>

#include "combat/effects/ShadowRender.h"
#include "config/ConfCameraRenderProperty.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Shader.h"

namespace zt {

namespace {

// The mask bit of a layer, the count taken modulo 32 as the original's shift
// did: a view whose layer name is unknown (-1) must not shift by a negative count.
int LayerBit(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }

// A record without a rotation gives the identity, so camera and light setup need no null check of
// their own.
engine::Quaternion ToQuaternion(const ConfQuaternion* q) {
    return q ? engine::Quaternion(q->x(), q->y(), q->z(), q->w()) : engine::Quaternion::identity();
}

// The avatar shader is ours: registered on first use, so every device has it.
engine::ShaderPtr AvatarShader() {
    if (engine::ShaderPtr shader = engine::Shader::Find(Avatar::ShaderName)) return shader;
    engine::ShaderDescription description;
    description.name = Avatar::ShaderName;
    description.properties = {Avatar::TextureProperty};
    return engine::Shader::Register(std::move(description));
}

}  // namespace

// The user is noted before prop is checked, so an Init that answers false for want of a record
// still counts its user until ReleaseFullAvatar. A null model returns before anything is changed.
bool Avatar::Init(engine::GameObject* model, int layer, int cameraType, engine::Transform* root,
                  const ConfCameraRenderProperty* prop, int width, int height, engine::GameObject* user) {
    if (!model) return false;
    // Init runs again for later models; this test keeps one entry per user, so the list does not
    // grow with each call.
    if (user && std::none_of(users.begin(), users.end(), [user](const auto& u) { return u.get() == user; }))
        users.emplace_back(user);
    if (prop) model->transform()->SetLocalEulerAngles(prop->modelRotation());
    for (engine::ParticleSystem* particles : model->GetComponentsInChildren<engine::ParticleSystem>(false))
        particles->Play();
    if (!prop) {
        // A camera made here is orthographic, so the 60 degree field of view does not shape its
        // picture.
        InitCamera(layer, false, width, height, root, 60.0f);
        return false;
    }
    const bool projection = cameraType == 2   ? prop->headcameraisprojection()
                            : cameraType == 1 ? prop->halfcameraisprojection()
                                              : prop->fullcameraisprojection();
    InitCamera(layer, projection, width, height, root, prop->fullcameraprojfov());
    // Must come before SetFullCamera, which adds this position to the record's offset: a model at
    // (100, 0, 0) with an offset of (0, 1, 3) puts the camera at (100, 1, 3).
    modelPosition = model->transform()->position();
    SetFullCamera(*prop, cameraType);
    if (prop->isopenshadow()) ShadowAvatar(model, *prop);
    if (prop->isopenlight()) LightAvatar(root, *prop, layer);
    return true;
}

bool Avatar::InitCamera(int layer, bool isProjection, int width, int height, engine::Transform* root, float fov) {
    // The material comes first: without a shader neither texture nor camera is made.
    if (!renderMaterial) {
        engine::ShaderPtr shader = AvatarShader();
        if (!shader) return false;
        renderMaterial = std::make_shared<engine::Material>(shader);
    }
    if (!renderTexture) {
        // Made once: a later Init with another size keeps the first texture.
        renderTexture = std::make_shared<engine::RenderTexture>(width, height, 16);
        renderTexture->filterMode = engine::FilterMode::Bilinear;
        renderTexture->autoGenerateMips = false;
    }
    if (avatarCamera) {
        // A reused camera takes only the new mask here. The assignment replaces the old one, so
        // layers added by AddCameraLayer are dropped, as is the shadow layer until ShadowAvatar
        // adds it again.
        avatarCamera->cullingMask = LayerBit(layer);
        return true;
    }
    engine::GameObject* go = engine::GameObject::Create(CameraName);
    if (root) go->transform()->SetParent(root, false);
    engine::Camera* camera = go->AddComponent<engine::Camera>();
    // The background has alpha 0, so the texture is cleared to transparent around the model.
    InitializeCamera(camera, isProjection, layer, engine::Color(0, 0, 0, 0), fov, DefaultOrthographicSize);
    // Made switched off, so Init alone renders nothing; GetFullAvatar turns it on.
    camera->SetEnabled(false);
    camera->allowHDR = false;
    camera->allowMSAA = false;
    // Without a target texture the camera would draw to the screen once enabled.
    camera->SetTargetTexture(renderTexture.get());
    avatarCamera = camera;
    return true;
}

void Avatar::InitializeCamera(engine::Camera* camera, bool isProjection, int layer, const engine::Color& background,
                              float fov, float orthographicSize) {
    if (!camera) return;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    camera->depth = 1.0f;
    // isProjection means perspective, the inverse of the engine's flag. Field of view and
    // orthographic size are both set, but only the one matching the mode shapes the view.
    camera->orthographic = !isProjection;
    camera->set_aspect(1.0f);
    camera->fieldOfView = fov;
    camera->cullingMask = LayerBit(layer);
    camera->orthographicSize = orthographicSize;
    // The model has to lie between 0.3 and 100 units in front of the camera, or it is clipped.
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 100.0f;
}

// Works in world space, so the parent given in InitCamera does not shift the framing. The model's
// position is the one Init stored; the camera does not follow a model that moves afterwards.
void Avatar::SetFullCamera(const ConfCameraRenderProperty& prop, int cameraType) {
    engine::Camera* camera = avatarCamera.get();
    if (!camera) return;
    engine::Transform* t = camera->transform();
    t->SetPosition(engine::Vector3::zero());
    t->SetRotation(engine::Quaternion::identity());
    if (cameraType == 2) {
        t->SetPosition(prop.headCameraPos() + modelPosition);
        t->SetRotation(ToQuaternion(prop.headcamerarot()));
        camera->orthographicSize = prop.headcameraorthographicsize();
    } else if (cameraType == 1) {
        t->SetPosition(prop.halfCameraPos() + modelPosition);
        t->SetRotation(ToQuaternion(prop.halfcamerarot()));
        camera->orthographicSize = prop.halfcameraorthographicsize();
    } else {
        t->SetPosition(prop.fullCameraPos() + modelPosition);
        t->SetRotation(ToQuaternion(prop.fullcamerarot()));
        camera->orthographicSize = prop.fullcameraorthographicsize();
    }
}

ShadowRender* Avatar::get_shadowRender() {
    if (ShadowRender* cached = shadowRender.get()) return cached;
    engine::Camera* camera = avatarCamera.get();
    if (!camera) return nullptr;
    ShadowRender* render = camera->GetComponent<ShadowRender>();
    // A renderer already on the camera is taken as it is; the quality is set only on one added
    // here.
    if (!render) {
        render = camera->gameObject()->AddComponent<ShadowRender>();
        render->setUIShadowQuality(0, true);
    }
    shadowRender = render;
    return render;
}

void Avatar::ShadowAvatar(engine::GameObject* model, const ConfCameraRenderProperty& prop) {
    ShadowRender* render = get_shadowRender();
    if (!render) return;
    if (!shadowObj) {
        // A missing prefab only goes without the object the shadow falls on.
        if (auto prefab = engine::Resources::Load<engine::Prefab>(ShadowPrefabPath))
            shadowObj = engine::Instantiate(prefab);
    }
    if (engine::GameObject* shadow = shadowObj.get()) {
        // One shadow object serves every model. It moves under the current model's parent, and all
        // its local values are rewritten, so nothing remains from the previous placement.
        engine::Transform* t = shadow->transform();
        t->SetParent(model->transform()->parent(), false);
        t->SetLocalPosition(model->transform()->localPosition());
        t->SetLocalEulerAngles(engine::Vector3::zero());
        t->SetLocalScale(engine::Vector3::one());
    }
    const int shadowLayer = engine::LayerMask::NameToLayer(ShadowLayerName);
    // An unknown layer name gives -1, which the range test keeps out of the shift. The bit is
    // added to the model's own: layer 5 with shadow layer 8 gives 32 | 256 = 288.
    if (shadowLayer >= 0 && shadowLayer < 32) avatarCamera->cullingMask |= 1 << shadowLayer;
    render->lightAngles = prop.shadowLightDir();
    render->OpenShadow(model->transform(), nullptr);
}

// Reads the stored reference directly, because get_shadowRender would add a renderer merely to
// close it.
void Avatar::CloseShadow() {
    // Its own map only: the shadow keyword belongs to the scene's renderer.
    if (ShadowRender* render = shadowRender.get()) render->CloseShadow(false, true);
    if (engine::GameObject* shadow = shadowObj.get()) engine::Object::Destroy(shadow);
    shadowObj = nullptr;
}

void Avatar::LightAvatar(engine::Transform* root, const ConfCameraRenderProperty& prop, int layer) {
    // Made once; the settings below are rewritten on each call, so a reused light follows the
    // latest record.
    if (!avatarLight) {
        engine::GameObject* go = engine::GameObject::Create(LightName);
        if (root) go->transform()->SetParent(root, false);
        avatarLight = go->AddComponent<engine::Light>();
    }
    engine::Light* light = avatarLight.get();
    light->gameObject()->SetActive(prop.isopenlight());
    light->type = engine::LightType::Directional;
    // Limited to the model's layer, so the light leaves objects on other layers alone.
    light->cullingMask = LayerBit(layer);
    const engine::Color32 c = prop.lightColor();
    // The bytes as they are, 0 to 255, as the framing tables were tuned.
    light->color = engine::Color(c.r, c.g, c.b, c.a);
    light->transform()->SetRotation(ToQuaternion(prop.lightdir()));
    light->intensity = prop.intensity();
    light->bounceIntensity = prop.bounceintensity();
}

engine::MaterialPtr Avatar::GetFullAvatar() {
    engine::RenderTexture::SetActive(renderTexture.get());
    engine::Camera* camera = avatarCamera.get();
    if (!camera || !renderMaterial) return nullptr;
    camera->SetEnabled(true);
    // Enabling the camera serves the coming frames; this explicit render fills the texture before
    // the material is returned.
    camera->Render();
    renderMaterial->SetTexture(TextureProperty, renderTexture);
    return renderMaterial;
}

void Avatar::ReleaseFullAvatar(engine::GameObject* user) {
    if (!user) return;
    // Empty references go in the same pass, so a destroyed user cannot hold the camera on: with A
    // destroyed and B released, the list is empty and the camera goes off.
    std::erase_if(users, [user](const auto& u) { return u.get() == user || !u; });
    if (users.empty() && avatarCamera) avatarCamera->SetEnabled(false);
}

bool Avatar::AddCameraLayer(int layer) {
    if (!avatarCamera) return false;
    // Lasts until the next Init, which sets the mask anew.
    avatarCamera->cullingMask |= LayerBit(layer);
    return true;
}

engine::Vector2 Avatar::GetFullRenderTextureWH() const {
    // Before a texture exists the answer is 600 by 600; afterwards it is the real texture's size,
    // whatever later Inits asked for.
    if (!renderTexture) return engine::Vector2(DefaultTextureSize, DefaultTextureSize);
    return engine::Vector2(static_cast<float>(renderTexture->width()), static_cast<float>(renderTexture->height()));
}

void Avatar::Clear() {
    renderTexture.reset();
    renderMaterial.reset();
    engine::RenderTexture::SetActive(nullptr);
    if (engine::Camera* camera = avatarCamera.get()) {
        camera->SetTargetTexture(nullptr);
        engine::Object::DestroyImmediate(camera->gameObject());
    }
    avatarCamera = nullptr;
    // The light is an object of its own beside the camera, not its child, so it has to be
    // destroyed separately.
    if (engine::Light* light = avatarLight.get()) engine::Object::DestroyImmediate(light->gameObject());
    avatarLight = nullptr;
    CloseShadow();
}

}  // namespace zt
