/*
 * Shows the named panel when the state is entered and hides it on leaving.
 */
#include "login/flow/LoginState.h"

#include "ui/manager/ZtUIManager.h"

namespace zt {

void LoginState::EnterState(GameState*) { ZtUIManager::GetInstance()->ShowPanel(panelName_, true); }

void LoginState::LeaveState(GameState*) { ZtUIManager::GetInstance()->ShowPanel(panelName_, false); }

}  // namespace zt
