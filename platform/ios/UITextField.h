#pragma once

#include <functional>
#include <string>

#include "platform/ios/UIControl.h"

namespace zt::iOS {

class UITextField;

// The delegate's slots; an empty slot is a delegate that does not answer
// (the platform's default applies: allow).
struct UITextFieldDelegate {
    std::function<bool(UITextField&)> textFieldShouldBeginEditing;
    std::function<void(UITextField&)> textFieldDidBeginEditing;
    std::function<bool(UITextField&)> textFieldShouldEndEditing;
    std::function<void(UITextField&)> textFieldDidEndEditing;
    // (field, UTF-8 byte position, byte length replaced, replacement)
    std::function<bool(UITextField&, std::size_t, std::size_t, const std::string&)>
        textField_shouldChangeCharactersInRange_replacementString;
    std::function<bool(UITextField&)> textFieldShouldReturn;
    std::function<bool(UITextField&)> textFieldShouldClear;
};

enum UIKeyboardType { UIKeyboardTypeDefault = 0, UIKeyboardTypeASCIICapable = 1, UIKeyboardTypeNumberPad = 4 };
enum UIReturnKeyType { UIReturnKeyDefault = 0, UIReturnKeyDone = 9, UIReturnKeyNext = 4 };
enum UITextFieldViewMode { UITextFieldViewModeNever = 0, UITextFieldViewModeWhileEditing = 1, UITextFieldViewModeAlways = 3 };

// A text field. Becoming first responder posts the keyboard-will-show
// notification with the screen's keyboard frame; resigning posts will-hide.
// typeText and pressReturn are the keyboard of tests.
class UITextField : public UIControl {
public:
    std::string text;
    std::string placeholder;
    bool secureTextEntry = false;
    UIKeyboardType keyboardType = UIKeyboardTypeDefault;
    UIReturnKeyType returnKeyType = UIReturnKeyDefault;
    UITextFieldViewMode clearButtonMode = UITextFieldViewModeNever;
    UIFont font = UIFont::systemFontOfSize(17.0);
    UIColor textColor = UIColor::blackColor();
    UITextFieldDelegate delegate;

    bool isEditing() const { return isFirstResponder(); }
    bool canBecomeFirstResponder() const override { return isEnabled(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // Appends `typed` as the keyboard would: asks the delegate, then sends
    // editing-changed and posts text-did-change. False when refused.
    bool typeText(const std::string& typed);
    // The return key: asks the delegate; true when it answered yes.
    bool pressReturn();
};

}  // namespace zt::iOS
