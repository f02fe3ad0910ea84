/*
 * Hands out the fonts of a frame's looks, storing each resolved font in its look; a lookup that
 * yields null is tried again on the next call, and a null look yields null.
 */
#include "richtext/exui/ExUIRichFontStyle.h"

#include "richtext/exui/ExUIRichCommon.h"
#include "ui/widgets/ExUIFont.h"

namespace zt {

const UIFont* ExUIRichFontStyle::Resolve(ExUIFont* look) {
    if (!look) return nullptr;
    if (!look->font && ExUIRichCommon::delegateGetFont()) look->font = ExUIRichCommon::delegateGetFont()(look->fontName);
    return look->font.get();
}

const UIFont* ExUIRichFontStyle::GetFont() const { return Resolve(normal_.get()); }

const UIFont* ExUIRichFontStyle::GetHFont() const { return Resolve(hover_ ? hover_.get() : normal_.get()); }

}  // namespace zt
