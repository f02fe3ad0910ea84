#pragma once

#include <vector>

#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

class UIWidget;

// A value from 0 to 1, optionally in steps, shown by its foreground widget.
// The change handlers run when the value changes.
class UIProgressBar : public UIWidgetContainer {
public:
    enum FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using Handler = kit::EventDelegate::Callback;
    using OnDragFinished = runtime::Delegate<void()>;

    // The bar whose change handlers are running.
    static UIProgressBar* current;

    engine::Ref<engine::Transform> thumb;
    UIWidget* mBG = nullptr;
    UIWidget* mFG = nullptr;
    FillDirection mFill = LeftToRight;
    int numberOfSteps = 0;
    std::vector<kit::EventDelegate> onChange;
    // Raised when a drag of the bar ends; a centring scroll view sets it.
    OnDragFinished onDragFinished;

    float value() const;
    // Clamped to 0..1 and snapped to the steps.
    void set_value(float value);
    float alpha() const;
    void set_alpha(float value);
    FillDirection fillDirection() const { return mFill; }
    void set_fillDirection(FillDirection value);
    bool isHorizontal() const { return mFill == LeftToRight || mFill == RightToLeft; }
    bool isInverted() const { return mFill == RightToLeft || mFill == TopToBottom; }
    UIWidget* foregroundWidget() const { return mFG; }
    UIWidget* backgroundWidget() const { return mBG; }

    // Shows the value on the foreground.
    virtual void ForceUpdate();
    // A pan (keys, a controller) moves the value along the fill direction.
    virtual void OnPan(const engine::Vector2& delta);

protected:
    float mValue = 0.0f;
};

}  // namespace zt
