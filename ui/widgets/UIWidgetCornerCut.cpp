/*
 * Turns a rectangle with cut corners into quads with matching texture coordinates. Both setCuts
 * overloads store eight lengths and end in MarkAsChanged, which clamps them to the present size
 * before the base class hears of the change. The static draw reads no members: it takes lengths,
 * rectangle and texture window as arguments, lists the outline's points, then appends position,
 * texture point and colour together, so the three buffers grow in step.
 */
#include "ui/widgets/UIWidgetCornerCut.h"

#include <algorithm>

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UIWidgetCornerCut, UIWidget) {
    t.Field("mTopLeft", &UIWidgetCornerCut::mTopLeft);
    t.Field("mLeftTop", &UIWidgetCornerCut::mLeftTop);
    t.Field("mTopRight", &UIWidgetCornerCut::mTopRight);
    t.Field("mRightTop", &UIWidgetCornerCut::mRightTop);
    t.Field("mBottomLeft", &UIWidgetCornerCut::mBottomLeft);
    t.Field("mLeftBottom", &UIWidgetCornerCut::mLeftBottom);
    t.Field("mBottomRight", &UIWidgetCornerCut::mBottomRight);
    t.Field("mRightBottom", &UIWidgetCornerCut::mRightBottom);
}


// setCuts(10, 20) takes 10 along the top or bottom edge and 20 along the side at all four corners.
// Clamping follows the store, so an accessor may return less than was passed.
void UIWidgetCornerCut::setCuts(int horizontal, int vertical) {
    mTopLeft = mTopRight = mBottomLeft = mBottomRight = horizontal;
    mLeftTop = mRightTop = mLeftBottom = mRightBottom = vertical;
    MarkAsChanged();
}

void UIWidgetCornerCut::setCuts(int topLeft, int leftTop, int topRight, int rightTop, int bottomLeft, int leftBottom,
                                int bottomRight, int rightBottom) {
    mTopLeft = topLeft;
    mLeftTop = leftTop;
    mTopRight = topRight;
    mRightTop = rightTop;
    mBottomLeft = bottomLeft;
    mLeftBottom = leftBottom;
    mBottomRight = bottomRight;
    mRightBottom = rightBottom;
    MarkAsChanged();
}

void UIWidgetCornerCut::MarkAsChanged() {
    // std::clamp needs a low bound no greater than the high one, so a negative size counts as 0.
    // With a width of 100, a horizontal cut of 130 becomes 100 and one of -5 becomes 0. The stored
    // length itself is overwritten.
    const int w = std::max(width(), 0);
    const int h = std::max(height(), 0);
    for (int* cut : {&mTopLeft, &mTopRight, &mBottomLeft, &mBottomRight}) *cut = std::clamp(*cut, 0, w);
    for (int* cut : {&mLeftTop, &mRightTop, &mLeftBottom, &mRightBottom}) *cut = std::clamp(*cut, 0, h);
    UIWidget::MarkAsChanged();
}

void UIWidgetCornerCut::draw(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                             BetterList<engine::Color32>& cols, int topLeft, int leftTop, int topRight, int rightTop,
                             int bottomLeft, int leftBottom, int bottomRight, int rightBottom, float left, float right,
                             float bottom, float top, float uLeft, float uRight, float vBottom, float vTop,
                             engine::Color32 colour) {
    // Texture units per unit of length, so a cut trims the picture instead of squeezing it. Width
    // and height are divisors and must not be zero.
    const float kx = (uRight - uLeft) / (right - left);
    const float ky = (vTop - vBottom) / (top - bottom);
    engine::Vector3 p[9];
    engine::Vector2 t[9];
    int n = 0;
    auto add = [&](float x, float y, float u, float v) {
        p[n] = engine::Vector3(x, y, 0.0f);
        t[n] = engine::Vector2(u, v);
        ++n;
    };
    // Clockwise on screen from the top-left; a corner is cut only when both of its lengths are set.
    if (topLeft != 0 && leftTop != 0) {
        add(left, top - leftTop, uLeft, vTop - ky * leftTop);
        add(left + topLeft, top, uLeft + kx * topLeft, vTop);
    } else {
        add(left, top, uLeft, vTop);
    }
    if (topRight != 0 && rightTop != 0) {
        add(right - topRight, top, uRight - kx * topRight, vTop);
        add(right, top - rightTop, uRight, vTop - ky * rightTop);
    } else {
        add(right, top, uRight, vTop);
    }
    if (bottomRight != 0 && rightBottom != 0) {
        add(right, bottom + rightBottom, uRight, vBottom + ky * rightBottom);
        add(right - bottomRight, bottom, uRight - kx * bottomRight, vBottom);
    } else {
        add(right, bottom, uRight, vBottom);
    }
    if (bottomLeft != 0 && leftBottom != 0) {
        add(left + bottomLeft, bottom, uLeft + kx * bottomLeft, vBottom);
        add(left, bottom + leftBottom, uLeft, vBottom + ky * leftBottom);
    } else {
        add(left, bottom, uLeft, vBottom);
    }
    // Quads take an even count: an odd outline closes on its first point (one empty triangle).
    if (n % 2 == 1) {
        p[n] = p[0];
        t[n] = t[0];
        ++n;
    }
    // Each quad joins point 0 to the next three points and shares an edge with the one before. One
    // cut corner gives 5 points, closed to 6: quads 0 1 2 3 and 0 3 4 5.
    for (int i = 2; i < n; i += 2) {
        for (int k : {0, i - 1, i, i + 1}) {
            verts.Add(p[k]);
            uvs.Add(t[k]);
            cols.Add(colour);
        }
    }
}

}  // namespace zt
