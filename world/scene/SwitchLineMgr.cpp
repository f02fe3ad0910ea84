#include "world/scene/SwitchLineMgr.h"

#include "core/ClientEventManager.h"

namespace zt {

void SwitchLineMgr::SetCurrentLine(int line) {
    CurLine = line;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(LineChangedEvent, true, 0.0f);
}

}  // namespace zt
