#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/fight.pb.h"
#include "protocol/records/fight.pb.h"
#include "protocol/records/skill.pb.h"

namespace zt {

// The fight module's messages: the use-skill request and its answer, the
// cooldown notice, skill learning and levelling, and the rune requests and
// answers. A refused answer stops at the return-code handler.
class BattleMsgHandler : public MsgHandlerBase {
public:
    static constexpr int SkillDataChangedEvent = 18;
    static constexpr int RuneEquippedEvent = 1608;
    static constexpr int RuneAdvancedEvent = 1609;
    static constexpr int RunesQuickEquippedEvent = 1610;

    void RegisterMessageHandler() override;

    static void SendRequestLogin(const pb::PBMsgUseSkillRequest* request);
    static void SendSkillLevelUpRequest(const pb::PBMsgSkillLevelUpRequest* request);
    static void SendSkillLearnRequest(std::int32_t skillId);
    static void SendSkillC2SRuneActiveRequest(const pb::PBMsgSkillC2SRuneActiveRequest* request);
    static void SendSkill2SRuneEquipRequest(const pb::PBMsgSkillC2SRuneEquipRequest* request);
    static void SendSkillC2SRuneAdvanceRequest(const pb::PBMsgSkillC2SRuneAdvanceRequest* request);
    static void SendSkillS2CRuneUnEquipRequest(const pb::PBMsgSkillC2SRuneUnequipRequest* request);
    static void SendPBMsgSkillC2SRuneQuickEquipRequest(const pb::PBMsgSkillC2SRuneQuickEquipRequest* request);
    // One request record serves every cancel; only the buff guid is set.
    static void SendCancelBuffRequest(std::int32_t buffGuid);

    void OnUseSkillResponse(int id, const std::shared_ptr<pb::PBMsgUseSkillResponse>& message);
    void OnSkillCDNotice(int id, const std::shared_ptr<pb::PBSkillCDNotice>& message);
    void OnSkillFightReportNotice(int id, const std::shared_ptr<pb::PBFightReport>& message);
    void OnSkillLevelUpResponse(int id, const std::shared_ptr<pb::PBMsgSkillLevelUpResponse>& message);
    void OnSkillLearnResponse(int id, const std::shared_ptr<pb::PBMsgSkillLearnResponse>& message);
    void OnSkillS2CRuneActiveResponse(int id, const std::shared_ptr<pb::PBMsgSkillS2CRuneActiveResponse>& message);
    void OnSkillS2CRuneEquipResponse(int id, const std::shared_ptr<pb::PBMsgSkillS2CRuneEquipResponse>& message);
    void OnSkillS2CRuneAdvanceResponse(int id, const std::shared_ptr<pb::PBMsgSkillS2CRuneAdvanceResponse>& message);
    void OnSkillS2CRuneUnEquipResponse(int id, const std::shared_ptr<pb::PBMsgSkillS2CRuneUnequipResponse>& message);
    void OnSkill2RuneQuickEquipResponse(int id,
                                        const std::shared_ptr<pb::PBMsgSkillS2CRuneQuickEquipResponse>& message);

private:
    static std::unique_ptr<pb::PBMsgC2SCancelBuffRequest>& CancelRequest();
};

}  // namespace zt
