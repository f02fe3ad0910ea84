#pragma once

#include "ui/widgets/UIWidget.h"

namespace zt {

// A widget whose rectangle has its corners cut off along two lengths each
// (a bevelled frame, a ticket, a tag). It only knows the outline: the
// sprite or texture comes from a subclass that calls `draw`.
class UIWidgetCornerCut : public UIWidget {
public:
    // The first word names the edge the length runs along: horizontal cuts
    // are bounded by the width, vertical ones by the height.
    int cutTopLeft() const { return mTopLeft; }
    int cutLeftTop() const { return mLeftTop; }
    int cutTopRight() const { return mTopRight; }
    int cutRightTop() const { return mRightTop; }
    int cutBottomLeft() const { return mBottomLeft; }
    int cutLeftBottom() const { return mLeftBottom; }
    int cutBottomRight() const { return mBottomRight; }
    int cutRightBottom() const { return mRightBottom; }

    void setCuts(int horizontal, int vertical);
    void setCuts(int topLeft, int leftTop, int topRight, int rightTop, int bottomLeft, int leftBottom, int bottomRight,
                 int rightBottom);
    // Clamps the cuts to the current size first; lengths loaded with a
    // prefab are used as stored until then.
    void MarkAsChanged() override;

    // Appends the cut outline as a fan of quads from its first point. The
    // rectangle and texture coordinates come as left, right, bottom, top.
    static void draw(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                     BetterList<engine::Color32>& cols, int topLeft, int leftTop, int topRight, int rightTop,
                     int bottomLeft, int leftBottom, int bottomRight, int rightBottom, float left, float right,
                     float bottom, float top, float uLeft, float uRight, float vBottom, float vTop,
                     engine::Color32 colour);

    int mTopLeft = 0;
    int mLeftTop = 0;
    int mTopRight = 0;
    int mRightTop = 0;
    int mBottomLeft = 0;
    int mLeftBottom = 0;
    int mBottomRight = 0;
    int mRightBottom = 0;
};

}  // namespace zt
