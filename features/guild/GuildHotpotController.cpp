#include "features/guild/GuildHotpotController.h"

#include <algorithm>

#include "config/ConfGuild.h"
#include "core/ClientEventManager.h"
#include "core/services/GameStates.h"
#include "core/services/Sound.h"
#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildHotpotMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "platform/runtime/StringFormat.h"
#include "platform/timer/vp_Timer.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

template <class... Args>
void ShowCode(int code, Args&&... args) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::MakeBoxArray(std::forward<Args>(args)...));
}

std::string Text(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(GuildHotpotController::TextGroup, key);
}

const ConfGuild* GuildConf() { return Singleton<GuildController>::GetInstance()->get_confGuild(); }

// Starting and stopping both build their callback here, so CancelAll is given the same object and
// method that the timer was started with.
vp_Timer::Callback CheckCallback(GuildHotpotController* self) {
    return vp_Timer::Callback(self, &GuildHotpotController::CheckOpen);
}

// Game states in which the party panels stay away: loading, login and the
// like.
constexpr int NotHotpotStates[] = {2, 3, 4, 5};
// The eating pose.
constexpr int EatState = 16;

}  // namespace

// The strings are the names by which a sort selects a field, so renaming one means changing the
// sort keys that use it. The table is built on the first call and shared afterwards.
const SortPropertyTable<HotpotRoleInfo>& HotpotRoleInfo::SortProperties() {
    static const SortPropertyTable<HotpotRoleInfo> table =
        SortPropertyTable<HotpotRoleInfo>()
            .Add("roleId", [](const HotpotRoleInfo& r) { return SortValue(r.roleId); })
            .Add("eatTimes", [](const HotpotRoleInfo& r) { return SortValue(r.eatTimes); })
            .Add("feedTimes", [](const HotpotRoleInfo& r) { return SortValue(r.feedTimes); });
    return table;
}

// --- life cycle -------------------------------------------------------------------------------------

void GuildHotpotController::OnInit() {
    const ConfGuild* conf = GuildConf();
    // Without the section the limits and the position keep their defaults and HotpotConf stays
    // unset, which later methods test before they use it.
    if (conf && conf->guild_hot_pot()) {
        HotpotConf = conf->guild_hot_pot();
        progressTimeRange = {HotpotConf->progress_time_min(), HotpotConf->progress_time_max()};
        feedLimit = HotpotConf->feed_count();
        teleportPos = HotpotConf->teleport_pos();
    }
    feedCountDic.emplace();
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(EventSceneLoaded, ZT_DELEGATE(this, &GuildHotpotController::OnSceneLoadFinishedEvent));
    events->RegisterEvent(EventGoToHotpot, ZT_DELEGATE(this, &GuildHotpotController::OnGoToHotpotEvent));
    events->RegisterEvent(EventActivityStart, ZT_DELEGATE(this, &GuildHotpotController::OnActivityStart));
}

void GuildHotpotController::Clear() {
    if (feedCountDic) feedCountDic->clear();
    CurrentSceneId = 0;
    CurrentAreaId = 0;
    hotpotState = Idle;
    isActivityOpen = false;
    waitForActivityTime = false;
    // The queue must be gone before UpdatePanel(Idle) at the end, because an offer still waiting
    // there would turn Idle into Offered.
    feedQueue.reset();
    GotFoodId = 0;
    AwardTimes = 0;
    // Back at login the player stands at no pot: nothing is left to refresh.
    StopCheckTimer();
    UpdatePanel(Idle);
}

// --- the step and the panels ------------------------------------------------------------------------

void GuildHotpotController::UpdatePanel(int state) {
    // Only Idle gives way to a waiting offer. While the player holds food or chooses a member, the
    // offer stays queued until a later call asks for Idle.
    if (state == Idle && IsExistFeedInfo()) state = Offered;
    // When offers are not wanted, the waiting ones are all dropped and the step falls back to
    // Idle.
    if (state == Offered && NoRecieveFeed) {
        if (feedQueue) feedQueue->clear();
        state = Idle;
        if (IsExistFeedInfo()) state = Offered;
    }
    hotpotState = state;
    // A panel already on screen gets a refresh event, otherwise it is opened. The step is stored
    // beforehand, so either way the panel can read the new one.
    if (UI()->IsPanelVisible(PartyPanelName))
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventRefreshPanel, true, 0.0f);
    else
        UI()->ShowPanel(PartyPanelName, true);
}

// More than a query: it removes null offers from the front until it meets a real one or the queue
// is empty. After a true result the front of the queue is a valid offer, which is what
// PeekFeedInfo then returns.
bool GuildHotpotController::IsExistFeedInfo() {
    while (feedQueue && !feedQueue->empty()) {
        if (!feedQueue->front().IsNull()) return true;
        feedQueue->pop_front();
    }
    return false;
}

// Returns a copy, so the caller's offer survives a later change of the queue. With nothing waiting
// it is a default offer.
GuildHotpotFeedInfo GuildHotpotController::PeekFeedInfo() const {
    return feedQueue && !feedQueue->empty() ? feedQueue->front() : GuildHotpotFeedInfo{};
}

// --- where the player is ----------------------------------------------------------------------------

void GuildHotpotController::OnSceneLoadFinished(const ClientEvent* e) {
    // A null event keeps the known scene and merely repeats the evaluation below.
    if (e) {
        int sceneId = 0;
        e->GetParameter(0, sceneId);
        CurrentSceneId = sceneId;
    }
    ToDoSthIfAllReady();
}

void GuildHotpotController::OnAreaChangeNotify(int areaId) {
    CurrentAreaId = areaId;
    ToDoSthIfAllReady();
}

bool GuildHotpotController::get_IsInGuildScene() {
    const ConfGuild* conf = GuildConf();
    return conf && conf->guild_base() && CurrentSceneId == conf->guild_base()->guild_scene_id();
}

bool GuildHotpotController::get_IsInHotpotArea() const {
    return HotpotConf && CurrentAreaId == HotpotConf->area_id();
}

bool GuildHotpotController::get_IsInHotpotState() const {
    const int state = services::GameStates().GetCurrentStateId();
    return std::find(std::begin(NotHotpotStates), std::end(NotHotpotStates), state) == std::end(NotHotpotStates);
}

// The current step is applied again first, which lets a waiting offer surface. The timer then
// needs all three conditions, so leaving the scene, leaving the area or a closed activity each
// stop it at the next call.
void GuildHotpotController::ToDoSthIfAllReady() {
    UpdatePanel(hotpotState);
    if (get_IsInGuildScene() && get_IsInHotpotArea() && isActivityOpen)
        StartCheckTimer();
    else
        StopCheckTimer();
}

// One refresh timer at a time: a second area notice inside the area
// replaces it rather than adding another.
void GuildHotpotController::StartCheckTimer() {
    StopCheckTimer();
    vp_Timer::In(CheckInterval, CheckCallback(this), 0, CheckInterval);
    // Set last, because StopCheckTimer above has just cleared it.
    checkTimerRunning = true;
}

void GuildHotpotController::StopCheckTimer() {
    vp_Timer::CancelAll(CheckCallback(this));
    checkTimerRunning = false;
}

bool GuildHotpotController::CheckTimerRunning() const { return checkTimerRunning; }

// --- the activity -----------------------------------------------------------------------------------

void GuildHotpotController::OnActivityStart(const ClientEvent& e) {
    std::vector<int> ids;
    if (!e.GetParameter(0, ids) || !HotpotConf) return;
    const int activityId = HotpotConf->activity_id();
    if (std::find(ids.begin(), ids.end(), activityId) == ids.end()) return;
    hotpotActivityId = activityId;
    const ActivityInfo* info = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(activityId);
    if (info && info->get_openState() && (info->get_state() == 1 || info->get_state() == 3))
        waitForActivityTime = true;
}

// Polled on each update, but it does nothing unless a start notice has armed the wait.
void GuildHotpotController::OnUpdate(float) {
    if (!waitForActivityTime || hotpotActivityId == 0) return;
    const ActivityInfo* info = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(hotpotActivityId);
    if (!info || !info->InTime()) return;
    // Disarmed before the rest runs, so the steps below happen once for each armed wait.
    waitForActivityTime = false;
    // The state is read again here, since it may have changed between the notice and the moment
    // the time began.
    isActivityOpen = info->get_openState() && (info->get_state() == 1 || info->get_state() == 3);
    ToDoSthIfAllReady();
    ShowGotoHotpotDialog();
}

void GuildHotpotController::ShowGotoHotpotDialog() {
    if (askedToGo) return;
    if (Singleton<ZtSceneManager>::GetInstance()->get_scene_type() == 3) return;
    if (const UserEntity* user = Entities()->get_userEntity(); user && user->get_GuildID() < 1) return;
    if (get_IsInGuildScene() && get_IsInHotpotArea()) return;
    if (!isActivityOpen) return;
    // Set only after every check has passed, so a call that ends early, for instance because the
    // player already stands at the pot, does not use up the invitation.
    askedToGo = true;
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, Text(InviteKey), "", nullptr,
        DialogBoxManager::ParamDelegate([this](const runtime::Box&) { ConfirmToEat(); }));
}

std::string GuildHotpotController::HotpotTodayOpenTimes() {
    if (!HotpotConf) return {};
    const ActivityInfo* info = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(HotpotConf->activity_id());
    if (!info) return {};
    return runtime::Format(Text(JoinsKey), info->get_canJoinNum(), info->get_maxJoinNum());
}

// --- going to the pot -------------------------------------------------------------------------------

void GuildHotpotController::GoToHotpot() {
    if (UI()->IsPanelVisible(ActivitiesPanelName)) UI()->ShowPanel(ActivitiesPanelName, false);
    UserEntity* user = Entities()->get_userEntity();
    if (!user || !user->get_AIController()) return;
    if (get_IsInGuildScene()) {
        if (get_IsInHotpotArea()) return;
        user->get_AIController()->DoMove(0, 0, 1, teleportPos);
        return;
    }
    const ConfGuild* conf = GuildConf();
    if (conf && conf->guild_base()) user->get_AIController()->DoMove(conf->guild_base()->guild_scene_id(), 0, 1, teleportPos);
}

// --- sound ------------------------------------------------------------------------------------------

void GuildHotpotController::PlayStopHotpotAudio(bool play) {
    if (!HotpotConf) return;
    services::ISound* sounds = &services::Sound();
    if (play) {
        // The running sound is stopped first, because its id is about to be overwritten and could
        // not be stopped afterwards.
        if (hotpotSoundId != 0) sounds->stopSound(hotpotSoundId);
        hotpotSoundId = sounds->playSound(HotpotConf->hotpot_sound());
    } else if (hotpotSoundId >= 1) {
        sounds->stopSound(hotpotSoundId);
        // An id of 0 means nothing is playing, so a second stop request does nothing.
        hotpotSoundId = 0;
    }
}

// --- the player's requests --------------------------------------------------------------------------

void GuildHotpotController::Putback() { GuildHotpotMsgHandler::HotpotSearchDealRequest(1, 0); }
void GuildHotpotController::OnEatHotpot() { GuildHotpotMsgHandler::HotpotSearchDealRequest(2, 0); }
void GuildHotpotController::OnGiveTeamMate(int roleId) { GuildHotpotMsgHandler::HotpotSearchDealRequest(3, roleId); }
// Offers have a numbering of their own, 1 to eat and 2 to refuse, which HotpotFeedDealResponse
// reads.
void GuildHotpotController::OnEatGift() { GuildHotpotMsgHandler::HotpotFeedDealRequest(1); }
void GuildHotpotController::OnRefuseGift() { GuildHotpotMsgHandler::HotpotFeedDealRequest(2); }

// --- the server's answers ---------------------------------------------------------------------------

void GuildHotpotController::HotpotSearchResponse(int foodId) {
    // Stored before the branch because the later deal answer does not name the food and takes it
    // from this field. An id of 0 means that nothing was found.
    GotFoodId = foodId;
    if (foodId != 0) {
        UpdatePanel(HoldingFood);
        return;
    }
    ShowCode(CodeNothingGathered);
    UpdatePanel(Idle);
}

void GuildHotpotController::HotpotSearchDealResponse(int dealType, int eatTimes, int teamMateId) {
    switch (dealType) {
        case 1: ShowCode(CodePutBack, GotFoodId); break;
        case 2: EatSthPlayActionAndHint(GotFoodId); break;
        case 3: ShowCode(CodeGiven, GetPlayerNameByRoleId(teamMateId), GotFoodId); break;
        default: break;
    }
    // The server's figure replaces the held one instead of being added to it, and this happens for
    // each deal type, also one the switch does not know.
    AwardTimes = eatTimes;
    UpdatePanel(Idle);
}

void GuildHotpotController::HotpotFeedNotify(int roleId, int foodId) {
    if (!feedQueue) feedQueue.emplace();
    feedQueue->push_back({roleId, foodId});
    // Passing the current step means an offer shows at once when the player is idle and otherwise
    // waits its turn.
    UpdatePanel(hotpotState);
}

void GuildHotpotController::HotpotFeedDealResponse(int dealType, int eatTimes) {
    // The food must be read from the front before the next line removes that offer. A refused
    // offer is removed as well, just without the hint and the pose. With two offers waiting, the
    // first answer leaves one, so UpdatePanel(Idle) can move on to it; the second leaves none.
    if (dealType == 1 && feedQueue && !feedQueue->empty()) EatSthPlayActionAndHint(feedQueue->front().foodId);
    if (feedQueue && !feedQueue->empty()) feedQueue->pop_front();
    AwardTimes = eatTimes;
    UpdatePanel(Idle);
}

void GuildHotpotController::HotpotFeedDealNotify(int teamMateId, int foodId, int dealType) {
    // Only an eaten offer counts; a refusal changes neither the count nor the screen. A member's
    // first eaten offer gives 1, and a held count of 2 becomes 3.
    if (dealType != 1) return;
    if (!feedCountDic || feedCountDic->empty())
        feedCountDic = std::map<int, int>{{teamMateId, 1}};
    else
        ++(*feedCountDic)[teamMateId];
    ShowCode(CodeOfferEaten, foodId);
}

void GuildHotpotController::HotpotFeedCountNotify(
    int eatTimes, const google::protobuf::RepeatedPtrField<pb::PBFeedCount>& feedCounts) {
    AwardTimes = eatTimes;
    if (feedCounts.empty()) return;
    if (!feedCountDic) feedCountDic.emplace();
    // The server's counts overwrite the ones kept locally: a held 2 with a reported 5 becomes 5.
    // Members the notice leaves out keep their count.
    for (const pb::PBFeedCount& entry : feedCounts) (*feedCountDic)[entry.role_id()] = entry.count();
}

// Gathers nearby players of the user's own guild, without the user, in reverse order of the nearby
// list. The pointers are borrowed from the entity manager.
std::vector<PlayerEntity*> GuildHotpotController::GetCanFeedPlayerList() const {
    std::vector<PlayerEntity*> list;
    const UserEntity* user = Entities()->get_userEntity();
    if (!user) return list;
    const std::vector<PlayerEntity*>& nearby = Entities()->GetNearbyPlayerEntities();
    for (auto it = nearby.rbegin(); it != nearby.rend(); ++it) {
        PlayerEntity* player = *it;
        if (player && player->get_role_id() != user->get_role_id() && player->get_GuildID() == user->get_GuildID())
            list.push_back(player);
    }
    return list;
}

void GuildHotpotController::HotPotFeedListResponse(const google::protobuf::RepeatedPtrField<pb::PBFeedRole>& roles) {
    const std::vector<PlayerEntity*> players = GetCanFeedPlayerList();
    if (!players.empty()) {
        if (!canFeedRoleList) canFeedRoleList.emplace();
        canFeedRoleList->clear();
        // The nearby players drive the loop, so someone the server lists who is not nearby gets no
        // row. Someone nearby whom the server does not list still gets one, with the default
        // counts.
        for (PlayerEntity* player : players) {
            HotpotRoleInfo info;
            info.roleId = player->get_role_id();
            if (const pb::PBPlayerMainData* data = player->get_PlayerData()) info.playerMainData = *data;
            const auto listed = std::find_if(roles.begin(), roles.end(), [&](const pb::PBFeedRole& role) {
                return role.player_data().role_id() == info.roleId;
            });
            if (listed != roles.end()) {
                info.eatTimes = listed->eat_times();
                info.feedTimes = listed->feed_times();
                // The server's player data takes precedence over the copy from the nearby entity
                // set above.
                info.playerMainData = listed->player_data();
            }
            canFeedRoleList->push_back(std::move(info));
        }
    }
    if (!canFeedRoleList || canFeedRoleList->empty()) {
        ShowCode(CodeNoMember);
        return;
    }
    // Both flags are false, so the rows run from high to low on the first key, with the second key
    // deciding between equals.
    if (canFeedRoleList->size() > 1)
        // The sort's flags ask for ascending order when true.
        ListSort<HotpotRoleInfo>(&*canFeedRoleList, {FirstSortKey, SecondSortKey}, {false, false}).Sort();
    UpdatePanel(ChoosingMember);
}

// The hint appears even when the user entity is missing; only the pose depends on it.
void GuildHotpotController::EatSthPlayActionAndHint(int foodId) {
    ShowCode(CodeEaten, foodId);
    UserEntity* user = Entities()->get_userEntity();
    if (user && user->get_StatesCommand()) user->get_StatesCommand()->SetState(EatState, false, 4, false, 0);
}

// --- members ----------------------------------------------------------------------------------------

int GuildHotpotController::GetFeedCountByRoleId(int roleId) const {
    if (!feedCountDic) return 0;
    const auto found = feedCountDic->find(roleId);
    return found == feedCountDic->end() ? 0 : found->second;
}

// A player without a loaded entity is shown by number, so role id 1024 gives the text "1024" and
// the message still has something to print.
std::string GuildHotpotController::GetPlayerNameByRoleId(int roleId) const {
    if (const PlayerEntity* player = Entities()->GetPlayerEntityByRoleId(roleId)) return player->get_Name();
    return std::to_string(roleId);
}

}  // namespace zt
