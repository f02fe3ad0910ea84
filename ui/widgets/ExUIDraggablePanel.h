#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/runtime/Delegate.h"
#include "ui/widgets/UIWidget.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace zt {

class UIPanel;

// A simpler scroller for a clipped panel (long rich text): no bars and no
// edge notifications, axes weighted by DragSpeed, a two-axis drag locked to
// the axis of its first movement, spring-back through SpringExPanel, and
// the wake-up position kept for Reset and paging. Runs on scaled time.
class ExUIDraggablePanel : public engine::MonoBehaviour {
public:
    enum DragEffect { None = 0, Momentum = 1, MomentumSpring = 2 };
    using OnDragFinished = runtime::Delegate<void()>;

    bool stopSpringOnPress = true;
    bool restrictToPanel = true;
    bool lockIfContentFits = false;
    DragEffect dragEffect = MomentumSpring;
    float momentumGain = 35.0f;
    // Old data: the reset position as a fraction, turned into ContentPivot at wake-up.
    engine::Vector2 relativePositionOnReset;
    // Raised on release and when the momentum has died out.
    OnDragFinished onDragFinished;
    bool dragEnabled = true;
    // Passed to SpringExPanel::Begin: keep a target above the content.
    bool keepSpringTarget = false;
    // Keeps the own box collider over the visible window after each move.
    bool moveCollider = false;
    // The item step of MoveToIndex.
    engine::Vector2 cellSize;

    UIWidget::Pivot ContentPivot() const { return mContentPivot; }
    void set_ContentPivot(UIWidget::Pivot value) { mContentPivot = value; }
    UIPanel* panel() const { return panel_; }
    bool AllowDrag() const { return allowDrag_; }
    void set_AllowDrag(bool value) { allowDrag_ = value; }
    engine::Vector2 OldPos() const { return oldPos_; }
    // Whole views the content spans across.
    int MaxPage();
    engine::Vector3 DragSpeed() const { return dragSpeed_; }
    void set_DragSpeed(const engine::Vector3& value) {
        if (!(value == dragSpeed_)) dragSpeed_ = value;
    }
    float scroll() const { return scroll_; }
    void set_scroll(float value) {
        if (value == scroll_) return;
        scroll_ = value;
        shouldMoveNow_ = true;
    }
    engine::Vector3 currentMomentum() const { return mMomentum; }
    void set_currentMomentum(const engine::Vector3& value) {
        mMomentum = value;
        shouldMoveNow_ = true;
    }
    engine::Vector2 axisLock() const { return axisLock_; }
    engine::Vector4 startClipRegion() const { return startClipRegion_; }

    const engine::Bounds& bounds();
    bool shouldMoveHorizontally();
    bool shouldMoveVertically();
    bool shouldMove();
    bool canMoveHorizontally() const { return dragSpeed_.x > 0.0f; }
    bool canMoveVertically() const { return dragSpeed_.y > 0.0f; }

    void Press(bool pressed);
    void Drag();
    // Back to the wake-up position, object and clip window together.
    void Reset();
    void ResetPosition();
    bool MoveToTop();
    bool MoveToBottom();
    void MoveToIndex(int index);
    bool IsOriginePos();
    // The local position drag amounts x, y (0 to 1) would give; false for flat bounds.
    bool GetAmount(engine::Vector3& position, float x, float y);
    void SetDragAmount(float x, float y, bool updateScrollbars);
    void RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    void MoveRelative(const engine::Vector3& relative);
    void MoveAbsolute(const engine::Vector3& absolute);
    void DisableSpring();
    void StopSpringExPanel();
    void UpdateCollider();
    // The dominant axis of a movement; a tie picks the vertical.
    static engine::Vector2 GetCurMoveDirector(const engine::Vector2& delta);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    UIWidget::Pivot mContentPivot = UIWidget::TopLeft;
    engine::Vector3 dragSpeed_{1.0f, 1.0f, 1.0f};
    engine::Transform* cachedTransform_ = nullptr;
    UIPanel* panel_ = nullptr;
    engine::Plane dragPlane_;
    engine::Vector3 lastHitPosition_;
    bool pressed_ = false;
    engine::Vector3 mMomentum;
    float scroll_ = 0.0f;
    engine::Bounds bounds_;
    bool boundsValid_ = false;
    bool shouldMoveNow_ = false;
    engine::BoxCollider* dragCollider_ = nullptr;
    engine::Vector2 axisLock_;
    engine::Vector4 startClipRegion_;
    bool allowDrag_ = true;
    engine::Vector2 oldPos_;
    // The clip centre that goes with the position GetAmount last gave.
    engine::Vector2 clipTarget_;
};

}  // namespace zt
