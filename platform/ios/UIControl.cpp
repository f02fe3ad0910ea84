/*
 * Keeps a list of targets with event masks and calls the matching actions, in the order they were
 * added.
 */
#include "platform/ios/UIControl.h"

namespace zt::iOS {

int UIControl::state() const {
    int state = UIControlStateNormal;
    if (highlighted_) state |= UIControlStateHighlighted;
    if (!enabled_) state |= UIControlStateDisabled;
    if (selected_) state |= UIControlStateSelected;
    return state;
}

void UIControl::addTarget(const void* target, Action action, int controlEvents) {
    if (action) targets_.push_back({target, std::move(action), controlEvents});
}

// Clears event bits and drops an entry once none remain: a mask of 65 less 64 stays registered for
// 1.
void UIControl::removeTarget(const void* target, int controlEvents) {
    for (auto& t : targets_)
        if (!target || t.target == target) t.events &= ~controlEvents;
    std::erase_if(targets_, [](const Target& t) { return t.events == 0; });
}

void UIControl::sendActionsForControlEvents(int controlEvents) {
    auto self = shared_from_this();  // an action may drop the last owner
    // Iterates over a copy because an action may add or remove targets; such changes take effect
    // from the next send.
    auto targets = targets_;
    for (auto& t : targets)
        if (t.events & controlEvents) t.action(*this);
}

}  // namespace zt::iOS
