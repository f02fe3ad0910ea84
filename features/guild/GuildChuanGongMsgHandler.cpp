/*
 * Turns the server's skill passing messages into dialogs, panel changes and entity state, and
 * sends the client's invitation, answer and loading report. The class adds no fields: what has to
 * last between messages sits in GuildController or on the entities. The ready notice sets
 * GuildController's dirty flag, and GuildSceneLoadedHandler clears it and reports, either at once
 * or when it is called after a scene load. The begin notice then shows the progress, while the
 * start and stop notices change the entity they name.
 */
#include "features/guild/GuildChuanGongMsgHandler.h"

#include "features/guild/GuildController.h"
#include "protocol/enums/entity.pb.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/scene.pb.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {

GuildController* Guilds() { return Singleton<GuildController>::GetInstance(); }

// An installed handler decides the outcome, whatever the code; without one, only code 0 passes.
bool Passes(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// Looks at visibility first, so a panel that is not open gets no hide call.
void ClosePanelIfVisible(const char* name) {
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (ui->IsPanelVisible(name)) ui->ShowPanel(name, false);
}

}  // namespace

void GuildChuanGongMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    using H = GuildChuanGongMsgHandler;
    net->Register<pb::PBMsgS2CGuildChuangongInviteResponse>(pb::ID_S2C_GUILD_CHUANGONG_INVITE_RESPONSE,
                                                            ZT_DELEGATE(this, &H::ChuanGongInviteResponse));
    net->Register<pb::PBMsgS2CGuildChuangongInviteNotice>(pb::ID_S2C_GUILD_CHUANGONG_INVITE_NOTICE,
                                                          ZT_DELEGATE(this, &H::ChuanGongInviteNotice));
    net->Register<pb::PBMsgS2CGuildChuangongInviteAnswerResponse>(pb::ID_S2C_GUILD_CHUANGONG_INVITE_ANSWER_RESPONSE,
                                                                  ZT_DELEGATE(this, &H::ChuanGongInviteAnswerResponse));
    net->Register<pb::PBMsgS2CGuildChuangongLoadingReadyNotice>(pb::ID_S2C_GUILD_CHUANGONG_LOADING_READY_NOTICE,
                                                                ZT_DELEGATE(this, &H::ChuanGongLoadingReadyNotice));
    // This handler is static, so it is wrapped as a plain function pointer; the others are bound
    // to this object.
    net->Register<pb::PBMsgS2CGuildChuangongBeginNotice>(
        pb::ID_S2C_GUILD_CHUANGONG_BEGING_NOTICE,
        MsgPBCallbackDelegate<pb::PBMsgS2CGuildChuangongBeginNotice>(&H::ChuanGongBegingNotice));
    net->Register<pb::PBMsgS2CChuangongNotify>(pb::ID_S2C_SCENE_CHUANGONG_NOTIFY,
                                               ZT_DELEGATE(this, &H::OnStartChuanGongNotify));
    net->Register<pb::PBMsgS2CChuangongStopNotify>(pb::ID_S2C_SCENE_CHUANGONG_STOP_NOTIFY,
                                                   ZT_DELEGATE(this, &H::OnStopChuanGongNotify));
}

void GuildChuanGongMsgHandler::ChuanGongInviteRequest(int inviteeId) {
    pb::PBMsgC2SGuildChuangongInviteRequest request;
    request.set_invitee_id(inviteeId);
    SendToServer(pb::ID_C2S_GUILD_CHUANGONG_INVITE_REQUEST, request);
}

void GuildChuanGongMsgHandler::ChuanGongInviteAnswerRequest(bool agree, int inviterId) {
    pb::PBMsgC2SGuildChuangongInviteAnswerRequest request;
    request.set_inviter_id(inviterId);
    request.set_agree(agree);
    SendToServer(pb::ID_C2S_GUILD_CHUANGONG_INVITE_ANSWER_REQUEST, request);
}

void GuildChuanGongMsgHandler::ChuanGongLoadingEndReport(int inviterId) {
    pb::PBMsgC2SGuildChuangongLoadingEndReport report;
    report.set_inviter_id(inviterId);
    SendToServer(pb::ID_C2S_GUILD_CHUANGONG_LOADING_END_REPORT, report);
}

void GuildChuanGongMsgHandler::GuildSceneLoadedHandler() {
    ClosePanelIfVisible(GuildController::GuildPanelName);
    GuildController* guilds = Guilds();
    // Cleared before the report goes out, so the flag set by one ready notice is used up by one
    // run of this method.
    guilds->SetDirty(false);
    // The id read through get_InviteeId goes out as the report's inviter_id.
    ChuanGongLoadingEndReport(guilds->get_InviteeId());
}

void GuildChuanGongMsgHandler::ChuanGongInviteResponse(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChuangongInviteResponse>& m) {
    if (m && Passes(m->ret_code())) Guilds()->ShowChuanGongInviteDialog();
}

void GuildChuanGongMsgHandler::ChuanGongInviteNotice(int,
                                                     const std::shared_ptr<pb::PBMsgS2CGuildChuangongInviteNotice>& m) {
    // Without an inviter, the message's default values would open a dialog with an empty name and
    // role id 0, so such a notice is dropped.
    if (m && m->has_inviter()) Guilds()->ShowChuanGongCheckDialog(m->inviter().name(), m->inviter().role_id());
}

void GuildChuanGongMsgHandler::ChuanGongInviteAnswerResponse(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChuangongInviteAnswerResponse>& m) {
    // The result is unused on purpose of the flow: no dialog follows an answer, and the call is
    // made just to pass the code to the installed handler.
    if (m) Passes(m->ret_code());
}

void GuildChuanGongMsgHandler::ChuanGongLoadingReadyNotice(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChuangongLoadingReadyNotice>&) {
    GuildController* guilds = Guilds();
    // The flag has to be set before this check, because GuildSceneLoadedHandler clears it; in the
    // other order it would stay set after the report had been sent.
    guilds->SetDirty(true);
    // Already in the manor: no scene load will come to send the report.
    if (guilds->CheckInGuildArea()) GuildSceneLoadedHandler();
    ClosePanelIfVisible(DialogBoxManager::DialogPanelName);
}

void GuildChuanGongMsgHandler::ChuanGongBegingNotice(int, const std::shared_ptr<pb::PBMsgS2CGuildChuangongBeginNotice>&) {
    Guilds()->ShowChuanGongProgress();
}

void GuildChuanGongMsgHandler::OnStartChuanGongNotify(int, const std::shared_ptr<pb::PBMsgS2CChuangongNotify>& m) {
    if (!m) return;
    auto* character = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(m->entity_id());
    // The entity may not be present on this client, or may have no server data yet; the notice is
    // then ignored.
    if (!character || !character->get_pbEntity()) return;
    // State and target are written before DoChuanGong, so both are already in place when the
    // character starts.
    character->get_pbEntity()->set_hold_state(pb::HOLD_STATE_CHUANGONG);
    character->get_pbEntity()->set_hold_target_id(m->other_entity_id());
    character->DoChuanGong();
}

void GuildChuanGongMsgHandler::OnStopChuanGongNotify(int, const std::shared_ptr<pb::PBMsgS2CChuangongStopNotify>& m) {
    if (!m) return;
    // The plain entity base is enough here, as only the hold fields are reset and no character
    // method is called.
    EntityBase* entity = Singleton<EntityManager>::GetInstance()->GetEntity(m->entity_id());
    if (!entity || !entity->get_pbEntity()) return;
    entity->get_pbEntity()->set_hold_state(pb::HOLD_STATE_NONE);
    entity->get_pbEntity()->set_hold_target_id(0);
}

}  // namespace zt
