/*
 * Registers the grid settings under their names for the script system, provides the shared editor
 * component on demand, and draws the ground grid as two sets of crossing lines.
 */
#include "world/environment/USceneEditor.h"
#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/Color.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace zt {

ZT_SCRIPT(USceneEditor, engine::MonoBehaviour) {
    t.Field("gridWidth", &USceneEditor::gridWidth);
    t.Field("gridDepth", &USceneEditor::gridDepth);
    t.Field("cellSize", &USceneEditor::cellSize);
    t.Field("gridHeight", &USceneEditor::gridHeight);
    t.Field("showGrid", &USceneEditor::showGrid);
}

USceneEditor* USceneEditor::Getinstance() {
    // Stored here as well as in Awake, so the return below does not depend on when Awake runs.
    if (!instance) instance = engine::GameObject::Create("USceneEditor")->AddComponent<USceneEditor>();
    return instance.get();
}

void USceneEditor::DrawTerrainGrid() {
    // A cell size of 0 would divide by zero: no grid to draw then.
    if (cellSize <= 0) return;
    engine::DebugDraw::SetGizmoColor(engine::Color::green());
    const float y = gridHeight;
    // The bound is inclusive to draw the closing edge: 512 / 64 = 8 cells need 9 lines. The
    // division drops remainders, so a width of 500 has its last line at 448.
    for (int i = 0; i <= gridWidth / cellSize; ++i) {
        const float x = static_cast<float>(i * cellSize);
        engine::DebugDraw::DrawGizmoLine({x, y, 0.0f}, {x, y, static_cast<float>(gridDepth)});
    }
    for (int j = 0; j <= gridDepth / cellSize; ++j) {
        const float z = static_cast<float>(j * cellSize);
        engine::DebugDraw::DrawGizmoLine({0.0f, y, z}, {static_cast<float>(gridWidth), y, z});
    }
}

}  // namespace zt
