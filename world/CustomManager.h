#pragma once

#include "core/SingleManager.h"
#include "ui/hud/UIJoystickContorlPanel.h"

namespace zt {

// The input manager; for now it subscribes movement to the HUD's stick.
class CustomManager : public SingleBase<CustomManager> {
public:
    void Init() override { SetInited(true); }
    void BindMoveStart(const UIJoystickContorlPanel::MoveStart& handler) {
        UIJoystickContorlPanel::MoveStartHandler += handler;
    }
    void BindMove(const UIJoystickContorlPanel::Move& handler) { UIJoystickContorlPanel::MoveHandler += handler; }
    void BindMoveEnd(const UIJoystickContorlPanel::MoveEnd& handler) { UIJoystickContorlPanel::MoveEndHandler += handler; }
};

}  // namespace zt
