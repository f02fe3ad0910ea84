#pragma once

#include "platform/engine/Rect.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// Base of the picture widgets: how the picture fills the rectangle. A fill
// amount of 0.0011 or less hides the sprite by zero scale, as the alpha does.
class UIBasicSprite : public UIWidget {
public:
    enum Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4 };
    enum FillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum Flip { Nothing = 0, FlipHorizontally = 1, FlipVertically = 2, Both = 3 };

    Type type() const { return mType; }
    void set_type(Type value);
    FillDirection fillDirection() const { return mFillDirection; }
    void set_fillDirection(FillDirection value);
    float fillAmount() const { return mFillAmount; }
    // Clamped to 0..1; crossing 0.0011 hides or shows the sprite.
    void set_fillAmount(float value);
    bool invert() const { return mInvert; }
    void set_invert(bool value);
    Flip flip() const { return mFlip; }
    void set_flip(Flip value);

    Type mType = Simple;
    FillDirection mFillDirection = Radial360;
    float mFillAmount = 1.0f;
    bool mInvert = false;
    Flip mFlip = Nothing;
    bool centerType = true;

protected:
    // One quad over the drawn region with the given texture rectangle; every
    // fill type draws this way headless.
    void FillQuad(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                  BetterList<engine::Color32>& colors, const engine::Rect& uv);
};

}  // namespace zt
