#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class UISprite;

// The HUD's movement stick: while the touch area is dragged the knob follows
// inside a circle and the move vector goes out every frame through the
// static callbacks; also the camera-lock button.
class UIJoystickContorlPanel : public UIPanelBase, public HudPanelNoToggle {
public:
    static constexpr const char* TouchAreaPath = "TouchArea";
    static constexpr const char* StartHiddenPath = "StartHidden";
    static constexpr const char* KnobPath = "Knob";
    static constexpr const char* CameraButtonPath = "CameraBtn";
    static constexpr const char* FreeCameraPath = "CameraBtn/Free";
    static constexpr const char* LockedCameraPath = "CameraBtn/Locked";
    static constexpr int FreeViewCode = 50009;
    static constexpr int LockedViewCode = 50010;

    using MoveStart = runtime::Delegate<void()>;
    using Move = runtime::Delegate<void(engine::Vector3)>;
    using MoveEnd = runtime::Delegate<void()>;
    // Shared by every instance; they outlive the panel.
    static inline MoveStart MoveStartHandler;
    static inline Move MoveHandler;
    static inline MoveEnd MoveEndHandler;

    void OnStart() override;
    void OnShow() override { RefreshLockStateSprite(false); }
    void OnClose() override { OnDragEnd(); }
    void Update() override;

    void OnDragStart();
    void OnDrag(engine::Vector2 delta);
    void OnDragEnd();
    void OnCameraClick();
    void RefreshLockStateSprite(bool showMessage);

    engine::Ref<engine::GameObject> touchArea;
    engine::Ref<engine::GameObject> startHiddenObject;
    engine::Ref<engine::Transform> knob;
    engine::Ref<UISprite> knobSprite;
    engine::Ref<UISprite> freeCameraIcon;
    engine::Ref<UISprite> lockedCameraIcon;
    engine::Vector2 knobOrigin;
    float radius = 0.0f;
    bool dragging = false;
    engine::Vector2 dragOffset;

private:
    void PlaceKnob(engine::Vector2 offset);
};

}  // namespace zt
