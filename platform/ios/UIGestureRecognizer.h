#pragma once

#include <functional>
#include <memory>

#include "platform/ios/CGGeometry.h"
#include "platform/ios/UIView.h"

namespace zt::iOS {

enum UIGestureRecognizerState {
    UIGestureRecognizerStatePossible = 0,
    UIGestureRecognizerStateBegan = 1,
    UIGestureRecognizerStateChanged = 2,
    UIGestureRecognizerStateEnded = 3,
    UIGestureRecognizerStateCancelled = 4,
};

// A recognizer attached to a view, calling its action when the test's
// finger (Pan, Tap) moves. No touches are tracked.
class UIGestureRecognizer {
public:
    virtual ~UIGestureRecognizer() = default;
    UIGestureRecognizerState state = UIGestureRecognizerStatePossible;
    std::weak_ptr<UIView> view;

protected:
    void Fire() {
        if (action) action(*this);
    }

public:
    std::function<void(UIGestureRecognizer&)> action;
};

class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    // The translation since the last reset, in the given view's terms (scale ignored).
    CGPoint translationInView(const UIView*) const { return translation_; }
    void setTranslation(const CGPoint& translation, const UIView*) { translation_ = translation; }

    // Test side: one movement of the finger by (dx, dy) in the given state.
    void Pan(double dx, double dy, UIGestureRecognizerState phase) {
        translation_.x += dx;
        translation_.y += dy;
        state = phase;
        Fire();
    }

private:
    CGPoint translation_;
};

class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    // Test side: a tap, honoured when the view takes touches.
    bool Tap() {
        auto target = view.lock();
        for (const UIView* v = target.get(); v; v = v->superview())
            if (v->isHidden() || !v->isUserInteractionEnabled()) return false;
        state = UIGestureRecognizerStateEnded;
        Fire();
        return true;
    }
};

}  // namespace zt::iOS
