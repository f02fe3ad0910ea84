#pragma once

#include <string>

#include "core/services/GameState.h"

namespace zt {

// A login state (id 2) that shows one panel by name while it lasts. The
// shell registers its own state for id 2 (DemoLoginState); this one is kept
// for a front end that wants the panel alone.
class LoginState final : public GameState {
public:
    explicit LoginState(std::string panelName) : panelName_(std::move(panelName)) { StateID = 2; }
    void EnterState(GameState* previous) override;
    void LeaveState(GameState* next) override;
    void OnUpdate() override {}

private:
    std::string panelName_;
};

}  // namespace zt
