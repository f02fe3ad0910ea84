/*
 * Holds the setters of the picture widgets and the quad they draw. Setters skip equal values, and
 * otherwise flag the widget as changed.
 */
#include "platform/widgets/UIBasicSprite.h"

#include <algorithm>

namespace zt {

// Generates one setter per field; the parameter type resolves inside the class, so Type and Flip
// are its enums.
#define ZT_SPRITE_SETTER(Name, Type, Field) \
    void UIBasicSprite::set_##Name(Type value) { \
        if (value == Field) return;          \
        Field = value;                       \
        MarkAsChanged();                     \
    }
ZT_SPRITE_SETTER(type, Type, mType)
ZT_SPRITE_SETTER(fillDirection, FillDirection, mFillDirection)
ZT_SPRITE_SETTER(invert, bool, mInvert)
ZT_SPRITE_SETTER(flip, Flip, mFlip)
#undef ZT_SPRITE_SETTER

void UIBasicSprite::set_fillAmount(float value) {
    const float amount = std::clamp(value, 0.0f, 1.0f);
    if (amount == mFillAmount) return;
    // Hiding stores HiddenAlpha rather than the amount given, so after setting 0 fillAmount()
    // reads 0.0011. If the sprite is already inactive, the stored amount stays as it was.
    if (amount <= HiddenAlpha) {
        if (Active()) {
            SetActive(false);
            mFillAmount = HiddenAlpha;
        }
    } else {
        if (!Active()) SetActive(true);
        mFillAmount = amount;
    }
    changed = true;
}

void UIBasicSprite::FillQuad(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                             BetterList<engine::Color32>& colors, const engine::Rect& uv) {
    // Taken before the corners are added, so RunPostFill gets the index of this quad's first
    // vertex; positions and texture coordinates follow the same corner order.
    const int first = positions.size;
    const engine::Vector4 d = drawingDimensions();
    const engine::Color32 c = drawingColor();
    positions.Add(engine::Vector3(d.x, d.y, 0.0f));
    positions.Add(engine::Vector3(d.x, d.w, 0.0f));
    positions.Add(engine::Vector3(d.z, d.w, 0.0f));
    positions.Add(engine::Vector3(d.z, d.y, 0.0f));
    texCoords.Add(engine::Vector2(uv.x, uv.y));
    texCoords.Add(engine::Vector2(uv.x, uv.y + uv.height));
    texCoords.Add(engine::Vector2(uv.x + uv.width, uv.y + uv.height));
    texCoords.Add(engine::Vector2(uv.x + uv.width, uv.y));
    for (int i = 0; i < 4; ++i) colors.Add(c);
    RunPostFill(first);
}

}  // namespace zt
