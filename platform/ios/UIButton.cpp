/*
 * Stores titles, colours, images and backgrounds in maps keyed by state flags and resolves each
 * lookup through ForState. The title and colour setters also push the resolved values into the
 * label, and tap() refreshes it again as the highlight goes on and off. tap() needs the button to
 * be owned by a shared_ptr.
 */
#include "platform/ios/UIButton.h"

namespace zt::iOS {

UIButton::UIButton() : titleLabel_(UIView::Make<UILabel>()) { titleLabel_->textAlignment = NSTextAlignmentCenter; }

// Tries the exact flag combination, then single flags, then normal, then the caller's fallback.
// Highlighted plus selected is 5, so the keys 5, 1, 4 and 0 are tried in that order.
template <class T>
T UIButton::ForState(const std::map<int, T>& values, int state, T fallback) {
    if (auto it = values.find(state); it != values.end()) return it->second;
    // Highlighted and disabled win over selected, as on the platform.
    for (int single : {UIControlStateHighlighted, UIControlStateDisabled, UIControlStateSelected})
        if (state & single)
            if (auto it = values.find(single); it != values.end()) return it->second;
    if (auto it = values.find(UIControlStateNormal); it != values.end()) return it->second;
    return fallback;
}

void UIButton::setTitle(const std::string& title, UIControlState state) {
    titles_[state] = title;
    UpdateTitleLabel();
}

std::string UIButton::titleForState(UIControlState state) const { return ForState<std::string>(titles_, state, ""); }

void UIButton::setTitleColor(const UIColor& color, UIControlState state) {
    titleColors_[state] = color;
    UpdateTitleLabel();
}

UIColor UIButton::titleColorForState(UIControlState state) const {
    return ForState<UIColor>(titleColors_, state, UIColor::whiteColor());
}

void UIButton::setImage(const std::string& imageName, UIControlState state) { images_[state] = imageName; }

std::string UIButton::imageForState(UIControlState state) const { return ForState<std::string>(images_, state, ""); }

void UIButton::setBackgroundImage(const std::string& imageName, UIControlState state, UIEdgeInsets capInsets) {
    // Name and insets share one entry, so both getters resolve to the same state's pair.
    backgrounds_[state] = {imageName, capInsets};
}

std::string UIButton::backgroundImageForState(UIControlState state) const {
    return ForState<std::pair<std::string, UIEdgeInsets>>(backgrounds_, state, {}).first;
}

UIEdgeInsets UIButton::backgroundCapInsetsForState(UIControlState state) const {
    return ForState<std::pair<std::string, UIEdgeInsets>>(backgrounds_, state, {}).second;
}

std::string UIButton::currentTitle() const { return ForState<std::string>(titles_, state(), ""); }

std::string UIButton::currentImage() const { return ForState<std::string>(images_, state(), ""); }

void UIButton::UpdateTitleLabel() {
    titleLabel_->text = currentTitle();
    titleLabel_->textColor = ForState<UIColor>(titleColors_, state(), UIColor::whiteColor());
}

bool UIButton::tap() {
    // A hidden or non-interactive ancestor blocks the touch just as the button's own flags do.
    for (const UIView* v = this; v; v = v->superview())
        if (v->isHidden() || !v->isUserInteractionEnabled()) return false;
    if (!isEnabled()) return false;
    // An action may drop the last owner, and members are still used after the actions return.
    auto self = shared_from_this();
    setHighlighted(true);
    UpdateTitleLabel();
    beginTracking();
    sendActionsForControlEvents(UIControlEventTouchDown);
    // Cleared before the touch-up actions, which therefore see an unhighlighted button; touch-down
    // actions run while it is highlighted.
    setHighlighted(false);
    UpdateTitleLabel();
    endTracking();
    sendActionsForControlEvents(UIControlEventTouchUpInside);
    return true;
}

}  // namespace zt::iOS
