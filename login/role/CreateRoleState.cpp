#include "login/role/CreateRoleState.h"

#include "shell/GameStates.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

void CreateRoleState::EnterState(GameState*) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GameStatePanels::CreateRole, true);
}

void CreateRoleState::LeaveState(GameState*) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GameStatePanels::CreateRole, false);
}

}  // namespace zt
