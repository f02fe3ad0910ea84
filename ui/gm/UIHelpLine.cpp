/*
 * Removes guide lines by index and draws the remaining ones as gizmo lines centred on the object.
 */
#include "ui/gm/UIHelpLine.h"

#include "platform/engine/DebugDraw.h"
#include "platform/engine/Transform.h"

namespace zt {

void UIHelpLine::RemoveLineData(int index) {
    if (index < 0 || index >= listCount()) return;
    m_lineList.erase(m_lineList.begin() + index);
}

void UIHelpLine::OnDrawGizmos() {
    if (m_lineList.empty()) return;
    const engine::Color oldColor = engine::DebugDraw::gizmoColor();
    const engine::Matrix4x4 oldMatrix = engine::DebugDraw::gizmoMatrix();
    engine::DebugDraw::SetGizmoColor(color_);
    // With this matrix set the end points below can stay local, and the lines follow the object
    // when it moves.
    engine::DebugDraw::SetGizmoMatrix(transform()->localToWorldMatrix());
    for (const LineData& line : m_lineList) {
        // Any direction other than 0 is drawn vertical. A width of 1280 takes a horizontal line
        // from x -640 to 640.
        if (line.direction != 0)
            engine::DebugDraw::DrawGizmoLine({line.pos, -height_ / 2, 0.0f}, {line.pos, height_ / 2, 0.0f});
        else
            engine::DebugDraw::DrawGizmoLine({-width_ / 2, line.pos, 0.0f}, {width_ / 2, line.pos, 0.0f});
    }
    engine::DebugDraw::SetGizmoColor(oldColor);
    engine::DebugDraw::SetGizmoMatrix(oldMatrix);
}

ZT_SCRIPT(UIHelpLine, engine::MonoBehaviour) { t.Field("m_lineList", &UIHelpLine::m_lineList); }

}  // namespace zt
