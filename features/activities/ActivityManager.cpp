/*
 * Keeps one shared ActivityInfo per configuration row and joins it with what the server reports
 * about the player. OnInit builds the list and its index first, then the team list out of them.
 * The server's list, update, open and end notices write into those same objects, recompute their
 * states and raise client events. Liveness boxes are checked against the totals that arrive with
 * the same notices. Treasure-map checks read the activity states, while the Jianmen retry runs on
 * a timer of its own. ClearActivity drops the server's part and keeps the configured part.
 */
#include "features/activities/ActivityManager.h"

#include <algorithm>

#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/GameSession.h"
#include "core/TaskScheduler.h"
#include "core/services/Sound.h"
#include "features/items/PackItem.h"
#include "features/tasks/OpenFunctionManager.h"
#include "features/tasks/TaskManager.h"
#include "features/team/TeamManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/LoadingController.h"

namespace zt {

namespace {
// Message codes for the refusals in CanUseCangbaotu.
constexpr int LevelTooLowCode = -15102, NotCaptainCode = -15106, MemberLevelCode = -15108, MapsDoneCode = -15109;
constexpr float PlainMoveDistance = 35.0f;

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
MsgCodeManager* Codes() { return SingleBase<MsgCodeManager>::GetInstance(); }

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// The order matters: the team list is made of pointers looked up in the list that InitActivity
// fills.
void ActivityManager::OnInit() {
    InitActivity();
    InitTeamActivity();
    Events()->RegisterEvent(EntityStandEvent, ZT_DELEGATE(this, &ActivityManager::OnEntityStateMachineChange));
    Events()->RegisterEvent(LevelChangeEvent, ZT_DELEGATE(this, &ActivityManager::OnEntityLevelChange));
}

// Loaded on first use. A failed load leaves the pointer null, so the next call tries again and
// callers must check for null.
const ConfActivitiesConfig* ActivityManager::get_activityConfig() {
    if (!activityConfig_)
        activityConfig_ =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfActivitiesConfig>(ConfigName, "ActivityManager");
    return activityConfig_;
}

const ConfActivityCalendar* ActivityManager::get_calendar() {
    if (!calendar_)
        calendar_ =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfActivityCalendar>(CalendarName, "ActivityManager");
    return calendar_;
}

int ActivityManager::get_maxLiveness() {
    const ConfActivitiesConfig* config = get_activityConfig();
    return config ? config->max_liveness_value() : 0;
}

// The index is filled with emplace, which keeps the first entry of an id. With rows 5, 7, 5 it
// holds 5 at place 0 and 7 at place 1; the third row stays in the list but a look-up of 5 never
// returns it.
void ActivityManager::InitActivity() {
    activityInfos.clear();
    activityIndex.clear();
    const ConfActivitiesConfig* config = get_activityConfig();
    if (!config) return;
    for (const ConfActivityInfo& row : config->activity()) {
        auto info = std::make_shared<ActivityInfo>(&row);
        info->UpdateActivityState();
        activityIndex.emplace(info->get_id(), activityInfos.size());
        activityInfos.push_back(std::move(info));
    }
}

// The entries are the same objects as in activityInfos, so a server update shows in both lists.
// Configured ids without an activity are skipped.
void ActivityManager::InitTeamActivity() {
    teamActivitys.clear();
    const ConfActivitiesConfig* config = get_activityConfig();
    if (!config || !config->team()) return;
    for (int id : config->team()->activity_id())
        if (ActivityInfoPtr info = FindActivity(id)) teamActivitys.push_back(std::move(info));
}

void ActivityManager::InitGuildActivity() {
    guildActivitys.clear();
    const ConfActivitiesConfig* config = get_activityConfig();
    if (!config || !config->guild()) return;
    for (int id : config->guild()->activity_id())
        if (ActivityInfoPtr info = FindActivity(id)) guildActivitys.push_back(std::move(info));
}

// Resets what came from the server but keeps the ActivityInfo objects, so pointers held in the
// team list stay good. A waiting Jianmen retry is called off both by its flag and by its timer.
void ActivityManager::ClearActivity() {
    totalLiveness = 0;
    jianmenRetryPending = false;
    jianmenRetryTimer_.Cancel();
    receivedLivenessRewards.clear();
    for (const ActivityInfoPtr& info : activityInfos) {
        info->activityData.reset();
        info->UpdateActivityState();
    }
}

// Leaves pushInitReceived alone, unlike Clear; that is what keeps reminders from coming again
// after a reconnection.
void ActivityManager::OnReConnect() {
    set_matchType(0);
    ClearActivity();
}

void ActivityManager::Clear() {
    pushInitReceived = false;
    set_matchType(0);
    ClearActivity();
}

// The result points into one of the vectors, so it must not be held across a change to that list.
// Null means the id is in neither place.
const ActivityInfoPtr* ActivityManager::FindActivityEntry(int activityId) const {
    if (const auto found = activityIndex.find(activityId); found != activityIndex.end())
        return &activityInfos[found->second];
    // Team targets set by hand answer too; configured ones are the same objects.
    for (const ActivityInfoPtr& info : teamActivitys)
        if (info && info->get_id() == activityId) return &info;
    return nullptr;
}

ActivityInfoPtr ActivityManager::FindActivity(int activityId) const {
    const ActivityInfoPtr* entry = FindActivityEntry(activityId);
    return entry ? *entry : nullptr;
}

// The caller gets no ownership; the pointer lasts as long as a list still holds the activity.
ActivityInfo* ActivityManager::GetActivityInfo(int activityId) const {
    const ActivityInfoPtr* entry = FindActivityEntry(activityId);
    return entry ? entry->get() : nullptr;
}

// Replacing in place keeps the other indexed positions valid. For a new id the index takes the
// size before the append, which is the place the entry is about to get. A null is ignored.
void ActivityManager::SetActivityInfo(ActivityInfoPtr info) {
    if (!info) return;
    if (const auto found = activityIndex.find(info->get_id()); found != activityIndex.end()) {
        activityInfos[found->second] = std::move(info);
        return;
    }
    activityIndex.emplace(info->get_id(), activityInfos.size());
    activityInfos.push_back(std::move(info));
}

const std::vector<int>* ActivityManager::GetActivitiesByCategoryId(int categoryId) {
    const ConfActivitiesConfig* config = get_activityConfig();
    if (!config) return nullptr;
    for (const ConfActivityCategory& category : config->category())
        if (category.id() == categoryId) return &category.activity_id();
    return nullptr;
}

// State counts only between two open activities: open with state 1 comes before open with state 3
// whatever their weights. Two that are not open are ordered by weight alone, the higher first. Two
// nulls compare equal, as the sort needs.
bool ActivityManager::CompareTo(const ActivityInfoPtr& a, const ActivityInfoPtr& b) {
    if (!a || !b) return a && !b;
    const bool openA = a->get_openState(), openB = b->get_openState();
    if (openA && openB && a->state != b->state) return a->state < b->state;
    if (openA != openB) return openA;
    return a->get_weight() > b->get_weight();
}

// Null means an unknown category or no activities at all; a known category whose ids match nothing
// gives an empty list. The stable sort keeps the configured order among equals.
const std::vector<ActivityInfoPtr>* ActivityManager::GetCategoryActivityById(int categoryId) {
    const std::vector<int>* ids = GetActivitiesByCategoryId(categoryId);
    if (!ids || activityInfos.empty()) return nullptr;
    categoryActivities.clear();
    for (int id : *ids)
        if (ActivityInfoPtr info = FindActivity(id)) categoryActivities.push_back(std::move(info));
    std::stable_sort(categoryActivities.begin(), categoryActivities.end(), &ActivityManager::CompareTo);
    return &categoryActivities;
}

// Matches the open level exactly, so level 30 gives what opens at 30 and not what opened at 20. No
// value means nothing is loaded, while an empty list means nothing opens at that level.
std::optional<std::vector<int>> ActivityManager::GetOpenActivityIds(int level) const {
    if (activityInfos.empty()) return std::nullopt;
    std::vector<int> ids;
    for (const ActivityInfoPtr& info : activityInfos)
        if (info->get_openLevel() == level) ids.push_back(info->get_id());
    return ids;
}

// Asks the configuration and not teamActivitys, so targets set by SetTeamActivitys do not change
// the answer.
bool ActivityManager::IsTeamActivity(int activityId) {
    const ConfActivitiesConfig* config = get_activityConfig();
    return config && config->team() && Contains(config->team()->activity_id(), activityId);
}

bool ActivityManager::IsGuildActivity(int activityId) {
    const ConfActivitiesConfig* config = get_activityConfig();
    return config && config->guild() && Contains(config->guild()->activity_id(), activityId);
}

bool ActivityManager::HasActivityIndicator() const {
    for (const ActivityInfoPtr& info : activityInfos)
        if (info->hasNewData) return true;
    return false;
}

bool ActivityManager::HasCategoryIndicator(const std::vector<int>* ids) const {
    if (!ids) return false;
    for (int id : *ids)
        if (const ActivityInfo* info = GetActivityInfo(id); info && info->hasNewData) return true;
    return false;
}

bool ActivityManager::IsReveivedReward(int threshold) const { return Contains(receivedLivenessRewards, threshold); }

// A box lights the point when it is reached and not yet taken. With boxes at 20, 40 and 60, a
// total of 45 and 20 taken, the box at 40 lights it. The event goes out even if the flag did not
// change; without configuration neither happens.
void ActivityManager::CheckHuoyueduRedState() {
    const ConfActivitiesConfig* config = get_activityConfig();
    if (!config) return;
    livenessRedPoint = false;
    for (const ConfLivenessReward& box : config->huoyuedu())
        if (!IsReveivedReward(box.value()) && box.value() <= totalLiveness) {
            livenessRedPoint = true;
            break;
        }
    Events()->PushEvent(RedPointEvent, true, 0.0f);
}

// The threshold must be in the list before the check, or the box just taken would still light the
// red point.
void ActivityManager::OnActivityRewardChange(int threshold) {
    receivedLivenessRewards.push_back(threshold);
    CheckHuoyueduRedState();
    Events()->PushEvent(LivenessRewardEvent, true, 0.0f);
}

// Keeps the list free of duplicates.
void ActivityManager::AddPushId(int index) {
    if (!GetPushState(index)) pushIds.push_back(index);
}

void ActivityManager::RemovePushId(int index) {
    pushIds.erase(std::remove(pushIds.begin(), pushIds.end(), index), pushIds.end());
}

bool ActivityManager::GetPushState(int index) const { return Contains(pushIds, index); }

// The new type is stored before the event goes out, so a listener that asks for it gets the new
// one. Setting the same type again raises nothing.
void ActivityManager::set_matchType(int type) {
    const bool changed = type != matchType;
    matchType = type;
    if (changed) Events()->PushEvent(MatchTypeEvent, true, 0.0f);
}

void ActivityManager::UpdateActivity(const google::protobuf::RepeatedPtrField<pb::PBActivity>& activities) {
    for (const pb::PBActivity& record : activities)
        if (ActivityInfoPtr info = FindActivity(record.activity_id())) info->UpdateActivity(record);
}

// A full snapshot: activities it does not name end up without a record. Clearing has to come
// first, because it zeroes the total and the taken boxes that are filled in next.
void ActivityManager::OnActivityInitNotify(const pb::PBMsgS2CActivityListNotify* record) {
    if (!record) return;
    ClearActivity();
    totalLiveness = record->huoyuedu();
    receivedLivenessRewards.assign(record->huoyuedu_reward().begin(), record->huoyuedu_reward().end());
    UpdateActivity(record->activities());
    CheckHuoyueduRedState();
}

// A partial update: activities it does not name keep their records, and the list of taken boxes is
// not touched.
void ActivityManager::OnActivityUpdateNotify(const pb::PBMsgS2CActivityUpdateNotify* record) {
    if (!record || activityInfos.empty()) return;
    totalLiveness = record->huoyuedu();
    UpdateActivity(record->activities());
    CheckHuoyueduRedState();
    Events()->PushEvent(ActivityUpdateEvent, true, 0.0f);
}

void ActivityManager::OnActivityPushInitNotify(const google::protobuf::RepeatedField<std::int32_t>* ids) {
    // Reminders of what is already open come once per log-in, not after a reconnection.
    if (!pushInitReceived) {
        // Only Clear sets this back to false.
        pushInitReceived = true;
        OnActivityStateNotify(ids, true, true);
    } else {
        OnActivityStateNotify(ids, true, false);
    }
}

// The state is recomputed after canJoin is set, and the reminder is decided on that new state, so
// a finished activity gives none. The event carries the ids as received, including those with no
// activity here.
void ActivityManager::OnActivityStateNotify(const google::protobuf::RepeatedField<std::int32_t>* ids, bool open,
                                            bool remind) {
    if (!ids) return;
    for (int id : *ids) {
        ActivityInfoPtr info = FindActivity(id);
        if (!info) continue;
        info->canJoin = open;
        info->UpdateActivityState();
        if (open && remind && info->state != ActivityInfo::StateFinished) OnPushActivityHandle(info);
    }
    Events()->PushEvent(ActivityStateEvent, true, 0.0f, std::vector<int>(ids->begin(), ids->end()), open);
}

// The loop runs to the end, so the last row for an activity wins. Without a row the pointer stays
// null and RealHandleActivityPush shows nothing.
void ActivityManager::OnPushActivityHandle(const ActivityInfoPtr& info) {
    const ConfActivityPushItem* row = nullptr;
    const ConfActivitiesConfig* config = get_activityConfig();
    if (config && config->push())
        for (const ConfActivityPushItem& item : config->push()->item())
            if (item.activity_id() == info->get_id()) row = &item;
    HandleActivityPush(info, row);
}

// Activities that are not open to the player give no reminder. While the loading screen shows, the
// reminder waits for the scene-loaded event.
void ActivityManager::HandleActivityPush(const ActivityInfoPtr& info, const ConfActivityPushItem* row) {
    if (!info->get_openState()) return;
    if (LoadingController::isShowing()) {
        // The waiting task holds only a weak pointer, so it does not keep an activity alive that
        // the lists have since dropped; the reminder is then skipped.
        std::weak_ptr<ActivityInfo> weak = info;
        TaskScheduler::GetInstance()->StartNew(SceneLoadedEvent, OnTaskFinished([this, weak, row] {
                                                   if (ActivityInfoPtr still = weak.lock())
                                                       RealHandleActivityPush(still, row);
                                               }));
        return;
    }
    RealHandleActivityPush(info, row);
}

// The dialog and the message are separate channels, and a row may use both. The dialog's callback
// takes a copy of the function id and so does not depend on the row later.
void ActivityManager::RealHandleActivityPush(const ActivityInfoPtr& info, const ConfActivityPushItem* row) {
    if (!row) return;
    const std::string name = info->get_name();
    if (row->pop_push()) {
        const int function = row->func_id();
        const std::string text = runtime::Format(
            Singleton<StaticStringMgr>::GetInstance()->GetStaticString(ReminderTextGroup, ReminderTextKey), name);
        Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
            0, text, "", {}, DialogBoxManager::ParamDelegate([function](const runtime::Box&) {
                OpenFunctionManager::GetInstance()->OpenFunctionById(function);
            }));
    }
    if (row->msg_code() != 0) Codes()->ParseMsg(row->msg_code(), name);
}

// Runs the checks in order and stops at the first that fails, with its message; an item without a
// treasure place fails silently. The level must be at least the map's: a level 40 map refuses a
// player of 39 and takes one of 40. Without a user entity the level counts as 0.
bool ActivityManager::CanUseCangbaotu(const std::shared_ptr<PackItem>& item) {
    if (!item || !item->cangbaotu()) return false;
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const int level = user ? user->get_Attributes()->get_level() : 0;
    if (level < item->Lv()) {
        Codes()->ParseMsg(LevelTooLowCode, item->Lv());
        return false;
    }
    // Alone, the player needs only his own level. In a team he must be captain, and IsEnoughLv
    // names the member the message is about.
    TeamManager* team = Singleton<TeamManager>::GetInstance();
    if (team->CheckInTeam()) {
        if (!team->IsCaptain(user ? user->get_role_id() : 0)) {
            Codes()->ParseMsg(NotCaptainCode);
            return false;
        }
        std::string member;
        if (!team->IsEnoughLv(item->Lv(), member)) {
            Codes()->ParseMsg(MemberLevelCode, member);
            return false;
        }
    }
    // If the activity is not configured, this limit does not apply.
    if (const ActivityInfo* maps = GetActivityInfo(CangbaotuActivityId);
        maps && maps->state == ActivityInfo::StateFinished) {
        Codes()->ParseMsg(MapsDoneCode);
        return false;
    }
    return true;
}

// The request is recorded before the check, so usedMaps also holds refused ones; goToSpot is
// stored there as fromBag. The item is copied in, not moved, because it is still needed below.
void ActivityManager::UseCangbaotu(std::shared_ptr<PackItem> item, bool goToSpot) {
    usedMaps_.push_back({item, goToSpot});
    if (!CanUseCangbaotu(item)) return;
    bool arrived = false;
    if (goToSpot) {
        // The panel is told the player has arrived only if he was asked to go and is already in
        // digging range. Out of range he is sent walking and the flag goes back to false; the
        // panel opens either way.
        arrived = true;
        if (!item->InNearestDigRange()) {
            const ConfTreasurePlace* place = item->cangbaotu();
            UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
            if (user && user->get_AIController())
                user->get_AIController()->DoMoveInternal(place->dig_scene(), 0, 0, true,
                                                         {place->x(), place->y(), place->z()}, PlainMoveDistance, 0);
            arrived = false;
        }
    }
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(DigTreasurePanelName, true, {},
                                                      runtime::MakeBoxArray(item, arrived));
}

// 1 plays the winning sound and 2 the losing one; other results are silent.
void ActivityManager::PlayResultAudio(int result) {
    const ConfActivitiesConfig* config = get_activityConfig();
    const ConfActSetting* setting = config ? config->setting() : nullptr;
    if (!setting) return;
    if (result == 1)
        services::Sound().playSound(setting->win_audio_id());
    else if (result == 2)
        services::Sound().playSound(setting->lose_audio_id());
}

// With the wait of 10 seconds, refusals at second 0 and second 6 lead to one retry, at second 16.
// The session is noted so that a retry asked for before a new session does nothing in it.
void ActivityManager::TryagainJianmenChallenge() {
    jianmenRetryPending = true;
    jianmenRetrySession_ = GameSession::Current();
    // A second refusal within the wait replaces the first retry instead of adding one.
    jianmenRetryTimer_.Cancel();
    vp_Timer::In(JianmenRetrySeconds, ZT_DELEGATE(this, &ActivityManager::OnJianmenRetry), &jianmenRetryTimer_);
}

// Runs only if nothing withdrew the request and the session is still the same. The loop task is
// looked up now, since it may have changed or gone during the wait.
void ActivityManager::OnJianmenRetry() {
    if (!jianmenRetryPending || jianmenRetrySession_ != GameSession::Current()) return;
    if (TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetLoopTask()) task->ExecuteTask(false);
}

void ActivityManager::OnEntityLevelChange(const ClientEvent&) {
    for (const ActivityInfoPtr& info : activityInfos) info->UpdateActivityState();
}

// A stand event during the wait withdraws the retry. The timer still runs out, but OnJianmenRetry
// then finds the flag down.
void ActivityManager::OnEntityStateMachineChange(const ClientEvent&) {
    if (jianmenRetryPending) jianmenRetryPending = false;
}

}  // namespace zt
