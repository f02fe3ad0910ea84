#pragma once

#include <vector>

#include "platform/engine/Color.h"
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

// The engine's debug lines. Nothing is drawn: each line is recorded and stays
// readable while it would be shown (the frame it was drawn in, or for its
// duration of game time), so what a frame draws is observable.
class DebugDraw {
public:
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white(),
                         float duration = 0.0f, bool depthTest = true);

    // The lines still shown now, in drawing order.
    static std::vector<DebugLine> lines();
    static void Clear();
};

}  // namespace engine
