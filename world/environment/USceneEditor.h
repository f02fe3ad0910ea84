#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

// The level editor's ground grid: cellSize squares over gridWidth × gridDepth
// at height gridHeight, drawn as green gizmo lines.
class USceneEditor : public engine::MonoBehaviour {
public:
    // The one editor component, made with the defaults when there is none.
    static USceneEditor* Getinstance();

    void Awake() override { instance = this; }
    void OnDrawGizmos() {
        if (showGrid) DrawTerrainGrid();
    }
    void DrawTerrainGrid();

    int gridWidth = 512;
    int gridDepth = 512;
    int cellSize = 64;
    float gridHeight = 10.0f;
    bool showGrid = true;

private:
    inline static engine::Ref<USceneEditor> instance;
};

}  // namespace zt
