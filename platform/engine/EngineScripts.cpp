// The engine's own script classes, registered under the names game data uses.
#include "platform/engine/Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CharacterController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"

namespace engine {

// The root of the hierarchy, hence `void` as its base. In the other entries the second argument
// names the base class, and each base is defined above the classes that name it.
ZT_SCRIPT(Component, void) {}
ZT_SCRIPT(Transform, Component) {}
ZT_SCRIPT(Behaviour, Component) {}
ZT_SCRIPT(MonoBehaviour, Behaviour) {}
// Inside a body, `t` takes one entry per value. The string is the name game data uses and the
// pointer is the C++ member, so renaming the member is harmless to data as long as the string
// stays the same.
ZT_SCRIPT(Camera, Behaviour) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("rect", &Camera::rect);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Field("clearFlags", &Camera::clearFlags);
    t.Field("backgroundColor", &Camera::backgroundColor);
}
ZT_SCRIPT(Skybox, Behaviour) { t.Field("material", &Skybox::material); }
ZT_SCRIPT(FlareLayer, Behaviour) {}
ZT_SCRIPT(Animation, Behaviour) {
    // Property takes a getter and a setter where Field takes one member pointer. Use it for values
    // that must be changed through their setter, so that the setter's work is not bypassed.
    t.Property("clip", &Animation::clip, &Animation::SetClip);
    t.Field("playAutomatically", &Animation::playAutomatically);
    t.Field("wrapMode", &Animation::wrapMode);
}
ZT_SCRIPT(Animator, Behaviour) {
    t.Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
               &Animator::SetRuntimeAnimatorController);
    t.Field("speed", &Animator::speed);
    t.Field("cullingMode", &Animator::cullingMode);
    t.Field("applyRootMotion", &Animator::applyRootMotion);
}
// A plain record rather than a script class: it describes itself through a Fields function and has
// no line in RegisterEngineScripts. `constant` is the one value described for it.
void MinMaxCurve::Fields(RecordFields<MinMaxCurve>& f) { f.Field("constant", &MinMaxCurve::constant); }
// The particle modules are nested records, described in the same way as MinMaxCurve.
// ParticleSystem reaches them through its `main` and `emission` entries, so a new module needs
// both a Fields function and an entry there.
void ParticleSystem::MainModule::Fields(RecordFields<MainModule>& f) {
    f.Field("duration", &MainModule::duration);
    f.Field("loop", &MainModule::loop);
    f.Field("startLifetime", &MainModule::startLifetime);
    f.Field("startDelay", &MainModule::startDelay);
    f.Field("simulationSpeed", &MainModule::simulationSpeed);
    f.Field("playOnAwake", &MainModule::playOnAwake);
    f.Field("useUnscaledTime", &MainModule::useUnscaledTime);
}
void ParticleSystem::EmissionModule::Fields(RecordFields<EmissionModule>& f) {
    f.Field("enabled", &EmissionModule::enabled);
    f.Field("rateOverTime", &EmissionModule::rateOverTime);
}
ZT_SCRIPT(ParticleSystem, Component) {
    t.Field("main", &ParticleSystem::main);
    t.Field("emission", &ParticleSystem::emission);
}
// Holds the entries common to the renderers below, which list just what they add. Its base is
// Component rather than Behaviour, and it describes its own `enabled`.
ZT_SCRIPT(Renderer, Component) {
    t.Property("enabled", &Renderer::enabled, &Renderer::SetEnabled);
    t.Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials);
    t.Field("sortingOrder", &Renderer::sortingOrder);
    t.Field("lightmapIndex", &Renderer::lightmapIndex);
    t.Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
    t.Field("shadowCastingMode", &Renderer::shadowCastingMode);
    t.Field("receiveShadows", &Renderer::receiveShadows);
}
// Empty because it adds no entries of its own to those of Renderer.
ZT_SCRIPT(MeshRenderer, Renderer) {}
ZT_SCRIPT(SkinnedMeshRenderer, Renderer) {
    // A skinned renderer names its mesh itself, while for a MeshRenderer the mesh is named on the
    // separate MeshFilter.
    t.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
    t.Field("rootBone", &SkinnedMeshRenderer::rootBone);
    t.Field("bones", &SkinnedMeshRenderer::bones);
}
ZT_SCRIPT(ParticleSystemRenderer, Renderer) { t.Field("renderMode", &ParticleSystemRenderer::renderMode); }
ZT_SCRIPT(TrailRenderer, Renderer) {
    t.Field("time", &TrailRenderer::time);
    t.Field("emitting", &TrailRenderer::emitting);
}
ZT_SCRIPT(MeshFilter, Component) { t.Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh); }
ZT_SCRIPT(Light, Behaviour) {
    t.Field("type", &Light::type);
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
    t.Field("range", &Light::range);
    t.Field("cullingMask", &Light::cullingMask);
}
// TerrainCollider has a `terrainData` entry of its own, so the drawn terrain and the collision
// terrain are named separately in data.
ZT_SCRIPT(Terrain, Behaviour) { t.Field("terrainData", &Terrain::terrainData); }
ZT_SCRIPT(Rigidbody, Component) {
    t.Field("isKinematic", &Rigidbody::isKinematic);
    t.Field("useGravity", &Rigidbody::useGravity);
    t.Field("mass", &Rigidbody::mass);
}
// The common part of the 3D colliders. Like Renderer it sits under Component and describes its own
// `enabled`, here through the setter.
ZT_SCRIPT(Collider, Component) {
    t.Property("enabled", &Collider::enabled, &Collider::SetEnabled);
    t.Field("isTrigger", &Collider::isTrigger);
}
ZT_SCRIPT(SphereCollider, Collider) {
    t.Field("center", &SphereCollider::center);
    t.Field("radius", &SphereCollider::radius);
}
// The shape entries are repeated in each collider because each points at a member of its own
// class; a change to `radius` here does not touch SphereCollider or CharacterController.
ZT_SCRIPT(CapsuleCollider, Collider) {
    t.Field("center", &CapsuleCollider::center);
    t.Field("radius", &CapsuleCollider::radius);
    t.Field("height", &CapsuleCollider::height);
    t.Field("direction", &CapsuleCollider::direction);
}
ZT_SCRIPT(MeshCollider, Collider) {
    t.Field("sharedMesh", &MeshCollider::sharedMesh);
    t.Field("convex", &MeshCollider::convex);
}
ZT_SCRIPT(TerrainCollider, Collider) { t.Field("terrainData", &TerrainCollider::terrainData); }
// Registered as a Collider, so `enabled` and `isTrigger` are described there and not repeated
// here.
ZT_SCRIPT(CharacterController, Collider) {
    t.Field("center", &CharacterController::center);
    t.Field("radius", &CharacterController::radius);
    t.Field("height", &CharacterController::height);
    t.Field("stepOffset", &CharacterController::stepOffset);
    t.Field("slopeLimit", &CharacterController::slopeLimit);
}
// All four values go through setters, so none of them is described as a bare member.
ZT_SCRIPT(AudioSource, Behaviour) {
    t.Property("clip", &AudioSource::clip, &AudioSource::set_clip);
    t.Property("volume", &AudioSource::volume, &AudioSource::set_volume);
    t.Property("pitch", &AudioSource::pitch, &AudioSource::set_pitch);
    t.Property("loop", &AudioSource::loop, &AudioSource::set_loop);
}
ZT_SCRIPT(BoxCollider, Collider) {
    t.Field("center", &BoxCollider::center);
    t.Field("size", &BoxCollider::size);
}
// Its base is Behaviour, not Collider, so the entries of Collider do not describe it; its position
// entry is called `offset` where the 3D box uses `center`.
ZT_SCRIPT(BoxCollider2D, Behaviour) {
    t.Field("offset", &BoxCollider2D::offset);
    t.Field("size", &BoxCollider2D::size);
}

// Has one line for each ZT_SCRIPT class above, and a new class needs its line here as well as its
// definition. Bases come before the classes derived from them, such as Collider before
// BoxCollider; keep that order when adding. The records with a Fields function are left out, since
// they are described as parts of a script and are not scripts themselves.
void RegisterEngineScripts(ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, Component);
    ZT_USE_SCRIPT(r, Transform);
    ZT_USE_SCRIPT(r, Behaviour);
    ZT_USE_SCRIPT(r, MonoBehaviour);
    ZT_USE_SCRIPT(r, Camera);
    ZT_USE_SCRIPT(r, Skybox);
    ZT_USE_SCRIPT(r, FlareLayer);
    ZT_USE_SCRIPT(r, Animation);
    ZT_USE_SCRIPT(r, AudioSource);
    ZT_USE_SCRIPT(r, Animator);
    ZT_USE_SCRIPT(r, ParticleSystem);
    ZT_USE_SCRIPT(r, Renderer);
    ZT_USE_SCRIPT(r, MeshRenderer);
    ZT_USE_SCRIPT(r, SkinnedMeshRenderer);
    ZT_USE_SCRIPT(r, ParticleSystemRenderer);
    ZT_USE_SCRIPT(r, TrailRenderer);
    ZT_USE_SCRIPT(r, MeshFilter);
    ZT_USE_SCRIPT(r, Light);
    ZT_USE_SCRIPT(r, Terrain);
    ZT_USE_SCRIPT(r, Rigidbody);
    ZT_USE_SCRIPT(r, Collider);
    ZT_USE_SCRIPT(r, BoxCollider);
    ZT_USE_SCRIPT(r, SphereCollider);
    ZT_USE_SCRIPT(r, CapsuleCollider);
    ZT_USE_SCRIPT(r, MeshCollider);
    ZT_USE_SCRIPT(r, TerrainCollider);
    ZT_USE_SCRIPT(r, CharacterController);
    ZT_USE_SCRIPT(r, BoxCollider2D);
}

}  // namespace engine
