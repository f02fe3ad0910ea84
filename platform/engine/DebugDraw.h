#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

namespace engine {

// One line of the engine's debug drawing, as it was asked for.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    float duration = 0.0f;
    bool depthTest = true;
    int frame = 0;       // frame in which it was drawn
    float drawnAt = 0.0f;  // game time at which it was drawn
};

// A wire cube or an icon of the editor's gizmo drawing, in the gizmo colour
// of the moment it was drawn.
struct DebugWireCube {
    Vector3 center;
    Vector3 size;
    Color color;
    int frame = 0;
};

struct DebugIcon {
    Vector3 position;
    std::string name;
    Color color;
    int frame = 0;
};

// The engine's debug lines. Nothing is drawn: each line is recorded and stays
// readable while it would be shown (the frame it was drawn in, or for its
// duration of game time), so what a frame draws is observable.
class DebugDraw {
public:
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white(),
                         float duration = 0.0f, bool depthTest = true);

    // The lines still shown now, in drawing order.
    static std::vector<DebugLine> lines();

    // Gizmos: drawn in the current gizmo colour (white until set), shown for
    // the frame they are drawn in.
    static Color gizmoColor();
    static void SetGizmoColor(const Color& color);
    // The gizmo matrix (identity until set) places what is drawn next.
    static Matrix4x4 gizmoMatrix();
    static void SetGizmoMatrix(const Matrix4x4& matrix);
    static void DrawWireCube(const Vector3& center, const Vector3& size);
    // A gizmo line, recorded in world space through the gizmo matrix.
    static void DrawGizmoLine(const Vector3& from, const Vector3& to);
    static void DrawIcon(const Vector3& position, const std::string& name);
    // The gizmos of this frame, in drawing order.
    static std::vector<DebugWireCube> wireCubes();
    static std::vector<DebugIcon> icons();
    static std::vector<DebugLine> gizmoLines();

    // Forgets every line and gizmo.
    static void Clear();
};

}  // namespace engine
