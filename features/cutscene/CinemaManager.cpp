#include "features/cutscene/CinemaManager.h"

#include <algorithm>

#include "combat/skills/TargetManager.h"
#include "config/ConfCutscene.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "net/MsgCodeManager.h"

namespace zt {

void CinemaManager::SetGameLogicPaused(bool paused) {
    playing_ = paused;
    TargetManager* targets = Singleton<TargetManager>::GetInstance();
    if (paused)
        targets->TurnCanPickTargetOff();
    else
        targets->TurnCanPickTargetOn();
}

void CinemaManager::PlayCutscene(int id, std::function<void()> onFinished) {
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCutscene>(id, true);
    if (!row || row->actions().empty()) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NoCutsceneCode, id);
        return;
    }
    const bool seen = std::find(playedDramas.begin(), playedDramas.end(), id) != playedDramas.end();
    if (seen && row->trigger_count() <= 1) return;
    if (!seen) playedDramas.push_back(id);
    playingId = id;
    onFinished_ = std::move(onFinished);
}

void CinemaManager::StopCutsceneInternal() {
    if (playingId == 0) return;
    const int id = playingId;
    playingId = 0;
    std::function<void()> finished = std::move(onFinished_);
    onFinished_ = nullptr;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CutsceneEndEvent, true, 0.0f, id);
    if (finished) finished();
}

}  // namespace zt
