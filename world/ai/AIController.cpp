/*
 * Turns requests such as walking, attacking or talking into a walk with an action at its end. A Do
 * method takes the cached action of its type, Prepare fills in the goal, and ExecuteAction plans
 * the route, through portals or a direct scene change when the goal lies in another scene.
 * StartWalk hands one leg to the path controller, whose arrived callback runs the action. The
 * scene-loaded event calls ExecuteAction() again, which starts the next portal walk or the final
 * one. Stop drops the whole route.
 */
#include "world/ai/AIController.h"

#include "config/ConfCharacterSheet.h"
#include "config/ConfScene.h"
#include "config/XmlSheetConfigManager.h"
#include "features/cutscene/CDialogPanel.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/GatherManager.h"
#include "features/guild/GuildController.h"
#include "features/tasks/DialogAction.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "world/ai/AIActions.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PetEntity.h"
#include "world/entities/SimpleServerEntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/movement/MoveAction.h"
#include "world/pathfinding/PortalManager.h"
#include "world/scene/LoadingController.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

using engine::Vector3;

namespace {

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

bool SamePosition(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace

AIController::AIController(CharacterEntity* owner)
    : owner(owner), pathController(std::make_unique<AStarController>(owner)) {
    // The listener captures a bare this, so it must be unregistered before the controller goes;
    // both Clear and the destructor see to that.
    sceneLoadedListener = EventDelegate([this](const ClientEvent&) { OnLoadSceneFinished(); });
    Events()->RegisterEvent(EventSceneLoaded, sceneLoadedListener);
}

AIController::~AIController() {
    // The event manager may be gone before the controller, so its existence is checked first.
    // After Clear the listener is empty and this does nothing.
    if (sceneLoadedListener && MonoBehaviourSingle<ClientEventManager>::HasInstance())
        Events()->UnRegisterEvent(EventSceneLoaded, sceneLoadedListener);
}

void AIController::ChangeEntity(CharacterEntity* entity) {
    owner = entity;
    // Clear frees the path controller, so one may have to be made anew here.
    if (!pathController) pathController = std::make_unique<AStarController>(entity);
    else pathController->ChangeEntity(entity);
}

void AIController::Clear() {
    if (sceneLoadedListener && MonoBehaviourSingle<ClientEventManager>::HasInstance())
        Events()->UnRegisterEvent(EventSceneLoaded, sceneLoadedListener);
    // The empty listener tells the destructor that the unregistering is done.
    sceneLoadedListener = EventDelegate();
    pathController.reset();
    curAction.reset();
    actionCache = {};
    owner = nullptr;
    pendingActions.clear();
}

void AIController::DoUpdate(float deltaTime) {
    const int state = GetState();
    // Other states, such as none or arrived, leave the path controller without updates.
    if (state == StateStarted || state == StateMoving) pathController->Update(deltaTime);
}

void AIController::Stop() {
    ++stops;
    if (pathController) pathController->Stop();
    // Dropping the waiting portal walks and the goal keeps the next scene load from resuming the
    // route. The action object itself stays in actionCache for the next request of its type.
    pendingActions.clear();
    curAction.reset();
}

void AIController::Pause() {
    if (pathController) pathController->Pause();
}

void AIController::Resume() {
    if (pathController) pathController->Resume();
}

bool AIController::IsPathFinding(int mapId, const Vector3& position) const {
    // curAction is the final goal even while a portal walk is under way, so repeating a request in
    // the middle of a route still matches. The action's type plays no part in the comparison.
    return IsPathFinding() && curAction && curAction->mapId == mapId && SamePosition(curAction->position, position);
}

int AIController::get_curExecuteActionType() const {
    const int state = GetState();
    // -1 stands for no action: none was asked for, the path is idle, or it has arrived. During a
    // portal walk the type is that of the final action.
    if (!curAction || state == StateNone || state == StateArrived) return -1;
    return curAction->action_type;
}

const std::vector<Vector3>* AIController::GetPath() {
    if (GetState() != StateMoving) return nullptr;
    // The path is copied into a member so that a pointer can be returned; the next call that finds
    // a moving path overwrites it.
    shownPath = pathController->get_smoothPathPos();
    return &shownPath;
}

int AIController::CurrentScene() { return Singleton<ZtSceneManager>::GetInstance()->get_scene_id(); }

template <class T>
std::shared_ptr<T> AIController::Take(int type) {
    // One object per type is made on first use and then reused, so the result may be the very
    // action now being walked to. The cast below is unchecked: a given type must be asked for with
    // the same T each time.
    std::shared_ptr<BaseAIAction>& slot = actionCache[static_cast<size_t>(type)];
    if (!slot) {
        slot = std::make_shared<T>();
        slot->action_type = type;
    }
    return std::static_pointer_cast<T>(slot);
}

bool AIController::Prepare(BaseAIAction& action, int mapId, int layer, const Vector3& position, float offset,
                           float distance, int mountPathHandle) const {
    // This must come before the assignments. The action may be curAction itself, and once the new
    // goal was written into it, it would be compared with itself and match. On false the action is
    // left untouched.
    if (IsPathFinding(mapId, position)) return false;
    action.mapId = mapId;
    action.position = position;
    action.layer = layer;
    action.offset = offset;
    action.distance = distance;
    action.mountPathHandle = mountPathHandle;
    // Clears the line left in the reused object; DoFollow and DoChangeLine therefore set theirs
    // after Prepare.
    action.lineId = 0;
    return true;
}

namespace {

// Named: the default sheet holds items, so an NPC's row is found only in its own sheet.
const ConfCharacterSheet* Sheet(int npcId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(npcId, "ConfCharacterSheet");
}

}  // namespace

std::optional<Vector3> AIController::NpcGoal(int mapId, int npcId) {
    const ConfCharacterSheet* sheet = Sheet(npcId);
    // No sheet row means no goal, and the callers then refuse the request.
    if (!sheet) return std::nullopt;
    // Simulated creatures are looked up by npcId among the simple server entities; for the others
    // the position comes from the map through GetTrackPosition.
    if (sheet->creature_type() == SimulatedCreatureType) {
        const SimpleServerEntity* simulated = Singleton<SimpleServerEntityManager>::GetInstance()->GetSimpleEntity(npcId);
        return simulated ? simulated->get_position() : Vector3();
    }
    return ZtSceneManager::GetTrackPosition(mapId, npcId);
}

// --- requests ----------------------------------------------------------------------------

bool AIController::DoMove(int mapId, const Vector3& position, bool usePortal, int mountPathHandle) {
    auto action = Take<MoveAction>(BaseAIAction::Move);
    if (!Prepare(*action, mapId, 0, position, 0, DefaultRidingDistance, mountPathHandle)) return false;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoMove(const Vector3& position, bool usePortal) {
    // The walk keeps the height status the owner has now; without an owner it is layer 0. As the
    // goal is in the current scene, usePortal makes no difference in ExecuteAction.
    const int layer = owner ? owner->get_MoveAbility()->HighStatus : 0;
    auto action = Take<MoveAction>(BaseAIAction::Move);
    if (!Prepare(*action, CurrentScene(), layer, position, 0, DefaultRidingDistance, 1)) return false;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoMove(int mapId, int usePortal, int mountPathHandle, const Vector3& position) {
    // The request is recorded before it is tried, so lastMove and walks also hold requests that
    // are refused. Any nonzero usePortal counts as true.
    lastMove = MoveRequest{mapId, usePortal, mountPathHandle, position};
    walks.emplace_back("DoMove", std::vector<int>{mapId, usePortal, mountPathHandle}, usePortal != 0, position);
    return DoMove(mapId, position, usePortal != 0, mountPathHandle);
}

bool AIController::DoAttack(int skillId, int layer, bool usePortal, const Vector3& position, float offset) {
    auto action = Take<AttackAction>(BaseAIAction::Attack);
    if (!Prepare(*action, CurrentScene(), layer, position, offset, DefaultRidingDistance, 1)) return false;
    // Set on each accepted request, because the cached action outlives a ChangeEntity and would
    // otherwise keep the former owner.
    action->entity = owner;
    action->SkillID = skillId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoAutoAttack(int mapId, int npcId, bool usePortal) {
    // Scene and monster are remembered even when the request below is refused.
    autoAttackSceneId = mapId;
    autoAttackMonsterId = npcId;
    walks.emplace_back("DoAutoAttack", std::vector<int>{mapId, npcId}, usePortal);
    const std::optional<Vector3> goal = NpcGoal(mapId, npcId);
    if (!goal) return false;
    auto action = Take<AutoFightAction>(BaseAIAction::AutoFight);
    if (!Prepare(*action, mapId, 0, *goal, NpcArriveRange, DefaultRidingDistance, 1)) return false;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoTask(int mapId, int npcId, int taskId, bool usePortal) {
    walks.emplace_back("DoTask", std::vector<int>{mapId, npcId, taskId}, usePortal);
    const ConfCharacterSheet* sheet = Sheet(npcId);
    const std::optional<Vector3> goal = NpcGoal(mapId, npcId);
    // The sheet is needed here as well as the goal: it supplies the layer and the distance at
    // which the talk may start.
    if (!sheet || !goal) return false;
    auto action = Take<DialogAction>(BaseAIAction::Dialog);
    if (!Prepare(*action, mapId, sheet->high_status(), *goal, sheet->interview_dis(), DefaultRidingDistance, 2))
        return false;
    // Filled in only after Prepare accepts, since this may be the action under way. While walking
    // to an NPC for task 7, a request for task 8 at the same spot is refused and the action keeps
    // 7.
    action->TaskId = taskId;
    action->NpcId = npcId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoSolo(int mapId, int npcId, int taskId, bool usePortal) {
    walks.emplace_back("DoSolo", std::vector<int>{mapId, npcId, taskId}, usePortal);
    const ConfCharacterSheet* sheet = Sheet(npcId);
    const std::optional<Vector3> goal = NpcGoal(mapId, npcId);
    if (!sheet || !goal) return false;
    // Same course as DoTask, with its own cached action and a mount path handle of 1 instead of 2.
    auto action = Take<SoloAction>(BaseAIAction::Solo);
    if (!Prepare(*action, mapId, sheet->high_status(), *goal, sheet->interview_dis(), DefaultRidingDistance, 1))
        return false;
    action->taskId = taskId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoCommitItem(int mapId, int npcId, int taskId, bool usePortal) {
    walks.emplace_back("DoCommitItem", std::vector<int>{mapId, npcId, taskId}, usePortal);
    const ConfCharacterSheet* sheet = Sheet(npcId);
    const std::optional<Vector3> goal = NpcGoal(mapId, npcId);
    if (!sheet || !goal) return false;
    auto action = Take<CommitItemAction>(BaseAIAction::CommitItem);
    if (!Prepare(*action, mapId, sheet->high_status(), *goal, sheet->interview_dis(), DefaultRidingDistance, 1))
        return false;
    // Waits for Prepare as in DoTask, so a refused request leaves the running action's task alone.
    action->taskId = taskId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoUseItem(int mapId, int itemId, bool usePortal, const Vector3& position) {
    walks.emplace_back("DoUseItem", std::vector<int>{mapId, itemId}, usePortal, position);
    auto action = Take<UseItemAction>(BaseAIAction::UseItem);
    // The item is used at a given position, not at an NPC, so no sheet is read and the fixed
    // NpcArriveRange serves as the offset.
    if (!Prepare(*action, mapId, 0, position, NpcArriveRange, DefaultRidingDistance, 1)) return false;
    action->ItemId = itemId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoGather(int npcId, bool usePortal, const Vector3& position) {
    // The position is known already, so no NPC lookup is needed; the last argument, an offset of
    // 0, adds no arrival range.
    return DoGatherInternal(npcId, CurrentScene(), 0, usePortal, position, DefaultRidingDistance, 0);
}

bool AIController::DoGather(int mapId, int npcId, bool usePortal) { return DoGather(mapId, npcId, usePortal, 0.0f); }

bool AIController::DoGather(int mapId, int npcId, bool usePortal, float arriveRange) {
    walks.emplace_back("DoGather", std::vector<int>{mapId, npcId}, usePortal, Vector3(), arriveRange);
    const GatherManager* gather = Singleton<GatherManager>::GetInstance();
    // Gathering this same kind of point in this scene is not interrupted by asking for it again.
    // In another scene the check is skipped, as the selected point cannot be the one meant.
    if (gather->get_Gathering() && mapId == CurrentScene())
        if (const NPCEntity* point = gather->get_SelectGatherEntity();
            point && point->GetConfCharacterSheetID() == npcId)
            return false;
    const std::optional<Vector3> goal = NpcGoal(mapId, npcId);
    if (!goal) return false;
    return DoGatherInternal(npcId, mapId, 0, usePortal, *goal, DefaultRidingDistance, arriveRange);
}

bool AIController::DoGatherInternal(int npcId, int mapId, int layer, bool usePortal, const Vector3& position,
                                    float distance, float offset) {
    auto action = Take<GatherAction>(BaseAIAction::Gather);
    // Prepare takes offset before distance, the reverse of this method's own parameters. Both are
    // floats, so a swap would compile unnoticed.
    if (!Prepare(*action, mapId, layer, position, offset, distance, 1)) return false;
    action->npcId = npcId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoFollow(int mapId, int layer, bool usePortal, int lineId, const Vector3& position,
                            float distance) {
    walks.emplace_back("DoFollow", std::vector<int>{mapId, layer, lineId}, usePortal, position, distance);
    auto action = Take<FollowAction>(BaseAIAction::Follow);
    if (!Prepare(*action, mapId, layer, position, NpcArriveRange, distance, 1)) return false;
    // Must follow Prepare, which sets the line to 0. ExecuteAction reads it to ask for the line
    // before the walk begins.
    action->lineId = lineId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoFollow(int mapId, const Vector3& position) {
    return DoFollow(mapId, 0, false, 0, position, DefaultRidingDistance);
}

bool AIController::DoEnterDungeon(int mapId, int layer, int dungeonId, bool usePortal, const Vector3& position,
                                  float distance) {
    walks.emplace_back("DoEnterDungeon", std::vector<int>{mapId, layer, dungeonId}, usePortal, position, distance);
    auto action = Take<DungeonAction>(BaseAIAction::Dungeon);
    if (!Prepare(*action, mapId, layer, position, NpcArriveRange, distance, 1)) return false;
    // The cached action keeps this id until its next accepted request, and it is read on arrival.
    action->dungeonId = dungeonId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoChangeLine(int mapId, int layer, int lineId, bool usePortal, const Vector3& position,
                                float distance) {
    walks.emplace_back("DoChangeLine", std::vector<int>{mapId, layer, lineId}, usePortal, position, distance);
    auto action = Take<ChangeLineAction>(BaseAIAction::ChangeLine);
    if (!Prepare(*action, mapId, layer, position, NpcArriveRange, distance, 0)) return false;
    // In the current scene the line is requested twice if need be: by ExecuteAction at the start
    // and by the action on arrival.
    action->lineId = lineId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoCinema(int mapId, int npcId, int cinemaId, bool usePortal) {
    walks.emplace_back("DoCinema", std::vector<int>{mapId, npcId, cinemaId}, usePortal);
    const ConfCharacterSheet* sheet = Sheet(npcId);
    const std::optional<Vector3> goal = NpcGoal(mapId, npcId);
    if (!sheet || !goal) return false;
    auto action = Take<CinemaAction>(BaseAIAction::Cinema);
    // The sheet gives only the talking distance here; the layer is fixed at 0, unlike in DoTask.
    if (!Prepare(*action, mapId, 0, *goal, sheet->interview_dis(), DefaultRidingDistance, 2)) return false;
    action->npcId = npcId;
    action->cinemaId = cinemaId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoTalk(int mapId, int npcId, int funcId, bool usePortal) {
    // Both talk overloads store scene and NPC before any check, so these name the last talk asked
    // for, not the last one started.
    talkSceneId = mapId;
    talkNpcId = npcId;
    walks.emplace_back("DoTalk", std::vector<int>{mapId, npcId, funcId}, usePortal);
    const ConfCharacterSheet* sheet = Sheet(npcId);
    const std::optional<Vector3> goal = NpcGoal(mapId, npcId);
    if (!sheet || !goal) return false;
    return DoTalkInternal(mapId, npcId, funcId, 0, usePortal, *goal, DefaultRidingDistance, sheet->interview_dis());
}

bool AIController::DoTalk(int npcId, bool usePortal, const Vector3& position, float offset) {
    talkSceneId = CurrentScene();
    talkNpcId = npcId;
    // This form has no function to open, so 0 is recorded and passed on.
    walks.emplace_back("DoTalk", std::vector<int>{talkSceneId, npcId, 0}, usePortal, position);
    return DoTalkInternal(talkSceneId, npcId, 0, 0, usePortal, position, DefaultRidingDistance, offset);
}

bool AIController::DoTalkInternal(int mapId, int npcId, int funcId, int layer, bool usePortal,
                                  const Vector3& position, float distance, float offset) {
    auto action = Take<TalkAction>(BaseAIAction::Talk);
    // As in DoGatherInternal, offset and distance change places between the parameters and this
    // call.
    if (!Prepare(*action, mapId, layer, position, offset, distance, 2)) return false;
    action->npcId = npcId;
    action->funcId = funcId;
    ExecuteAction(action, usePortal);
    return true;
}

bool AIController::DoMoveInternal(int mapId, int layer, int mode, bool mountPath, const Vector3& position,
                                  float distance, float offset) {
    walks.emplace_back("DoMoveInternal", std::vector<int>{mapId, layer, mode}, mountPath, position, distance);
    auto action = Take<MoveAction>(BaseAIAction::Move);
    // mode decides about portals and mountPath about the handle: mode 2 with mountPath false gives
    // usePortal true and handle 0. The walks entry above holds mountPath where the other requests
    // put usePortal.
    if (!Prepare(*action, mapId, layer, position, offset, distance, mountPath ? 1 : 0)) return false;
    ExecuteAction(action, mode != 0);
    return true;
}

// --- running the actions -----------------------------------------------------------------

void AIController::ExecuteAction(const std::shared_ptr<BaseAIAction>& action, bool usePortal) {
    if (!action) return;
    // A new request replaces the old route, so its remaining portal walks must not run before the
    // new goal.
    pendingActions.clear();
    const int scene = CurrentScene();
    if (action->mapId != scene) {
        if (!usePortal) {
            // The goal is stored but no walk starts: OnReadyFinished reads the scene from it, and
            // the walk begins when that scene has loaded.
            curAction = action;
            // The bar outlives a controller freed on the way back to login or
            // with its user entity's replacement.
            const std::weak_ptr<AIController> self = weak_from_this();
            // weak_from_this needs a controller held by a shared_ptr; otherwise the weak pointer
            // is empty and both callbacks do nothing. A full bar asks for the scene change, an
            // interrupted one cancels the request.
            Singleton<CommonProgressManager>::GetInstance()->InitProgress(
                0, ProgressDataEntry, true, ProgressSeconds, std::string(), CommonDelegate::ParamDelegate(),
                CommonDelegate::ParamDelegate([self](const runtime::BoxArray&) {
                    if (const std::shared_ptr<AIController> ai = self.lock()) ai->OnReadyFinished();
                }),
                CommonDelegate::ParamDelegate([self](const runtime::BoxArray&) {
                    if (const std::shared_ptr<AIController> ai = self.lock()) ai->OnInturruptFunc();
                }));
            return;
        }
        // Without a route no walks are queued, and ExecuteAction() below then drops the goal
        // because it lies in another scene.
        if (const PortalPath* route = SingleBase<PortalManager>::GetInstance()->GetProtalPath(action->mapId)) {
            // Follows the scene each walk takes place in. From scene 1 through portals leading to
            // 2 and then 3, the first walk is in scene 1 and the second in scene 2, each to the
            // portal's position.
            int onScene = scene;
            for (const ConfPortal* portal : route->portals) {
                if (!portal) continue;
                // Made fresh instead of taken from the cache, which has a single MoveAction and
                // could not hold several waiting walks.
                auto walk = std::make_shared<MoveAction>();
                walk->mapId = onScene;
                walk->position = portal->postion();
                pendingActions.push_back(std::move(walk));
                onScene = portal->scene_id();
            }
        }
    } else if (action->lineId > 0 && action->lineId != Singleton<SwitchLineMgr>::GetInstance()->get_CurLine()) {
        // The walk below starts at once, without waiting for the answer to this request.
        Singleton<SwitchLineMgr>::GetInstance()->SendChangeLineRequest(action->lineId);
    }
    curAction = action;
    ExecuteAction();
}

void AIController::ExecuteAction() {
    // Portal walks come before the goal. With two of them, the request starts the first, the first
    // scene load the second, and the second load the final action.
    if (!pendingActions.empty()) {
        std::shared_ptr<BaseAIAction> next = std::move(pendingActions.front());
        // Removed before it is started, so the next scene load finds the following leg at the
        // front.
        pendingActions.pop_front();
        StartWalk(next);
        return;
    }
    if (!curAction) return;
    // The player ended up in a scene other than the goal's, with no portal walk left, so the
    // request is given up.
    if (curAction->mapId != CurrentScene()) {
        curAction.reset();
        return;
    }
    StartWalk(curAction);
}

void AIController::StartWalk(const std::shared_ptr<BaseAIAction>& action) {
    // Clear frees the path controller, and a leg started after that has nothing to walk with.
    if (!pathController) return;
    pathController->set_position(action->position);
    pathController->set_offset(action->offset);
    pathController->set_layer(action->layer);
    pathController->set_ridingDistance(action->distance);
    pathController->set_mountPathHandle(action->mountPathHandle);
    // The callback holds its own share of the action, so the action stays alive for Execute even
    // if Stop or a new request has reset curAction. It is set before Start, like the goal settings
    // above.
    pathController->set_arrivedCallback([action](bool arrived) { action->Execute(arrived); });
    pathController->Start();
}

// Carries on after a portal or a requested scene change; with no walk waiting and no action set,
// it does nothing.
void AIController::OnLoadSceneFinished() { ExecuteAction(); }

void AIController::OnReadyFinished() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Stop may have dropped the action while the bar was running; then there is no scene to ask
    // for.
    if (!user || !curAction) return;
    const ConfScene* scene = ZtSceneManager::GetConfSceneById(curAction->mapId);
    // A guild manor is entered by the user's guild id rather than by map id, so it has a request
    // of its own.
    if (scene && scene->client() && scene->client()->type() == GuildManorSceneType) {
        Singleton<GuildController>::GetInstance()->SendEnterGuildManorRequest(user->get_GuildID());
        return;
    }
    EntityMsgHandler::SendChangeSceneRequest(curAction->mapId, curAction->lineId, 0);
}

// Forgetting the goal matters here: otherwise a later load of that scene would start the walk the
// player broke off.
void AIController::OnInturruptFunc() { Stop(); }

void AIController::OnStartSceneChange() {
    ++sceneChangeStarts;
    auto* entities = Singleton<EntityManager>::GetInstance();
    // Auto fight, the running skill and team following are interrupted for the change. The route
    // is left alone, since pendingActions and curAction are what OnLoadSceneFinished continues
    // with.
    if (UserEntity* user = entities->get_userEntity()) {
        if (BaseStateCommand* command = user->get_StatesCommand()) command->TemporaryBreakAutoFight(true, false);
        user->get_SkillExt()->Stop();
        if (TeamFollowAbility* follow = user->get_teamFollowAbility()) follow->TemporaryInterrupt();
    }
    // The pet has just its auto fight broken off; it may be absent, as may its state command.
    if (CharacterEntity* pet = entities->get_userPetEntity())
        if (BaseStateCommand* command = pet->get_StatesCommand()) command->TemporaryBreakAutoFight(true, false);
}

bool AIController::IsCannotOperateManual() {
    return LoadingController::isShowing() || CDialogPanel::dialogOpen ||
           Singleton<GatherManager>::GetInstance()->get_Gathering() ||
           (SingleBase<CinemaManager>::HasInstance() && SingleBase<CinemaManager>::GetInstance()->IsPlaying());
}

bool AIController::IfLimitPlaySound() {
    // Narrower than IsCannotOperateManual: an open dialog or gathering does not limit sound.
    return LoadingController::isShowing() ||
           (SingleBase<CinemaManager>::HasInstance() && SingleBase<CinemaManager>::GetInstance()->get_isPlaying());
}

}  // namespace zt
