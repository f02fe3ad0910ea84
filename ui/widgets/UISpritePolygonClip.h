#pragma once

#include "ui/widgets/UIAtlasSpriteSource.h"
#include "ui/widgets/UIWidgetPolygonClip.h"

namespace zt {

// An atlas sprite cut to a regular polygon (the polygon skill icons).
class UISpritePolygonClip : public UIAtlasSpriteSource<UIWidgetPolygonClip> {
public:
    void OnFill(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                BetterList<engine::Color32>& cols) override;
};

}  // namespace zt
