#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "platform/engine/Component.h"

namespace zt {

class UIPanel;
class UIProgressBar;
class UICenterOnChild;

using OnDragNotification = runtime::Delegate<void()>;
using OnDragToScollViewTop = runtime::Delegate<void()>;
using OnDragToScollViewEnd = runtime::Delegate<void()>;

// Makes the content of a clipped panel draggable: the panel's object moves
// and its clip offset shifts the other way. This form keeps the settings and
// the origin position; dragging, momentum and restriction come later.
class UIScrollView : public engine::MonoBehaviour {
public:
    enum Movement { Horizontal = 0, Vertical = 1, Free = 2, Custom = 3 };
    enum DragEffect { None = 0, Momentum = 1, MomentumSpring = 2 };
    enum ShowCondition { Always = 0, IfNeeded = 1, WhileDragging = 2 };

    Movement movement = Horizontal;
    DragEffect dragEffect = MomentumSpring;
    bool restrictToPanel = true;
    bool lockIfContentFits = false;
    bool softDragStart = true;
    bool rubberBandDrag = true;
    float wheelFactor = 0.25f;
    float momentumGain = 35.0f;
    float momentumDamping = 9.0f;
    UIProgressBar* horizontalBar = nullptr;
    UIProgressBar* verticalBar = nullptr;
    ShowCondition barVisibility = IfNeeded;
    engine::Vector2 customAxes{1.0f, 0.0f};

    OnDragNotification onDragBegan;
    OnDragNotification onDragReleased;
    OnDragNotification onMomentumStep;
    OnDragNotification onMovementStopped;
    OnDragToScollViewEnd onDragToEnd;
    OnDragToScollViewTop onDragToTop;
    UICenterOnChild* centerOnChild = nullptr;

    UIPanel* panel() const;
    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    bool isDragging() const { return pressed_ && dragStarted_; }

    void Awake() override;
    // A press or release on the content.
    void Press(bool pressed);
    void UpdateScrollbars(bool recalculateBounds);
    void UpdateScrollbars() { UpdateScrollbars(true); }
    // Back to the origin position: the object where it woke up, the clip offset zero.
    void ResetPosition();
    void MoveRelative(const engine::Vector3& relative);

    engine::Vector3 originPosition() const { return originPosition_; }

private:
    bool pressed_ = false;
    bool dragStarted_ = false;
    engine::Vector3 originPosition_;
};

}  // namespace zt
