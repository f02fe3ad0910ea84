#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "features/pvp/ECountDownEffect.h"
#include "protocol/messages/camp.pb.h"
#include "platform/runtime/Box.h"

namespace zt {

// The client's copy of the camp battle over the stronghold: the stage and its
// countdown, the owner of the stronghold, the war score, the flag contest, the
// live rank lists and the result, as the server last sent each. Every message
// replaces only its own fields; the times are counted on the timer kit.
class CampBattleMgr : public Singleton<CampBattleMgr> {
public:
    // Raised at once, without parameters.
    static constexpr int EventBattleInfo = 10302;
    static constexpr int EventRankData = 10303;
    static constexpr int EventResultRankType = 10305;
    static constexpr int EventFlagState = 10306;
    static constexpr int StrongholdSceneType = 13;
    static constexpr int FlagStage = 6;
    // Type-0 text used as the owner format, with the guild name as argument.
    static constexpr const char* AreaOwnerKey = "CampBattleAreaOwner";
    static constexpr const char* FinalPanelName = "UICampBattleFinalPanel";
    static constexpr const char* RankPanelName = "UICampBattleRankPanel";
    static constexpr std::int32_t ResultSeconds = 3;

    using GuildRows = google::protobuf::RepeatedPtrField<pb::PBJudianGuildData>;
    using RoleRows = google::protobuf::RepeatedPtrField<pb::PBJudianRoleData>;

    ~CampBattleMgr() override;

    // --- messages ---
    void OnCampBattleNotify(const std::shared_ptr<pb::PBMsgS2CJudianDataNotify>& notify);
    void OnCBClearRoleNotify(const std::shared_ptr<pb::PBMsgS2CJudianClearRoleNotify>& notify);
    void OnCBGuildResponse(const std::shared_ptr<pb::PBMsgS2CJudianGuildDataResponse>& answer);
    void OnCRoleResponse(const std::shared_ptr<pb::PBMsgS2CJudianRoleDataResponse>& answer);
    void OnCampBattleResultNotify(const std::shared_ptr<pb::PBMsgS2CJudianResultNotify>& notify);
    void OnZhanZiChangeNotify(const std::shared_ptr<pb::PBMsgS2CJudianZhanziNotify>& notify);
    void OnFlagStateNotify(const std::shared_ptr<pb::PBMsgS2CDaqiStateNotify>& notify);

    // --- timer ticks (seconds since the timer started) ---
    void UpdateStageLeftTime(float elapsed);
    void UpdateFlagPickTime(float elapsed);
    void UpdateClearRoleLeftTime(float elapsed);

    // --- queries ---
    ECommonResult mBattleResult() const;
    bool IsShow() const { return judianState >= 2 && judianState <= 6; }
    bool IsShowFlagProgress() const { return judianState == FlagStage; }
    bool IsShowTargetUI() const;
    bool IsAttackerPickFlag() const { return flagPicker && flagPicker->camp_id() != areaCampId; }
    // The picker while its player is in view.
    const pb::PBPlayerMainData* OnGetFlagPicker() const;
    std::int32_t GetFlagLeftPickTime() const;
    int GetRankCount() const;
    const pb::PBJudianGuildData* GetGuildData(int i) const;
    const pb::PBJudianRoleData* GetRoleData(int i) const;
    int GetResultRankCount() const;
    const pb::PBJudianGuildData* GetResultGuildData(int i) const;
    const pb::PBJudianRoleData* GetResultRoleData(int i) const;
    int GetAreaCampId() const { return areaCampId; }
    std::string GetAreaCampName() const;
    bool IsShowTimeTips(std::int32_t seconds) const;
    void ShowLeftTimeTips(std::int32_t seconds) const;

    // --- commands ---
    void OnSelectRankType(std::int32_t type);
    void OnResultSelectRankType(std::int32_t type);
    void OnSelectPickFlagTarget(std::int32_t roleId);
    void OnCampBattleResult(const runtime::BoxArray& args);
    void Clear() override;

    std::int32_t rankType = 0;
    std::int32_t resultRankType = 0;
    std::int32_t judianState = 0;
    std::int32_t stageLeftBase = 0;
    std::int32_t stageLeftTime = 0;
    std::int32_t warScore = 0;
    std::shared_ptr<const pb::PBMsgS2CJudianResultNotify> resultNotify;
    std::int32_t xianzongmenZhanzi = 0;
    std::int32_t xueyuedaoZhanzi = 0;
    std::int32_t curPickTime = 0;
    std::int32_t totalPickTime = 0;
    std::int32_t pickTimeBase = 0;
    std::int32_t clearRoleLeftBase = 0;
    std::int32_t clearRoleGuildId = 0;
    // The answers whose `data` are the rank lists; null until one arrived.
    std::shared_ptr<const pb::PBMsgS2CJudianGuildDataResponse> guildRankList;
    std::shared_ptr<const pb::PBMsgS2CJudianRoleDataResponse> roleRankList;
    std::int32_t areaCampId = 0;
    std::int32_t areaGuildId = 0;
    std::string areaGuildName;
    std::optional<pb::PBPlayerMainData> flagPicker;

private:
    void CancelTimers();
};

}  // namespace zt
