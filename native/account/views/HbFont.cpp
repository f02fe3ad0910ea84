/*
 * Install hands Apply to the nib loader as its hook; Apply finds the font by the type of the view
 * and multiplies its size by Factor.
 */
#include "native/account/views/HbFont.h"

#include <algorithm>

#include "platform/ios/NibLoader.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UILabel.h"
#include "platform/ios/UITextField.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

double HbFont::Factor() {
    auto bounds = UIScreen::mainScreen().bounds();
    double shorter = std::min(bounds.size.width, bounds.size.height);
    // At a shorter side of 320 the factor is about 0.853 and a 15-point font becomes 12.8; nothing
    // is ever enlarged.
    return shorter < 375.0 ? shorter / 375.0 : 1.0;
}

void HbFont::Apply(UIView& view) {
    // Starts from the current size, so applying it twice shrinks the font twice.
    auto scaled = [](UIFont& font) { font = UIFont::systemFontOfSize(font.pointSize * Factor()); };
    if (auto* button = dynamic_cast<UIButton*>(&view)) {
        if (button->titleLabel().tag() != KeepTag) scaled(button->titleLabel().font);
    } else if (auto* label = dynamic_cast<UILabel*>(&view)) {
        if (label->tag() != KeepTag) scaled(label->font);
    } else if (auto* field = dynamic_cast<UITextField*>(&view)) {
        if (field->tag() != KeepTag) scaled(field->font);
    }
}

void HbFont::Install() { NibLoader::SetLoaderHook([](UIView& view) { Apply(view); }); }

}  // namespace zt
