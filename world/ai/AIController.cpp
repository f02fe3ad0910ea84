#include "world/ai/AIController.h"

#include "combat/skills/SkillExt.h"
#include "features/cutscene/CinemaManager.h"
#include "features/tasks/DialogAction.h"
#include "world/scene/LoadingController.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

bool AIController::IfLimitPlaySound() {
    return LoadingController::isShowing() ||
           (SingleBase<CinemaManager>::HasInstance() && SingleBase<CinemaManager>::GetInstance()->get_isPlaying());
}

void AIController::DoAttack(int skillId, int layer, bool flag, const engine::Vector3& position, float range) {
    if (attack && state != StateArrived && attack->position == position) return;
    attack = AttackAction{skillId, layer, flag, position, range};
    state = StateStarted;
}

void AIController::StopToAttack() {
    if (!attack) return;
    const int skillId = attack->skillId;
    attack.reset();
    state = StateArrived;
    if (owner) owner->get_SkillExt()->UseSkillByID(skillId, false);
}

void AIController::Queue(std::shared_ptr<BaseAIAction> next, int mapId, const engine::Vector3& position, Walk walk) {
    // The same walk already under way is kept as it is.
    if (action && !walks.empty()) {
        const Walk& last = walks.back();
        if (last.name == walk.name && last.args == walk.args && last.pathFlag == walk.pathFlag &&
            last.position == walk.position)
            return;
    }
    if (next) {
        next->mapId = mapId;
        next->position = position;
        next->distance = walk.distance;
    }
    action = std::move(next);
    if (!action) action = std::make_shared<BaseAIAction>();
    walks.push_back(std::move(walk));
}

void AIController::FinishAction(bool arrived) {
    std::shared_ptr<BaseAIAction> done = std::move(action);
    action.reset();
    if (done) done->Execute(arrived);
}

void AIController::DoTalk(int sceneId, int npcId, int functionId, bool pathFlag) {
    talkSceneId = sceneId;
    talkNpcId = npcId;
    Queue(nullptr, sceneId, {}, Walk{"DoTalk", {sceneId, npcId, functionId}, pathFlag});
}

void AIController::DoAutoAttack(int sceneId, int monsterId, bool pathFlag) {
    autoAttackSceneId = sceneId;
    autoAttackMonsterId = monsterId;
    Queue(nullptr, sceneId, {}, Walk{"DoAutoAttack", {sceneId, monsterId}, pathFlag});
}

void AIController::DoMove(int mapId, int targetId, int moveType, const engine::Vector3& position) {
    lastMove = MoveRequest{mapId, targetId, moveType, position};
    Queue(nullptr, mapId, position, Walk{"DoMove", {mapId, targetId, moveType}, false, position});
}

void AIController::DoGather(int mapId, int objectId, bool pathFlag, float distance) {
    Queue(nullptr, mapId, {}, Walk{"DoGather", {mapId, objectId}, pathFlag, {}, distance});
}

void AIController::DoUseItem(int mapId, int itemId, bool pathFlag, const engine::Vector3& position) {
    auto next = std::make_shared<UseItemAction>();
    next->ItemId = itemId;
    Queue(next, mapId, position, Walk{"DoUseItem", {mapId, itemId}, pathFlag, position});
}

void AIController::DoSolo(int mapId, int npcId, int taskId, bool pathFlag) {
    auto next = std::make_shared<SoloAction>();
    next->taskId = taskId;
    Queue(next, mapId, {}, Walk{"DoSolo", {mapId, npcId, taskId}, pathFlag});
}

void AIController::DoCommitItem(int mapId, int npcId, int taskId, bool pathFlag) {
    auto next = std::make_shared<CommitItemAction>();
    next->taskId = taskId;
    Queue(next, mapId, {}, Walk{"DoCommitItem", {mapId, npcId, taskId}, pathFlag});
}

void AIController::DoEnterDungeon(int mapId, int layer, int dungeonId, bool pathFlag, const engine::Vector3& position,
                                  float ridingDistance) {
    auto next = std::make_shared<DungeonAction>();
    next->dungeonId = dungeonId;
    next->layer = layer;
    Queue(next, mapId, position, Walk{"DoEnterDungeon", {mapId, layer, dungeonId}, pathFlag, position, ridingDistance});
}

void AIController::DoCinema(int mapId, int npcId, int cutsceneId, bool pathFlag) {
    Queue(nullptr, mapId, {}, Walk{"DoCinema", {mapId, npcId, cutsceneId}, pathFlag});
}

void AIController::DoTask(int mapId, int npcId, int taskId, bool pathFlag) {
    auto next = std::make_shared<DialogAction>();
    next->TaskId = taskId;
    next->NpcId = npcId;
    Queue(next, mapId, {}, Walk{"DoTask", {mapId, npcId, taskId}, pathFlag});
}

void AIController::DoFollow(int mapId, const engine::Vector3& position) {
    Queue(std::make_shared<FollowAction>(), mapId, position, Walk{"DoFollow", {mapId}, false, position});
}

void AIController::DoMoveInternal(int mapId, int layer, int mode, bool mountPath, const engine::Vector3& position,
                                  float distance, float offset) {
    auto next = std::make_shared<BaseAIAction>();
    next->layer = layer;
    next->offset = offset;
    next->mountPathHandle = mountPath ? 1 : 0;
    Queue(next, mapId, position, Walk{"DoMoveInternal", {mapId, layer, mode}, mountPath, position, distance});
}

}  // namespace zt
