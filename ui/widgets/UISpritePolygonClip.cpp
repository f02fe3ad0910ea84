/*
 * Fills a widget with an atlas sprite cut to a polygon; when PrepareFill returns false, no
 * vertices are added and no post-fill handler runs.
 */
#include "ui/widgets/UISpritePolygonClip.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UISpritePolygonClip, UIWidgetPolygonClip) {
    t.Field("mAtlas", &UISpritePolygonClip::mAtlas);
    t.Field("mSpriteName", &UISpritePolygonClip::mSpriteName);
}


void UISpritePolygonClip::OnFill(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                                 BetterList<engine::Color32>& cols) {
    float uLeft, uRight, vBottom, vTop;
    engine::Color32 colour;
    if (!PrepareFill(uLeft, uRight, vBottom, vTop, colour)) return;
    // Taken before draw appends, so the post-fill step knows where this fill's vertices begin.
    const int first = verts.size;
    const engine::Vector4 d = drawingDimensions();
    draw(verts, uvs, cols, mSides, mSidesToDraw, colour, d.x, d.z, d.y, d.w, uLeft, uRight, vBottom, vTop, mPhase);
    RunPostFill(first);
}

}  // namespace zt
