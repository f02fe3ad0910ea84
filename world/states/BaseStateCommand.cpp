#include "world/states/BaseStateCommand.h"

#include "config/ConfAnimationSpeed.h"
#include "world/entities/CharacterEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

BaseStateCommand::BaseStateCommand(CharacterEntity* owner) : owner(owner) {}

void BaseStateCommand::SetState(int stateType, bool force, int allowMove, bool replay, float duration) {
    if (requests.size() >= KeptRequests) requests.erase(requests.begin(), requests.begin() + KeptRequests / 2);
    requests.push_back({stateType, force, allowMove, replay, duration});
    if (stateType == -1 || !IfHasState(stateType)) return;
    switch (GetStateLayer(stateType)) {
    case 2:
        if (stateType != currentStateType)
            SetActionState(stateType, allowMove, duration);
        else if (replay)
            replayStateType = stateType;
        break;
    case 1:
        // Other movement types follow the movement ability, not the board.
        if (stateType == 5 && force) forceStand = true;
        break;
    default:
        ClearActionStateData();
        liveRequest = stateType == 24 ? 3 : stateType == 25 ? 1 : 2;
        break;
    }
}

void BaseStateCommand::SetActionState(int stateType, int allowMove, float duration) {
    pendingStateType = stateType;
    pendingAllowMove = allowMove;
    pendingDuration = duration;
    if (GetActionState(stateType) != 1 || allowMove != 4) return;
    if (const ConfFSMStateInfo* info = GetStateInfo(stateType)) {
        const int configured = info->allowmovetype();
        pendingAllowMove = configured == 4 ? 3 : configured;
    }
}

void BaseStateCommand::ClearActionStateData() {
    pendingStateType = -1;
    pendingAllowMove = 3;
    pendingDuration = 0;
}

void BaseStateCommand::InitStateInfo(const ConfFSMInfo* info) {
    if (!info) return;
    stateInfo = info;
    stateInfos.clear();
    // A later entry of the same type replaces the earlier one.
    for (const ConfFSMStateInfo& entry : info->statelist()) stateInfos[entry.statetype()] = &entry;
    stateInfoReloaded = true;
}

const ConfFSMStateInfo* BaseStateCommand::GetStateInfo(int stateType) const {
    if (stateType == -1) return nullptr;
    const auto found = stateInfos.find(stateType);
    return found == stateInfos.end() ? nullptr : found->second;
}

int BaseStateCommand::GetStateLayer(int stateType) {
    if (stateType >= 201 && stateType <= 212) return 1;
    if (stateType >= 0 && stateType <= 15) return 1;
    if (stateType == 24 || stateType == 25 || stateType == 28) return 0;
    if ((stateType >= 26 && stateType <= 104) || (stateType >= 110 && stateType <= 115) ||
        (stateType >= 16 && stateType <= 20) || stateType == 500)
        return 2;
    return 1;
}

int BaseStateCommand::GetActionState(int stateType) {
    if ((stateType >= 0 && stateType <= 6) || stateType == 114 || stateType == 115) return 0;
    if (stateType == 7 || stateType == 8) return 4;
    if (stateType == 9) return 3;
    if (stateType == 10) return 2;
    if (stateType >= 16 && stateType <= 20) return 6;
    if (stateType == 110) return 8;
    if (stateType == 112) return 9;
    if (stateType == 113) return 11;
    if (stateType == 500) return 7;
    return 1;
}

bool BaseStateCommand::CurrentAllowMove(int moveKind) const {
    if (!owner || !owner->IsUser()) return true;
    if (liveRequest == 2) return false;
    switch (currentAllowMove) {
    case 0: return false;
    case 1:
    case 2: return moveKind == 1;
    default: return true;
    }
}

void BaseStateCommand::Reset() {
    ++resets;
    requestedAction = 0;
    FightStatus = 0;
    killerId = 0;
    pendingRide = 0;
    TargetId = 0;
}

void BaseStateCommand::set_TargetId(int id) {
    if (id == TargetId) return;
    TargetId = id;
    if (owner) owner->TargetChangedNotify();
}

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
