#include "platform/widgets/UIBasicSprite.h"

#include <algorithm>

namespace zt {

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

}  // namespace zt
