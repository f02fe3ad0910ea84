#include "login/role/CreateRoleState.h"

#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

// The shell's create state opens the same panel.
constexpr const char* CreateRolePanel = "UICreateRolePanel";

}  // namespace

void CreateRoleState::EnterState(GameState*) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CreateRolePanel, true);
}

void CreateRoleState::LeaveState(GameState*) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CreateRolePanel, false);
}

}  // namespace zt
