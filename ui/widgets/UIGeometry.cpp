#include "ui/widgets/UIGeometry.h"

#include <algorithm>

namespace zt {

namespace {

// One block copy of the entries in use, growing the target by the list's own rule.
template <class T>
void AppendBlock(BetterList<T>& to, const BetterList<T>& from, int count) {
    if (count <= 0) return;
    const int needed = to.size + count;
    if (needed > to.capacity()) {
        int capacity = std::max(to.capacity(), BetterList<T>::InitialCapacity);
        while (capacity < needed) capacity *= 2;
        to.buffer.resize(static_cast<size_t>(capacity));
    }
    std::copy_n(from.buffer.begin(), count, to.buffer.begin() + to.size);
    to.size = needed;
}

}  // namespace

void UIGeometry::Clear() {
    positions.Clear();
    texCoords.Clear();
    vertexColors.Clear();
    panelPositions.Clear();
    StartIndex = -1;
}

void UIGeometry::ApplyTransform(const engine::Matrix4x4& toPanel, bool withNormals) {
    panelPositions.Clear();
    if (positions.size == 0) return;
    AppendBlock(panelPositions, positions, positions.size);
    for (int i = 0; i < panelPositions.size; ++i) panelPositions[i] = toPanel.MultiplyPoint3x4(positions[i]);
    if (withNormals) {
        panelNormal = toPanel.MultiplyVector(engine::Vector3(0.0f, 0.0f, -1.0f)).normalized();
        const engine::Vector3 tangent = toPanel.MultiplyVector(engine::Vector3(1.0f, 0.0f, 0.0f)).normalized();
        panelTangent = engine::Vector4(tangent.x, tangent.y, tangent.z, -1.0f);
    }
}

bool UIGeometry::WriteToBuffers(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                                BetterList<engine::Color32>& cols, BetterList<engine::Vector3>* norms,
                                BetterList<engine::Vector4>* tans, bool modify) {
    const int n = panelPositions.size;
    if (n == 0) return false;
    if (!modify) {
        StartIndex = verts.size;
        AppendBlock(verts, panelPositions, n);
        AppendBlock(uvs, texCoords, texCoords.size);
        AppendBlock(cols, vertexColors, vertexColors.size);
        if (norms && tans) {
            for (int i = 0; i < n; ++i) {
                norms->Add(panelNormal);
                tans->Add(panelTangent);
            }
        }
        return true;
    }
    if (StartIndex < 0 || StartIndex >= verts.size) return true;
    for (int i = 0; i < n; ++i) {
        const int d = StartIndex + i;
        if (d >= verts.size) break;
        verts[d] = panelPositions[i];
        // The tail of a shorter buffer is left alone rather than read past.
        if (d < uvs.size && i < texCoords.size) uvs[d] = texCoords[i];
        if (d < cols.size && i < vertexColors.size) cols[d] = vertexColors[i];
        if (norms && tans && d < norms->size && d < tans->size) {
            (*norms)[d] = panelNormal;
            (*tans)[d] = panelTangent;
        }
    }
    return true;
}

}  // namespace zt
