#pragma once

#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ProjectorShadow;

// Every blob shadow registered in a frame, merged after the frame's updates
// into one dynamic mesh with one material and one draw. The index list is
// rebuilt only when the number of shadows changes.
class ShadowMesh : public engine::MonoBehaviour {
public:
    // 64,996 vertices: within 16-bit mesh indices.
    static constexpr int MaxShadows = 16249;
    static constexpr const char* MaterialPath = "Shadow/BlobShadow";
    static constexpr const char* MeshName = "BlobShadows";

    void Awake() override;
    void LateUpdate() override { CreateGeometry(); }

    // A shadow registered twice is drawn twice. Registrations belong to one
    // frame: the first of a new frame drops what an earlier frame left (one
    // the mesh did not merge because it was hidden or not yet running).
    void RegisterGeometry(ProjectorShadow* shadow);
    void RemoveShadow(ProjectorShadow* shadow);
    void Clear() { shadows.clear(); }
    // Hides or shows the merged mesh; the models that carry the shadows are
    // left as they are.
    void ShowShadow(bool show);
    void CreateGeometry();
    engine::MeshPtr GetMesh(bool& changed, int vertexCount);

    int get_registeredCount() const { return static_cast<int>(shadows.size()); }
    const engine::MeshPtr& get_mesh() const { return mesh; }
    engine::MeshRenderer* get_meshRenderer() const { return meshRenderer.get(); }

private:
    // Plain pointers: a shadow takes itself off the list as it is destroyed.
    std::vector<ProjectorShadow*> shadows;
    int registeredFrame = -1;
    engine::MeshPtr mesh;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::vector<engine::Vector3> meshVertices;
    std::vector<int> meshTriangles;
    std::vector<engine::Vector2> meshUVs;
    std::vector<engine::Vector3> meshNormals;
    engine::Bounds meshBounds = engine::Bounds(engine::Vector3::zero(), engine::Vector3(999999.0f, 999999.0f, 999999.0f));
};

}  // namespace zt
