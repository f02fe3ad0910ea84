#include "combat/skills/BattleMsgHandler.h"

#include "combat/fight/ActionReportManager.h"
#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillDataManager.h"
#include "core/ClientEventManager.h"
#include "net/NetManager.h"
#include "protocol/ids/fight_growth.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
SkillDataManager* Skills() { return Singleton<SkillDataManager>::GetInstance(); }

// The shared return-code handler decides; without one only 0 passes.
bool Accepted(int code) {
    if (const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler) return handler(code, runtime::BoxArray());
    return code == 0;
}

template <class... Args>
void Raise(int eventId, Args&&... args) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f, std::forward<Args>(args)...);
}

template <class T>
void SendIf(int id, const T* record) {
    if (record) Net()->Send(id, *record);
}
}  // namespace

void BattleMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgUseSkillResponse>(pb::ID_FIGHT_USESKILL_RESPONSE,
                                             ZT_DELEGATE(this, &BattleMsgHandler::OnUseSkillResponse));
    net->Register<pb::PBSkillCDNotice>(pb::ID_FIGHT_SKILLCD_NOTICE, ZT_DELEGATE(this, &BattleMsgHandler::OnSkillCDNotice));
    net->Register<pb::PBFightReport>(pb::ID_FIGHT_REPORT_BROADCAST,
                                     ZT_DELEGATE(this, &BattleMsgHandler::OnSkillFightReportNotice));
    net->Register<pb::PBMsgSkillLevelUpResponse>(pb::ID_FIGHT_SKILL_LEVEL_UP_RESPONSE,
                                                 ZT_DELEGATE(this, &BattleMsgHandler::OnSkillLevelUpResponse));
    net->Register<pb::PBMsgSkillLearnResponse>(pb::ID_FIGHT_SKILL_LEARN_RESPONSE,
                                               ZT_DELEGATE(this, &BattleMsgHandler::OnSkillLearnResponse));
    net->Register<pb::PBMsgSkillS2CRuneActiveResponse>(pb::ID_FIGHT_S2C_RUNE_ACTIVE_RESPONSE,
                                                       ZT_DELEGATE(this, &BattleMsgHandler::OnSkillS2CRuneActiveResponse));
    net->Register<pb::PBMsgSkillS2CRuneEquipResponse>(pb::ID_FIGHT_S2C_RUNE_EQUIP_RESPONSE,
                                                      ZT_DELEGATE(this, &BattleMsgHandler::OnSkillS2CRuneEquipResponse));
    net->Register<pb::PBMsgSkillS2CRuneAdvanceResponse>(
        pb::ID_FIGHT_S2C_RUNE_ADVANCE_RESPONSE, ZT_DELEGATE(this, &BattleMsgHandler::OnSkillS2CRuneAdvanceResponse));
    net->Register<pb::PBMsgSkillS2CRuneUnequipResponse>(
        pb::ID_FIGHT_S2C_RUNE_UNEQUIP_RESPONSE, ZT_DELEGATE(this, &BattleMsgHandler::OnSkillS2CRuneUnEquipResponse));
    net->Register<pb::PBMsgSkillS2CRuneQuickEquipResponse>(
        pb::ID_FIGHT_S2C_RUNE_QUICK_EQUIP_RESPONSE, ZT_DELEGATE(this, &BattleMsgHandler::OnSkill2RuneQuickEquipResponse));
}

void BattleMsgHandler::SendRequestLogin(const pb::PBMsgUseSkillRequest* r) { SendIf(pb::ID_FIGHT_USESKILL_REQUEST, r); }
void BattleMsgHandler::SendSkillLevelUpRequest(const pb::PBMsgSkillLevelUpRequest* r) {
    SendIf(pb::ID_FIGHT_SKILL_LEVEL_UP_REQUEST, r);
}
void BattleMsgHandler::SendSkillLearnRequest(std::int32_t skillId) {
    pb::PBMsgSkillLearnRequest request;
    request.set_skill_id(skillId);
    Net()->Send(pb::ID_FIGHT_SKILL_LEARN_REQUEST, request);
}
void BattleMsgHandler::SendSkillC2SRuneActiveRequest(const pb::PBMsgSkillC2SRuneActiveRequest* r) {
    SendIf(pb::ID_FIGHT_C2S_RUNE_ACTIVE_REQUEST, r);
}
void BattleMsgHandler::SendSkill2SRuneEquipRequest(const pb::PBMsgSkillC2SRuneEquipRequest* r) {
    SendIf(pb::ID_FIGHT_C2S_RUNE_EQUIP_REQUEST, r);
}
void BattleMsgHandler::SendSkillC2SRuneAdvanceRequest(const pb::PBMsgSkillC2SRuneAdvanceRequest* r) {
    SendIf(pb::ID_FIGHT_C2S_RUNE_ADVANCE_REQUEST, r);
}
void BattleMsgHandler::SendSkillS2CRuneUnEquipRequest(const pb::PBMsgSkillC2SRuneUnequipRequest* r) {
    SendIf(pb::ID_FIGHT_C2S_RUNE_UNEQUIP_REQUEST, r);
}
void BattleMsgHandler::SendPBMsgSkillC2SRuneQuickEquipRequest(const pb::PBMsgSkillC2SRuneQuickEquipRequest* r) {
    SendIf(pb::ID_FIGHT_C2S_RUNE_QUICK_EQUIP_REQUEST, r);
}

std::unique_ptr<pb::PBMsgC2SCancelBuffRequest>& BattleMsgHandler::CancelRequest() {
    static std::unique_ptr<pb::PBMsgC2SCancelBuffRequest> request;
    return request;
}

void BattleMsgHandler::SendCancelBuffRequest(std::int32_t buffGuid) {
    auto& request = CancelRequest();
    if (!request) request = std::make_unique<pb::PBMsgC2SCancelBuffRequest>();
    request->set_buff_guid(buffGuid);
    Net()->Send(pb::ID_FIGHT_C2S_CANCEL_BUFF_REQUEST, *request);
}

void BattleMsgHandler::OnUseSkillResponse(int, const std::shared_ptr<pb::PBMsgUseSkillResponse>& message) {
    if (message) Accepted(message->ret_code());
}

void BattleMsgHandler::OnSkillCDNotice(int, const std::shared_ptr<pb::PBSkillCDNotice>& message) {
    if (!message) return;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (user && user->get_SkillCd()) user->get_SkillCd()->SetCDInfo(message->cd_info());
}

void BattleMsgHandler::OnSkillLevelUpResponse(int, const std::shared_ptr<pb::PBMsgSkillLevelUpResponse>& message) {
    if (message && Accepted(message->ret_code())) Skills()->OnSkillLevelUpResponse(message.get());
}

void BattleMsgHandler::OnSkillLearnResponse(int, const std::shared_ptr<pb::PBMsgSkillLearnResponse>& message) {
    if (message && Accepted(message->ret_code())) Skills()->OnSkillLearnResponse(message.get());
}

void BattleMsgHandler::OnSkillS2CRuneActiveResponse(int,
                                                    const std::shared_ptr<pb::PBMsgSkillS2CRuneActiveResponse>& message) {
    if (!message || !Accepted(message->retcode())) return;
    Skills()->OnSkillS2CRuneActiveResponse(message->rune_id(), message->rune_level());
}

void BattleMsgHandler::OnSkillS2CRuneEquipResponse(int,
                                                   const std::shared_ptr<pb::PBMsgSkillS2CRuneEquipResponse>& message) {
    if (!message || !Accepted(message->retcode())) return;
    Skills()->UpdateEquipRuneID(message->skill_id(), message->rune_id());
    Skills()->UpdateCurrentRuneCase(message->skill_id(), message->rune_id());
    Raise(SkillDataChangedEvent);
    Raise(RuneEquippedEvent, message->skill_id(), message->rune_id());
}

void BattleMsgHandler::OnSkillS2CRuneAdvanceResponse(
    int, const std::shared_ptr<pb::PBMsgSkillS2CRuneAdvanceResponse>& message) {
    if (!message || !Accepted(message->retcode())) return;
    Skills()->SetRuneLevel(message->rune_id(), message->rune_level());
    Raise(SkillDataChangedEvent);
    Raise(RuneAdvancedEvent, message->rune_id(), message->rune_level());
}

void BattleMsgHandler::OnSkillS2CRuneUnEquipResponse(
    int, const std::shared_ptr<pb::PBMsgSkillS2CRuneUnequipResponse>& message) {
    if (!message || !Accepted(message->retcode())) return;
    Skills()->UpdateEquipRuneID(message->skill_id(), 0);
    Raise(SkillDataChangedEvent);
}

void BattleMsgHandler::OnSkill2RuneQuickEquipResponse(
    int, const std::shared_ptr<pb::PBMsgSkillS2CRuneQuickEquipResponse>& message) {
    if (!message || !Accepted(message->retcode())) return;
    Skills()->OnQuickEquipResponse(message.get());
    std::vector<pb::PBSkillEquipRune> runes(message->skill_rune().begin(), message->skill_rune().end());
    Raise(RunesQuickEquippedEvent, std::move(runes));
}

void BattleMsgHandler::OnSkillFightReportNotice(int /*id*/, const std::shared_ptr<pb::PBFightReport>& message) {
    SingleBase<ActionReportManager>::GetInstance()->ReceiveActionReport(message.get());
}

}  // namespace zt
