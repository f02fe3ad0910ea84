/*
 * Renders the casters around a target into a shadow map with a second camera, and publishes the
 * map, its matrix and the shadow strength as shader globals. OpenShadow chooses target and light,
 * makes the map and then the camera, and switches the keyword on; CloseShadow takes these down.
 * OnPreRender does the drawing for each frame. Most settings are plain fields that reach the
 * camera when it is made or at the first render after an open, which cameraReady tracks.
 */
#include "combat/effects/ShadowRender.h"

#include <string>

#include "core/LayerUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

// A stage or cutscene camera carries its renderer in the scene, caster layers included.
ZT_SCRIPT(ShadowRender, engine::MonoBehaviour) {
    // Scene data fills the fields by these keys. The resolution, viewDistance and shadowQuality
    // fields are not listed, so they do not come from the scene.
    t.Field("shadowStrength", &ShadowRender::shadowStrength);
    t.Field("softShadow", &ShadowRender::softShadow);
    t.Field("borderTexels", &ShadowRender::borderTexels);
    t.Field("targetOffset", &ShadowRender::targetOffset);
    t.Field("lightAngles", &ShadowRender::lightAngles);
    t.Field("orthoSize", &ShadowRender::orthoSize);
    t.Field("farClip", &ShadowRender::farClip);
    t.Field("nearClip", &ShadowRender::nearClip);
    t.Field("visibleLayers", &ShadowRender::visibleLayers);
    t.Field("wrapMode", &ShadowRender::wrapMode);
}

void ShadowRender::Awake() { instance = this; }

void ShadowRender::LateUpdate() {
    // A pending open is carried out only by the component that get_instance() returns; another one
    // keeps its request until it is that component.
    if (!needOpen || get_instance() != this) return;
    OpenShadow(_centerTarget.get(), lightTran.get());
    openShadowShader();
    needOpen = false;
}

// The map and camera are kept on disable; destroying the component is what releases them.
void ShadowRender::OnDisable() { SwitchShadowKeywordOff(); }

void ShadowRender::OnDestroy() { CloseShadow(true, true); }

// --- settings --------------------------------------------------------------------------------

void ShadowRender::setShadowQuality(int quality) {
    if (quality == shadowQuality) return;
    // The camera goes but the map stays, for OpenShadow to reuse if it fits. Going from quality 0
    // to 1 keeps the 512 map, while going on to 2 asks for 256 and replaces it.
    CloseShadow(true, false);
    shadowQuality = quality;
    wrapMode = static_cast<int>(engine::TextureWrapMode::Clamp);
    softShadow = false;
    resolution = quality == 0 || quality == 1 ? 512 : 256;
    // The camera is gone at this point, so only the fields change; the camera made by OpenShadow
    // picks them up.
    SetViewDistance(viewDistance);
    // The null light makes OpenShadow fall back to the component's own light.
    OpenShadow(_centerTarget.get(), nullptr);
}

void ShadowRender::SetViewDistance(int distance) {
    viewDistance = distance;
    // Distance 0 selects the wide view. An orthographic size is half the visible height, so
    // quality 1 covers 14 units when wide and 4.8 otherwise, while quality 0 covers 20 at either
    // distance.
    const bool wide = distance == 0;
    if (shadowQuality == 0) {
        orthoSize = 10.0f;
        targetOffset.y = 0.0f;
    } else if (wide) {
        orthoSize = 7.0f;
        targetOffset.y = 0.0f;
    } else if (shadowQuality == 1) {
        orthoSize = 2.4f;
        targetOffset.y = 1.0f;
    } else {
        orthoSize = 2.2f;
        targetOffset.y = 0.8f;
    }
    ApplyCameraSettings();
}

void ShadowRender::setUIShadowQuality(int /*level*/, bool useAvatarLayer) {
    // Only fields change here. A map that is already open keeps its size and wrap mode until the
    // next OpenShadow.
    softShadow = false;
    resolution = 256;
    orthoSize = 1.2f;
    targetOffset.y = 1.0f;
    wrapMode = static_cast<int>(engine::TextureWrapMode::Clamp);
    if (useAvatarLayer) {
        const int layer = LayerUtils::AvatarLayer();
        // Shifting by a number outside 0 to 31 is undefined, so such a layer gives an empty mask.
        // Layer 8 gives 256.
        visibleLayers = layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0;
    }
}

void ShadowRender::changeResolution(int level) {
    // Other levels leave the resolution alone, and a new value waits for the next OpenShadow to
    // replace the map.
    if (level == 0)
        resolution = 1024;
    else if (level == 1)
        resolution = 512;
    else if (level == 2)
        resolution = 256;
}

void ShadowRender::useSoftShadow(bool on) {
    // Stored as well as switched, so that OpenShadow can set the global keyword again to this
    // component's choice.
    softShadow = on;
    if (on)
        engine::Shader::EnableKeyword(SoftShadowKeyword);
    else
        engine::Shader::DisableKeyword(SoftShadowKeyword);
}

void ShadowRender::setVisiableLayer(int mask) {
    // Reaches the live camera only. The first render after an open writes visibleLayers over it,
    // so a mask set here lasts at most until the next open.
    if (engine::Camera* camera = shadowCamera.get()) camera->cullingMask = mask;
}

void ShadowRender::CopySettings(const ShadowRender& source) {
    // Settings and target are copied, but not the map, camera, light or open state: each component
    // makes and closes its own.
    shadowStrength = source.shadowStrength;
    softShadow = source.softShadow;
    borderTexels = source.borderTexels;
    targetOffset = source.targetOffset;
    lightAngles = source.lightAngles;
    orthoSize = source.orthoSize;
    farClip = source.farClip;
    nearClip = source.nearClip;
    visibleLayers = source.visibleLayers;
    wrapMode = source.wrapMode;
    resolution = source.resolution;
    viewDistance = source.viewDistance;
    shadowQuality = source.shadowQuality;
    _centerTarget = source._centerTarget;
}

// --- open and close --------------------------------------------------------------------------

void ShadowRender::OpenShadow(engine::Transform* target, engine::Transform* light) {
    // Makes the next OnPreRender push the angles, clip planes, layers and target texture to the
    // camera again.
    cameraReady = false;
    _centerTarget = target;
    lightTran = light ? light : createLight();
    if (engine::SystemInfo::supportedRenderTargetCount <= 0) {
        engine::Debug::LogError("real-time shadow: the device renders into no texture");
        UnSuport();
        return;
    }
    SetEnabled(true);
    CreateShadowMap();
    // A failed map or camera has closed the shadow already.
    if (!shadowMap || !shadowCamera) return;
    if (!replacementShader) replacementShader = engine::Shader::Find(ReplacementShaderName);
    // Set before the next call, because openShadowShader does nothing while isOpen is false.
    isOpen = true;
    openShadowShader();
    useSoftShadow(softShadow);
}

void ShadowRender::CloseShadow(bool disableKeyword, bool releaseTexture) {
    if (releaseTexture && shadowMap) ReleaseMap();
    // The camera sits on a root object of its own that survives scene loads, so a scene change
    // does not remove it.
    if (engine::Camera* camera = shadowCamera.get()) engine::Object::DestroyImmediate(camera->gameObject());
    shadowCamera = nullptr;
    isOpen = false;
    if (disableKeyword && get_instance() == this) SwitchShadowKeywordOff();
}

void ShadowRender::SwitchShadowKeywordOff() {
    // The keyword is global: an avatar or cutscene camera going away must not
    // take the shadow from another camera that still draws one.
    for (const ShadowRender* other : engine::FindObjectsOfType<ShadowRender>())
        if (other != this && other->isOpen) return;
    engine::Shader::DisableKeyword(ShadowKeyword);
}

void ShadowRender::UnSuport() {
    if (engine::Camera* camera = shadowCamera.get()) camera->SetEnabled(false);
    // The component stays disabled until a later OpenShadow enables it for another try.
    SetEnabled(false);
    CloseShadow(true, true);
}

void ShadowRender::openShadowShader() {
    if (!isOpen) return;
    engine::Shader::EnableKeyword(ShadowKeyword);
    // Shaders receive the complement: a strength of 0.3 is sent as 0.7.
    engine::Shader::SetGlobalFloat(StrengthName, 1.0f - shadowStrength);
}

void ShadowRender::ReleaseMap() {
    shadowMap->Release();
    shadowMap.reset();
}

engine::Transform* ShadowRender::createLight() {
    // One light is made per component and reused by later opens.
    if (engine::Transform* light = createdLight.get()) return light;
    engine::GameObject* go = engine::GameObject::Create(LightName);
    engine::Transform* parent = transform()->parent();
    // Hung from the grandparent, or from the scene root when there is none, so the light does not
    // turn with this object or its parent. The light angles are therefore relative to the
    // grandparent.
    go->transform()->SetParent(parent ? parent->parent() : nullptr, false);
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->transform()->SetLocalEulerAngles(lightAngles);
    go->transform()->SetLocalScale(engine::Vector3::one());
    createdLight = go->transform();
    return go->transform();
}

void ShadowRender::CreateShadowMap() {
    if (shadowMap && createdResolution == resolution && createdWrapMode == wrapMode) {
        createShadowMapCamera();
        return;
    }
    // A camera kept from an earlier open may still target the old map; the next OnPreRender gives
    // it the current one.
    cameraReady = false;
    createShadowMapTexture();
    if (!shadowMap) return;
    createTextureMatrix();
    createShadowMapCamera();
}

void ShadowRender::createShadowMapTexture() {
    if (shadowMap && createdResolution != resolution) ReleaseMap();
    // A map of the right size is kept; only its sampling settings change.
    std::shared_ptr<engine::RenderTexture> map = shadowMap;
    if (!map) {
        map = std::make_shared<engine::RenderTexture>(resolution, resolution, 0, engine::RenderTextureFormat::Default);
        if (!map->Create()) {
            // One more try at half the size, for example 256 after 512 failed, before giving up.
            map = std::make_shared<engine::RenderTexture>(resolution / 2, resolution / 2, 0,
                                                          engine::RenderTextureFormat::Default);
            if (!map->Create()) {
                engine::Debug::LogError("real-time shadow: no shadow map can be made");
                UnSuport();
                return;
            }
        }
        // A new map has new texels: its border is drawn again for them.
        appliedBorder = 0.0f;
    }
    map->filterMode = engine::FilterMode::Bilinear;
    map->useMipMap = false;
    map->autoGenerateMips = false;
    map->wrapMode = static_cast<engine::TextureWrapMode>(wrapMode);
    map->SetName(std::string(TexturePrefix) + std::to_string(GetInstanceID()));
    map->hideFlags = engine::HideFlags::HideAndDontSave;
    shadowMap = std::move(map);
    // Records the size asked for, even when the map was made at half of it. Otherwise the next
    // open would see a mismatch and repeat the failing attempt.
    createdResolution = resolution;
    createdWrapMode = wrapMode;
}

void ShadowRender::createTextureMatrix() {
    // Maps clip coordinates from -1..1 to texture coordinates 0..1: -1 gives 0.5 * -1 + 0.5 = 0,
    // and 1 gives 1.
    biasMatrix = engine::Matrix4x4::identity();
    biasMatrix(0, 0) = 0.5f;
    biasMatrix(1, 1) = 0.5f;
    biasMatrix(2, 2) = 0.5f;
    biasMatrix(0, 3) = 0.5f;
    biasMatrix(1, 3) = 0.5f;
    biasMatrix(2, 3) = 0.5f;
}

void ShadowRender::createShadowMapCamera() {
    if (shadowCamera) return;
    engine::GameObject* go = engine::GameObject::Create(std::string(CameraPrefix) + std::to_string(GetInstanceID()));
    engine::Camera* camera = go->AddComponent<engine::Camera>();
    if (!camera) {
        engine::Debug::LogError("real-time shadow: the shadow camera cannot be made");
        engine::Object::DestroyImmediate(go);
        UnSuport();
        return;
    }
    go->transform()->SetParent(nullptr, false);
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->transform()->SetLocalRotation(engine::Quaternion::identity());
    go->transform()->SetLocalScale(engine::Vector3::one());
    // Disabled so that the engine does not render it by itself; OnPreRender calls Render() once
    // the camera is placed.
    camera->SetEnabled(false);
    engine::Object::DontDestroyOnLoad(go);
    shadowCamera = camera;
    // The viewport of a new camera is full until its border is set.
    appliedBorder = 0.0f;
    ApplyCameraSettings();
}

void ShadowRender::ApplyCameraSettings() {
    engine::Camera* camera = shadowCamera.get();
    if (!camera) return;
    camera->useOcclusionCulling = false;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::white();
    camera->renderingPath = engine::RenderingPath::Forward;
    camera->orthographic = true;
    camera->orthographicSize = orthoSize;
    camera->fieldOfView = 45.0f;
    camera->nearClipPlane = nearClip;
    camera->farClipPlane = farClip;
    camera->depth = -10.0f;
    camera->allowHDR = false;
    camera->allowMSAA = false;
    camera->SetTargetTexture(shadowMap.get());
}

// --- the render ------------------------------------------------------------------------------

void ShadowRender::OnPreRender() {
    engine::Camera* camera = shadowCamera.get();
    if (!camera) return;
    // Covers a light that has gone since the open, such as one belonging to an unloaded scene.
    if (!lightTran) lightTran = createLight();
    engine::Transform* light = lightTran.get();
    engine::Transform* target = _centerTarget.get();
    if (!light || !target) return;

    if (!cameraReady) {
        cameraReady = true;
        light->SetLocalEulerAngles(lightAngles);
        camera->orthographicSize = orthoSize;
        camera->nearClipPlane = nearClip;
        camera->farClipPlane = farClip;
        engine::Shader::SetGlobalFloat(StrengthName, 1.0f - shadowStrength);
        camera->cullingMask = visibleLayers;
        camera->SetTargetTexture(shadowMap.get());
        camera->SetReplacementShader(replacementShader, "");
        if (shadowMap) shadowMap->MarkRestoreExpected();
    }
    // Copied for every render, so the shadow follows a light that turns.
    camera->transform()->SetRotation(light->rotation());

    // Runs once per border value. A new map or camera resets appliedBorder to 0, which matches its
    // full viewport, so a border of 0 needs no work.
    if (appliedBorder != borderTexels) {
        engine::RenderTexture* texture = camera->targetTexture();
        const float texelX = 1.0f / static_cast<float>(texture ? texture->width() : engine::Screen::width());
        const float texelY = 1.0f / static_cast<float>(texture ? texture->height() : engine::Screen::height());
        // The inset is a fraction of the viewport: 2 texels on a 512 map give 2 / 512, about
        // 0.0039 on each side, leaving a rectangle about 0.992 wide.
        const float insetX = borderTexels * texelX;
        const float insetY = borderTexels * texelY;
        // The frame the camera never draws stays white, so clamped sampling
        // outside the covered area reads as no shadow.
        engine::RenderTexture* previous = engine::RenderTexture::active();
        // The previous active texture is restored after the clear, because another camera is about
        // to render.
        engine::RenderTexture::SetActive(shadowMap.get());
        engine::GL::Clear(false, true, engine::Color::white());
        engine::RenderTexture::SetActive(previous);
        camera->rect = engine::Rect(insetX, insetY, 1.0f - 2.0f * insetX, 1.0f - 2.0f * insetY);
        appliedBorder = borderTexels;
    }

    const engine::Vector3 centre = target->position();
    // The camera stands at the target plus the offset, not back along the light, so nearClip
    // decides how far towards the light casters are still caught.
    camera->transform()->SetPosition(centre + targetOffset);
    camera->Render();

    // Applied from right to left: world to camera, camera to clip, clip to texture. It has to
    // follow the placing of the camera, or receivers would look up last frame's position.
    const engine::Matrix4x4 matrix = biasMatrix * camera->projectionMatrix() * camera->worldToCameraMatrix();
    // Published before the main camera draws, so its receivers sample the map rendered just above.
    engine::Shader::SetGlobalTexture(ShadowMapName, shadowMap);
    engine::Shader::SetGlobalMatrix(MatrixName, matrix);
    engine::Shader::SetGlobalFloat(HeightName, centre.y + 0.5f);
}

}  // namespace zt
