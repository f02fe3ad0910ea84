/*
 * Turns mouse, finger and key input into messages for the objects under the pointer. Cameras join
 * a shared list while enabled, and each frame only the first active one gets past the start of
 * Update, which picks touches or the mouse and then keys. ProcessMouse and ProcessTouches refresh
 * a MouseOrTouch record, find the object under it and point currentTouch_ at the record before
 * ProcessTouch turns it into presses, drags, clicks and drops. Messages leave through Notify,
 * which calls the class-wide handler and then the object's components. The touch state is static,
 * so handlers can read it during a message.
 */
#include "platform/widgets/UICamera.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Physics.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

UICamera::VoidDelegate UICamera::onClick, UICamera::onDoubleClick, UICamera::onDragStart, UICamera::onDragOver,
    UICamera::onDragOut, UICamera::onDragEnd, UICamera::onSubmit, UICamera::onLongPress;
UICamera::BoolDelegate UICamera::onHover, UICamera::onPress, UICamera::onSelect, UICamera::onTooltip;
UICamera::FloatDelegate UICamera::onScroll;
UICamera::VectorDelegate UICamera::onDrag;
UICamera::ObjectDelegate UICamera::onDrop;
UICamera::KeyCodeDelegate UICamera::onKey;

UICamera::MouseOrTouch* UICamera::currentTouch_ = nullptr;
int UICamera::currentTouchID_ = -100;
engine::Vector2 UICamera::lastTouchPosition_;
engine::Vector3 UICamera::lastWorldPosition_;
engine::Ref<engine::Camera> UICamera::currentCamera_;
UICamera* UICamera::current_ = nullptr;
bool UICamera::isDragging_ = false;
bool UICamera::forcedOverUI_ = false;
engine::Ref<engine::GameObject> UICamera::hoveredObject_;
engine::Ref<engine::GameObject> UICamera::selectedObject_;
engine::Ref<engine::GameObject> UICamera::tooltip_;
// Real time at which a tooltip falls due; 0 means none is waiting.
float UICamera::tooltipTime_ = 0.0f;
UICamera::MouseOrTouch UICamera::mouse_;
std::map<int, UICamera::MouseOrTouch> UICamera::touches_;

namespace {

// Built on first use, so it is ready whatever the order of static initialisation. The pointers are
// not owned: OnEnable adds and OnDisable removes them, and their order decides which camera
// handles events and whose hits win.
std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cameras;
    return cameras;
}


bool Is(const char* message, const char* name) { return std::strcmp(message, name) == 0; }

float Now() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

// Every test starts with no handlers, no cameras and no touch.
struct UICameraStateReset {
    UICameraStateReset() {
        engine::StaticState::AddResetHook([] {
            for (auto* d : {&UICamera::onClick, &UICamera::onDoubleClick, &UICamera::onDragStart,
                            &UICamera::onDragOver, &UICamera::onDragOut, &UICamera::onDragEnd, &UICamera::onSubmit,
                            &UICamera::onLongPress})
                *d = UICamera::VoidDelegate();
            for (auto* d : {&UICamera::onHover, &UICamera::onPress, &UICamera::onSelect, &UICamera::onTooltip})
                *d = UICamera::BoolDelegate();
            UICamera::onScroll = UICamera::FloatDelegate();
            UICamera::onDrag = UICamera::VectorDelegate();
            UICamera::onDrop = UICamera::ObjectDelegate();
            UICamera::onKey = UICamera::KeyCodeDelegate();
            Cameras().clear();
            UICamera::currentTouch_ = nullptr;
            UICamera::currentTouchID_ = -100;
            UICamera::lastTouchPosition_ = {};
            UICamera::lastWorldPosition_ = {};
            UICamera::currentCamera_ = nullptr;
            UICamera::current_ = nullptr;
            UICamera::isDragging_ = false;
            UICamera::forcedOverUI_ = false;
            UICamera::hoveredObject_ = nullptr;
            UICamera::selectedObject_ = nullptr;
            UICamera::tooltip_ = nullptr;
            UICamera::tooltipTime_ = 0.0f;
            UICamera::mouse_ = UICamera::MouseOrTouch();
            UICamera::touches_.clear();
        });
    }
};

const std::vector<UICamera*>& UICamera::list() { return Cameras(); }

UICamera* UICamera::eventHandler() {
    for (UICamera* camera : Cameras())
        if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

// Without a watcher the answer is false, so presses go ahead. ProcessTouch heeds the answer for
// PressDown alone and ignores it for the other kinds.
bool UICamera::NotifyPressHolders(int kind, engine::GameObject* touched) {
    if (!CanPress) return false;
    return CanPress(kind, touched);
}

void UICamera::OnEnable() {
    auto& cameras = Cameras();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void UICamera::OnDisable() {
    auto& cameras = Cameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
    if (current_ == this) current_ = nullptr;
}

// While a touch is being handled it alone decides. Otherwise a finger counts if it is over an
// object or still holds a pressed one, even after sliding off it, and last comes the object the
// mouse was found over.
bool UICamera::isOverUI() {
    if (forcedOverUI_) return true;
    if (currentTouch_) return currentTouch_->current != nullptr;
    for (const auto& [id, touch] : touches_)
        if (touch.current || touch.pressed) return true;
    return mouse_.current != nullptr;
}

void UICamera::SetOverUI(bool over) { forcedOverUI_ = over; }

// The new object is stored before either message goes out, so handlers already see it. Selecting
// the same object again sends nothing, and null just clears the selection.
void UICamera::set_selectedObject(engine::GameObject* go) {
    engine::GameObject* old = selectedObject_.get();
    if (old == go) return;
    selectedObject_ = go;
    if (old) Notify(old, "OnSelect", false);
    if (go) Notify(go, "OnSelect", true);
}

void UICamera::Notify(engine::GameObject* go, const char* message, const runtime::Box& argument) {
    if (!go || !go->activeInHierarchy()) return;
    bool flag = false;
    engine::GameObject* other = nullptr;
    float amount = 0.0f;
    engine::Vector2 vector;
    engine::KeyCode key = engine::KeyCode::None;
    // At most one class-wide handler runs, before the object's own components. A handler with an
    // argument runs only if TryGet finds the expected type; a mismatch does not hold back
    // SendMessage. OnDragOver and OnDragOut carry the dragged object in the message, but their
    // class-wide handlers are not given it.
    if (Is(message, "OnClick") && onClick) onClick(go);
    else if (Is(message, "OnDoubleClick") && onDoubleClick) onDoubleClick(go);
    else if (Is(message, "OnDragStart") && onDragStart) onDragStart(go);
    else if (Is(message, "OnDragOver") && onDragOver) onDragOver(go);
    else if (Is(message, "OnDragOut") && onDragOut) onDragOut(go);
    else if (Is(message, "OnDragEnd") && onDragEnd) onDragEnd(go);
    else if (Is(message, "OnSubmit") && onSubmit) onSubmit(go);
    else if (Is(message, "OnLongPress") && onLongPress) onLongPress(go);
    else if (Is(message, "OnHover") && onHover && argument.TryGet(flag)) onHover(go, flag);
    else if (Is(message, "OnPress") && onPress && argument.TryGet(flag)) onPress(go, flag);
    else if (Is(message, "OnSelect") && onSelect && argument.TryGet(flag)) onSelect(go, flag);
    else if (Is(message, "OnTooltip") && onTooltip && argument.TryGet(flag)) onTooltip(go, flag);
    else if (Is(message, "OnScroll") && onScroll && argument.TryGet(amount)) onScroll(go, amount);
    else if (Is(message, "OnDrag") && onDrag && argument.TryGet(vector)) onDrag(go, vector);
    else if (Is(message, "OnDrop") && onDrop && argument.TryGet(other)) onDrop(go, other);
    else if (Is(message, "OnKey") && onKey && argument.TryGet(key)) onKey(go, key);
    // A handler may have destroyed or hidden the object.
    if (go->activeInHierarchy()) go->SendMessage(message, argument, engine::SendMessageOptions::DontRequireReceiver);
}

// A widget on the object itself settles the depth. Without one the lowest enabled child counts:
// children at 12 and 7 give 7. No object or no widget gives 0.
int UICamera::CalculateRaycastDepth(engine::GameObject* go) {
    if (!go) return 0;
    if (auto* widget = go->GetComponent<UIWidget>()) return widget->raycastDepth();
    auto widgets = go->GetComponentsInChildren<UIWidget>();
    if (widgets.empty()) return 0;
    int depth = INT_MAX;
    for (UIWidget* widget : widgets)
        if (widget->enabled()) depth = std::min(depth, widget->raycastDepth());
    return depth;
}

// Cameras are tried in list order and the first with a usable hit ends the search, so depths are
// compared within one camera only. A miss clears hoveredObject_ but leaves lastWorldPosition_ and
// currentCamera_ at the last hit.
bool UICamera::Raycast(const engine::Vector3& screenPosition) {
    struct Hit {
        engine::GameObject* go;
        engine::Vector3 point;
        float distance;
        int depth;
    };
    for (UICamera* eventCamera : Cameras()) {
        if (!eventCamera->isActiveAndEnabled()) continue;
        engine::Camera* camera = eventCamera->cachedCamera();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        const engine::Vector3 viewport = camera->ScreenToViewportPoint(screenPosition);
        if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) continue;
        const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
        const float distance = eventCamera->rangeDistance > 0.0f ? eventCamera->rangeDistance
                                                                 : camera->farClipPlane - camera->nearClipPlane;
        const int mask = eventCamera->eventReceiverMask;

        std::vector<Hit> hits;
        // Drops a hit whose own widget is disabled, all but transparent or refuses the point
        // through hitCheckHandler; a collider without a widget on its object is kept.
        auto consider = [&](engine::GameObject* go, const engine::Vector3& point, float along) {
            if (auto* widget = go->GetComponent<UIWidget>()) {
                if (!widget->isActiveAndEnabled() || widget->finalAlpha < 0.001f) return;
                if (widget->hitCheckHandler && !widget->hitCheckHandler(point)) return;
            }
            hits.push_back(Hit{go, point, along, CalculateRaycastDepth(go)});
        };
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, distance, mask))
            consider(hit.collider->gameObject(), hit.point, hit.distance);
        for (const engine::RaycastHit2D& hit : engine::Physics2D::GetRayIntersectionAll(ray, distance, mask))
            consider(hit.collider->gameObject(), hit.point, hit.distance);
        if (hits.empty()) continue;
        // Higher depth wins, then the nearer hit: depth 5 at distance 10 beats depth 3 at distance
        // 2. On a full tie the stable sort keeps 3D hits ahead of 2D ones, as they were added.
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.distance < b.distance;
        });
        hoveredObject_ = hits.front().go;
        lastWorldPosition_ = hits.front().point;
        currentCamera_ = camera;
        return true;
    }
    hoveredObject_ = nullptr;
    return false;
}

void UICamera::Update() {
    if (eventHandler() != this) return;
    current_ = this;
    if (useTouch && engine::Input::touchCount() > 0)
        ProcessTouches();
    else if (useMouse)
        ProcessMouse();
    if (useKeyboard) ProcessKeys();
    current_ = nullptr;
}

void UICamera::ProcessMouse() {
    const engine::Vector3 position = engine::Input::mousePosition();
    MouseOrTouch& touch = mouse_;
    const engine::Vector2 pos(position.x, position.y);
    touch.delta = pos - touch.pos;
    touch.pos = pos;
    const bool moved = touch.delta.sqrMagnitude() > 0.001f;
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    const bool unpressed = engine::Input::GetMouseButtonUp(0);
    const bool held = engine::Input::GetMouseButton(0);

    currentTouch_ = &touch;
    currentTouchID_ = -1;
    lastTouchPosition_ = pos;

    // A still pointer casts no new ray and keeps its object. touchBegan starts out true, so the
    // first frame casts even without movement.
    if (moved || pressed || unpressed || touch.touchBegan) {
        touch.touchBegan = false;
        engine::GameObject* oldHover = touch.current.get();
        Raycast(position);
        touch.last = touch.current;
        touch.current = hoveredObject_;
        if (moved || pressed) {
            // ShowTooltip zeroes tooltipTime_, so the new due time must be set after it.
            if (tooltip_) ShowTooltip(false);
            tooltipTime_ = Now() + tooltipDelay;
        }
        // Hover follows the pointer only while no button is held.
        if (!held && !pressed && !unpressed && oldHover != touch.current.get()) {
            Notify(oldHover, "OnHover", false);
            Notify(touch.current.get(), "OnHover", true);
        }
    } else {
        touch.last = touch.current;
    }

    ProcessTouch(pressed, unpressed, true);

    // With a tooltipDelay of 1, a pointer that stops at 5.0 s gets its tooltip in the first frame
    // past 6.0 s. ShowTooltip then zeroes the time, and it takes a move or a press to arm it
    // again.
    if (!held && !tooltip_ && tooltipTime_ != 0.0f && Now() > tooltipTime_ && touch.current) {
        tooltip_ = touch.current;
        ShowTooltip(true);
    }
    const float scroll = engine::Input::GetAxis(scrollAxisName);
    if (scroll != 0.0f) Notify(touch.current.get(), "OnScroll", scroll);
    currentTouch_ = nullptr;
}

void UICamera::ProcessTouches() {
    std::vector<int> ended;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch input = engine::Input::GetTouch(i);
        MouseOrTouch& touch = touches_[input.fingerId];
        currentTouchID_ = input.fingerId;
        currentTouch_ = &touch;
        // A new record has touchBegan set, so a finger first seen after its Began phase still
        // counts as a press.
        const bool pressed = input.phase == engine::TouchPhase::Began || touch.touchBegan;
        const bool unpressed = input.phase == engine::TouchPhase::Canceled || input.phase == engine::TouchPhase::Ended;
        touch.touchBegan = false;
        // On a press pos still holds an old place, so the difference would be a false jump.
        touch.delta = pressed ? engine::Vector2() : input.position - touch.pos;
        touch.pos = input.position;
        Raycast(engine::Vector3(touch.pos.x, touch.pos.y, 0.0f));
        touch.last = touch.current;
        touch.current = hoveredObject_;
        lastTouchPosition_ = touch.pos;
        ProcessTouch(pressed, unpressed, false);
        if (unpressed) ended.push_back(input.fingerId);
        currentTouch_ = nullptr;
    }
    // A lifted finger starts afresh but keeps its last click for double clicks.
    for (int id : ended) {
        MouseOrTouch& touch = touches_[id];
        MouseOrTouch fresh;
        fresh.clickTime = touch.clickTime;
        fresh.lastClicked = touch.lastClicked;
        touch = fresh;
    }
}

// Runs one frame of a press: start, drag, long press, release. currentTouch_ must be set, with
// delta, last and current already refreshed by the caller. Thresholds are squared to compare with
// sqrMagnitude: the mouse's 4 and 10 become 16 and 100.
void UICamera::ProcessTouch(bool pressed, bool unpressed, bool isMouse) {
    MouseOrTouch& touch = *currentTouch_;
    float drag = isMouse ? mouseDragThreshold : touchDragThreshold;
    float click = isMouse ? mouseClickThreshold : touchClickThreshold;
    drag *= drag;
    click *= click;

    if (pressed && NotifyPressHolders(PressDown, touch.current.get())) {
        // A watcher kept the press from starting.
        pressed = false;
    } else if (pressed) {
        if (tooltip_) ShowTooltip(false);
        touch.pressStarted = true;
        Notify(touch.pressed.get(), "OnPress", false);
        touch.pressed = touch.current;
        touch.dragged = touch.current;
        // Set before OnPress(true) goes out, because a handler may change this record through
        // currentTouch(), for instance to turn the click off or to name another dragged object.
        touch.clickNotification = ClickNotification::BasedOnDelta;
        touch.totalDelta = {};
        touch.dragStarted = false;
        touch.longPressed = false;
        touch.pressTime = Now();
        Notify(touch.pressed.get(), "OnPress", true);
        set_selectedObject(touch.pressed.get());
    } else if (touch.pressed && (touch.delta.sqrMagnitude() != 0.0f || touch.current != touch.last)) {
        touch.totalDelta = touch.totalDelta + touch.delta;
        const float mag = touch.totalDelta.sqrMagnitude();
        bool justStarted = false;
        if (!touch.dragStarted && touch.last != touch.current) {
            // Leaving the pressed object starts the drag whatever the distance.
            touch.dragStarted = true;
            touch.delta = touch.totalDelta;
            NotifyPressHolders(PressDragStart, touch.current.get());
            isDragging_ = true;
            Notify(touch.dragged.get(), "OnDragStart");
            Notify(touch.last.get(), "OnDragOver", touch.dragged.get());
            isDragging_ = false;
        } else if (!touch.dragStarted && drag < mag) {
            justStarted = true;
            touch.dragStarted = true;
            // The first OnDrag carries all the travel since the press, so no movement below the
            // threshold is lost.
            touch.delta = touch.totalDelta;
            NotifyPressHolders(PressDragStart, touch.current.get());
        }
        if (touch.dragStarted) {
            if (tooltip_) ShowTooltip(false);
            isDragging_ = true;
            // Read before the handlers run: a click that was already off stays off, whatever they
            // set.
            const bool clickOff = touch.clickNotification == ClickNotification::None;
            if (justStarted) {
                Notify(touch.dragged.get(), "OnDragStart");
                Notify(touch.current.get(), "OnDragOver", touch.dragged.get());
            } else if (touch.last != touch.current) {
                Notify(touch.last.get(), "OnDragOut", touch.dragged.get());
                Notify(touch.current.get(), "OnDragOver", touch.dragged.get());
            }
            Notify(touch.dragged.get(), "OnDrag", touch.delta);
            touch.last = touch.current;
            isDragging_ = false;
            // With the mouse defaults, 6 units of travel give 36: over 16, so a drag starts, but
            // not over 100, so releasing on the same object still clicks.
            if (clickOff || (touch.clickNotification == ClickNotification::BasedOnDelta && click < mag))
                touch.clickNotification = ClickNotification::None;
        }
    }

    // Fires once per press and not after a drag has begun: pressed at 12.0 s with longPressTime 1,
    // it comes in the first frame at or after 13.0 s. The click on release is not cancelled.
    if (touch.pressed && !touch.dragStarted && !touch.longPressed && !unpressed &&
        Now() - touch.pressTime >= longPressTime) {
        touch.longPressed = true;
        Notify(touch.pressed.get(), "OnLongPress");
    }

    if (unpressed) {
        touch.pressStarted = false;
        if (tooltip_) ShowTooltip(false);
        if (touch.pressed) {
            NotifyPressHolders(PressRelease, touch.current.get());
            if (touch.dragStarted) {
                Notify(touch.last.get(), "OnDragOut", touch.dragged.get());
                Notify(touch.dragged.get(), "OnDragEnd");
            }
            Notify(touch.pressed.get(), "OnPress", false);
            // Hover was held back while the button was down, so the object now under the pointer
            // is told here.
            if (isMouse) Notify(touch.current.get(), "OnHover", true);
            hoveredObject_ = touch.current;
            // A drop needs a started drag that ends on another object, with the click off or
            // travel of at least the drag threshold. A finger sliding 20 from one button to its
            // neighbour has 400, below 1600, and so gives neither click nor drop.
            if (touch.dragged == touch.current ||
                (touch.clickNotification != ClickNotification::None && touch.totalDelta.sqrMagnitude() < drag)) {
                if (touch.clickNotification != ClickNotification::None && touch.pressed == touch.current) {
                    const float now = Now();
                    engine::GameObject* target = touch.pressed.get();
                    Notify(target, "OnClick");
                    // With the interval at 0.25, clicks at 10.0 and 10.2 make a double click, as
                    // 10.25 > 10.2. The time is stored on each click, so a third at 10.4 makes
                    // another. OnClick comes first each time.
                    if (touch.lastClicked == target && touch.clickTime + doubleClickInterval > now) {
                        Notify(target, "OnDoubleClick");
                        NotifyPressHolders(PressDoubleClick, target);
                    }
                    touch.clickTime = now;
                    touch.lastClicked = target;
                }
            } else if (touch.dragStarted) {
                Notify(touch.current.get(), "OnDrop", touch.dragged.get());
            }
        }
        // ProcessMouse uses one record throughout, so the press has to be cleared here for later
        // frames not to go on with it.
        touch.dragStarted = false;
        touch.pressed = nullptr;
        touch.dragged = nullptr;
    }
}

void UICamera::ProcessKeys() {
    engine::GameObject* selected = selectedObject_.get();
    if (!selected) return;
    if (engine::Input::GetKeyDown(submitKey0) || engine::Input::GetKeyDown(submitKey1)) Notify(selected, "OnSubmit");
    for (engine::KeyCode key : {engine::KeyCode::UpArrow, engine::KeyCode::DownArrow, engine::KeyCode::LeftArrow,
                                engine::KeyCode::RightArrow, engine::KeyCode::Tab, engine::KeyCode::Escape,
                                engine::KeyCode::Backspace}) {
        // The selection is read anew for each key, since a handler may have moved it; Notify
        // ignores null.
        if (engine::Input::GetKeyDown(key)) Notify(selectedObject_.get(), "OnKey", key);
    }
}

// tooltip_ is dropped only after the message, which still needs it as the receiver when hiding.
void UICamera::ShowTooltip(bool show) {
    tooltipTime_ = 0.0f;
    Notify(tooltip_.get(), "OnTooltip", show);
    if (!show) tooltip_ = nullptr;
}

const UICameraStateReset kStateReset;

}  // namespace zt
