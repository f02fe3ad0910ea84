#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "protocol/messages/battlefield.pb.h"

namespace zt {

// The melee (tangled fight): matching numbers, players, scores, stages and
// the result as the module-16 messages bring them (the last record of each
// kind is kept).
class TangledFightManager : public Singleton<TangledFightManager> {
public:
    static constexpr int MatchPlayerEvent = 6592, StageEvent = 6593;

    int CurMatcherCount = 0;
    int maxMatcherCount = 0;
    // Seconds left until the match; the HUD's countdown decrements it.
    int leafMatchTime = 0;

    void ClearData();
    // Asks the server for the melee gift the player walked into.
    void SendTangledFightGainGiftRequest(std::int32_t giftId);
    // The name of the melee skill (gift) `id`; empty for one never named.
    std::string GetGiftName(std::int32_t id) const;
    void SetGiftName(std::int32_t id, std::string name) { giftNames[id] = std::move(name); }
    void OnClearBonusNotify(const std::shared_ptr<pb::PBMsgS2CDaluandouResultNotify>& record) { result = record; }
    template <class Record>
    void OnSceneGift(const Record& record) {
        sceneGift = record.scene_gift();
        sceneGift2 = record.scene_gift2();
    }
    void OnFightCastSkillRespons(const pb::PBMsgS2CCastDaluandouSkillResponse& record) { OnSceneGift(record); }
    void OnSceneGiftUpdate(const pb::PBMsgS2CDaluandouGainGiftResponse& record) { OnSceneGift(record); }
    void OnFightDataUpdate(const std::shared_ptr<pb::PBMsgS2CDaluandouScoreNotify>& record) { score = record; }
    void OnMatchPlayerChange(const google::protobuf::RepeatedPtrField<pb::PBMatchRoleInfo>& roles, int current,
                             int max, int endTime);
    void OnPlayerDataNotify(const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>& players);
    void OnStageDataUpdate(const std::shared_ptr<pb::PBMsgS2CDaluandouRoleStatus>& record);

    std::vector<pb::PBMatchRoleInfo> matchRoles;
    std::vector<pb::PBPlayerMainData> players;
    std::shared_ptr<pb::PBMsgS2CDaluandouResultNotify> result;
    std::shared_ptr<pb::PBMsgS2CDaluandouScoreNotify> score;
    std::shared_ptr<pb::PBMsgS2CDaluandouRoleStatus> stage;
    int sceneGift = 0, sceneGift2 = 0;
    std::unordered_map<std::int32_t, std::string> giftNames;
};

}  // namespace zt
