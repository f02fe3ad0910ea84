#pragma once

#include <functional>
#include <vector>

#include "platform/ios/UIView.h"

namespace zt::iOS {

// A view that sends actions to targets on control events. A target is an
// identity for removal; the action is a function.
class UIControl : public UIView {
public:
    using Action = std::function<void(UIControl& sender)>;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    // The state flags as they are now.
    int state() const;

    void addTarget(const void* target, Action action, int controlEvents);
    // Null target: every target.
    void removeTarget(const void* target, int controlEvents);
    void sendActionsForControlEvents(int controlEvents);
    std::size_t targetCount() const { return targets_.size(); }

private:
    struct Target {
        const void* target;
        Action action;
        int events;
    };
    std::vector<Target> targets_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace zt::iOS
