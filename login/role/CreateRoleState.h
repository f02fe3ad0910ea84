#pragma once

#include "core/services/GameState.h"

namespace zt {

// A create state that only shows the creation panel. Defined but never
// registered: the shell's own create state takes id 3 and loads the login
// scene first.
class CreateRoleState final : public GameState {
public:
    CreateRoleState() { StateID = 3; }
    void EnterState(GameState* previous) override;
    void LeaveState(GameState* next) override;
    void OnUpdate() override {}
};

}  // namespace zt
