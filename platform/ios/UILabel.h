/*
 * Holds a label's text and style as public fields; writing one runs no code, so nothing reacts to
 * it.
 */
#pragma once

#include <string>

#include "platform/ios/UIView.h"

namespace zt::iOS {

class UILabel : public UIView {
public:
    std::string text;
    UIFont font = UIFont::systemFontOfSize(17.0);
    UIColor textColor = UIColor::blackColor();
    NSTextAlignment textAlignment = NSTextAlignmentLeft;
    int numberOfLines = 1;
    bool adjustsFontSizeToFitWidth = false;
};

}  // namespace zt::iOS
