#pragma once

#include <optional>

#include "platform/ios/CGGeometry.h"
#include "platform/ios/UIButton.h"

namespace zt {

// A button whose title is underlined and dimmed (alpha × 0.3) while pressed.
class RvUnderLineButton : public iOS::UIButton {
public:
    // The title colour before the first press.
    std::optional<iOS::UIColor> defaultTitleColor;

    // The underline: from the title label's left to its right edge, 3 points
    // below its baseline (top + height + descender), in its text colour.
    struct Line {
        iOS::CGPoint from;
        iOS::CGPoint to;
        iOS::UIColor color;
    };
    Line drawRect(const iOS::CGRect& rect);

    void beginTracking() override;
    void endTracking() override;
    void cancelTracking() { endTracking(); }
    static iOS::UIColor colorWithColor(const iOS::UIColor& color);
};

}  // namespace zt
