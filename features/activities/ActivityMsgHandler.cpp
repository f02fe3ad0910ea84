/*
 * Links the network messages of the activities to the managers that act on them.
 * RegisterMessageHandler binds message ids to callbacks, and the Send methods fill a request and
 * hand it to NetManager. An answer with a return code mostly passes a gate first, which may show
 * the refusal and stop the callback; notices go straight to their manager. Where a client event
 * follows, the manager is updated before it is pushed, so listeners read the new data. The Jianmen
 * loop and the treasure maps also chain answers into the next request, dialog or map.
 */
#include "features/activities/ActivityMsgHandler.h"

#include "core/ClientEventManager.h"
#include "core/TaskScheduler.h"
#include "features/activities/ActivityManager.h"
#include "features/guild/GuildController.h"
#include "features/items/PackDataManager.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/OfflineArenaManager.h"
#include "features/pvp/RankBoardManager.h"
#include "features/pvp/SettleMgr.h"
#include "features/pvp/TangledFightManager.h"
#include "features/pvp/WildBossManager.h"
#include "features/pvp/XinmoManager.h"
#include "features/tasks/TaskManager.h"
#include "features/team/TeamManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "protocol/enums/task.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/ladder.pb.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

// The short helpers fetch the manager at each call, so no pointer to one is kept here.
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
ActivityManager* Activities() { return Singleton<ActivityManager>::GetInstance(); }
BattlefiledManager* Battlefield() { return Singleton<BattlefiledManager>::GetInstance(); }
TangledFightManager* Melee() { return Singleton<TangledFightManager>::GetInstance(); }

// Code 0 passes; any other shows its text and stops the callback.
bool Passes(std::int32_t code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    // Without an installed handler no text is shown and only code 0 passes.
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// An answer whose only effect is the return-code gate.
template <class T>
void RegisterGateOnly(NetManager* net, int id) {
    // The result of the gate is dropped on purpose: the call is made for the text the handler may
    // show.
    net->Register<T>(id, MsgPBCallbackDelegate<T>([](int, const std::shared_ptr<T>& message) {
                         if (message) Passes(message->ret_code());
                     }));
}

// Puts a copy of the record on the heap, so callers can build their request as a local variable
// and let it go on return.
template <class T>
void Send(int id, const T& record) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(id, std::make_shared<T>(record));
}

}  // namespace

// Binds the callbacks to this object, and has to run before the answers it names can be handled.
// The arena's messages are bound at its end.
void ActivityMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
// Both the id and the record type are looked up in pb, and the callback must be a member of this
// class. Callbacks take the message id and a shared pointer, which they check for null or pass on
// to code that does.
#define ZT_ACTIVITY_MSG(id, Record, Callback) \
    net->Register<pb::Record>(pb::id, ZT_DELEGATE(this, &ActivityMsgHandler::Callback));
    ZT_ACTIVITY_MSG(ID_S2C_ACTIVITY_LIST_NOTIFY, PBMsgS2CActivityListNotify, OnActivityListNotify)
    ZT_ACTIVITY_MSG(ID_S2C_ACTIVITY_UPDATE_NOTIFY, PBMsgS2CActivityUpdateNotify, OnActivityUpdateNotify)
    ZT_ACTIVITY_MSG(ID_S2C_ACTIVITY_INIT_NOTIFY, PBMsgS2CActivityInitNotify, OnActivityInitNotify)
    ZT_ACTIVITY_MSG(ID_S2C_ACTIVITY_START_NOTIFY, PBMsgS2CActivityStartNotify, OnActivityStartNotify)
    ZT_ACTIVITY_MSG(ID_S2C_ACTIVITY_END_NOTIFY, PBMsgS2CActivityEndNotify, OnActivityEndNotify)
    RegisterGateOnly<pb::PBMsgS2CBuyActivityTimesResponse>(net, pb::ID_S2C_BUYACTIVITYTIMES_RESPONSE);
    ZT_ACTIVITY_MSG(ID_S2C_HUOYUEDU_REWARD_RESPONSE, PBMsgS2CHuoyueduRewardResponse, OnHuoyueduRewardResponse)
    ZT_ACTIVITY_MSG(ID_S2C_MATCH_STATE_NOTIFY, PBMsgS2CMatchStateNotify, OnMatchStateNotify)
    RegisterGateOnly<pb::PBMsgS2CBattlefieldMatchResponse>(net, pb::ID_S2C_BATTLEFIELD_MATCH_RESPONSE);
    // Leaving this queue needs only the gate. The melee's cancel answer has a callback of its own,
    // because it also clears the match data and raises an event.
    RegisterGateOnly<pb::PBMsgS2CBattlefieldMatchCancelResponse>(net, pb::ID_S2C_BATTLEFIELD_MATCHCANCEL_RESPONSE);
    ZT_ACTIVITY_MSG(ID_S2C_BATTLEFIELD_MATCH_STATUS_NOTIFY, PBMsgS2CBattlefieldMatchStatusNotify,
                    OnBattlefieldMatchStatusNotify)
    ZT_ACTIVITY_MSG(ID_S2C_BATTLEFIELD_ROLE_LIST_NOTIFY, PBMsgS2CBattleFighterNotify, OnBattlefieldRoleListNotify)
    ZT_ACTIVITY_MSG(ID_S2C_BATTLEFIELD_KILL_NOTIFY, PBMsgS2CBattlefieldMultiKillNotify, OnBattlefieldKillNotify)
    ZT_ACTIVITY_MSG(ID_SCENE_S2C_ZHUGONG_NOTIFY, PBMsgS2CZhugongNotify, OnZhugongNotify)
    ZT_ACTIVITY_MSG(ID_S2C_BATTLEFIELD_SCORE_NOTIFY, PBMsgS2CBattlefiledScoreNotify, OnBattlefieldScoreNotify)
    ZT_ACTIVITY_MSG(ID_S2C_BATTLEFIELD_CLEAR_BONUS_NOTIFY, PBMsgS2CBattlefieldClearBonus, OnBattlefieldClearBonus)
    ZT_ACTIVITY_MSG(ID_S2C_RUQIN_TIMEREMAIN_NOTICE, PBMsgS2CRuqinTimeRemain, OnRuqinTimeRemain)
    ZT_ACTIVITY_MSG(ID_S2C_JIANMEN_TASK_INIT_NOTIFY, PBMsgS2CJianmenTaskInitNotify, OnJianmenChallengeInitNotify)
    ZT_ACTIVITY_MSG(ID_S2C_JIANMEN_TASK_NOTIFY, PBMsgS2CJianmenTaskNotify, OnJianmenChallengeTaskNotify)
    ZT_ACTIVITY_MSG(ID_S2C_JIANMEN_INDEX_NOTIFY, PBMsgS2CJianmenIndexNotify, OnJianmenChallengeIndexNotify)
    ZT_ACTIVITY_MSG(ID_S2C_JIANMEN_CLEAR_BONUS_NOTIFY, PBMsgS2CJianmenClearBonusNotify,
                    OnJianmenChallengeClearBonusNotify)
    ZT_ACTIVITY_MSG(ID_S2C_JIANMEN_CHALLENGE_RESPONSE, PBMsgS2CJianmenChallengeResponse, OnJianmenChallengeResponse)
    ZT_ACTIVITY_MSG(ID_S2C_JIANMEN_ACCEPT_RESPONSE, PBMsgS2CJianmenAcceptResponse, OnJianmenChallengeAcceptResponse)
    net->Register<pb::PBMsgS2CChallengeTianmoResponse>(
        pb::ID_S2C_CHALLENGE_TIANMO_RESPONSE,
        MsgPBCallbackDelegate<pb::PBMsgS2CChallengeTianmoResponse>(
            [](int, const std::shared_ptr<pb::PBMsgS2CChallengeTianmoResponse>& message) {
                // This record calls its code retcode, so RegisterGateOnly, which reads ret_code,
                // cannot be used for it.
                if (message) Passes(message->retcode());
            }));
    ZT_ACTIVITY_MSG(ID_S2C_WILD_BOSS_DATA_RESPONSE, PBMsgS2CWildBossDataResponse, OnWildBossDataResponse)
    ZT_ACTIVITY_MSG(ID_S2C_WILD_BOSS_DAMAGE_NOTIFY, PBMsgS2CWildBossDamageNotify, OnWildBossDamageNotify)
    ZT_ACTIVITY_MSG(ID_S2C_WILD_BOSS_STATE_NOTIFY, PBWildBossStateNotify, OnWildBossStateNotify)
    ZT_ACTIVITY_MSG(ID_S2C_XINMO_DATA_RESPONSE, PBMsgS2CXinmoDataResponse, OnXinmoDataResponse)
    ZT_ACTIVITY_MSG(ID_S2C_XINMO_CHALLENGE_RESPONSE, PBMsgS2CXinmoChallengeResponse, OnXinmoChallengeResponse)
    RegisterGateOnly<pb::PBMsgS2CXinmoWipeResponse>(net, pb::ID_S2C_XINMO_WIPE_REPONSE);
    ZT_ACTIVITY_MSG(ID_S2C_XINMO_RECEIVE_AWARD_REQPONSE, PBMsgS2CXinmoReceiveAwawdResponse,
                    OnXinmoReceiveAwardResponse)
    ZT_ACTIVITY_MSG(ID_S2C_CHALLENGE_TEAM_JUQING_RESPONSE, PBMsgS2CChallengeTeamJuqingResponse,
                    OnChallengeTeamJuqingResponse)
    ZT_ACTIVITY_MSG(ID_S2C_TEAMDUN_FOLLOW_NOTIFY, PBMsgS2CTeamDunFollowNotify, OnTeamDunFollowNotify)
    ZT_ACTIVITY_MSG(ID_S2C_CANGBAOTU_USE_RESPONSE, PBMsgS2CCangbaotuUseResponse, OnCangbaotuUseResponse)
    RegisterGateOnly<pb::PBMsgS2CEnterDunByNPCFunResponse>(net, pb::ID_S2C_ENTER_DUNGEON_BY_NPC_FUNC_RESPONSE);
    RegisterGateOnly<pb::PBMsgS2CDaluandouMatchResponse>(net, pb::ID_S2C_DALUANDOU_MATCH_RESPONSE);
    ZT_ACTIVITY_MSG(ID_S2C_DALUANDOU_MATCHCANCEL_RESPONSE, PBMsgS2CDaluandouMatchCancelResponse,
                    OnTangledFightMatchCancelResponse)
    ZT_ACTIVITY_MSG(ID_S2C_DALUANDOU_CAST_SKILL_RESPONSE, PBMsgS2CCastDaluandouSkillResponse,
                    OnTangledFightCastSkillResponse)
    ZT_ACTIVITY_MSG(ID_S2C_DALUANDOU_GAIN_GIFT_RESPONSE, PBMsgS2CDaluandouGainGiftResponse,
                    OnTangledFightGainGiftResponse)
    ZT_ACTIVITY_MSG(ID_S2C_DALUANDOU_MATCH_STATUS_NOTIFY, PBMsgS2CDaluandouMatchStatusNotify,
                    OnTangledFightMatchStatusNotify)
    ZT_ACTIVITY_MSG(ID_S2C_DALUANDOU_ROLE_LIST_NOTIFY, PBMsgS2CDaluandouRoleListNotify, OnTangledFightRoleListNotify)
    ZT_ACTIVITY_MSG(ID_S2C_DALUANDOU_SCORE_NOTIFY, PBMsgS2CDaluandouScoreNotify, OnTangledFightScoreNotify)
    ZT_ACTIVITY_MSG(ID_S2C_DALUANDOU_STAGE_NOTIFY, PBMsgS2CDaluandouRoleStatus, OnTangledFightStageNotify)
    ZT_ACTIVITY_MSG(ID_S2C_DALUANDOU_RESULT_NOTIFY, PBMsgS2CDaluandouResultNotify, OnTangledFightResultNotify)
#undef ZT_ACTIVITY_MSG
    RegisterOfflineArenaMessages();
}

// --- requests ----------------------------------------------------------------------------------

void ActivityMsgHandler::SendActivityBuyTimesRequest(std::int32_t activityId, std::int32_t buyTimes) {
    // The answer to this request only passes the gate, so a successful purchase changes no count
    // at that point.
    pb::PBMsgC2SBuyActivityTimesRequest request;
    request.set_activity_id(activityId);
    request.set_buy_times(buyTimes);
    Send(pb::ID_C2S_BUYACTIVITYTIMES_REQUEST, request);
}

// The value is the threshold of the liveness box. The box is marked as taken when the answer
// passes the gate, not when the request goes out.
void ActivityMsgHandler::SendHuoyueduRewardRequest(std::int32_t huoyuedu) {
    pb::PBMsgC2SHuoyueduRewardRequest request;
    request.set_huoyuedu(huoyuedu);
    Send(pb::ID_C2S_HUOYUEDU_REWARD_REQUEST, request);
}

void ActivityMsgHandler::SendChallengeDemonsRequest(std::int32_t entityId) {
    pb::PBMsgC2SChallengeTianmoRequest request;
    request.set_entity_id(entityId);
    Send(pb::ID_C2S_CHALLENGE_TIANMO_REQUEST, request);
}

void ActivityMsgHandler::SendEnterRuqinRequest(std::int32_t entityId) {
    pb::PBMsgC2SChallengeRuqinRequest request;
    request.set_entity_id(entityId);
    Send(pb::ID_C2S_CHALLENGE_RUQIN_REQUEST, request);
}

// Carries no fields. The progress of the search arrives through OnBattlefieldMatchStatusNotify.
void ActivityMsgHandler::SendBattlefieldMatchRequest() {
    Send(pb::ID_C2S_BATTLEFIELD_MATCH_REQUSET, pb::PBMsgC2SBattlefieldMatchRequest());
}

void ActivityMsgHandler::SendBattlefieldMatchCancelRequest() {
    Send(pb::ID_C2S_BATTLEFIELD_MATCHCANCEL_REQUEST, pb::PBMsgC2SBattlefieldMatchCancelRequest());
}

void ActivityMsgHandler::SendWildBossDataRequest() {
    Send(pb::ID_C2S_WILD_BOSS_DATA_REQUEST, pb::PBMsgC2SWildBossDataRequest());
}

// A refusal of this request comes back to OnJianmenChallengeResponse, which arranges a retry.
void ActivityMsgHandler::SendJianmenChallengeRequest() {
    Send(pb::ID_C2S_JIANMEN_CHALLENGE_REQUEST, pb::PBMsgC2SJianmenChallengeRequest());
}

// Sent for the captain from the dialog of AgainTryJianmenActivity, both when he confirms and when
// the countdown runs out.
void ActivityMsgHandler::SendJianmenChallengeAcceptRequest() {
    Send(pb::ID_C2S_JIANMEN_ACCEPT_REQUEST, pb::PBMsgC2SJianmenAcceptRequest());
}

// A refusal may concern another member of the team; OnChallengeTeamJuqingResponse puts that
// member's name in the text.
void ActivityMsgHandler::SendCinemaChallengeRequest(std::int32_t sceneId) {
    pb::PBMsgC2SChallengeTeamJuqingRequest request;
    request.set_scene_id(sceneId);
    Send(pb::ID_C2S_CHALLENGE_TEAM_JUQING_REQUEST, request);
}

void ActivityMsgHandler::SendXinmoDataRequest() { Send(pb::ID_C2S_XINMO_DATA_REQUEST, pb::PBMsgC2SXinmoDataRequest()); }

// The boss panel stays open until the answer passes the gate; OnXinmoChallengeResponse then closes
// it.
void ActivityMsgHandler::SendXinmoChallengeRequest(std::int32_t bossId) {
    pb::PBMsgC2SXinmoChallengeRequest request;
    request.set_boss_id(bossId);
    Send(pb::ID_C2S_XINMO_CHALLENGE_REQUEST, request);
}

// Unlike the challenge, the answer here only passes the gate and leaves the panel as it is.
void ActivityMsgHandler::SendXinmoWipeRequest(std::int32_t bossId) {
    pb::PBMsgC2SXinmoWipeReqeust request;
    request.set_boss_id(bossId);
    Send(pb::ID_C2S_XINMO_WIPE_REQUEST, request);
}

// Asks by group, not by boss. The group that comes back in the answer is what XinmoManager is
// given.
void ActivityMsgHandler::SendXinmoReceiveAwardRequest(std::int32_t groupId) {
    pb::PBMsgC2SXinmoReceiveAwardRequest request;
    request.set_group_id(groupId);
    Send(pb::ID_C2S_XINMO_RECEIVE_AWARD_REQUEST, request);
}

// The map is named by its pack and its position there, not by its template, so the values must
// describe where the item lies when the request is sent. OnCangbaotuUseResponse takes the outcome
// and may go on to the next map.
void ActivityMsgHandler::SendCangbaotuUseRequest(std::int32_t packType, std::int32_t packPos) {
    pb::PBMsgC2SCangbaotuUseRequest request;
    request.set_pack_type(packType);
    request.set_pack_pos(packPos);
    Send(pb::ID_C2S_CANGBAOTU_USE_REQUEST, request);
}

// Both the NPC and the dungeon are sent. The answer only passes the gate.
void ActivityMsgHandler::SendEnterCangbaotuDungeonRequest(std::int32_t npcId, std::int32_t dungeonId) {
    pb::PBMsgC2SEnterDunByNPCFunRequest request;
    request.set_npc_id(npcId);
    request.set_dun_id(dungeonId);
    Send(pb::ID_C2S_ENTER_DUNGEON_BY_NPC_FUNC_REQUEST, request);
}

// Carries no fields. Later status notices bring the players found so far, their count and the end
// time.
void ActivityMsgHandler::SendTangledFightMatchRequest() {
    Send(pb::ID_C2S_DALUANDOU_MATCH_REQUSET, pb::PBMsgC2SDaluandouMatchRequest());
}

void ActivityMsgHandler::SendTangledFightMatchCancelRequest() {
    Send(pb::ID_C2S_DALUANDOU_MATCHCANCEL_REQUEST, pb::PBMsgC2SDaluandouMatchCancelRequest());
}

// A skill cast through this method is always marked as not being a stage gift.
void ActivityMsgHandler::SendTangledFightCastSkillRequest(std::int32_t skillId, std::int32_t targetId) {
    pb::PBMsgC2SCastDaluandouSkillRequest request;
    request.set_skill_id(skillId);
    request.set_target_id(targetId);
    request.set_is_stage_gift(false);
    Send(pb::ID_C2S_DALUANDOU_CAST_SKILL_REQUEST, request);
}

void ActivityMsgHandler::SendTangledFightGainGiftRequest(std::int32_t giftId) {
    pb::PBMsgC2SDaluandouGainGiftRequest request;
    request.set_id(giftId);
    Send(pb::ID_C2S_DALUANDOU_GAIN_GIFT_REQUEST, request);
}

// The answer brings the player's own node and a list of others, both handed to OfflineArenaManager
// by OnGetLXJJChallegeListResponse.
void ActivityMsgHandler::SendGetLXJJChallegeListRequest() {
    Send(pb::ID_C2S_LXJJ_CHALLEGELIST_REQUEST, pb::PBMsgC2SGetLXJJChallegeListRequest());
}

void ActivityMsgHandler::SendGetLXJJRankListRequest() {
    Send(pb::ID_C2S_LXJJ_RANKLIST_REQUEST, pb::PBMsgC2SGetLXJJRankListRequest());
}

void ActivityMsgHandler::SendGetLXJJHistoryRequest() {
    Send(pb::ID_C2S_LXJJ_HISTORY_REQUEST, pb::PBMsgC2SGetLXJJHistoryRequest());
}

// Names the target by type, role, NPC and rank together. Role, NPC and rank are sent even when the
// type is left out.
void ActivityMsgHandler::SendLXJJChallegeRequest(std::int32_t type, std::int32_t roleId, std::int32_t npcId,
                                                 std::int32_t rank) {
    pb::PBMsgC2SLXJJChallegeRequest request;
    // A type the schema does not know is left out rather than cast.
    if (pb::TLixianjingjiNodeType_IsValid(type)) request.set_type(static_cast<pb::TLixianjingjiNodeType>(type));
    request.set_role_id(roleId);
    request.set_npc_id(npcId);
    request.set_rank(rank);
    Send(pb::ID_C2S_LXJJ_CHALLEGE_REQUEST, request);
}

// Asks for a stretch of the ranking by its first rank and a count. The answer goes to
// RankBoardManager, whereas the plain rank list goes to OfflineArenaManager.
void ActivityMsgHandler::SendLXJJRankRequest(std::int32_t beginRank, std::int32_t count) {
    pb::PBMsgC2SGetLXJJRankListExRequest request;
    request.set_begin_rank(beginRank);
    request.set_count(count);
    Send(pb::ID_C2S_LXJJ_RANKLISTEX_REQUEST, request);
}

// --- answers and notices -----------------------------------------------------------------------

void ActivityMsgHandler::OnActivityListNotify(int, const std::shared_ptr<pb::PBMsgS2CActivityListNotify>& message) {
    // No null check is needed here, as the manager returns at once on a null record.
    Activities()->OnActivityInitNotify(message.get());
}

void ActivityMsgHandler::OnActivityUpdateNotify(int, const std::shared_ptr<pb::PBMsgS2CActivityUpdateNotify>& message) {
    Activities()->OnActivityUpdateNotify(message.get());
}

// The names cross over: this message goes to the manager's OnActivityPushInitNotify, while the
// manager's OnActivityInitNotify is fed by OnActivityListNotify. It carries the ids of activities
// that are already open, and whether they give reminders depends on it being the first such notice
// since Clear.
void ActivityMsgHandler::OnActivityInitNotify(int, const std::shared_ptr<pb::PBMsgS2CActivityInitNotify>& message) {
    if (message) Activities()->OnActivityPushInitNotify(&message->activity_id());
}

// The manager marks the activities as open and raises its own state event first; the start event
// follows with a copy of the ids, so it does not depend on the message staying alive.
void ActivityMsgHandler::OnActivityStartNotify(int, const std::shared_ptr<pb::PBMsgS2CActivityStartNotify>& message) {
    if (!message) return;
    Activities()->OnActivityStateNotify(&message->activity_id(), true, true);
    Events()->PushEvent(ActivityStartEvent, true, 0.0f,
                        std::vector<int>(message->activity_id().begin(), message->activity_id().end()));
}

// The same path as a start, with open false: the activities can no longer be joined and no
// reminder is given.
void ActivityMsgHandler::OnActivityEndNotify(int, const std::shared_ptr<pb::PBMsgS2CActivityEndNotify>& message) {
    if (message) Activities()->OnActivityStateNotify(&message->activity_id(), false, false);
}

// The threshold is taken from the answer, not remembered from the request. A refused request
// leaves the box untaken, so its red point stays.
void ActivityMsgHandler::OnHuoyueduRewardResponse(int,
                                                  const std::shared_ptr<pb::PBMsgS2CHuoyueduRewardResponse>& message) {
    if (message && Passes(message->ret_code())) Activities()->OnActivityRewardChange(message->huoyuedu());
}

// Repeated notices of the same type are harmless, since the manager raises its event only on a
// change.
void ActivityMsgHandler::OnMatchStateNotify(int, const std::shared_ptr<pb::PBMsgS2CMatchStateNotify>& message) {
    if (message) Activities()->set_matchType(message->match_type());
}

void ActivityMsgHandler::OnBattlefieldMatchStatusNotify(
    int, const std::shared_ptr<pb::PBMsgS2CBattlefieldMatchStatusNotify>& message) {
    if (message)
        Battlefield()->OnMatchPlayerChange(message->cur_matcher_count(), message->max_matcher_count(),
                                           message->end_match_time());
}

// The shared pointer itself is passed on, so the manager can hold the message beyond this call.
void ActivityMsgHandler::OnBattlefieldRoleListNotify(int, const std::shared_ptr<pb::PBMsgS2CBattleFighterNotify>& message) {
    if (message) Battlefield()->OnRoleInfoNotify(message);
}

void ActivityMsgHandler::OnBattlefieldKillNotify(int,
                                                 const std::shared_ptr<pb::PBMsgS2CBattlefieldMultiKillNotify>& message) {
    if (message) Battlefield()->OnMaxKillChange(message->multi_kill());
}

// No field is read: the arrival of the notice is the information.
void ActivityMsgHandler::OnZhugongNotify(int, const std::shared_ptr<pb::PBMsgS2CZhugongNotify>& message) {
    if (message) Battlefield()->OnAssistsChange();
}

void ActivityMsgHandler::OnBattlefieldScoreNotify(int, const std::shared_ptr<pb::PBMsgS2CBattlefiledScoreNotify>& message) {
    if (message) Battlefield()->OnBattleDataChange(message->score_camp_red(), message->score_camp_blue(), message->role_data());
}

void ActivityMsgHandler::OnBattlefieldClearBonus(int, const std::shared_ptr<pb::PBMsgS2CBattlefieldClearBonus>& message) {
    if (message) Battlefield()->OnBattleFinalNotify(message);
}

// The time is stored in GuildController before the event goes out, and the event carries the same
// value as an int, so a listener can use either.
void ActivityMsgHandler::OnRuqinTimeRemain(int, const std::shared_ptr<pb::PBMsgS2CRuqinTimeRemain>& message) {
    if (!message) return;
    Singleton<GuildController>::GetInstance()->set_ruqinFlushTime(message->time_remain());
    Events()->PushEvent(RuqinTimeEvent, true, 0.0f, static_cast<int>(message->time_remain()));
}

// A message without a task passes null on purpose, with the index and loop count still given. The
// last argument is false here, while UpdateJianmenTask passes whether the player is captain.
void ActivityMsgHandler::OnJianmenChallengeInitNotify(int,
                                                      const std::shared_ptr<pb::PBMsgS2CJianmenTaskInitNotify>& message) {
    if (!message) return;
    Singleton<TaskManager>::GetInstance()->AddLoopTask(message->has_task() ? &message->task() : nullptr,
                                                       message->cur_index(), message->max_loop(), false);
}

// The old loop task goes first in both cases. An index other than 0 together with a task means the
// round goes on: index 3 with a task adds that task. Index 0, or no task, means there is no next
// stage, and the captain may be asked to start again. Inside a dungeon either step waits for the
// scene-loaded event; outside it runs at once.
void ActivityMsgHandler::OnJianmenChallengeTaskNotify(int, const std::shared_ptr<pb::PBMsgS2CJianmenTaskNotify>& message) {
    if (!message) return;
    Singleton<TaskManager>::GetInstance()->RemoveLoopTask();
    const bool inDungeon = Singleton<ZtSceneManager>::GetInstance()->InDungeon();
    if (message->cur_index() != 0 && message->has_task()) {
        // The next stage starts once the player is out of the dungeon.
        const std::shared_ptr<pb::PBMsgS2CJianmenTaskNotify> notice = message;
        // The closure holds the message through its own shared pointer, so the task passed by
        // reference still exists if this runs after the next scene has loaded.
        const OnTaskFinished update(
            [notice] { UpdateJianmenTask(notice->task(), notice->cur_index(), notice->max_loop()); });
        if (inDungeon)
            TaskScheduler::GetInstance()->StartNew(ActivityManager::SceneLoadedEvent, update);
        else
            update();
        return;
    }
    // The conditions for asking again are checked inside the function, so after a wait they are
    // judged as they stand then, not as they were when the notice came.
    if (inDungeon)
        TaskScheduler::GetInstance()->StartNew(ActivityManager::SceneLoadedEvent, OnTaskFinished(&ActivityMsgHandler::AgainTryJianmenActivity));
    else
        AgainTryJianmenActivity();
}

// The task is added before the event and the message, so the team tab finds it when it reacts.
// Whether the player is captain is read at this moment, which may be after a scene change.
void ActivityMsgHandler::UpdateJianmenTask(const pb::PBTask& task, std::int32_t curIndex, std::int32_t maxLoop) {
    Singleton<TaskManager>::GetInstance()->AddLoopTask(&task, curIndex, maxLoop,
                                                       Singleton<TeamManager>::GetInstance()->ImCaptain());
    Events()->PushEvent(TaskTeamTabEvent, true, 0.0f, true);
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(JianmenStageCode);
}

namespace {
// Fits the request to the dialog's callback type; the boxed parameter is not used.
void AcceptJianmenAgain(const runtime::Box&) { ActivityMsgHandler::SendJianmenChallengeAcceptRequest(); }
// Declining sends nothing to the server; the dialog still needs a callback for the button.
void DeclineJianmenAgain(const runtime::Box&) {}
}  // namespace

// Asks only when the player is in a team, the activity exists with state 1, which is StateOpen,
// and he is the captain. Other members see nothing, so one team sends one answer.
void ActivityMsgHandler::AgainTryJianmenActivity() {
    TeamManager* team = Singleton<TeamManager>::GetInstance();
    if (!team->CheckInTeam()) return;
    const ActivityInfo* jianmen = Activities()->GetActivityInfo(ActivityManager::JianmenActivityId);
    if (!jianmen || jianmen->get_state() != 1) return;
    if (!team->ImCaptain()) return;
    // Built the first time a dialog is really due and then reused. The accept delegate serves both
    // the button and the end of the countdown.
    static const DialogBoxManager::ParamDelegate accept(&AcceptJianmenAgain), decline(&DeclineJianmenAgain);
    std::string confirm = StaticStringMgr::GetLangString(EStaticStringKey::Confirm);
    confirm += JianmenConfirmSuffix;
    // Running out accepts too: the captain's team goes on unless he declines.
    Singleton<DialogBoxManager>::GetInstance()->ShowCountDownDoubleButton(
        0, StaticStringMgr::GetInstance()->GetStaticString(JianmenTextGroup, JianmenAgainKey), "",
        StaticStringMgr::GetLangString(EStaticStringKey::Cancel), confirm, decline, accept, accept, runtime::Box(),
        JianmenRetryDialogSeconds);
}

// The text is filled with the stage first and the number of stages second: index 3 of 10 gives the
// values 3 and 10. Unlike the other events pushed here, this one goes out after a delay,
// JianmenTipDelay.
void ActivityMsgHandler::OnJianmenChallengeIndexNotify(int, const std::shared_ptr<pb::PBMsgS2CJianmenIndexNotify>& message) {
    if (!message) return;
    const std::string text = runtime::Format(
        StaticStringMgr::GetInstance()->GetStaticString(JianmenTextGroup, JianmenStageKey), message->index(),
        message->max_index());
    Events()->PushEvent(AreaTipEvent, false, JianmenTipDelay, text, 1.0f);
}

// The last argument tells SettleMgr whether this was the final stage: false for stage 9 of 10,
// true for 10 of 10. The addition is optional and passed as null when the message has none.
void ActivityMsgHandler::OnJianmenChallengeClearBonusNotify(
    int, const std::shared_ptr<pb::PBMsgS2CJianmenClearBonusNotify>& message) {
    if (!message) return;
    Singleton<SettleMgr>::GetInstance()->OnJianmenStaticsNotify(message->statics(), message->has_addition() ? &message->addition() : nullptr,
                                                              message->index() >= message->max_index());
}

// Success needs no action here. On a refusal the manager runs the loop task again after its wait,
// unless a stand event withdraws the retry first. The gate is left out because it could show a
// text each time.
void ActivityMsgHandler::OnJianmenChallengeResponse(int,
                                                    const std::shared_ptr<pb::PBMsgS2CJianmenChallengeResponse>& message) {
    // A refusal shows nothing: the loop task is simply tried again later.
    if (message && message->ret_code() != 0) Activities()->TryagainJianmenChallenge();
}

// Only the gate runs here. The loop task itself is added by the Jianmen init and task notices.
void ActivityMsgHandler::OnJianmenChallengeAcceptResponse(
    int, const std::shared_ptr<pb::PBMsgS2CJianmenAcceptResponse>& message) {
    if (message) Passes(message->ret_code());
}

// Brings the data that WildBossManager starts from; the damage and state notices that follow are
// handed over as updates to it.
void ActivityMsgHandler::OnWildBossDataResponse(int, const std::shared_ptr<pb::PBMsgS2CWildBossDataResponse>& message) {
    if (message) SingleBase<WildBossManager>::GetInstance()->OnInitWildBossData(message->data());
}

void ActivityMsgHandler::OnWildBossDamageNotify(int, const std::shared_ptr<pb::PBMsgS2CWildBossDamageNotify>& message) {
    if (message) SingleBase<WildBossManager>::GetInstance()->OnUpdateWildBossDamage(*message);
}

// Only the boss state inside the notice is passed on, while the damage notice is passed whole.
void ActivityMsgHandler::OnWildBossStateNotify(int, const std::shared_ptr<pb::PBWildBossStateNotify>& message) {
    if (message) SingleBase<WildBossManager>::GetInstance()->OnWildBossChange(message->boss_state());
}

void ActivityMsgHandler::OnXinmoDataResponse(int, const std::shared_ptr<pb::PBMsgS2CXinmoDataResponse>& message) {
    if (message) SingleBase<XinmoManager>::GetInstance()->OnXinmoDataNotify(message->group_list());
}

// False closes the panel. If the gate stops the answer, the panel stays open and the player can
// choose again.
void ActivityMsgHandler::OnXinmoChallengeResponse(int, const std::shared_ptr<pb::PBMsgS2CXinmoChallengeResponse>& message) {
    if (message && Passes(message->ret_code()))
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ActivityManager::XinmoPanelName, false);
}

// A refused award never reaches XinmoManager, so the group keeps the state it had.
void ActivityMsgHandler::OnXinmoReceiveAwardResponse(
    int, const std::shared_ptr<pb::PBMsgS2CXinmoReceiveAwawdResponse>& message) {
    if (message && Passes(message->ret_code()))
        SingleBase<XinmoManager>::GetInstance()->OnReceiveAwardResponse(message->xinmo_group());
}

// Code 0 needs no action. For a refusal the member is looked up by the role id in the answer; if
// he is not found or has no player data, the same code is shown without a name.
void ActivityMsgHandler::OnChallengeTeamJuqingResponse(
    int, const std::shared_ptr<pb::PBMsgS2CChallengeTeamJuqingResponse>& message) {
    if (!message || message->ret_code() == 0) return;
    // The text names the member the refusal is about, so the gate is not used.
    const TeamPlayerPtr member = Singleton<TeamManager>::GetInstance()->GetTeamPlayerByRoleId(message->role_id());
    if (member && member->has_player_data())
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(message->ret_code(), member->player_data().name());
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(message->ret_code(), runtime::BoxArray());
}

// The ids are copied into a plain vector, which is what InviteFollow takes.
void ActivityMsgHandler::OnTeamDunFollowNotify(int, const std::shared_ptr<pb::PBMsgS2CTeamDunFollowNotify>& message) {
    if (message)
        Singleton<TeamManager>::GetInstance()->InviteFollow(
            std::vector<int>(message->role_id().begin(), message->role_id().end()));
}

// The answer tells what the used map led to, and that decides how the next map is started. A
// refusal ends the chain here.
void ActivityMsgHandler::OnCangbaotuUseResponse(int, const std::shared_ptr<pb::PBMsgS2CCangbaotuUseResponse>& message) {
    if (message && Passes(message->ret_code())) HandleUseCangbaotu(message->event_type(), message->item_id());
}

// Prefers a map of the same template and falls back to the first item of the map child type. After
// a map of template 501, another 501 is taken even if a 502 is in the bag; with no 501 left, the
// 502 is. Null means the bag has no map left.
std::shared_ptr<PackItem> ActivityMsgHandler::GetNextUseItem(std::int32_t templateId) {
    auto* bag = Singleton<PackDataManager>::GetInstance();
    const PackItemList& same = bag->GetItemsByTplId(templateId);
    if (!same.empty()) return same.front();
    const PackItemList& any = bag->GetItemsByChildType(CangbaotuChildType);
    return any.empty() ? nullptr : any.front();
}

// The item id is used as the template id for finding the next map. After loot the player is sent
// on to the next spot with a message; after a boss only the digging panel opens for the next map,
// with no walking. Other events, or an empty bag, end the chain.
void ActivityMsgHandler::HandleUseCangbaotu(std::int32_t eventType, std::int32_t itemId) {
    switch (eventType) {
    case pb::CANGBAOTU_LOOT:
        if (std::shared_ptr<PackItem> next = GetNextUseItem(itemId)) {
            Activities()->UseCangbaotu(next, true);
            SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NextMapCode);
        }
        break;
    case pb::CANGBAOTU_BOSS:
        if (std::shared_ptr<PackItem> next = GetNextUseItem(itemId)) Activities()->UseCangbaotu(next, false);
        break;
    default: break;
    }
}

// The match data is cleared before the event, so a screen that redraws on it no longer sees the
// old match. If the gate stops the answer, the player counts as still waiting and nothing is
// cleared.
void ActivityMsgHandler::OnTangledFightMatchCancelResponse(
    int, const std::shared_ptr<pb::PBMsgS2CDaluandouMatchCancelResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    Melee()->ClearData();
    Events()->PushEvent(MeleeCancelEvent, true, 0.0f);
}

// Raises the same event as a gained gift, so one listener can redraw after both. A refused cast
// changes nothing.
void ActivityMsgHandler::OnTangledFightCastSkillResponse(
    int, const std::shared_ptr<pb::PBMsgS2CCastDaluandouSkillResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    Melee()->OnFightCastSkillRespons(*message);
    Events()->PushEvent(MeleeGiftEvent, true, 0.0f);
}

void ActivityMsgHandler::OnTangledFightGainGiftResponse(
    int, const std::shared_ptr<pb::PBMsgS2CDaluandouGainGiftResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    Melee()->OnSceneGiftUpdate(*message);
    Events()->PushEvent(MeleeGiftEvent, true, 0.0f);
}

// Unlike the battlefield's status, this one also carries the list of the players found.
void ActivityMsgHandler::OnTangledFightMatchStatusNotify(
    int, const std::shared_ptr<pb::PBMsgS2CDaluandouMatchStatusNotify>& message) {
    if (message)
        Melee()->OnMatchPlayerChange(message->role_list(), message->cur_matcher_count(), message->max_matcher_count(),
                                     message->end_match_time());
}

void ActivityMsgHandler::OnTangledFightRoleListNotify(
    int, const std::shared_ptr<pb::PBMsgS2CDaluandouRoleListNotify>& message) {
    if (message) Melee()->OnPlayerDataNotify(message->player());
}

// The message goes in as a shared pointer and can be kept by the manager; the event comes second
// so that listeners read the new scores.
void ActivityMsgHandler::OnTangledFightScoreNotify(int, const std::shared_ptr<pb::PBMsgS2CDaluandouScoreNotify>& message) {
    if (!message) return;
    Melee()->OnFightDataUpdate(message);
    Events()->PushEvent(MeleeScoreEvent, true, 0.0f);
}

// No client event is pushed here; the manager alone handles the stage change.
void ActivityMsgHandler::OnTangledFightStageNotify(int, const std::shared_ptr<pb::PBMsgS2CDaluandouRoleStatus>& message) {
    if (message) Melee()->OnStageDataUpdate(message);
}

void ActivityMsgHandler::OnTangledFightResultNotify(int,
                                                    const std::shared_ptr<pb::PBMsgS2CDaluandouResultNotify>& message) {
    if (message) Melee()->OnClearBonusNotify(message);
}

}  // namespace zt

// --- the offline arena -------------------------------------------------------------------------

namespace zt {

namespace {

// The shared return-code handler decides; without one only 0 passes.
bool ArenaAccepted(int code) {
    // The handler is called with no extra arguments for the text.
    if (const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler) return handler(code, runtime::BoxArray());
    return code == 0;
}

}  // namespace

// Called from RegisterMessageHandler, so it needs no call of its own. The registrations are
// written out because the macro used there is undefined by this point.
void ActivityMsgHandler::RegisterOfflineArenaMessages() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CGetLXJJChallegeListResponse>(
        pb::ID_S2C_LXJJ_CHALLEGELIST_RESPONSE, ZT_DELEGATE(this, &ActivityMsgHandler::OnGetLXJJChallegeListResponse));
    net->Register<pb::PBMsgS2CGetLXJJRankListResponse>(pb::ID_S2C_LXJJ_RANKLIST_RESPONSE,
                                                       ZT_DELEGATE(this, &ActivityMsgHandler::OnGetLXJJRankListResponse));
    net->Register<pb::PBMsgS2CGetLXJJHistoryResponse>(pb::ID_S2C_LXJJ_HISTORY_RESPONSE,
                                                      ZT_DELEGATE(this, &ActivityMsgHandler::OnGetLXJJHistoryResponse));
    net->Register<pb::PBMsgS2CLXJJChallegeResponse>(pb::ID_S2C_LXJJ_CHALLEGE_RESPONSE,
                                                    ZT_DELEGATE(this, &ActivityMsgHandler::OnLXJJChallegeResponse));
    net->Register<pb::PBMsgS2CLXJJSummaryNotify>(pb::ID_S2C_LXJJ_SUMMARY_NOTIFY,
                                                 ZT_DELEGATE(this, &ActivityMsgHandler::OnLXJJSummaryResponse));
    net->Register<pb::PBMsgS2CGetLXJJRankListExResponse>(pb::ID_S2C_LXJJ_RANKLISTEX_RESPONSE,
                                                         ZT_DELEGATE(this, &ActivityMsgHandler::OnLXJJRankResponse));
}

// Each pointer uses the aliasing form of shared_ptr: it points at a field but shares the message's
// count. The message is freed when the last of these pointers goes, so keeping only the list is
// enough to keep its nodes valid. A refused answer leaves the earlier lists in place.
void ActivityMsgHandler::OnGetLXJJChallegeListResponse(
    int, const std::shared_ptr<pb::PBMsgS2CGetLXJJChallegeListResponse>& message) {
    if (!message || !ArenaAccepted(message->ret_code())) return;
    // The manager keeps parts of the answer, which they keep alive.
    Singleton<OfflineArenaManager>::GetInstance()->OnChallengeRoleList(
        std::shared_ptr<const pb::PBMsgLXJJRoleNode>(message, &message->role_node()),
        std::shared_ptr<const OfflineArenaManager::NodeList>(message, &message->list()));
}

void ActivityMsgHandler::OnGetLXJJRankListResponse(int, const std::shared_ptr<pb::PBMsgS2CGetLXJJRankListResponse>& message) {
    if (!message || !ArenaAccepted(message->ret_code())) return;
    Singleton<OfflineArenaManager>::GetInstance()->OnChallengeRankList(
        std::shared_ptr<const OfflineArenaManager::NodeList>(message, &message->list()));
}

// Shares the message's lifetime in the same way as the challenge list, so the history is not
// copied here.
void ActivityMsgHandler::OnGetLXJJHistoryResponse(int, const std::shared_ptr<pb::PBMsgS2CGetLXJJHistoryResponse>& message) {
    if (!message || !ArenaAccepted(message->ret_code())) return;
    Singleton<OfflineArenaManager>::GetInstance()->OnChallengeHistoryList(
        std::shared_ptr<const OfflineArenaManager::HistoryList>(message, &message->history()));
}

// The main panel closes only when the challenge is accepted; after a refusal it stays open for
// another choice.
void ActivityMsgHandler::OnLXJJChallegeResponse(int, const std::shared_ptr<pb::PBMsgS2CLXJJChallegeResponse>& message) {
    if (!message || !ArenaAccepted(message->ret_code())) return;
    // The fight starts on the server.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(OfflineArenaManager::MainPanelName, false);
}

// A notice without a return code, so only null is checked. The whole message is passed on as a
// shared pointer.
void ActivityMsgHandler::OnLXJJSummaryResponse(int, const std::shared_ptr<pb::PBMsgS2CLXJJSummaryNotify>& message) {
    if (!message) return;
    Singleton<OfflineArenaManager>::GetInstance()->OnLXJJSummary(message);
}

// The whole answer is handed over, since it belongs to the general ranking screen and not to the
// arena's own lists. A refused one leaves the ranking data as it was.
void ActivityMsgHandler::OnLXJJRankResponse(int, const std::shared_ptr<pb::PBMsgS2CGetLXJJRankListExResponse>& message) {
    if (!message || !ArenaAccepted(message->ret_code())) return;
    Singleton<RankBoardManager>::GetInstance()->SetServerRankData(message);
}

}  // namespace zt
