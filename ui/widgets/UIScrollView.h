#pragma once

#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "ui/widgets/UIWidget.h"

namespace engine {
class Transform;
}

namespace zt {

class UIPanel;
class UIProgressBar;
class UICenterOnChild;

using OnDragNotification = runtime::Delegate<void()>;
using OnDragToScollViewTop = runtime::Delegate<void()>;
using OnDragToScollViewEnd = runtime::Delegate<void()>;

// Makes the content of a clipped panel draggable: the panel's object moves
// and its clip offset shifts the other way, so widgets keep their place in
// panel space while the clip window slides. Presses, drags, the wheel and
// pans move it; momentum carries it on after release (real time), and the
// content is kept inside the view by a jump or a spring. When the content
// comes to rest after a restriction pulled it back, one edge notification
// follows, chosen by the momentum's sign: list views page on them.
class UIScrollView : public engine::MonoBehaviour {
public:
    enum Movement { Horizontal = 0, Vertical = 1, Free = 2, Custom = 3 };
    enum DragEffect { None = 0, Momentum = 1, MomentumSpring = 2 };
    enum ShowCondition { Always = 0, IfNeeded = 1, WhileDragging = 2 };

    // Every enabled scroll view.
    static std::vector<UIScrollView*> activeScrollViews;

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
    UIWidget::Pivot contentPivot = UIWidget::TopLeft;

    OnDragNotification onDragBegan;
    OnDragNotification onDragReleased;
    OnDragNotification onMomentumStep;
    OnDragNotification onMovementStopped;
    OnDragToScollViewEnd onDragToEnd;
    OnDragToScollViewTop onDragToTop;

    // Old data: the movement as axis weights and the reset position as a
    // fraction; both are turned into the fields above at wake-up. Zero unless
    // the data carries it, so views made without it keep their movement.
    engine::Vector3 scale;
    engine::Vector2 relativePositionOnReset;

    // Set by the centring component, which then takes over the release.
    UICenterOnChild* centerOnChild = nullptr;

    UIPanel* panel();
    bool isDragging() const { return pressed_ && dragStarted_; }
    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    // The widgets under the view in its own space, measured again after an
    // invalidation.
    virtual const engine::Bounds& bounds();
    virtual bool shouldMoveHorizontally();
    virtual bool shouldMoveVertically();
    virtual bool shouldMove();
    engine::Vector3 currentMomentum() const { return mMomentum; }
    void set_currentMomentum(const engine::Vector3& value) {
        mMomentum = value;
        shouldMoveNow_ = true;
    }
    float wheelScroll() const { return wheelScroll_; }
    // The local position at wake-up and after every reset; content smaller
    // than the view springs back here.
    engine::Vector3 originPosition() const { return originPosition_; }

    // Aligns the content to contentPivot.
    void ResetPosition();
    // Resets at once for 0 or less, else in the late update `frames` later.
    void ResetPosition(int frames);
    bool RestrictWithinBounds(bool instant);
    // Whether it moved the content or started a spring.
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    void DisableSpring();
    void UpdateScrollbars() { UpdateScrollbars(true); }
    virtual void UpdateScrollbars(bool recalculateBounds);
    void UpdateScrollbars(UIProgressBar* bar, float contentMin, float contentMax, float contentSize, float viewSize,
                          bool inverted);
    // x and y from 0 to 1 along the content's scrollable range.
    virtual void SetDragAmount(float x, float y, bool updateScrollbars);
    void InvalidateBounds() { boundsValid_ = false; }
    // The bars' values applied to the content.
    void UpdatePosition();
    void OnScrollBar();
    virtual void MoveRelative(const engine::Vector3& relative);
    void MoveAbsolute(const engine::Vector3& absolute);

    // Input from the drag forwarders and list views.
    void Press(bool pressed);
    void Drag();
    void Scroll(float delta);
    void OnPan(const engine::Vector2& delta);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void CheckScrollbars();
    void StartSpring(const engine::Vector3& target);

    engine::Transform* cachedTransform_ = nullptr;
    UIPanel* panel_ = nullptr;
    engine::Plane dragPlane_;
    engine::Vector3 lastHitPosition_;
    bool pressed_ = false;
    engine::Vector3 mMomentum;
    float wheelScroll_ = 0.0f;
    engine::Bounds bounds_;
    bool boundsValid_ = false;
    bool shouldMoveNow_ = false;
    bool ignoreCallbacks_ = false;
    int dragTouchId_ = -10;
    engine::Vector2 dragStartOffset_;
    bool dragStarted_ = false;
    bool pulledPastEdge_ = false;
    bool pulledTowardTop_ = false;
    engine::Vector3 originPosition_;
    bool started_ = false;
    int resetCountdown_ = -1;
};

}  // namespace zt
