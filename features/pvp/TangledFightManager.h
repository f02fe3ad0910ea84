#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfJianHunConfig.h"
#include "core/Singleton.h"
#include "protocol/enums/camp_battle.pb.h"
#include "protocol/messages/battlefield.pb.h"

namespace zt {

// The tangled fight (a matched free-for-all): matching progress and the
// matched players, the fighters, score records, resources and their auras,
// the demon king, the stages with the two gift slots and the revives, and
// the result. The activity handler forwards its module-16 messages here.
class TangledFightManager : public Singleton<TangledFightManager> {
public:
    static constexpr const char* ConfigName = "ConfTangledFightConfig";
    static constexpr int ScoreEvent = 6590, MatchPlayerEvent = 6592, StageEvent = 6593, GiftEvent = 6594,
                         WaitEvent = 6597;
    static constexpr int MatchType = 3;
    static constexpr const char* MatchPanelName = "UItangledfight_panel";
    static constexpr const char* DataPanelName = "UItangledfight_data_panel";
    static constexpr const char* FinalPanelName = "UItangledfight_final_panel";
    static constexpr const char* GiftTipPanelName = "UItangledfight_gifttip_panel";
    // Static texts of group 14.
    static constexpr int TextGroup = 14;
    static constexpr const char* ReviveKey = "TangledFightRevive";
    static constexpr const char* NoReviveKey = "TangledFightNoRevive";
    static constexpr const char* TwoNumberFormat = "{0}/{1}";

    struct UpdateData {
        pb::EDaluandouStage curStage = pb::EDALUANDOU_STAGE_NONE;
        std::int32_t stageEndTime = 0;
        std::int32_t sceneGift = 0;
        std::int32_t sceneGift2 = 0;
        std::int32_t curRevive = 0;
        std::int32_t maxRevive = 0;
    };
    struct ResState {
        std::int32_t ownerEntityId = 0;
        std::int32_t resCount = 0;
        std::int32_t auraEffectId = 0;
        std::int32_t fxRuntimeId = 0;
    };

    ~TangledFightManager() override;

    void OnReConnect() override { ClearData(); }
    void Clear() override { ClearData(); }

    // --- message entry points (the activity handler's) ---
    void OnMatchPlayerChange(const google::protobuf::RepeatedPtrField<pb::PBMatchRoleInfo>& roles, int current,
                             int max, int endMatchTime);
    void OnPlayerDataNotify(const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>& players);
    void OnFightDataUpdate(const std::shared_ptr<pb::PBMsgS2CDaluandouScoreNotify>& score);
    void OnStageDataUpdate(const std::shared_ptr<pb::PBMsgS2CDaluandouRoleStatus>& status);
    void OnSceneGiftUpdate(const pb::PBMsgS2CDaluandouGainGiftResponse& record);
    void OnFightCastSkillRespons(const pb::PBMsgS2CCastDaluandouSkillResponse& record);
    void OnClearBonusNotify(const std::shared_ptr<pb::PBMsgS2CDaluandouResultNotify>& result);
    void AddDaMoWang(const pb::PBMsgDaluandouDaMoWang& record) { daMoWang = record; }
    void ClearData();

    // Asks for the gift lying in the scene that the player walked into;
    // nothing while dead or once the result is in.
    void SendTangledFightGainGiftRequest(std::int32_t giftEntityId);

    // --- queries ---
    bool matchState() const;
    const ConfTangledFightConfig* tangledFightConfig();
    std::int32_t ruleId();
    std::int32_t waitTime();
    const ConfTangledFightSkill* GetTangledFightSkill(std::int32_t giftId);
    std::string GetGiftName(std::int32_t giftId);
    std::int32_t GetResStateAni(std::int32_t resCount);
    const pb::PBPlayerMainData* GetPlayerMainData(std::int32_t roleId) const;
    const pb::PBMsgDaluandouRoleData* GetBattleRoleData(std::int32_t roleId) const;
    // The own record; an all-zero record without an own entity; null when the
    // own role has no record.
    const pb::PBMsgDaluandouRoleData* selfRoleData() const;
    std::int32_t GetRoleRank(std::int32_t roleId) const;
    std::int32_t GetRoleTramRank(std::int32_t roleId) const;
    bool IsTeamFirstOne(const pb::PBMsgDaluandouRoleData& record, int index) const;
    std::int32_t leafPlayerNum() const;
    std::int32_t leafResourceValue() const;
    std::string reviveDesc() const;

    // Aura per fighter from his resource count; `ClearEffect` takes them all down.
    void OnUpdatePlayerResState();
    void ClearEffect();

    std::unordered_map<std::int32_t, ResState> resStates;
    bool showFinal = false;
    pb::PBMsgDaluandouDaMoWang daMoWang;
    UpdateData updateData;
    // Seconds of matching left, counted down here once a second from each
    // matching notify; the views only show it.
    std::int32_t leafMatchTime = 0;
    std::int32_t CurMatcherCount = 0;
    std::int32_t maxMatcherCount = 0;
    std::vector<pb::PBMatchRoleInfo> playerRoleList;
    std::vector<pb::PBPlayerMainData> playerInfoList;
    std::map<pb::EDaluandouStage, pb::PBMsgS2CDaluandouRoleStatus> stageRecords;
    std::vector<pb::PBMsgDaluandouRoleData> fightDataList;
    std::vector<pb::PBMsgDaluandouResource> resourcesData;
    std::shared_ptr<const pb::PBMsgS2CDaluandouResultNotify> finalData;

private:
    void OnMatchTick(float);
    void OnMatchTimeEnd();
    void StopMatchCountdown();
    void OnResultWaitEnd();

    const ConfTangledFightConfig* config_ = nullptr;
};

}  // namespace zt
