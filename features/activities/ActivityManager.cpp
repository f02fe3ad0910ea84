#include "features/activities/ActivityManager.h"

namespace zt {

ActivityInfo* ActivityManager::GetActivityInfo(int activityId) const {
    for (auto info = activityInfos_.rbegin(); info != activityInfos_.rend(); ++info)
        if (*info && (*info)->id == activityId) return info->get();
    for (const ActivityInfoPtr& info : teamActivitys)
        if (info && info->id == activityId) return info.get();
    return nullptr;
}

}  // namespace zt
