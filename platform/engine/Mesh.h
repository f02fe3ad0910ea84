#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace engine {

// Mesh data without a GPU copy: the arrays, and bounds recomputed whenever
// the vertices are set, as the engine did.
class Mesh final : public Object {
public:
    Mesh() = default;
    Mesh(const Mesh& other) = default;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3>&& vertices);
    // Copies into the arrays the mesh already has, as a per-frame upload does.
    void SetVertices(const std::vector<Vector3>& vertices);
    // Refused (with the engine's error) when an index names a vertex that does not exist.
    const std::vector<int>& triangles() const { return triangles_; }
    bool SetTriangles(std::vector<int> triangles);
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int subMeshCount = 1;
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    void RecalculateNormals();
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }
    // Drops every array (keepVertexLayout is kept for the call's shape only).
    void Clear(bool keepVertexLayout = true);

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    Bounds bounds_;
    bool dynamic_ = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

// Which mesh an object shows. `mesh()` gives the filter its own copy on
// first access, as the engine did, so changes do not reach other users of
// the shared mesh.
class MeshFilter final : public Component {
public:
    static constexpr bool CopyOnInstantiate = true;
    MeshFilter() = default;
    // A copy shares the mesh and makes its own on first access.
    MeshFilter(const MeshFilter& other) : Component(other), shared_(other.shared_) {}

    const MeshPtr& sharedMesh() const { return shared_; }
    void SetSharedMesh(MeshPtr mesh) {
        shared_ = std::move(mesh);
        owned_ = false;
    }
    const MeshPtr& mesh();
    void SetMesh(MeshPtr mesh) {
        shared_ = std::move(mesh);
        owned_ = true;
    }

private:
    MeshPtr shared_;
    bool owned_ = false;
};

}  // namespace engine
