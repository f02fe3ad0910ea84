#include "world/states/BaseStateCommand.h"

#include "world/entities/CharacterEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

void BaseStateCommand::ResetTargetId() {
    TargetId = 0;
    if (owner) owner->TargetChangedNotify();
}

void BaseStateCommand::InitWayPointsInfo() {
    wayPointIndex = -1;
    const std::vector<ConfPointInfo>* points = Singleton<ZtSceneManager>::GetInstance()->get_waypoints();
    wayPoints = points && !points->empty() ? points : nullptr;
}

}  // namespace zt
