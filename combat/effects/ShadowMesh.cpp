/*
 * Collects the frame's shadows and writes their world-space corners into one mesh during the late
 * update. Shadows register while the entities update; CreateGeometry then copies four vertices for
 * each and empties the list. The index and texture-coordinate arrays depend only on the number of
 * shadows and are reused while it holds, whereas positions and normals are rewritten each time.
 * GetMesh decides whether the mesh itself has to be refilled completely.
 */
#include "combat/effects/ShadowMesh.h"

#include <algorithm>

#include "combat/effects/ProjectorShadow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace zt {

void ShadowMesh::Awake() {
    meshFilter = GetComponent<engine::MeshFilter>();
    if (!meshFilter) meshFilter = gameObject()->AddComponent<engine::MeshFilter>();
    meshRenderer = GetComponent<engine::MeshRenderer>();
    // A renderer already on the object keeps its own material and lighting settings; only one
    // added here is configured.
    if (!meshRenderer) {
        engine::MeshRenderer* renderer = gameObject()->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::Resources::Load<engine::Material>(MaterialPath));
        renderer->lightProbeUsage = engine::LightProbeUsage::Off;
        renderer->reflectionProbeUsage = engine::ReflectionProbeUsage::Off;
        renderer->receiveShadows = false;
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        meshRenderer = renderer;
    }
}

void ShadowMesh::RegisterGeometry(ProjectorShadow* shadow) {
    const int frame = engine::Time::frameCount();
    if (frame != registeredFrame) {
        shadows.clear();
        registeredFrame = frame;
    }
    shadows.push_back(shadow);
}

void ShadowMesh::RemoveShadow(ProjectorShadow* shadow) {
    // Erases every matching entry, since a shadow can be listed more than once in a frame.
    shadows.erase(std::remove(shadows.begin(), shadows.end(), shadow), shadows.end());
}

void ShadowMesh::ShowShadow(bool show) {
    if (engine::MeshRenderer* renderer = meshRenderer.get()) renderer->SetEnabled(show);
    gameObject()->SetActive(show);
}

void ShadowMesh::CreateGeometry() {
    const int n = static_cast<int>(shadows.size());
    if (n == 0) {
        // Without this, the quads of the last frame that had shadows would stay on screen.
        if (mesh && mesh->vertexCount() > 0) mesh->Clear();
        return;
    }
    if (n > MaxShadows) {
        // Beyond 16-bit indices the mesh keeps its last frame; the
        // registrations go like any frame's.
        shadows.clear();
        return;
    }
    bool changed = false;
    const std::size_t vertexCount = static_cast<std::size_t>(n) * 4;
    // Six indices belong to each shadow, so the array's size tells how many shadows it was built
    // for.
    if (meshTriangles.size() != static_cast<std::size_t>(n) * 6) {
        meshTriangles.resize(static_cast<std::size_t>(n) * 6);
        meshVertices.resize(vertexCount);
        meshUVs.resize(vertexCount);
        meshNormals.resize(vertexCount);
        for (int i = 0; i < n; ++i) {
            // Two triangles share the quad's diagonal: shadow 1 starts at vertex 4 and gets 4, 5,
            // 6 and 6, 7, 4.
            int* t = &meshTriangles[static_cast<std::size_t>(i) * 6];
            const int v = i * 4;
            t[0] = v;
            t[1] = v + 1;
            t[2] = v + 2;
            t[3] = v + 2;
            t[4] = v + 3;
            t[5] = v;
            meshUVs[v] = engine::Vector2(0.0f, 0.0f);
            meshUVs[v + 1] = engine::Vector2(1.0f, 0.0f);
            meshUVs[v + 2] = engine::Vector2(1.0f, 1.0f);
            meshUVs[v + 3] = engine::Vector2(0.0f, 1.0f);
        }
        changed = true;
    }
    for (int i = 0; i < n; ++i) {
        const ProjectorShadow* shadow = shadows[static_cast<std::size_t>(i)];
        const auto& corners = shadow->get_vertices();
        const engine::Vector3& normal = shadow->get_Normal();
        const std::size_t v = static_cast<std::size_t>(i) * 4;
        for (std::size_t k = 0; k < 4; ++k) {
            meshVertices[v + k] = corners[k];
            meshNormals[v + k] = normal;
        }
    }

    // This call can raise changed even when the arrays kept their size, so it has to come before
    // the tests of changed below.
    mesh = GetMesh(changed, n * 4);
    mesh->SetName(MeshName);
    mesh->SetVertices(meshVertices);
    // The texture coordinates are the same for every layout of n shadows.
    if (changed) mesh->uv = meshUVs;
    mesh->normals = meshNormals;
    // Triangles go in after the vertices they index.
    if (changed) mesh->SetTriangles(meshTriangles);
    // Fixed bounds about a million units wide keep the mesh from being culled wherever the
    // characters stand, with no recalculation per frame.
    mesh->SetBounds(meshBounds);
    if (engine::MeshFilter* filter = meshFilter.get(); filter && filter->sharedMesh() != mesh)
        filter->SetSharedMesh(mesh);
    shadows.clear();
}

engine::MeshPtr ShadowMesh::GetMesh(bool& changed, int vertexCount) {
    if (!mesh) {
        auto fresh = std::make_shared<engine::Mesh>();
        fresh->hideFlags = engine::HideFlags::DontSave;
        fresh->MarkDynamic();
        changed = true;
        return fresh;
    }
    // Two shadows, then none, then two again: the arrays still fit, but the emptied mesh has 0
    // vertices instead of 8 and must be refilled.
    if (!changed && mesh->vertexCount() == vertexCount) return mesh;
    changed = true;
    // Emptied before a different vertex count is written, so old triangles cannot point past the
    // new vertices.
    mesh->Clear();
    return mesh;
}

}  // namespace zt
