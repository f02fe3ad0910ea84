/*
 * Builds a regular polygon, or its first sectors, as quads around the rectangle's centre. The
 * setters store what they are given and mark the widget changed; the limits are applied in the
 * static draw, which reads no members and works from its arguments. There a single direction turns
 * sector by sector, and both the position and the texture point are taken from it.
 */
#include "ui/widgets/UIWidgetPolygonClip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UIWidgetPolygonClip, UIWidget) {
    t.Field("mSides", &UIWidgetPolygonClip::mSides);
    t.Field("mSidesToDraw", &UIWidgetPolygonClip::mSidesToDraw);
    t.Field("mPhase", &UIWidgetPolygonClip::mPhase);
}


void UIWidgetPolygonClip::set_sides(int value) {
    mSides = value;
    MarkAsChanged();
}

void UIWidgetPolygonClip::set_sidesToDraw(int value) {
    mSidesToDraw = value;
    MarkAsChanged();
}

void UIWidgetPolygonClip::set_phase(float value) {
    mPhase = value;
    MarkAsChanged();
}

void UIWidgetPolygonClip::draw(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                               BetterList<engine::Color32>& cols, int sides, int sidesToDraw, engine::Color32 colour,
                               float left, float right, float bottom, float top, float uLeft, float uRight,
                               float vBottom, float vTop, float phase) {
    if (sides < 3 || sidesToDraw < 3) return;
    // Caps the count so that no sector is drawn twice: 6 sides with 8 sectors asked for gives 6.
    const int k = std::min(sides, sidesToDraw);
    const float cx = (left + right) / 2.0f;
    const float cy = (bottom + top) / 2.0f;
    const float hx = right - cx;
    const float hy = top - cy;
    const float ucx = (uLeft + uRight) / 2.0f;
    const float vcy = (vBottom + vTop) / 2.0f;
    const float uhx = uRight - ucx;
    const float vhy = vTop - vcy;
    // The step comes from the full side count, so drawing fewer sectors leaves a gap instead of
    // widening them.
    const float step = 6.2831855f / static_cast<float>(sides);
    const float sinStep = std::sin(step);
    const float cosStep = std::cos(step);
    float s = 0.0f;
    float c = 1.0f;
    if (phase != 0.0f) {
        const float start = phase * 0.017453292f;
        s = std::sin(start);
        c = std::cos(start);
    }
    const engine::Vector3 centre(cx, cy, 0.0f);
    const engine::Vector2 centreUv(ucx, vcy);
    // The direction is rotated step by step rather than recomputed, so the
    // vertices advance exactly as they always have.
    auto vertex = [&](engine::Vector3& p, engine::Vector2& t) {
        // Sine drives x and cosine y, so angle 0 points to the top and growing angles run
        // clockwise. The texture point uses the same direction, so the phase turns the outline and
        // not the picture.
        p = engine::Vector3(cx + hx * s, cy + hy * c, 0.0f);
        t = engine::Vector2(ucx + uhx * s, vcy + vhy * c);
        const float nextS = s * cosStep + c * sinStep;
        const float nextC = c * cosStep - s * sinStep;
        s = nextS;
        c = nextC;
    };
    engine::Vector3 p0, p1, p2;
    engine::Vector2 t0, t1, t2;
    vertex(p0, t0);
    // Two sectors per pass: k = 5 runs j = 0, 2, 4, giving two full quads and a last one with a
    // single sector.
    for (int j = 0; j < k; j += 2) {
        vertex(p1, t1);
        verts.Add(centre);
        uvs.Add(centreUv);
        verts.Add(p0);
        uvs.Add(t0);
        verts.Add(p1);
        uvs.Add(t1);
        if (j + 2 <= k) {
            vertex(p2, t2);
            verts.Add(p2);
            uvs.Add(t2);
            p0 = p2;
            t0 = t2;
        } else {
            // An odd count ends on a single sector: the quad closes on the centre.
            verts.Add(centre);
            uvs.Add(centreUv);
        }
        for (int i = 0; i < 4; ++i) cols.Add(colour);
    }
}

}  // namespace zt
