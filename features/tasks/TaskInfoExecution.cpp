// Running a task: automatic tracking, the one-tap run, the walks and
// actions of the track types and the stories on the way.
#include "config/ConfCharacterSheet.h"
#include "config/ConfTaskInfo.h"
#include "config/TypeParser.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/TaskScheduler.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/DialogMgr.h"
#include "features/guild/GuildController.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/tasks/OpenFunctionManager.h"
#include "features/tasks/TaskInfo.h"
#include "features/tasks/TaskManager.h"
#include "features/tasks/TaskMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Number.h"
#include "protocol/enums/task.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {
constexpr int DungeonSceneType = 3;
constexpr int GuildManorSceneType = 6;
constexpr int CutsceneStoryType = 2;
constexpr int SceneLoadedEvent = 37;
// IsNearest compares this radius in squared form, on the ground plane.
constexpr float NearestDistance = 1.5f;

ZtSceneManager* Scene() { return Singleton<ZtSceneManager>::GetInstance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
// Null while the player has no entity, so callers test it before giving an order. The pointer is
// borrowed; code that runs later, such as the guild action after a scene load, asks for it again.
AIController* UserAI() {
    UserEntity* user = User();
    return user ? user->get_AIController().get() : nullptr;
}

// A row with story id 0 counts as having no story, so a non-null row alone is not enough to play
// one.
bool HasStory(const ConfTaskStoryItem* story) { return story && story->story_id() != 0; }

// A missing field and one that does not parse both read as 0, which lets callers pass an index
// without checking the field count first.
std::int32_t Field(const std::vector<std::string>& fields, std::size_t index) {
    std::int32_t value = 0;
    if (index < fields.size() && !runtime::Int32::TryParse(fields[index], value)) value = 0;
    return value;
}

// Like Field, a missing or unreadable position becomes the zero vector; track type 4 relies on
// that to tell that no spot was given.
engine::Vector3 PositionField(const std::vector<std::string>& fields, std::size_t index) {
    engine::Vector3 position = engine::Vector3::zero();
    if (index < fields.size() && !TypeParser::ParseVector3(fields[index], position)) position = engine::Vector3::zero();
    return position;
}

const ConfCharacterSheet* CharacterRow(std::int32_t sheetId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(sheetId, true);
}

void RaiseTaskExecute() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TaskInfo::TaskExecuteEvent, true, 0.0f);
}

void StartAutoFight() {
    if (UserEntity* user = User(); user && !user->get_IsAutoFight()) user->StartAutoFight();
}
}  // namespace

// The callback holds the task weakly, so a story still playing does not keep a removed task alive.
// It compares pointers rather than ids because GetTaskById builds a new object for an id found
// just in the history; that object differs from the locked one, so the step is dropped. The task
// must be owned by a shared_ptr, otherwise the weak pointer is empty and the callback does
// nothing.
std::function<void(std::int32_t)> TaskInfo::WhileCurrent(std::function<void(TaskInfo&, std::int32_t)> step) {
    return [weak = weak_from_this(), step = std::move(step)](std::int32_t value) {
        const TaskInfoPtr task = weak.lock();
        if (!task || Singleton<TaskManager>::GetInstance()->GetTaskById(task->id()) != task) return;
        step(*task, value);
    };
}

// With force, a record that only moved the progress tracks the task again; without it, the status
// must have changed. In a dungeon neither starts a story or a walk.
void TaskInfo::HandleAutoTrack(bool force) {
    if (Scene()->InDungeon()) return;
    if (!force && !statusChanged) return;
    switch (status()) {
    case pb::TASK_STATUS_ACCEPTED:
        // A change that only advanced the progress keeps the story that
        // played on accepting from replaying.
        if (statusChanged && HasStory(story()))
            PlayCutscene();
        else
            OnTaskTrack();
        break;
    case pb::TASK_STATUS_ACCEPTABLE:
    case pb::TASK_STATUS_COMPLETED: OnTaskTrack(); break;
    default: break;
    }
}

void TaskInfo::OnTaskTrack() {
    if (autoTrack()) ExecuteTask(false);
}

// The branch chosen in a dialog is dropped: the task continues with the same tracking whichever
// branch was taken.
void TaskInfo::OnTaskTrack(std::int32_t) { OnTaskTrack(); }

void TaskInfo::ExecuteTask(bool keepCinemaFlag) {
    // Counted before the status is looked at, so a run that ends in the default case counts too.
    ++executeRequests;
    switch (status()) {
    case pb::TASK_STATUS_COMPLETED:
        // This must happen before CommitTaskTrack, because IsCommitTrack reads the mark: if it
        // stayed set, the commit request would go out without the walk to the NPC and its story.
        if (!keepCinemaFlag) set_playCinemaFinished(false);
        CommitTaskTrack();
        break;
    case pb::TASK_STATUS_ACCEPTED: TaskTargetTrack(trackInfo()); break;
    case pb::TASK_STATUS_ACCEPTABLE: AcceptTaskTrack(); break;
    default: break;
    }
}

void TaskInfo::AcceptTaskTrack() { BeginTaskTrack(acceptMapId(), acceptNpcId()); }

void TaskInfo::CommitTaskTrack() {
    // Daily tasks are committed on the spot, wherever the player stands. The 0 stands for no
    // chosen task, as no dialog has run on this path.
    if (type() == pb::TASK_TYPE_DAILY || !IsCommitTrack())
        CommitTask(0);
    else
        BeginTaskTrack(commitMapId(), commitNpcId());
}

// True when the player still has to go to the commit NPC. A story that has already played, or a
// missing map or NPC, makes the walk pointless. Standing next to the NPC also saves the walk,
// unless the task has a story row for its status.
bool TaskInfo::IsCommitTrack() const {
    if (playCinemaFinished() || commitMapId() == 0 || commitNpcId() == 0) return false;
    return !IsNearest(commitMapId(), commitNpcId()) || story() != nullptr;
}

bool TaskInfo::IsNearest(std::int32_t mapId, std::int32_t npcId) {
    const engine::Vector3 npc = ZtSceneManager::GetTrackPosition(mapId, npcId);
    const engine::Vector3 user = Singleton<EntityManager>::GetInstance()->GetUserPosition();
    // Height is left out, so an NPC on a step still counts as near. With dx 1 and dz 1 the sum is
    // 2, below 1.5 * 1.5 = 2.25, so that is near; a distance of exactly 1.5 is not.
    const float dx = npc.x - user.x, dz = npc.z - user.z;
    return dx * dx + dz * dz < NearestDistance * NearestDistance;
}

void TaskInfo::BeginTaskTrack(std::int32_t mapId, std::int32_t npcId) {
    // Inside a dungeon the walk starts if the target is that same scene: in dungeon 40 a task for
    // map 40 goes on, while one for map 12 asks the player to leave first.
    if (Scene()->get_scene_type() != DungeonSceneType || Scene()->get_scene_id() == mapId)
        ExecuteBeginAction(mapId, npcId);
    else
        ShowLeaveDungeonDialog();
}

void TaskInfo::ShowLeaveDungeonDialog() {
    auto* strings = Singleton<StaticStringMgr>::GetInstance();
    // The delegate captures nothing, so the dialog may outlive this task. It sends the leave
    // request and does not resume the run.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        DialogBoxManager::DoubleButton, strings->GetStaticString(LeaveDungeonTextGroup, LeaveDungeonTextKey),
        strings->GetStaticString(LeaveDungeonTextGroup, LeaveDungeonTitleKey), {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { EntityMsgHandler::SendLevelDungeonRequest(); }));
}

void TaskInfo::LeaveDungeon() { EntityMsgHandler::SendLevelDungeonRequest(); }

void TaskInfo::ExecuteBeginAction(std::int32_t mapId, std::int32_t npcId) {
    // Raised before the AI is looked up, so listeners hear of the run even when there is no player
    // entity to walk.
    RaiseTaskExecute();
    if (AIController* ai = UserAI()) ai->DoTask(mapId, npcId, id(), isTrackPath());
}

// Empty parts are kept so that later fields hold their positions: "10::30" gives "10", "" and
// "30", and "10:" gives "10" and "". A text without a colon gives one field.
std::vector<std::string> TaskInfo::GetTrackArgs(const std::string& text) {
    std::vector<std::string> fields;
    if (text.empty()) return fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        fields.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return fields;
}

void TaskInfo::TaskTargetTrack(const ConfTrackInfo* track) {
    if (!track) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NoTrackCode);
        return;
    }
    const std::vector<std::string> fields = GetTrackArgs(track->track_args());
    if (fields.empty()) return;
    const std::int32_t trackType = track->track_type();
    // Types 5 and 7 keep in their first field the map to start from and in their third the scene
    // to reach. For "12:30:45" the target scene is 45 with type 5 but 12 with type 1.
    const bool sceneInThirdField = trackType == 5 || trackType == 7;
    // Without its third field such a track names no target scene.
    if (sceneInThirdField && fields.size() < 3) return;
    const std::int32_t targetScene = Field(fields, sceneInThirdField ? 2 : 0);
    // Types 8 and 9 open a panel or a function and need no travel, so they skip the dungeon
    // checks.
    if (Scene()->get_scene_type() == DungeonSceneType && trackType != 8 && trackType != 9) {
        // This kind fights on in whatever dungeon the player is in, without comparing the scene,
        // and its track action is not run there.
        if (type() == pb::TASK_TYPE_TAOFA) {
            StartAutoFight();
            return;
        }
        if (Scene()->get_scene_id() != targetScene) {
            ShowLeaveDungeonDialog();
            return;
        }
        // No return here: in the right dungeon automatic fighting starts first and the track's own
        // action follows.
        StartAutoFight();
    }
    ExecuteAction(trackType, fields);
}

void TaskInfo::ExecuteAction(std::int32_t trackType, const std::vector<std::string>& fields) {
    // Indexed by track type; slot 0 just pads the table. Types 5, 7, 8 and 9 do not raise the
    // event. A new type needs an entry here, a wider range check below and a case in the switch.
    static constexpr bool RaisesExecute[14] = {false, true, true, true, true, false, true,
                                               false, false, false, true, true, true, true};
    if (trackType < 1 || trackType > 13) return;
    if (RaisesExecute[trackType]) RaiseTaskExecute();
    AIController* ai = UserAI();
    const bool path = isTrackPath();
    const std::int32_t map = Field(fields, 0);
    switch (trackType) {
    case 1:
        if (ai) ai->DoTalk(map, Field(fields, 1), Field(fields, 2), path);
        break;
    case 2:
        if (ai) ai->DoAutoAttack(map, Field(fields, 1), path);
        break;
    case 3:
        // The gathering distance comes from the target's sheet row, so without a row no order is
        // given.
        if (const ConfCharacterSheet* row = CharacterRow(Field(fields, 1)); row && ai)
            ai->DoGather(map, Field(fields, 1), path, row->interview_dis());
        break;
    case 4: {
        const engine::Vector3 position = PositionField(fields, 2);
        // Without a spot to walk to, the item is offered at once through the event, which needs no
        // AI; with one, the player is sent there first.
        if (position == engine::Vector3::zero())
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TaskManager::UseItemEvent, true, 0.0f,
                                                                              Field(fields, 3));
        else if (ai)
            ai->DoUseItem(map, Field(fields, 3), path, position);
        break;
    }
    case 5:
        if (!ai) break;
        // For "10:20:30:40" a player already in scene 30 attacks target 40; anywhere else the solo
        // run is begun with 10 and 20.
        if (Scene()->get_scene_id() == Field(fields, 2))
            ai->DoAutoAttack(Field(fields, 2), Field(fields, 3), path);
        else
            ai->DoSolo(map, Field(fields, 1), id(), path);
        break;
    case 6: {
        const ConfCommitItem* items = commitItemData();
        if (!items) break;
        // With the items in the bag the player is sent to hand them over. Otherwise the first path
        // from the item tips is run, and an empty path list leaves the tap without effect.
        if (Singleton<PackDataManager>::GetInstance()->CanCommitItem(items)) {
            if (ai) ai->DoCommitItem(map, Field(fields, 1), id(), path);
            break;
        }
        auto* tips = Singleton<ItemTipsManager>::GetInstance();
        if (const auto* paths = tips->GetItemTipPaths(items); paths && !paths->empty()) tips->Execute(&paths->front());
        break;
    }
    case 7: {
        const std::int32_t dungeon = Field(fields, 2);
        if (Scene()->get_scene_id() == dungeon) {
            // A missing or zero fourth field names no target, so general automatic fighting
            // replaces the attack on one enemy.
            if (const std::int32_t target = Field(fields, 3); target != 0) {
                if (ai) ai->DoAutoAttack(dungeon, target, path);
            } else {
                StartAutoFight();
            }
        } else if (ai) {
            ai->DoEnterDungeon(map, 0, dungeon, path, PositionField(fields, 1), 0);
        }
        break;
    }
    case 8: SingleBase<ZtUIManager>::GetInstance()->OpenPanel(fields); break;
    case 9: OpenFunctionManager::GetInstance()->OpenFunctionById(Field(fields, 0)); break;
    case 10: GotoGuild(fields); break;
    case 11:
        if (ai) ai->DoMove(map, 0, 1, PositionField(fields, 1));
        break;
    case 12: {
        // The first field of this type is not a map but a key passed to the monster look-up along
        // with the player's level, which is 0 without a player. The scene to go to comes from the
        // row found.
        const UserEntity* user = User();
        const int level = user ? user->get_Attributes()->get_level() : 0;
        const ConfMonsterInfo* monster = Singleton<AutoBattleDataManager>::GetInstance()->GetMonsterInfo(level, map);
        if (monster && ai) ai->DoAutoAttack(monster->scene_id(), monster->npc_id(), path);
        break;
    }
    case 13:
        if (ai) ai->DoCinema(map, Field(fields, 1), Field(fields, 2), path);
        break;
    default: break;
    }
}

// In the manor the action runs directly. Elsewhere the entry request is sent and the action waits
// for the scene-loaded event; kind and target are copied out because the fields may be gone by
// then.
void TaskInfo::GotoGuild(const std::vector<std::string>& fields) {
    const std::int32_t kind = Field(fields, 0), target = Field(fields, 1);
    if (Scene()->get_scene_type() == GuildManorSceneType) {
        ExecuteGuildAction(kind, target);
        return;
    }
    const UserEntity* user = User();
    Singleton<GuildController>::GetInstance()->SendEnterGuildManorRequest(user ? user->get_GuildID() : 0);
    auto act = WhileCurrent([kind, target](TaskInfo& task, std::int32_t) { task.ExecuteGuildAction(kind, target); });
    TaskScheduler::GetInstance()->StartNew(SceneLoadedEvent, OnTaskFinished([act] { act(0); }));
}

void TaskInfo::ExecuteGuildAction(std::int32_t kind, std::int32_t targetId) {
    AIController* ai = UserAI();
    if (!ai) return;
    // Read when the action runs, so after a GotoGuild wait it is the scene the player has arrived
    // in.
    const int scene = Scene()->get_scene_id();
    switch (kind) {
    case 1: ai->DoTalk(scene, targetId, 0, false); break;
    case 2:
        if (const ConfCharacterSheet* row = CharacterRow(targetId))
            ai->DoGather(scene, targetId, false, row->interview_dis());
        break;
    case 3: ai->DoAutoAttack(scene, targetId, false); break;
    case 4: ai->DoTask(scene, targetId, id(), false); break;
    default: break;
    }
}

// The status picks both the story's follow-up and what happens without a story: an acceptable task
// opens its detail dialog, a completed one its commit step, and an accepted one does nothing. The
// follow-up is fixed here, so a status change while the story plays does not alter it.
void TaskInfo::PlayCutscene() {
    const ConfTaskStoryItem* item = story();
    std::function<void(TaskInfo&, std::int32_t)> then;
    switch (status()) {
    case pb::TASK_STATUS_ACCEPTABLE:
        if (!HasStory(item)) return OnTaskDetailUI();
        then = [](TaskInfo& task, std::int32_t) { task.OnTaskDetailUI(); };
        break;
    case pb::TASK_STATUS_ACCEPTED:
        if (!HasStory(item)) return;
        then = [](TaskInfo& task, std::int32_t branch) { task.OnTaskTrack(branch); };
        break;
    case pb::TASK_STATUS_COMPLETED:
        if (!HasStory(item)) return OnTaskUI();
        then = [](TaskInfo& task, std::int32_t choice) { task.OnTaskUI(choice); };
        break;
    default: return;
    }
    auto callback = WhileCurrent(std::move(then));
    // The item is not null here, since each case that gets this far has passed HasStory. A
    // cutscene offers no choice, so it reports 0; a dialog hands its own value to the callback.
    if (item->type() == CutsceneStoryType)
        SingleBase<CinemaManager>::GetInstance()->PlayCutscene(item->story_id(), [callback] { callback(0); });
    else
        SingleBase<DialogMgr>::GetInstance()->PlayDialog(item->story_id(), callback, true, true);
}

void TaskInfo::OnTaskDetailUI() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TaskDialogPanelName, true, {}, runtime::MakeBoxArray(id()));
}

void TaskInfo::OnTaskUI(std::int32_t chooseTaskId) {
    // Set before the panel opens, so that its go button, which runs ExecuteTask(true), finds the
    // mark, fails IsCommitTrack and sends the commit instead of walking and playing the story
    // again.
    set_playCinemaFinished(true);
    // A direct award passes the dialog's choice on with the commit; the panel is given just the
    // name of the task's type.
    if (isDirectAward()) {
        CommitTask(chooseTaskId);
        return;
    }
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(
        TaskPanelName, true, {}, runtime::MakeBoxArray(pb::ETaskType_Name(static_cast<pb::ETaskType>(type()))));
}

// The sheet's NPC id is turned into the id of its entity in the scene, which is what the request
// carries. The task id sent is curTaskId, not id.
void TaskInfo::AcceptTask() {
    TaskMsgHandler::SendAcceptTaskRequest(curTaskId(),
                                          Singleton<EntityManager>::GetInstance()->GetEntityId(acceptNpcId()));
}

void TaskInfo::CommitTask(std::int32_t chooseTaskId) {
    TaskMsgHandler::SendCommitTaskRequest(
        curTaskId(), Singleton<EntityManager>::GetInstance()->GetEntityId(commitNpcId()), chooseTaskId);
}

}  // namespace zt
