/*
 * Combines one activity's configuration row with the server's latest record to derive its counts,
 * state and awards, and sends the player to the right place when the activity is started. Several
 * getters fall back to a plain field when there is no row. The Goto methods read the cached state,
 * so a change to canJoin takes effect there only after UpdateActivityState has run. ExcuteActivity
 * picks the Goto method by the first event argument; the dungeon and scene steps read their target
 * from the second.
 */
#include "features/activities/ActivityInfo.h"

#include <algorithm>

#include "core/TimeManager.h"
#include "features/activities/ActivityManager.h"
#include "features/guild/GuildController.h"
#include "features/items/ConsumeManager.h"
#include "features/social/HugManager.h"
#include "features/tasks/OpenFunctionManager.h"
#include "features/tasks/TaskManager.h"
#include "features/team/TeamManager.h"
#include "net/MsgCodeManager.h"
#include "platform/runtime/Number.h"
#include "protocol/enums/task.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
constexpr int FinishedCode = 51900;
constexpr int DialogTextGroup = 14;
constexpr const char* DungeonAgainKey = "activity_dungeon_again";

// Joins and liveness as the original's ints: the server's counts may be any,
// and the sum or product wraps instead of overflowing.
int WrappingSum(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
int WrappingProduct(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b)); }

// Gives 0 while there is no user entity, so level checks treat the player as below any positive
// requirement.
int PlayerLevel() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_Attributes()->get_level() : 0;
}

ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
void ClosePanel(const char* name) { UI()->ShowPanel(name, false); }
void OpenPanel(const char* name) { UI()->ShowPanel(name, true); }
void CloseActivities() { ClosePanel(ActivityManager::ActivityPanelName); }
void OpenFunction(int id) { OpenFunctionManager::GetInstance()->OpenFunctionById(id); }

// Runs the first task of that kind; false when there is none.
bool RunFirstTask(int type) {
    const TaskList tasks = Singleton<TaskManager>::GetInstance()->GetTaskLists(type);
    if (tasks.empty() || !tasks.front()) return false;
    tasks.front()->ExecuteTask(false);
    return true;
}
}  // namespace

// The list borrows pointers into the configuration's dungeon entries, so the configuration must
// outlive this object.
ActivityInfo::ActivityInfo(const ConfActivityInfo* row) : activityConf(row) {
    if (row && row->act_dungeon())
        for (const ConfDungeonItem& item : row->act_dungeon()->dungeon_list()) dungeonItemList.push_back(&item);
}

void ActivityInfo::UpdateActivity(const pb::PBActivity& record) {
    activityData = record;
    UpdateActivityState();
}

void ActivityInfo::UpdateActivityState() {
    // Finished takes precedence: an activity whose joins are used up is finished even while
    // canJoin is true.
    state = get_finished() ? StateFinished : canJoin ? StateOpen : StateNotOpen;
}

int ActivityInfo::get_npcId() const {
    if (!activityConf) return npcId;
    return activityConf->act_npc() ? activityConf->act_npc()->npc_id() : 0;
}

int ActivityInfo::get_sceneId() const {
    if (!activityConf) return sceneId;
    return activityConf->act_npc() ? activityConf->act_npc()->scene_id() : 0;
}

// Despite the name, with a row this counts upwards from 0 to the maximum; it is not the number of
// joins left.
int ActivityInfo::get_canJoinNum() const {
    if (!activityConf) return canJoinNum;
    return activityData ? activityData->gains_times() : 0;
}

int ActivityInfo::get_maxJoinNum() const {
    if (!activityConf) return maxJoinNum;
    return WrappingSum(activityConf->join_times(), activityData ? activityData->buy_times() : 0);
}

// With 3 configured joins and 2 bought, the maximum is 5: a count of 4 is unfinished, 5 is
// finished. Without a record, only a maximum of 0 or less counts as finished.
bool ActivityInfo::get_finished() const {
    if (!activityData) return get_maxJoinNum() <= 0;
    return get_canJoinNum() >= get_maxJoinNum();
}

std::optional<std::vector<ConsumeInfo>> ActivityInfo::get_buyComsumes() const {
    if (!activityConf) return buyComsumes;
    return ConsumeManager::GetConsumeInfoList(activityConf->consume());
}

std::optional<std::vector<ConsumeInfo>> ActivityInfo::get_awards() const {
    // An empty optional means no award is configured, which callers can tell apart from an award
    // with an empty list.
    if (!activityConf || !activityConf->award()) return std::nullopt;
    return ConsumeManager::GetConsumeInfoList(activityConf->award()->props());
}

// With huoyuedu 10, 3 joins counted and a maximum of 5, this gives 30 and get_maxLivenessVal gives
// 50. It is not capped at that maximum.
int ActivityInfo::get_curLivenessVal() const {
    return activityConf ? WrappingProduct(activityConf->huoyuedu(), get_canJoinNum()) : 0;
}

int ActivityInfo::get_maxLivenessVal() const {
    return activityConf ? WrappingProduct(activityConf->huoyuedu(), get_maxJoinNum()) : 0;
}

bool ActivityInfo::get_openState() const {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user && user->get_Attributes()->get_level() >= get_openLevel();
}

const std::vector<std::string>& ActivityInfo::get_events() const {
    // Parsed on first use and then kept, so a later change of activityConf does not refresh the
    // arguments. The returned reference points into this object.
    if (!eventArgs) eventArgs = TaskInfo::GetTrackArgs(activityConf ? activityConf->act_event() : std::string());
    return *eventArgs;
}

// Picks the last entry the player's level reaches, and relies on the entries being in ascending
// join level because it stops at the first one too high. With join levels 20, 30 and 40, level 35
// gets the second dungeon and level 10 gets 0.
int ActivityInfo::get_dungeonId() const {
    if (!activityConf) return dungeonId;
    const int level = PlayerLevel();
    int found = 0;
    for (const ConfDungeonItem* item : dungeonItemList) {
        if (!item) continue;
        if (item->join_lv() > level) break;
        found = item->dungeon_id();
    }
    return found;
}

// The stricter of the two levels wins: open level 15 with join level 20 gives 20, with join level
// 10 gives 15. An unknown dungeon or a join level of 0 falls back to the open level, but at least
// 1.
int ActivityInfo::GetConfDungeonItemOpenLevel(int dungeon) const {
    const int openLevel = get_openLevel();
    for (const ConfDungeonItem* item : dungeonItemList)
        if (item && item->dungeon_id() == dungeon && item->join_lv() != 0) return std::max(openLevel, item->join_lv());
    return std::max(1, openLevel);
}

bool ActivityInfo::InTime() const {
    if (!activityConf) return false;
    const int now = TimeManager::GetNowTime();
    // Each span includes its begin and excludes its end, so 100 to 200 holds at 100 but not at
    // 200. With no spans the activity is never in time.
    for (const ConfTimeSpace& span : activityConf->time_space())
        if (span.begin_time() <= now && now < span.end_time()) return true;
    return false;
}

// Use value only when this returns true; a missing or non-numeric second argument gives false.
bool ActivityInfo::SecondEventNumber(int& value) const {
    const auto& events = get_events();
    return events.size() >= 2 && runtime::Int32::TryParse(events[1], value);
}

void ActivityInfo::ExcuteActivity() {
    if (HugManager::CheckUserHugState(false)) return;
    const auto& events = get_events();
    int step = 0;
    // A missing or non-numeric step leaves here with the detail panel untouched, whereas an
    // unlisted number such as 17 passes through the switch and still reaches the closing below.
    if (events.empty() || events.front().empty() || !runtime::Int32::TryParse(events.front(), step)) return;
    switch (step) {
    case 1: GotoTeam(); break;
    case 2: GotoShimenTask(); break;
    case 3: GotoPVP(); break;
    case 4: GotoTaofa(); break;
    case 5: GotoXinmo(); break;
    case 6: GotoWildBoss(); break;
    case 7: GotoGuildBoss(); break;
    case 8: GotoGuildBaby(); break;
    case 9: GotoDungeon(); break;
    case 10: GotoHotpot(); break;
    case 11: GotoTangledFight(); break;
    case 12: GotoGuildBattle(); break;
    case 13: GotoGuildTask(); break;
    case 14: GotoArena(); break;
    case 15: GotoGuildRuqin(); break;
    case 16: GotoScene(); break;
    default: break;
    }
    if (get_id() != DetailKeepingActivityId && UI()->IsPanelVisible(ActivityManager::ActivityDetailPanelName))
        ClosePanel(ActivityManager::ActivityDetailPanelName);
}

void ActivityInfo::GotoTeam() {
    if (get_ActivityType() == 3)
        OpenPanel(ActivityManager::TeamStoryChallengePanelName);
    else
        Singleton<TeamManager>::GetInstance()->OpenTeamPanelToDungeonId(get_id(), get_dungeonId());
}

void ActivityInfo::GotoShimenTask() {
    if (state == StateFinished)
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(FinishedCode);
    else
        RunFirstTask(pb::TASK_TYPE_SHIMEN);
    // Closes the activity panel in both cases, even when there was no task to run.
    CloseActivities();
}

void ActivityInfo::GotoPVP() {
    CloseActivities();
    OpenPanel(ActivityManager::BattlefieldPanelName);
}

void ActivityInfo::GotoTaofa() {
    // Without a task to run, the player is sent to the team route instead, and the activity panel
    // is not closed here.
    if (state == StateFinished || Singleton<TaskManager>::GetInstance()->GetTaskLists(pb::TASK_TYPE_TAOFA).empty()) {
        GotoTeam();
        return;
    }
    RunFirstTask(pb::TASK_TYPE_TAOFA);
    CloseActivities();
}

void ActivityInfo::GotoXinmo() {
    CloseActivities();
    OpenPanel(ActivityManager::XinmoPanelName);
}

void ActivityInfo::GotoWildBoss() {
    CloseActivities();
    OpenPanel(ActivityManager::WildBossPanelName);
}

void ActivityInfo::GotoGuildBoss() {
    CloseActivities();
    OpenFunction(26);
}

void ActivityInfo::GotoGuildBaby() {
    CloseActivities();
    OpenFunction(23);
}

void ActivityInfo::GotoDungeon() {
    if (state != StateFinished) {
        EnterDungeon();
        return;
    }
    // The entry is kept by value: the dialog may outlive this activity's turn.
    int dungeon = 0;
    // Read before the dialog opens, so the callback needs nothing from this object.
    const bool hasDungeon = SecondEventNumber(dungeon);
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, Singleton<StaticStringMgr>::GetInstance()->GetStaticString(DialogTextGroup, DungeonAgainKey), "", {},
        DialogBoxManager::ParamDelegate([hasDungeon, dungeon](const runtime::Box&) {
            if (!hasDungeon) return;
            EntityMsgHandler::SendEnterDungeonRequest(dungeon);
            CloseActivities();
        }));
}

void ActivityInfo::GotoHotpot() { OpenFunction(25); }

void ActivityInfo::GotoTangledFight() {
    CloseActivities();
    OpenPanel(ActivityManager::TangledFightPanelName);
}

void ActivityInfo::GotoGuildBattle() {
    CloseActivities();
    OpenFunction(24);
}

void ActivityInfo::GotoGuildTask() {
    // Membership is checked before the state, so a player without a guild gets function 28 even
    // when the activity is finished.
    if (!Singleton<GuildController>::GetInstance()->get_IsInGuild()) {
        OpenFunction(28);
        return;
    }
    if (state == StateFinished)
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(FinishedCode);
    else
        RunFirstTask(pb::TASK_TYPE_GUILD);
    CloseActivities();
}

void ActivityInfo::GotoArena() {
    CloseActivities();
    OpenPanel(ActivityManager::OfflineArenaPanelName);
}

void ActivityInfo::GotoGuildRuqin() {
    CloseActivities();
    OpenFunction(29);
}

void ActivityInfo::GotoScene() {
    CloseActivities();
    int scene = 0;
    // The panel is already closed by now, so without a scene number closing it is the only effect.
    if (SecondEventNumber(scene)) EntityMsgHandler::SendChangeSceneRequest(scene, 0, 0);
}

void ActivityInfo::EnterDungeon() {
    int dungeon = 0;
    // Unlike GotoScene, the number is checked first, so without one nothing is sent and the
    // activity panel stays open.
    if (!SecondEventNumber(dungeon)) return;
    EntityMsgHandler::SendEnterDungeonRequest(dungeon);
    CloseActivities();
}

}  // namespace zt
