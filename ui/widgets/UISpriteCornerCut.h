#pragma once

#include "ui/widgets/UIAtlasSpriteSource.h"
#include "ui/widgets/UIWidgetCornerCut.h"

namespace zt {

// An atlas sprite with its corners cut; the sprite's borders and padding
// play no part in the outline.
class UISpriteCornerCut : public UIAtlasSpriteSource<UIWidgetCornerCut> {
public:
    void OnFill(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                BetterList<engine::Color32>& cols) override;
};

}  // namespace zt
