#pragma once

#include "ui/widgets/UIWidget.h"

namespace zt {

// A widget drawn as a regular polygon inscribed in its rectangle, optionally
// only its first sectors from the phase on (hexagonal icons, pie-like fills).
// It only knows the outline: the picture comes from a subclass.
class UIWidgetPolygonClip : public UIWidget {
public:
    int sides() const { return mSides; }
    void set_sides(int value);
    int sidesToDraw() const { return mSidesToDraw; }
    void set_sidesToDraw(int value);
    // Degrees, clockwise from the top.
    float phase() const { return mPhase; }
    void set_phase(float value);

    // Appends the polygon as quads of two sectors each around the centre;
    // fewer than three sides or sectors draw nothing.
    static void draw(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                     BetterList<engine::Color32>& cols, int sides, int sidesToDraw, engine::Color32 colour,
                     float left, float right, float bottom, float top, float uLeft, float uRight, float vBottom,
                     float vTop, float phase);

    int mSides = 6;
    int mSidesToDraw = 6;
    float mPhase = 0.0f;
};

}  // namespace zt
