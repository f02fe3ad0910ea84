/*
 * Turns drags on the touch area into knob movement and a move vector, and switches the camera
 * lock. OnStart finds the widgets and hooks the listeners; drag events then update dragOffset,
 * which Update passes to MoveHandler each frame until OnDragEnd clears it. The handlers are
 * static, so whoever moves the player sets them without holding the panel.
 */
#include "ui/hud/UIJoystickContorlPanel.h"

#include "core/MathfUtils.h"
#include "core/services/GameCamera.h"
#include "core/services/SystemSettings.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "ui/hud/HudSources.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIJoystickContorlPanel, UIPanelBase) {}

namespace {
// The constant exists only to run the lambda during static initialisation. The hook empties the
// handlers on a state reset, as they would otherwise keep callbacks into objects of the ended run.
const bool handlersReset = [] {
    engine::StaticState::AddResetHook([] {
        UIJoystickContorlPanel::MoveStartHandler = {};
        UIJoystickContorlPanel::MoveHandler = {};
        UIJoystickContorlPanel::MoveEndHandler = {};
    });
    return true;
}();
}  // namespace

void UIJoystickContorlPanel::OnStart() {
    touchArea = ObjectCommon::GetChild(gameObject(), TouchAreaPath);
    startHiddenObject = ObjectCommon::GetChild(gameObject(), StartHiddenPath);
    if (touchArea) {
        if (engine::GameObject* knobObject = ObjectCommon::GetChild(touchArea.get(), KnobPath)) {
            knob = knobObject->transform();
            knobSprite = knobObject->GetComponent<UISprite>();
        }
    }
    freeCameraIcon = ObjectCommon::GetChildUISprite(gameObject(), FreeCameraPath);
    lockedCameraIcon = ObjectCommon::GetChildUISprite(gameObject(), LockedCameraPath);
    // Hooked before the early return below, so the camera button works even when the knob is
    // missing.
    if (engine::GameObject* cameraButton = ObjectCommon::GetChild(gameObject(), CameraButtonPath))
        UIEventListener::Get(cameraButton)->onClick = [this](engine::GameObject*) { OnCameraClick(); };
    if (touchArea) HudSources().markGuideTarget(touchArea.get());
    if (UISprite* sprite = knobSprite.get()) {
        // The full sprite width serves as the radius: a knob 100 wide may move its centre 100
        // units from knobOrigin.
        radius = sprite->localSize().x;
        const engine::Vector3 at = sprite->transform()->localPosition();
        knobOrigin = engine::Vector2(at.x, at.y);
    }
    // The knob is only looked up under the touch area, so past this check touchArea is set as
    // well.
    if (!knob) return;
    ZtUIEventListener* listener = ZtUIEventListener::Get(touchArea.get());
    listener->onDragStart = [this](engine::GameObject*) { OnDragStart(); };
    listener->onDrag = [this](engine::GameObject*, engine::Vector2 delta) { OnDrag(delta); };
    listener->onDragEnd = [this](engine::GameObject*) { OnDragEnd(); };
    if (startHiddenObject) startHiddenObject->SetActive(false);
    RefreshLockStateSprite(false);
}

void UIJoystickContorlPanel::PlaceKnob(engine::Vector2 offset) {
    if (engine::Transform* t = knob.get())
        t->SetLocalPosition(engine::Vector3(knobOrigin.x + offset.x, knobOrigin.y + offset.y, 0.0f));
}

void UIJoystickContorlPanel::OnDragStart() {
    dragOffset = engine::Vector2::zero();
    dragging = true;
    if (MoveStartHandler) MoveStartHandler();
}

void UIJoystickContorlPanel::OnDrag(engine::Vector2 delta) {
    dragOffset = dragOffset + delta;
    const float distance = MathfUtils::fastApproxDeltaDistance(dragOffset.x, dragOffset.y);
    // Only the drawn knob is limited. With radius 100 and an offset of (300, 400) it stands at
    // (60, 80), while dragOffset keeps the full value for later deltas and for Update.
    PlaceKnob(distance > radius ? dragOffset.normalized() * radius : dragOffset);
}

void UIJoystickContorlPanel::Update() {
    // Unnormalised on purpose: the player's movement normalises it.
    if (dragging && MoveHandler) MoveHandler(engine::Vector3(dragOffset.x, 0.0f, dragOffset.y));
}

// OnClose calls this too, so a panel closed in mid-drag stops the movement; MoveEndHandler
// therefore also fires when no drag was running.
void UIJoystickContorlPanel::OnDragEnd() {
    dragOffset = engine::Vector2::zero();
    dragging = false;
    PlaceKnob(engine::Vector2::zero());
    if (MoveEndHandler) MoveEndHandler();
}

void UIJoystickContorlPanel::OnCameraClick() {
    services::ISystemSettings& settings = services::SystemSettings();
    settings.set_lock_camera(!settings.get_lock_camera());
    // Shows a message for the new state, unlike the silent refreshes on start and on opening.
    RefreshLockStateSprite(true);
}

void UIJoystickContorlPanel::RefreshLockStateSprite(bool showMessage) {
    UISprite* freeIcon = freeCameraIcon.get();
    UISprite* lockedIcon = lockedCameraIcon.get();
    if (!freeIcon || !lockedIcon) return;
    // The icons follow the camera's view, where 1 counts as free, and not the setting that
    // OnCameraClick toggles. If either icon is missing, the message is skipped too.
    const bool free = services::CameraView().cameraView() == 1;
    freeIcon->gameObject()->SetActive(free);
    lockedIcon->gameObject()->SetActive(!free);
    if (showMessage) SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(free ? FreeViewCode : LockedViewCode);
}

}  // namespace zt
