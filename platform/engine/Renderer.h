#pragma once

#include <string>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Material.h"
#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Object.h"
#include "platform/engine/Tracked.h"
#include "platform/engine/Vector4.h"

namespace engine {

class Transform;

namespace detail {
// Which materials a renderer made its own. A copied renderer shares them and
// owns none yet, so its first material() access copies again.
struct OwnedMaterials {
    std::vector<bool> owned;
    OwnedMaterials() = default;
    OwnedMaterials(const OwnedMaterials& other) : owned(other.owned.size(), false) {}
    OwnedMaterials& operator=(const OwnedMaterials&) = delete;
};
}  // namespace detail

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2 };
enum class ReflectionProbeUsage { Off = 0, BlendProbes = 1, BlendProbesAndSkybox = 2, Simple = 3 };

// What draws an object. Nothing is drawn: a renderer keeps its settings,
// and a camera's render calls OnWillRenderObject on the scripts of the
// objects whose enabled renderers it sees.
class Renderer : public Component, public detail::Tracked<Renderer> {
public:
    static constexpr bool CopyOnInstantiate = true;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // On an active object and enabled.
    bool isVisible() const;

    int sortingOrder = 0;
    int sortingLayerID = 0;
    std::string sortingLayerName = "Default";
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset = Vector4(1.0f, 1.0f, 0.0f, 0.0f);
    int realtimeLightmapIndex = -1;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
    Transform* probeAnchor = nullptr;

    // World bounds: the mesh's bounds through the transform where there is a
    // mesh, else a point at the object's position.
    virtual Bounds bounds() const;

    // The materials it shares with others (the first, and all of them).
    MaterialPtr sharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }
    void SetSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    // Its own materials: the first access replaces each shared material with
    // a copy named "<name> (Instance)", so changes stay on this renderer.
    MaterialPtr material();
    void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }
    const std::vector<MaterialPtr>& materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

private:
    MaterialPtr Own(size_t index);

    bool enabled_ = true;
    std::vector<MaterialPtr> shared_;
    detail::OwnedMaterials owned_;
    MaterialPropertyBlock block_;
};

class MeshRenderer final : public Renderer {
public:
    static constexpr bool CopyOnInstantiate = true;
    Bounds bounds() const override;
};

class SkinnedMeshRenderer final : public Renderer {
public:
    static constexpr bool CopyOnInstantiate = true;

    MeshPtr sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
    Bounds localBounds;

    Bounds bounds() const override;
};

// Batches the static renderers under a root; nothing to merge headless, so
// the call is recorded for tests.
class StaticBatchingUtility {
public:
    static void Combine(GameObject* staticBatchRoot);
    // Batches exactly the given objects under the root.
    static void Combine(const std::vector<GameObject*>& gos, GameObject* staticBatchRoot);
    static const std::vector<Ref<GameObject>>& combinedRoots();
    // The objects of the list form, over all its calls.
    static const std::vector<Ref<GameObject>>& combinedObjects();
};

namespace detail {
// `local` (in the object's frame) as axis-aligned world bounds.
Bounds WorldBounds(const Transform* transform, const Bounds& local);
}  // namespace detail

}  // namespace engine
