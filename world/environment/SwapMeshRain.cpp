/*
 * Clones a rain mesh and moves the two in turn to random spots near a target. Start makes the
 * clone and records the original's angles, Update picks the next mesh when the interval has
 * passed, and OnDestroy removes the clone alone. Without a rain mesh at start no clone is made.
 */
#include "world/environment/SwapMeshRain.h"
#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace zt {

ZT_SCRIPT(SwapMeshRain, engine::MonoBehaviour) {
    t.Field("target", &SwapMeshRain::target);
    t.Field("rainMesh", &SwapMeshRain::rainMesh);
    t.Field("swapInterval", &SwapMeshRain::swapInterval);
    t.Field("positionRange", &SwapMeshRain::positionRange);
    t.Field("rotationRange", &SwapMeshRain::rotationRange);
}

void SwapMeshRain::Start() {
    if (!target) target = transform();
    engine::GameObject* mesh = rainMesh.get();
    if (!mesh) return;
    engine::Transform* original = mesh->transform();
    engine::GameObject* copy = engine::Instantiate(mesh, original->parent());
    copy->transform()->SetRotation(original->rotation());
    secondMesh = copy;
    // Each random turn is added to these starting angles, not to the current ones, so the tilts do
    // not accumulate.
    baseEuler = original->eulerAngles();
}

void SwapMeshRain::Update() {
    timer += engine::Time::deltaTime();
    if (timer <= swapInterval) return;
    timer = 0.0f;
    // With two meshes, current goes 0, 1, 0, 1: the first swap moves the clone, the second the
    // original.
    current = current >= meshCount - 1 ? 0 : current + 1;
    engine::GameObject* mesh = current == 1 ? secondMesh.get() : rainMesh.get();
    engine::Transform* followed = target.get();
    // The index has already advanced and the timer restarted, so a missing mesh or target costs
    // that turn.
    if (!mesh || !followed) return;
    lastRandom = randVector3(engine::Vector3(positionRange, positionRange, positionRange));
    mesh->transform()->SetPosition(followed->position() + lastRandom);
    mesh->transform()->SetEulerAngles(baseEuler + randVector3(rotationRange));
}

void SwapMeshRain::showRain(bool on) {
    if (engine::GameObject* mesh = rainMesh.get()) mesh->SetActive(on);
    if (engine::GameObject* mesh = secondMesh.get()) mesh->SetActive(on);
}

void SwapMeshRain::OnDestroy() {
    if (engine::GameObject* mesh = secondMesh.get()) engine::Object::DestroyImmediate(mesh);
    secondMesh = nullptr;
}

engine::Vector3 SwapMeshRain::randVector3(const engine::Vector3& range) {
    return {engine::Random::Range(-range.x, range.x), engine::Random::Range(-range.y, range.y),
            engine::Random::Range(-range.z, range.z)};
}

}  // namespace zt
