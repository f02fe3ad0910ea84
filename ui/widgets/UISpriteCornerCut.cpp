/*
 * Fills a widget with an atlas sprite whose corners are cut: PrepareFill supplies the texture
 * range and colour or stops the fill, then the inherited draw builds the outline.
 */
#include "ui/widgets/UISpriteCornerCut.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UISpriteCornerCut, UIWidgetCornerCut) {
    t.Field("mAtlas", &UISpriteCornerCut::mAtlas);
    t.Field("mSpriteName", &UISpriteCornerCut::mSpriteName);
}


void UISpriteCornerCut::OnFill(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                               BetterList<engine::Color32>& cols) {
    float uLeft, uRight, vBottom, vTop;
    engine::Color32 colour;
    if (!PrepareFill(uLeft, uRight, vBottom, vTop, colour)) return;
    const int first = verts.size;
    const engine::Vector4 d = drawingDimensions();
    // drawingDimensions gives left, bottom, right, top, while draw takes the x pair before the y
    // pair.
    draw(verts, uvs, cols, mTopLeft, mLeftTop, mTopRight, mRightTop, mBottomLeft, mLeftBottom, mBottomRight,
         mRightBottom, d.x, d.z, d.y, d.w, uLeft, uRight, vBottom, vTop, colour);
    RunPostFill(first);
}

}  // namespace zt
