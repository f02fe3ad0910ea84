#include "features/cutscene/CinemaManager.h"

#include "combat/skills/TargetManager.h"

namespace zt {

void CinemaManager::SetGameLogicPaused(bool paused) {
    playing_ = paused;
    TargetManager* targets = Singleton<TargetManager>::GetInstance();
    if (paused)
        targets->TurnCanPickTargetOff();
    else
        targets->TurnCanPickTargetOn();
}

}  // namespace zt
