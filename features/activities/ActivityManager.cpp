#include "features/activities/ActivityManager.h"

#include "platform/engine/StaticState.h"

namespace zt {

ActivityInfo* ActivityManager::GetActivityInfo(int activityId) const {
    for (const ActivityInfoPtr& info : teamActivitys)
        if (info && info->id == activityId) return info.get();
    return nullptr;
}

int& ActivityMsgHandler::lastCinemaChallengeDungeon() {
    static int dungeon = [] {
        engine::StaticState::AddResetHook([] { lastCinemaChallengeDungeon() = 0; });
        return 0;
    }();
    return dungeon;
}

}  // namespace zt
