#include "features/activities/ActivityManager.h"

namespace zt {

ActivityInfo* ActivityManager::GetActivityInfo(int activityId) const {
    for (const ActivityInfoPtr& info : teamActivitys)
        if (info && info->id == activityId) return info.get();
    return nullptr;
}

}  // namespace zt
