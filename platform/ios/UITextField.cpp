/*
 * Adds the editing protocol to first-responder changes: the delegate is asked first, then the
 * state changes, then the notification, the delegate's report and the control event follow. The
 * typing methods imitate a keyboard and go through the same delegate slots. Repeating a change
 * already made returns true and reports nothing.
 */
#include "platform/ios/UITextField.h"

#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UIWindow.h"

namespace zt::iOS {

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (delegate.textFieldShouldBeginEditing && !delegate.textFieldShouldBeginEditing(*this)) return false;
    // Makes the current responder resign, so another field's will-hide comes before this one's
    // will-show. If it refuses, nothing is posted here.
    if (!UIView::becomeFirstResponder()) return false;
    NotificationCenter::defaultCenter().post(UIKeyboardWillShowNotification, this,
                                             {{UIKeyboardFrameEndUserInfoKey, UIScreen::mainScreen().keyboardFrame()}});
    if (delegate.textFieldDidBeginEditing) delegate.textFieldDidBeginEditing(*this);
    sendActionsForControlEvents(UIControlEventEditingDidBegin);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (delegate.textFieldShouldEndEditing && !delegate.textFieldShouldEndEditing(*this)) return false;
    // Done before posting, so observers already see the field as not editing.
    UIView::resignFirstResponder();
    CGRect screen = UIScreen::mainScreen().bounds();
    CGRect gone = UIScreen::mainScreen().keyboardFrame();
    // The keyboard keeps its size, but its top moves to the bottom edge of the screen, which
    // leaves it out of sight.
    gone.origin.y = screen.size.height;
    NotificationCenter::defaultCenter().post(UIKeyboardWillHideNotification, this,
                                             {{UIKeyboardFrameEndUserInfoKey, gone}});
    if (delegate.textFieldDidEndEditing) delegate.textFieldDidEndEditing(*this);
    sendActionsForControlEvents(UIControlEventEditingDidEnd);
    return true;
}

bool UITextField::typeText(const std::string& typed) {
    if (!isFirstResponder() && !becomeFirstResponder()) return false;
    auto& change = delegate.textField_shouldChangeCharactersInRange_replacementString;
    // Typing appends: with "ab" in the field, the delegate gets position 2, length 0 and the typed
    // text. A refusal leaves the text unchanged.
    if (change && !change(*this, text.size(), 0, typed)) return false;
    text += typed;
    sendActionsForControlEvents(UIControlEventEditingChanged);
    NotificationCenter::defaultCenter().post(UITextFieldTextDidChangeNotification, this);
    return true;
}

bool UITextField::pressReturn() {
    // A missing slot counts as yes. Nothing here resigns the field; that is up to the delegate or
    // an action.
    bool answer = delegate.textFieldShouldReturn ? delegate.textFieldShouldReturn(*this) : true;
    if (answer) sendActionsForControlEvents(UIControlEventEditingDidEndOnExit);
    return answer;
}

}  // namespace zt::iOS
