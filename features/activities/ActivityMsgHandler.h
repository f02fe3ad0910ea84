/*
 * Declares the two-way traffic between game features and the server for activities, battlefields,
 * bosses and the offline arena. Outgoing requests are static and return void, so code anywhere can
 * send one without an instance, and the outcome comes back later through a handler. Incoming
 * messages reach member functions that share one shape, a message id and a shared pointer to the
 * parsed protobuf. Registration has to run before those handlers can receive anything, and it
 * needs a live object because they are not static.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/activity.pb.h"
#include "protocol/messages/battlefield.pb.h"
#include "protocol/messages/jianmen.pb.h"
#include "protocol/messages/ladder.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "protocol/records/boss.pb.h"

namespace zt {

// A forward declaration is enough because PackItem appears here only inside a shared_ptr return
// type. Code that reads the returned item must include the full definition.
class PackItem;

// The activity module's messages: the calendar's lists into the activity
// manager, the battlefield, melee, wild-boss and xinmo records into their
// managers, the treasure-map chain and the team story challenge's refusal
// text; one send per request. Answers with a result code pass the
// return-code gate first. It keeps no state.
class ActivityMsgHandler : public MsgHandlerBase {
public:
    static constexpr int ActivityStartEvent = 6505, RuqinTimeEvent = 6936, MeleeScoreEvent = 6590;
    static constexpr int MeleeCancelEvent = 6592, MeleeGiftEvent = 6594;
    static constexpr int NextMapCode = 51901;
    static constexpr int CangbaotuChildType = 625;
    // The Jianmen loop: the area tip (delayed 3 s), the HUD's task tab, the
    // new-stage notice and the texts of group 14.
    static constexpr int AreaTipEvent = 103, TaskTeamTabEvent = 7025, JianmenStageCode = 51800;
    // Both values are floats in seconds. The second is the starting count of the retry dialog: a
    // count of 15 put into the "({0})" suffix shows as (15) after the confirm label.
    static constexpr float JianmenTipDelay = 3.0f, JianmenRetryDialogSeconds = 15.0f;
    static constexpr int JianmenTextGroup = 14;
    // These constants point at string literals, which live for the whole program, so the pointers
    // may be kept without copying the text.
    static constexpr const char* JianmenAgainKey = "JianmenAgainChallenge";
    static constexpr const char* JianmenStageKey = "JianmenStageIndex";
    // Follows the confirm label; the dialog writes the seconds left into it.
    static constexpr const char* JianmenConfirmSuffix = "({0})";

    // Must keep the base class's exact signature, or override makes the build fail.
    void RegisterMessageHandler() override;
    // Kept apart from the override above, so the arena handlers are registered only where this is
    // called too.
    void RegisterOfflineArenaMessages();

    // Both arguments are std::int32_t, so swapping the id and the count still compiles. The same
    // care applies to the other sends with several integers.
    static void SendActivityBuyTimesRequest(std::int32_t activityId, std::int32_t buyTimes);
    static void SendHuoyueduRewardRequest(std::int32_t huoyuedu);
    static void SendChallengeDemonsRequest(std::int32_t entityId);
    static void SendEnterRuqinRequest(std::int32_t entityId);
    // Neither this send nor its cancel has a response handler in the class; match changes are
    // taken in by OnBattlefieldMatchStatusNotify.
    static void SendBattlefieldMatchRequest();
    static void SendBattlefieldMatchCancelRequest();
    static void SendWildBossDataRequest();
    static void SendJianmenChallengeRequest();
    static void SendJianmenChallengeAcceptRequest();
    static void SendCinemaChallengeRequest(std::int32_t sceneId);
    static void SendXinmoDataRequest();
    static void SendXinmoChallengeRequest(std::int32_t bossId);
    static void SendXinmoWipeRequest(std::int32_t bossId);
    // Takes a group id, where the two xinmo sends before it take a boss id; the compiler can't
    // tell them apart.
    static void SendXinmoReceiveAwardRequest(std::int32_t groupId);
    static void SendCangbaotuUseRequest(std::int32_t packType, std::int32_t packPos);
    static void SendEnterCangbaotuDungeonRequest(std::int32_t npcId, std::int32_t dungeonId);
    static void SendTangledFightMatchRequest();
    static void SendTangledFightMatchCancelRequest();
    static void SendTangledFightCastSkillRequest(std::int32_t skillId, std::int32_t targetId);
    static void SendTangledFightGainGiftRequest(std::int32_t giftId);
    static void SendGetLXJJChallegeListRequest();
    static void SendGetLXJJRankListRequest();
    static void SendGetLXJJHistoryRequest();
    // Four integers of one type in a row: type, role, npc, rank. Check the order at every call,
    // since a mix-up gives no compile error.
    static void SendLXJJChallegeRequest(std::int32_t type, std::int32_t roleId, std::int32_t npcId, std::int32_t rank);
    // The range is a start and a length, not a start and an end: for ten ranks from 21, pass 21
    // and 10, not 21 and 30.
    static void SendLXJJRankRequest(std::int32_t beginRank, std::int32_t count);

    // The next treasure map after a dig: the same template first, then any map.
    static std::shared_ptr<PackItem> GetNextUseItem(std::int32_t templateId);
    // Static with two plain integers, so it can serve as a callback without an object. The event
    // type comes first, and itemId should not be assumed interchangeable with the templateId that
    // GetNextUseItem takes.
    static void HandleUseCangbaotu(std::int32_t eventType, std::int32_t itemId);

    // The pointer is passed by const reference, which adds no owner: copy the shared_ptr if the
    // message must outlive the call. The const covers the pointer and not the message, so a change
    // made here would be visible to other holders.
    void OnActivityListNotify(int id, const std::shared_ptr<pb::PBMsgS2CActivityListNotify>& message);
    void OnActivityUpdateNotify(int id, const std::shared_ptr<pb::PBMsgS2CActivityUpdateNotify>& message);
    void OnActivityInitNotify(int id, const std::shared_ptr<pb::PBMsgS2CActivityInitNotify>& message);
    void OnActivityStartNotify(int id, const std::shared_ptr<pb::PBMsgS2CActivityStartNotify>& message);
    void OnActivityEndNotify(int id, const std::shared_ptr<pb::PBMsgS2CActivityEndNotify>& message);
    void OnHuoyueduRewardResponse(int id, const std::shared_ptr<pb::PBMsgS2CHuoyueduRewardResponse>& message);
    void OnMatchStateNotify(int id, const std::shared_ptr<pb::PBMsgS2CMatchStateNotify>& message);
    void OnBattlefieldMatchStatusNotify(int id, const std::shared_ptr<pb::PBMsgS2CBattlefieldMatchStatusNotify>& message);
    void OnBattlefieldRoleListNotify(int id, const std::shared_ptr<pb::PBMsgS2CBattleFighterNotify>& message);
    void OnBattlefieldKillNotify(int id, const std::shared_ptr<pb::PBMsgS2CBattlefieldMultiKillNotify>& message);
    void OnZhugongNotify(int id, const std::shared_ptr<pb::PBMsgS2CZhugongNotify>& message);
    void OnBattlefieldScoreNotify(int id, const std::shared_ptr<pb::PBMsgS2CBattlefiledScoreNotify>& message);
    void OnBattlefieldClearBonus(int id, const std::shared_ptr<pb::PBMsgS2CBattlefieldClearBonus>& message);
    void OnRuqinTimeRemain(int id, const std::shared_ptr<pb::PBMsgS2CRuqinTimeRemain>& message);
    // The Jianmen loop: the stage's loop task, the end of a chain (the
    // captain's countdown question), the stage tip and settlement, and the
    // retry after a refused challenge.
    void OnJianmenChallengeInitNotify(int id, const std::shared_ptr<pb::PBMsgS2CJianmenTaskInitNotify>& message);
    void OnJianmenChallengeTaskNotify(int id, const std::shared_ptr<pb::PBMsgS2CJianmenTaskNotify>& message);
    void OnJianmenChallengeIndexNotify(int id, const std::shared_ptr<pb::PBMsgS2CJianmenIndexNotify>& message);
    void OnJianmenChallengeClearBonusNotify(int id, const std::shared_ptr<pb::PBMsgS2CJianmenClearBonusNotify>& message);
    void OnJianmenChallengeResponse(int id, const std::shared_ptr<pb::PBMsgS2CJianmenChallengeResponse>& message);
    void OnJianmenChallengeAcceptResponse(int id, const std::shared_ptr<pb::PBMsgS2CJianmenAcceptResponse>& message);
    // Gets the task itself, not the message around it, so the caller must supply the index and
    // loop limit. The task is borrowed by reference and must stay alive during the call.
    static void UpdateJianmenTask(const pb::PBTask& task, std::int32_t curIndex, std::int32_t maxLoop);
    // With no object and no arguments, it has to fetch whatever it needs when it runs, so a
    // delayed call sees the state of that moment.
    static void AgainTryJianmenActivity();
    void OnWildBossDataResponse(int id, const std::shared_ptr<pb::PBMsgS2CWildBossDataResponse>& message);
    void OnWildBossDamageNotify(int id, const std::shared_ptr<pb::PBMsgS2CWildBossDamageNotify>& message);
    void OnWildBossStateNotify(int id, const std::shared_ptr<pb::PBWildBossStateNotify>& message);
    void OnXinmoDataResponse(int id, const std::shared_ptr<pb::PBMsgS2CXinmoDataResponse>& message);
    void OnXinmoChallengeResponse(int id, const std::shared_ptr<pb::PBMsgS2CXinmoChallengeResponse>& message);
    void OnXinmoReceiveAwardResponse(int id, const std::shared_ptr<pb::PBMsgS2CXinmoReceiveAwawdResponse>& message);
    void OnChallengeTeamJuqingResponse(int id, const std::shared_ptr<pb::PBMsgS2CChallengeTeamJuqingResponse>& message);
    void OnTeamDunFollowNotify(int id, const std::shared_ptr<pb::PBMsgS2CTeamDunFollowNotify>& message);
    void OnCangbaotuUseResponse(int id, const std::shared_ptr<pb::PBMsgS2CCangbaotuUseResponse>& message);
    // Answers the cancel only. The match request has no response handler of its own here;
    // OnTangledFightMatchStatusNotify takes the status.
    void OnTangledFightMatchCancelResponse(int id, const std::shared_ptr<pb::PBMsgS2CDaluandouMatchCancelResponse>& message);
    void OnTangledFightCastSkillResponse(int id, const std::shared_ptr<pb::PBMsgS2CCastDaluandouSkillResponse>& message);
    void OnTangledFightGainGiftResponse(int id, const std::shared_ptr<pb::PBMsgS2CDaluandouGainGiftResponse>& message);
    void OnTangledFightMatchStatusNotify(int id, const std::shared_ptr<pb::PBMsgS2CDaluandouMatchStatusNotify>& message);
    void OnTangledFightRoleListNotify(int id, const std::shared_ptr<pb::PBMsgS2CDaluandouRoleListNotify>& message);
    void OnTangledFightScoreNotify(int id, const std::shared_ptr<pb::PBMsgS2CDaluandouScoreNotify>& message);
    // The method speaks of a stage but its message type is a role status, so look it up by message
    // type when tracing registration.
    void OnTangledFightStageNotify(int id, const std::shared_ptr<pb::PBMsgS2CDaluandouRoleStatus>& message);
    void OnTangledFightResultNotify(int id, const std::shared_ptr<pb::PBMsgS2CDaluandouResultNotify>& message);
    // The offline arena.
    void OnGetLXJJChallegeListResponse(int id, const std::shared_ptr<pb::PBMsgS2CGetLXJJChallegeListResponse>& message);
    void OnGetLXJJRankListResponse(int id, const std::shared_ptr<pb::PBMsgS2CGetLXJJRankListResponse>& message);
    void OnGetLXJJHistoryResponse(int id, const std::shared_ptr<pb::PBMsgS2CGetLXJJHistoryResponse>& message);
    void OnLXJJChallegeResponse(int id, const std::shared_ptr<pb::PBMsgS2CLXJJChallegeResponse>& message);
    // Its message is a notify, and no send in this class asks for a summary, so don't rely on a
    // preceding request.
    void OnLXJJSummaryResponse(int id, const std::shared_ptr<pb::PBMsgS2CLXJJSummaryNotify>& message);
    // Takes the Ex list type, unlike OnGetLXJJRankListResponse, which takes the plain one. The two
    // types are not interchangeable, so each needs its own registration.
    void OnLXJJRankResponse(int id, const std::shared_ptr<pb::PBMsgS2CGetLXJJRankListExResponse>& message);
};

}  // namespace zt
