/*
 * Gives renderers their own material copies and world-space bounds, and records static batching
 * requests. Reading material or materials replaces shared slots with copies, and a parallel list
 * of flags marks the slots already copied. Mesh and skinned renderers turn a local box into a
 * world box through WorldBounds. Batching calls merge nothing; they collect objects in two lists
 * that a reset empties.
 */
#include "platform/engine/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"

namespace engine {

namespace detail {
// Transforms all eight corners, since under rotation any of them can be the outermost. A box with
// extents (1, 1, 1) turned 45 degrees about z gets extents of about (1.41, 1.41, 1).
Bounds WorldBounds(const Transform* transform, const Bounds& local) {
    if (!transform) return local;
    const Matrix4x4 m = transform->localToWorldMatrix();
    Bounds world(m.MultiplyPoint3x4(local.center), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick the signs: i = 5 is binary 101, giving +x, -y, +z.
        const Vector3 corner(local.center.x + ((i & 1) ? local.extents.x : -local.extents.x),
                             local.center.y + ((i & 2) ? local.extents.y : -local.extents.y),
                             local.center.z + ((i & 4) ? local.extents.z : -local.extents.z));
        world.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return world;
}
}  // namespace detail

namespace {
std::vector<Ref<GameObject>>& Combined() {
    static std::vector<Ref<GameObject>> roots;
    return roots;
}
std::vector<Ref<GameObject>>& CombinedObjects() {
    static std::vector<Ref<GameObject>> objects;
    return objects;
}
const bool registered = [] {
    StaticState::AddResetHook([] {
        Combined().clear();
        CombinedObjects().clear();
    });
    return true;
}();
}  // namespace

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (shared_.empty()) {
        shared_.push_back(std::move(material));
        owned_.owned.push_back(false);
    } else {
        shared_.front() = std::move(material);
        // Clearing the flag makes the next material() copy the new material instead of handing out
        // the shared one.
        owned_.owned.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    shared_ = std::move(materials);
    owned_.owned.assign(shared_.size(), false);
}

// Copies a slot at most once per assignment, renaming "Rock" to "Rock (Instance)". The copy takes
// over the slot itself, so later readers of the shared list see it too. An empty slot or an index
// past the end gives null.
MaterialPtr Renderer::Own(size_t index) {
    if (index >= shared_.size() || !shared_[index]) return nullptr;
    if (!owned_.owned[index]) {
        auto copy = std::make_shared<Material>(*shared_[index]);
        copy->SetName(shared_[index]->name() + " (Instance)");
        shared_[index] = std::move(copy);
        owned_.owned[index] = true;
    }
    return shared_[index];
}

MaterialPtr Renderer::material() { return Own(0); }

// Reading has a side effect: every filled slot becomes this renderer's own copy.
const std::vector<MaterialPtr>& Renderer::materials() {
    for (size_t i = 0; i < shared_.size(); ++i) Own(i);
    return shared_;
}

// Tests only the enabled and active state; no camera is considered.
bool Renderer::isVisible() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

Bounds Renderer::bounds() const {
    return Bounds(transform() ? transform()->position() : Vector3::zero(), Vector3::zero());
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return Renderer::bounds();
    return detail::WorldBounds(transform(), filter->sharedMesh()->bounds());
}

Bounds SkinnedMeshRenderer::bounds() const {
    // An explicit localBounds wins; the mesh's box is used only while the extents are zero.
    const Bounds local = sharedMesh && localBounds.extents == Vector3::zero() ? sharedMesh->bounds() : localBounds;
    const Transform* root = rootBone ? rootBone.get() : transform();
    return detail::WorldBounds(root, local);
}

void StaticBatchingUtility::Combine(GameObject* staticBatchRoot) { Combined().emplace_back(staticBatchRoot); }

// Keeps duplicates: combining the same object twice lists it twice.
void StaticBatchingUtility::Combine(const std::vector<GameObject*>& gos, GameObject* staticBatchRoot) {
    Combined().emplace_back(staticBatchRoot);
    for (GameObject* go : gos) CombinedObjects().emplace_back(go);
}

const std::vector<Ref<GameObject>>& StaticBatchingUtility::combinedRoots() { return Combined(); }
const std::vector<Ref<GameObject>>& StaticBatchingUtility::combinedObjects() { return CombinedObjects(); }

}  // namespace engine
