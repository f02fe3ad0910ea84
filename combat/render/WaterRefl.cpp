/*
 * Renders the scene as mirrored in this object's plane into a texture and gives that texture to
 * the object's materials. The work happens in OnWillRenderObject, once for each camera about to
 * draw the object: it gets that camera's mirror camera, copies the settings, sets a reflected view
 * and a clipped projection, then renders. One static flag, shared by all instances, keeps mirrors
 * from rendering inside mirrors. OnDisable drops the texture and the mirror cameras, and the next
 * draw builds them again.
 */
#include "combat/render/WaterRefl.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(WaterRefl, engine::MonoBehaviour) {
    t.Field("noPixelLights", &WaterRefl::noPixelLights);
    t.Field("mirrorTextureSize", &WaterRefl::mirrorTextureSize);
    t.Field("clipOffset", &WaterRefl::clipOffset);
    t.Field("mirrorLayers", &WaterRefl::mirrorLayers);
}

namespace {

// The flag lives in a function so that its reset hook is registered exactly once, on first use.
// The hook clears the flag whenever the engine resets static state.
bool& Rendering() {
    static bool rendering = false;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { rendering = false; });
        return true;
    }();
    (void)hooked;
    return rendering;
}

// Only materials whose shader declares the reflection texture receive it.
void HandOut(engine::Renderer& renderer, const std::shared_ptr<engine::RenderTexture>& texture) {
    for (const engine::MaterialPtr& material : renderer.sharedMaterials())
        if (material && material->HasProperty(WaterRefl::ReflectionTextureName))
            material->SetTexture(WaterRefl::ReflectionTextureName, texture);
}

}  // namespace

bool WaterRefl::renderingMirror() { return Rendering(); }

void WaterRefl::Start() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    // The texture can still be null here, since it is built on the first draw; OnWillRenderObject
    // hands it out again.
    HandOut(*renderer, mirrorTexture);
    for (const engine::MaterialPtr& material : renderer->sharedMaterials())
        if (material) material->EnableKeyword(ReflectionKeyword);
}

void WaterRefl::OnWillRenderObject() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    engine::Camera* camera = engine::Camera::current();
    if (!enabled() || !renderer || !renderer->enabled() || !renderer->sharedMaterial() || !camera) return;
    // The mirror camera's own Render can bring this callback up again, on this or another water
    // object. Returning here ends that recursion.
    if (Rendering()) return;
    Rendering() = true;
    // Clears the flag on every way out of the function, an exception included; a flag left set
    // would stop all reflections.
    struct Guard {
        ~Guard() { Rendering() = false; }
    } guard;

    engine::Camera* mirror = nullptr;
    CreateMirrorObjects(camera, mirror);
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 normal = transform()->up();

    // The pixel light count is a global setting, so it is saved here and put back after the mirror
    // has rendered.
    const int oldPixelLightCount = engine::QualitySettings::pixelLightCount();
    if (noPixelLights) engine::QualitySettings::set_pixelLightCount(0);
    UpdateCameraModes(camera, mirror);

    // The plane is stored as normal and d, with dot(normal, p) + d = 0 for its points. A normal of
    // (0, 1, 0), height 2 and clipOffset 0.1 give d = -2.1, the plane y = 2.1. A camera at height
    // 5 is then mirrored to 2 * 2.1 - 5 = -0.8.
    const float d = -engine::Vector3::Dot(normal, position) - clipOffset;
    const engine::Vector4 plane(normal.x, normal.y, normal.z, d);
    engine::Matrix4x4 reflection = engine::Matrix4x4::zero();
    CalculateReflectionMatrix(reflection, plane);
    const engine::Vector3 oldPosition = camera->transform()->position();
    const engine::Vector3 newPosition = reflection.MultiplyPoint(oldPosition);
    // The reflection stands on the right, so world points are mirrored first and then taken into
    // the viewing camera's space.
    mirror->set_worldToCameraMatrix(camera->worldToCameraMatrix() * reflection);

    // Needs the view matrix set just above, because CameraSpacePlane reads it from the mirror
    // camera. The oblique projection puts the near plane on the water, so that what lies below the
    // surface does not show in the reflection.
    const engine::Vector4 clipPlane = CameraSpacePlane(mirror, position, normal, 1.0f);
    mirror->set_projectionMatrix(camera->CalculateObliqueMatrix(clipPlane));
    // Taking the water layer out keeps the water from being drawn into its own reflection,
    // whatever mirrorLayers says.
    mirror->cullingMask = ~(1 << kWaterLayer) & mirrorLayers;
    // Set at each draw, since a change of mirrorTextureSize replaces the texture while the mirror
    // cameras stay.
    mirror->SetTargetTexture(mirrorTexture.get());

    // A reflection reverses the winding of triangles; without this the front faces would be culled
    // and the back faces drawn. It must be undone after Render, as it affects all later drawing.
    engine::GL::SetInvertCulling(true);
    mirror->transform()->SetPosition(newPosition);
    const engine::Vector3 euler = camera->transform()->eulerAngles();
    mirror->transform()->SetEulerAngles(engine::Vector3(0.0f, euler.y, euler.z));
    mirror->Render();
    mirror->transform()->SetPosition(oldPosition);
    engine::GL::SetInvertCulling(false);

    // The materials may still hold the texture from before a rebuild.
    HandOut(*renderer, mirrorTexture);
    if (noPixelLights) engine::QualitySettings::set_pixelLightCount(oldPixelLightCount);
}

void WaterRefl::CreateMirrorObjects(engine::Camera* camera, engine::Camera*& mirrorCamera) {
    mirrorCamera = nullptr;
    // builtTextureSize remembers the size the texture was made with, so a new mirrorTextureSize
    // takes effect at the next draw.
    if (!mirrorTexture || builtTextureSize != mirrorTextureSize) {
        mirrorTexture = std::make_shared<engine::RenderTexture>(mirrorTextureSize, mirrorTextureSize, 16);
        mirrorTexture->SetName("__MirrorReflection" + std::to_string(GetInstanceID()));
        mirrorTexture->hideFlags = engine::HideFlags::DontSave;
        builtTextureSize = mirrorTextureSize;
    }
    if (!camera) return;
    // Each viewing camera has its own mirror camera, found by instance id. An entry whose camera
    // has been destroyed tests false and is replaced below.
    if (auto it = mirrorCameras.find(camera->GetInstanceID()); it != mirrorCameras.end() && it->second) {
        mirrorCamera = it->second.get();
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("Mirror Refl Camera id" + std::to_string(GetInstanceID()) +
                                                            " for " + std::to_string(camera->GetInstanceID()));
    mirrorCamera = object->AddComponent<engine::Camera>();
    object->AddComponent<engine::Skybox>();
    // It renders only when asked, never in the frame's camera pass.
    mirrorCamera->SetEnabled(false);
    object->transform()->SetPosition(transform()->position());
    object->transform()->SetRotation(transform()->rotation());
    object->AddComponent<engine::FlareLayer>();
    object->hideFlags = engine::HideFlags::HideAndDontSave;
    mirrorCameras[camera->GetInstanceID()] = mirrorCamera;
}

// Runs before each mirror render, so changes to the viewing camera carry over to a mirror camera
// made earlier.
void WaterRefl::UpdateCameraModes(engine::Camera* source, engine::Camera* destination) {
    if (!destination || !source) return;
    destination->clearFlags = source->clearFlags;
    destination->backgroundColor = source->backgroundColor;
    if (source->clearFlags == engine::CameraClearFlags::Skybox) {
        engine::Skybox* sky = source->GetComponent<engine::Skybox>();
        engine::Skybox* mirrorSky = destination->GetComponent<engine::Skybox>();
        if (mirrorSky) {
            // Without a sky material on the viewing camera, the mirror's skybox is switched off so
            // it cannot show one from an earlier frame.
            if (!sky || !sky->material) {
                mirrorSky->SetEnabled(false);
            } else {
                mirrorSky->SetEnabled(true);
                mirrorSky->material = sky->material;
            }
        }
    }
    destination->farClipPlane = source->farClipPlane;
    destination->nearClipPlane = source->nearClipPlane;
    destination->orthographic = source->orthographic;
    destination->fieldOfView = source->fieldOfView;
    destination->set_aspect(source->aspect());
    destination->orthographicSize = source->orthographicSize;
}

// Subtracts twice the distance to the plane along the normal, which is right only for a normal of
// length 1. The plane (0, 1, 0, -2) takes the point (3, 5, 1) to (3, -1, 1).
void WaterRefl::CalculateReflectionMatrix(engine::Matrix4x4& m, const engine::Vector4& plane) {
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    m.SetRow(0, engine::Vector4(1.0f - 2.0f * a * a, -2.0f * a * b, -2.0f * a * c, -2.0f * a * d));
    m.SetRow(1, engine::Vector4(-2.0f * b * a, 1.0f - 2.0f * b * b, -2.0f * b * c, -2.0f * b * d));
    m.SetRow(2, engine::Vector4(-2.0f * c * a, -2.0f * c * b, 1.0f - 2.0f * c * c, -2.0f * c * d));
    m.SetRow(3, engine::Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}

engine::Vector4 WaterRefl::CameraSpacePlane(const engine::Camera* camera, const engine::Vector3& position,
                                            const engine::Vector3& normal, float sideSign) const {
    // Shifts the plane along its normal by the same clipOffset that the reflection matrix uses.
    const engine::Vector3 offsetPosition = position + normal * clipOffset;
    const engine::Matrix4x4 m = camera->worldToCameraMatrix();
    const engine::Vector3 point = m.MultiplyPoint(offsetPosition);
    // Directions are transformed without the translation, unlike the point above. A sideSign of -1
    // would turn the plane to face the other way.
    const engine::Vector3 direction = m.MultiplyVector(normal).normalized() * sideSign;
    return engine::Vector4(direction.x, direction.y, direction.z, -engine::Vector3::Dot(point, direction));
}

void WaterRefl::OnDisable() {
    mirrorTexture.reset();
    // Destroys the whole object made for each mirror camera, along with its skybox and flare
    // layer. The test skips cameras that are already gone.
    for (auto& [id, mirror] : mirrorCameras)
        if (engine::Camera* camera = mirror.get()) engine::Object::DestroyImmediate(camera->gameObject());
    mirrorCameras.clear();
}

}  // namespace zt
