/*
 * Keeps mesh arrays and their bounds in step, builds normals, and gives a mesh filter its private
 * copy on demand. Vertices go in before triangles, because the triangle indices are checked
 * against the current vertex count. Normals are not updated by either setter and need their own
 * call afterwards.
 */
#include "platform/engine/Mesh.h"

#include "platform/engine/Debug.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3>&& vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices) {
    vertices_ = vertices;
    RecalculateBounds();
}

// Both tests run before the move, so a refused list leaves the old triangles in place. With 4
// vertices, index 3 passes and 4 is refused; an empty list is accepted.
bool Mesh::SetTriangles(std::vector<int> triangles) {
    for (int index : triangles)
        if (index < 0 || index >= vertexCount()) {
            Debug::LogError("Failed setting triangles. Some indices are referencing out of bounds vertices.");
            return false;
        }
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
        return false;
    }
    triangles_ = std::move(triangles);
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // One pass over the corners, converted to centre and extents once: the
    // interface uploads thousands of vertices a frame.
    Vector3 lo = vertices_.front(), hi = lo;
    // Starting from the first vertex keeps the origin out: x values 2 and 5 give 2 to 5, not 0 to
    // 5.
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds();
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices_.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Left unnormalized: its length is twice the triangle's area, so larger triangles weigh
        // more in the sum.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
}

// Leaves subMeshCount and the dynamic flag as they were.
void Mesh::Clear(bool /*keepVertexLayout*/) {
    vertices_.clear();
    triangles_.clear();
    uv.clear();
    uv2.clear();
    normals.clear();
    tangents.clear();
    colors.clear();
    bounds_ = Bounds();
}

const MeshPtr& MeshFilter::mesh() {
    if (shared_ && !owned_) {
        auto copy = std::make_shared<Mesh>(*shared_);
        copy->SetName(shared_->name() + " Instance");
        shared_ = std::move(copy);
    }
    if (!shared_) shared_ = std::make_shared<Mesh>();
    // Later calls return this same mesh instead of copying again, until SetSharedMesh resets the
    // flag.
    owned_ = true;
    return shared_;
}

}  // namespace engine
