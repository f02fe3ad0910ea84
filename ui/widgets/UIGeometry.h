#pragma once

#include "platform/engine/Color32.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/widgets/BetterList.h"

namespace zt {

// One widget's quads: as filled in widget space, as moved into its panel's
// space, and where they last landed in a draw call's buffers, so that a
// change of this widget alone can be rewritten in place.
class UIGeometry {
public:
    BetterList<engine::Vector3> positions;
    BetterList<engine::Vector2> texCoords;
    BetterList<engine::Color32> vertexColors;
    int StartIndex = -1;
    BetterList<engine::Vector3> panelPositions;
    engine::Vector3 panelNormal;
    engine::Vector4 panelTangent;

    bool hasVertices() const { return positions.size > 0; }
    bool hasTransformed() const { return panelPositions.size > 0 && panelPositions.size == positions.size; }

    void Clear();
    void ApplyTransform(const engine::Matrix4x4& toPanel, bool withNormals);
    // Appends (modify false) or overwrites the slice at StartIndex (modify
    // true, never resizing the buffers); false only without panel-space
    // vertices. norms and tans are given together or not at all.
    bool WriteToBuffers(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                        BetterList<engine::Color32>& cols, BetterList<engine::Vector3>* norms,
                        BetterList<engine::Vector4>* tans, bool modify);
};

}  // namespace zt
