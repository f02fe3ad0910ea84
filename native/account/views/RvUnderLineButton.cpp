#include "native/account/views/RvUnderLineButton.h"

#include "platform/ios/UILabel.h"

namespace zt {

using namespace iOS;

RvUnderLineButton::Line RvUnderLineButton::drawRect(const CGRect&) {
    auto& label = titleLabel();
    CGRect frame = label.frame();
    // The stand-in font has no metrics; a descender of a fifth of the size
    // is what the system font has.
    double descender = -label.font.pointSize * 0.2;
    double y = frame.origin.y + frame.size.height + descender + 3;
    return {{frame.origin.x, y}, {frame.origin.x + frame.size.width, y}, label.textColor};
}

void RvUnderLineButton::beginTracking() {
    if (!defaultTitleColor) defaultTitleColor = titleLabel().textColor;
    setTitleColor(colorWithColor(*defaultTitleColor), UIControlStateNormal);
}

void RvUnderLineButton::endTracking() {
    if (defaultTitleColor) setTitleColor(*defaultTitleColor, UIControlStateNormal);
}

UIColor RvUnderLineButton::colorWithColor(const UIColor& color) {
    return {color.red, color.green, color.blue, color.alpha * 0.3};
}

}  // namespace zt
