/*
 * Turns guild and guild-building messages into calls on GuildController and client events, and
 * builds the requests that go the other way. Registration ties message ids to the callbacks; a
 * typical callback drops a null message, checks the return code where it reads one, updates the
 * controller and raises an event for whoever listens. The guild data live in the controller, whose
 * current guild may be null, so the callbacks that touch it directly test it first. Requests are
 * filled protobuf records handed to Send, and nothing here remembers that one is outstanding.
 */
#include "features/guild/GuildMsgHandler.h"

#include <algorithm>

#include "core/ClientEventManager.h"
#include "features/guild/GuildController.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/scene.pb.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

// Message codes the client shows by itself after a successful answer. They are not compared with
// the return codes the server sends.
constexpr int CodeNicknamesSet = 50118;
constexpr int CodeAppointed = 50113;
constexpr int CodeDeclared = 50110;
constexpr int CodeApplied = 50136;
constexpr int CodeSettingsSaved = 50257;
constexpr int CodeDonated = 50261;

GuildController* Guilds() { return Singleton<GuildController>::GetInstance(); }

// The arguments after the id become the event's payload. The same id may go out with or without
// one: EventMembers carries true after a member list, but nothing after a kick.
template <class... Args>
void Raise(int eventId, Args&&... args) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f, std::forward<Args>(args)...);
}

void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray()); }

bool Passes(int code) { return GuildController::CheckRetCode(code); }

void ShowPanel(const std::string& name, bool show) { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, show); }

// A handle on a field of the decoded message, or none when it is absent.
template <class Field, class Message>
std::shared_ptr<Field> Alias(const std::shared_ptr<Message>& message, bool present, Field* field) {
    // The aliasing constructor of shared_ptr points at the field but shares ownership of the whole
    // message. A handle kept by the controller or a listener therefore stays valid after the
    // callback returns, and keeps the entire decoded message in memory for as long.
    return present ? std::shared_ptr<Field>(message, field) : nullptr;
}

template <class T>
void Send(int id, const T& record) {
    MsgHandlerBase::SendToServer(id, record);
}

}  // namespace

void GuildMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
// The included tables are expanded through this macro, so it must be defined before them and
// undefined before it takes its second form. The first form binds a delegate to this handler
// object. The second puts each registration in its own braces, which lets every expansion have a
// static variable of the same name, callback.
#define ZT_GUILD_MSG(id, Record, Callback) \
    net->Register<pb::Record>(pb::id, ZT_DELEGATE(this, &GuildMsgHandler::Callback));
#include "features/guild/GuildMsgHandlerTable.h"
#include "features/guild/GuildMsgHandlerLeagueTable.h"
#undef ZT_GUILD_MSG
    // The class operations' callbacks are made once and reused by every registration.
#define ZT_GUILD_MSG(id, Record, Callback)                                                           \
    {                                                                                               \
        static const MsgPBCallbackDelegate<pb::Record> callback(&GuildMsgHandler::Callback, #Callback);      \
        net->Register<pb::Record>(pb::id, callback);                                                \
    }
#include "features/guild/GuildMsgHandlerClassTable.h"
#undef ZT_GUILD_MSG
}

// --- module 22, guild ---------------------------------------------------------------------------

void GuildMsgHandler::OnNotifyGuidInitInfoOnline(int, const std::shared_ptr<pb::PBMsgS2CGuildInit>& message) {
    if (message) Guilds()->GuildInitOnline(message);
}

void GuildMsgHandler::OnGuildListResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildListResponse>& message) {
    if (message) Guilds()->AddGuildBrief(message);
}

// One answer covers two outcomes. With guild info the player is already a member, so the guild is
// set up and its panel opened; without it the application is still pending, and only the listed
// guilds are marked and the player told so.
void GuildMsgHandler::OnGuildApplyResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildApplyResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    if (message->has_guild_info()) {
        SendGuildLivenessRequest();
        Guilds()->InitGuild(&message->guild_info());
        ShowPanel(GuildController::GuildPanelName, true);
        return;
    }
    // The id field is repeated, so one answer can confirm applications to several guilds. They are
    // copied into a plain vector for the controller.
    Guilds()->RefreshApplySuccesGuildBrief(std::vector<int>(message->guild_id().begin(), message->guild_id().end()));
    Raise(GuildController::EventApplyPending);
    ShowCode(CodeApplied);
}

void GuildMsgHandler::OnGuildApplyNotify(int, const std::shared_ptr<pb::PBMsgS2CGuildApplyNotify>& message) {
    if (!message) return;
    Guilds()->AddGuildApplyNotify(Alias(message, message->has_applicant(), message->mutable_applicant()));
    Raise(GuildController::EventApplicants);
}

void GuildMsgHandler::OnGuildInfoResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildInfoResponse>& message) {
    if (!message) return;
    // An answer without guild info is passed on as null rather than skipped, and the event follows
    // in both cases, so listeners also hear of having no guild.
    Guilds()->InitGuild(message->has_guild_info() ? &message->guild_info() : nullptr);
    Raise(GuildController::EventGuildInfo);
}

void GuildMsgHandler::OnGuildSearchResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildSearchResponse>& message) {
    if (!message) return;
    // The mode is switched and the result stored before the event is raised, so a listener reading
    // the controller finds both in place.
    Guilds()->searchMode = true;
    Guilds()->SetSearchGuildResult(message);
    Raise(GuildController::EventSearchStored);
}

void GuildMsgHandler::OnGuildCreateResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildCreateResponse>& message) {
    if (message && Passes(message->ret_code())) Guilds()->CreateGuildResponse(message);
}

void GuildMsgHandler::OnGuildInviteResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildInviteResponse>& message) {
    // The verdict is dropped because nothing depends on it here; the call is made for what the
    // check itself does with the code.
    if (message) Passes(message->ret_code());
}

void GuildMsgHandler::OnGuildInviteNotify(int, const std::shared_ptr<pb::PBMsgS2CGuildInviteNotify>& message) {
    if (!message) return;
    Guilds()->AddGuildInviteNotify(Alias(message, message->has_guild_invite(), message->mutable_guild_invite()));
    Raise(GuildController::EventInvites);
}

// The invitation is cleared whether it was accepted or declined, since either reply settles it.
// Only an accepted one that brings guild info also sets up the guild and swaps the invitation
// panel for the guild panel.
void GuildMsgHandler::OnReplyGuildInviteResponse(int,
                                                 const std::shared_ptr<pb::PBMsgS2CReplyGuildInviteResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    if (message->agree() && message->has_guild_info()) {
        Guilds()->InitGuild(&message->guild_info());
        ShowPanel(GuildController::GuildPanelName, true);
        ShowPanel(GuildController::InvitePanelName, false);
    }
    // Role and guild together name the invitation, so another invitation from the same member or
    // to the same guild is not meant by this call.
    Guilds()->ClearSingleInvite(message->role_id(), message->guild_id());
    Raise(GuildController::EventInvites);
}

void GuildMsgHandler::OnGuildMemberResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildMemberListResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    Guilds()->OnMemberReponse(message);
    Raise(GuildController::EventMembers, true);
}

void GuildMsgHandler::OnGuildNickNameResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildNicknameResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    std::vector<GuildNicknamePtr> entries;
    // Each handle shares ownership of the message while pointing at one entry, so the entries are
    // not copied and outlive this callback if the controller keeps them.
    for (pb::PBGuildNickname& entry : *message->mutable_nickname_list()) entries.emplace_back(message, &entry);
    Guilds()->SetNickName(&entries);
    ShowCode(CodeNicknamesSet);
}

void GuildMsgHandler::OnGuildRenameResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildRenameResponse>& message) {
    // The controller receives the address of the string inside the message, which is valid only
    // while the message lives.
    if (message && Passes(message->ret_code())) Guilds()->RenameResponse(&message->newname());
}

void GuildMsgHandler::OnGuildChangeImageResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildChooseImageResponse>&) {}

// The settings are applied only when the answer carries them and the player has a guild. The event
// and the confirmation follow any accepted answer, even if nothing was applied.
void GuildMsgHandler::OnGuildSetResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildSetResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    if (message->has_guild_set() && Guilds()->GetGuild()) Guilds()->GetGuild()->InitGuildSetInfo(&message->guild_set());
    Raise(GuildController::EventSettings);
    ShowCode(CodeSettingsSaved);
}

void GuildMsgHandler::OnLeaveGuildResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildLeaveResponse>& message) {
    // Only null is filtered here; the whole message goes to the controller, which has to judge the
    // outcome itself.
    if (message) Guilds()->OnLeaveGuildResponse(message);
}

void GuildMsgHandler::OnGuildAppointResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildAppointResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    Guilds()->AppointResponse(message);
    ShowCode(CodeAppointed);
}

void GuildMsgHandler::OnGuildKickOutResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildKickoutResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    // The member is removed before the event goes out, so a list redrawn from it no longer holds
    // him. Without a guild there is nothing to remove, but the event is still raised.
    if (Guild* guild = Guilds()->GetGuild()) guild->KickOutMember(message->role_id());
    Raise(GuildController::EventMembers);
}

void GuildMsgHandler::OnGuildDeclareResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildDeclareResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    Guilds()->ModifyDeclare(message);
    ShowCode(CodeDeclared);
}

// A role id of 0 stands for all applicants. For example, role 0 empties the applicant list and
// raises only EventApplicants, while role 42 with agree set removes applicant 42, adds the member
// record if there is one and a guild to hold it, and raises EventMembers and then EventApplicants.
void GuildMsgHandler::OnGuildReplyApplyResponse(int,
                                                const std::shared_ptr<pb::PBMsgS2CGuildReplyApplyResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    GuildController* guilds = Guilds();
    if (message->role_id() != 0) {
        guilds->ClearSingleApplicant(message->role_id());
        if (message->agree() && message->has_role_member() && guilds->GetGuild())
            guilds->GetGuild()->GuildMemberAdd(GuildMemberPtr(message, message->mutable_role_member()));
        // Raised for a declined applicant too, although the member list has not changed then.
        Raise(GuildController::EventMembers);
    } else {
        guilds->ClearAllApplicant();
    }
    Raise(GuildController::EventApplicants);
}

void GuildMsgHandler::OnGuildClearInviteResponse(int, const std::shared_ptr<pb::PBMsgS2CClearGuildInviteResponse>& message) {
    if (!message) return;
    Guilds()->ClearAllInvite();
    Raise(GuildController::EventInvites);
}

void GuildMsgHandler::OnGuildKictOutNotify(int, const std::shared_ptr<pb::PBMsgS2CGuildLeaveNotify>& message) {
    if (message) Guilds()->OnGuildKictOutNotify(message);
}

// Despite its name this handles an answer. Success is silent here, and any other code is shown
// directly without going through Passes.
void GuildMsgHandler::SendCallGuildBossResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBossCallResponse>& message) {
    if (message && message->retcode() != 0) ShowCode(message->retcode());
}

// A refused answer shows its code and raises nothing: the boss panel would
// otherwise redraw from an answer the server did not mean.
void GuildMsgHandler::OnGuildBossResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBossDataResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    // The payload points to const data, so listeners share one record and cannot change it through
    // this handle. It also keeps the answer alive for a listener that stores it.
    Raise(GuildController::EventBossData,
          std::shared_ptr<const pb::PBGuildBossData>(Alias(message, message->has_data(), message->mutable_data())));
}

void GuildMsgHandler::SendEnterGuildBossResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBossEnterResponse>&) {}

void GuildMsgHandler::OnGuildBossAppearNotify(int, const std::shared_ptr<pb::PBMsgS2CGuildBossStatusNotify>& message) {
    if (!message) return;
    // The event has no payload; the status itself goes to the controller in the next call.
    Raise(GuildController::EventBossStatus);
    Guilds()->OnBossAppear(message->guild_boss_status());
}

void GuildMsgHandler::OnGuildLivenessResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildLivenessResponse>& message) {
    if (!message) return;
    Guilds()->UpdateLivenessInfo(Alias(message, message->has_liveness_info(), message->mutable_liveness_info()));
}

void GuildMsgHandler::OnEnterGuildManorResponse(int, const std::shared_ptr<pb::PBMsgS2CEnterGuildManorResponse>& message) {
    if (message) Guilds()->OnEnterGuildManorResponse(message);
}

// --- module 24, buildings -----------------------------------------------------------------------

void GuildMsgHandler::OnUpgradeResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBuildingUpgradeResponse>& message) {
    if (message) Guilds()->OnUpgradeResponse(message);
}

void GuildMsgHandler::OnLearnResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBuildingLearnResponse>& message) {
    if (message) Guilds()->OnLearnResponse(message);
}

void GuildMsgHandler::OnShowHomeResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBuildingShowHomeResponse>& message) {
    if (message) Guilds()->OnShowHomeResponse(message);
}

void GuildMsgHandler::OnShowJTDResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBuildingShowJTDResponse>& message) {
    if (message) Guilds()->OnShowJTDResponse(message);
}

void GuildMsgHandler::OnShowJJTResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBuildingShowJJTResponse>& message) {
    if (message) Guilds()->OnShowJJTResponse(message);
}

void GuildMsgHandler::OnJuBaoTreeInfoResponse(int,
                                              const std::shared_ptr<pb::PBMsgS2CGuildBuildingShowJBSResponse>& message) {
    // The building's data are not stored in the controller from here: the message itself is the
    // payload, so a listener that needs them later has to keep it.
    if (message) Raise(GuildController::EventJuBaoTree, message);
}

// The donation answer brings new totals, not gains, so the gains shown to the player are worked
// out from the totals held before. With guild experience at 1200 and an answer of 1350, the award
// shows 150.
void GuildMsgHandler::OnDonateInfoResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBuildingDonateResponse>& message) {
    if (!message) return;
    if (!Passes(message->ret())) {
        engine::Debug::LogError("GuildMsgHandler: donation refused with code " + std::to_string(message->ret()));
        return;
    }
    // Raised before the guild test, so the panel hears of an accepted donation even when no guild
    // is loaded.
    Raise(GuildController::EventDonated, message);
    GuildController* guilds = Guilds();
    const Guild* guild = guilds->GetGuild();
    if (!guild) return;
    // Both old totals are copied before the setters below run; read afterwards they would already
    // equal the new ones and each gain would come out as 0.
    const int oldExp = guild->get_guildExp();
    const int oldAssets = guild->get_guildAssets();
    guilds->SetGuildExp(message->guild_exp());
    guilds->SetGuildAssets(message->guild_assets());
    guilds->SetGuildTotalContribution(message->total_contribution());
    // The server's totals may be any ints: the gains wrap as the original's ints do.
    const auto gain = [](std::int32_t now, std::int32_t before) {
        // Subtracting as unsigned avoids signed overflow, which is undefined in C++. A fall still
        // gives a negative gain: 100 after 130 yields -30.
        return static_cast<int>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(before));
    };
    guilds->ShowGuildAward(gain(message->guild_exp(), oldExp), gain(message->guild_assets(), oldAssets));
    ShowCode(CodeDonated);
}

// --- requests -----------------------------------------------------------------------------------

void GuildMsgHandler::SendGuildListRequest(std::int32_t beginIndex, std::int32_t num) {
    pb::PBMsgC2SGuildListRequest request;
    request.set_begin_index(beginIndex);
    request.set_num(num);
    Send(pb::ID_C2S_GUILD_LIST_REQUEST, request);
}

void GuildMsgHandler::SendGuildApplyRequest(std::int32_t guildId) {
    pb::PBMsgC2SGuildApplyRequest request;
    request.set_guild_id(guildId);
    Send(pb::ID_C2S_GUILD_APPLY_REQUEST, request);
}

void GuildMsgHandler::SendGuildInfoRequest() { Send(pb::ID_C2S_GUILDINFO_REQUEST, pb::PBMsgC2SGuildInfoRequest()); }

void GuildMsgHandler::SendGuildSearchRequest(const std::string& keyword) {
    pb::PBMsgC2SGuildSearchRequest request;
    request.set_keyword(keyword);
    Send(pb::ID_C2S_GUILD_SEARCH_REQUEST, request);
}

void GuildMsgHandler::SendGuildCreateRequest(const std::string& guildName, const std::string& imageId) {
    pb::PBMsgC2SGuildCreateRequest request;
    request.set_guild_name(guildName);
    request.set_image_id(imageId);
    Send(pb::ID_C2S_GUILD_CREATE_REQUEST, request);
}

void GuildMsgHandler::SendGuildInviteRequest(std::int32_t roleId) {
    pb::PBMsgC2SGuildInviteRequest request;
    request.set_role_id(roleId);
    Send(pb::ID_C2S_GUILD_INVITE_REQUEST, request);
}

// Both ids are sent because the answer handler clears the invitation by the same pair.
void GuildMsgHandler::SendReplyGuildInviteRequest(std::int32_t roleId, std::int32_t guildId, bool agree) {
    pb::PBMsgC2SReplyGuildInviteRequest request;
    request.set_role_id(roleId);
    request.set_guild_id(guildId);
    request.set_agree(agree);
    Send(pb::ID_C2S_REPLY_GUILD_INVITE_REQUEST, request);
}

void GuildMsgHandler::SendGuildMemberRequest() {
    Send(pb::ID_C2S_GUILD_MEMBER_LIST_REQUEST, pb::PBMsgC2SGuildMemberListRequest());
}

// Sends each record once, in the order of its first appearance. Sameness is judged by pointer and
// not by content: the list a, null, a, b sends a and b, but two separate records with equal fields
// both go out.
void GuildMsgHandler::SendGuildNickNameRequest(const std::vector<std::shared_ptr<pb::PBGuildNickname>>& entries) {
    pb::PBMsgC2SGuildNicknameRequest request;
    std::vector<const pb::PBGuildNickname*> sent;
    for (const auto& entry : entries) {
        if (!entry || std::find(sent.begin(), sent.end(), entry.get()) != sent.end()) continue;
        // The record is copied into the request, so the caller's entries stay his own and may
        // change after the call.
        sent.push_back(entry.get());
        *request.add_nickname_list() = *entry;
    }
    Send(pb::ID_C2S_GUILD_NICKNAME_REQUEST, request);
}

void GuildMsgHandler::SendRenameGuildRequest(const std::string& newName) {
    pb::PBMsgC2SGuildRenameRequest request;
    request.set_newname(newName);
    Send(pb::ID_C2S_GUILD_RENAME_REQUEST, request);
}

void GuildMsgHandler::SendGuildChangeImageRequest(const std::string& imageId) {
    pb::PBMsgC2SGuildChooseImageRequest request;
    request.set_image_id(imageId);
    Send(pb::ID_C2S_GUILD_CHOOSE_IMAGE_REQUEST, request);
}

// The whole settings record is sent, not just the changed fields, so the caller has to start from
// the current settings.
void GuildMsgHandler::SendGuildSetRequest(const pb::PBGuildSet& settings) {
    pb::PBMsgC2SGuildSetRequest request;
    *request.mutable_guild_set() = settings;
    Send(pb::ID_C2S_GUILD_SET_REQUEST, request);
}

void GuildMsgHandler::SendLeaveGuildRequest() { Send(pb::ID_C2S_GUILD_LEAVE_REQUEST, pb::PBMsgC2SGuildLeaveRequest()); }

// A null list means nothing is sent, while an empty one still produces a request. One title
// applies to the whole request.
void GuildMsgHandler::SendGuildAppointRequest(const std::vector<int>* memberRoleIds,
                                              const std::vector<int>* appointRoleIds, std::int32_t title) {
    if (!memberRoleIds || !appointRoleIds) return;
    pb::PBMsgC2SGuildAppointRequest request;
    // Keeps the first of each id and its order, so 7, 7, 9 becomes 7, 9. The search looks only at
    // the target list, so an id given in both lists stays in both.
    auto copyOnce = [](const std::vector<int>& ids, google::protobuf::RepeatedField<std::int32_t>* into) {
        for (int id : ids)
            if (std::find(into->begin(), into->end(), id) == into->end()) into->Add(id);
    };
    copyOnce(*memberRoleIds, request.mutable_member_role_id());
    copyOnce(*appointRoleIds, request.mutable_appoint_role_id());
    request.set_title(title);
    Send(pb::ID_C2S_GUILD_APPOINT_REQUEST, request);
}

void GuildMsgHandler::SendGuildKickOutRequest(std::int32_t roleId) {
    pb::PBMsgC2SGuildKickoutRequest request;
    request.set_role_id(roleId);
    Send(pb::ID_C2S_GUILD_KICKOUT_REQUEST, request);
}

// The text goes out as given; the controller's declaration changes only when the accepted answer
// reaches ModifyDeclare.
void GuildMsgHandler::SendGuildDeclareRequest(const std::string& text) {
    pb::PBMsgC2SGuildDeclareRequest request;
    request.set_declaration(text);
    Send(pb::ID_C2S_GUILD_DECLARE_REQUEST, request);
}

// The applicant list is not touched here. It changes when the accepted answer arrives, so a
// refused reply leaves the applicant in place.
void GuildMsgHandler::SendGuildReplyApplyRequest(std::int32_t roleId, bool agree) {
    pb::PBMsgC2SGuildReplyApplyRequest request;
    request.set_role_id(roleId);
    request.set_agree(agree);
    Send(pb::ID_C2S_GUILD_REPLY_APPLY_REQUEST, request);
}

void GuildMsgHandler::SendGuildClearInviteRequest() {
    Send(pb::ID_C2S_CLEAR_GUILD_INVITE_REQUEST, pb::PBMsgC2SClearGuildInviteRequest());
}

void GuildMsgHandler::SendCallGuildBossRequest(std::int32_t bossId) {
    pb::PBMsgC2SGuildBossCallRequest request;
    request.set_boss_id(bossId);
    Send(pb::ID_C2S_GUILD_BOSS_CALL_REQUEST, request);
}

void GuildMsgHandler::SendGuildBossRequest() { Send(pb::ID_C2S_GUILD_BOSS_DATA_REQUEST, pb::PBMsgC2SGuildBossDataRequest()); }

void GuildMsgHandler::SendEnterGuildBossRequest() {
    Send(pb::ID_C2S_GUILD_BOSS_ENTER_REQUEST, pb::PBMsgC2SGuildBossEnterRequest());
}

// Also sent by the apply handler when the player joins at once, because that answer is used only
// for the guild info.
void GuildMsgHandler::SendGuildLivenessRequest() {
    Send(pb::ID_C2S_GUILD_LIVENESS_REQUEST, pb::PBMsgC2SGuildLivenessRequest());
}

void GuildMsgHandler::SendEnterGuildManorRequest(std::int32_t guildId) {
    pb::PBMsgC2SEnterGuildManorRequest request;
    request.set_guild_id(guildId);
    // Entering the manor goes out under a scene message id, unlike the other requests here, which
    // is why the scene ids are included.
    Send(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST, request);
}

void GuildMsgHandler::UpgradeRequest(std::int32_t buildingType) {
    pb::PBMsgC2SGuildBuildingUpgradeRequest request;
    request.set_building_type(buildingType);
    Send(pb::ID_C2S_GUILD_BUILDING_UPGRADE_REQUEST, request);
}

void GuildMsgHandler::SendJJTLearnRequest(std::int32_t slotId) {
    pb::PBMsgC2SGuildBuildingLearnRequest request;
    request.set_slot_id(slotId);
    Send(pb::ID_C2S_GUILD_BUILDING_LEARN_REQUEST, request);
}

void GuildMsgHandler::SendShowHomeRequest() {
    Send(pb::ID_C2S_GUILD_BUILDING_SHOW_HOME_REQUEST, pb::PBMsgC2SGuildBuildingShowHomeRequest());
}

void GuildMsgHandler::SendShowJTDRequest() {
    Send(pb::ID_C2S_GUILD_BUILDING_SHOW_JTD_REQUEST, pb::PBMsgC2SGuildBuildingShowJTDRequest());
}

void GuildMsgHandler::SendShowJJTRequest() {
    Send(pb::ID_C2S_GUILD_BUILDING_SHOW_JJT_REQUEST, pb::PBMsgC2SGuildBuildingShowJJTRequest());
}

void GuildMsgHandler::SendJuBaoTreeInfoRequest() {
    Send(pb::ID_C2S_GUILD_BUILDING_SHOW_JBS_REQUEST, pb::PBMsgC2SGuildBuildingShowJBSRequest());
}

// Only the kind of donation is sent; the resulting totals come back in the answer, and no guild
// value is changed in advance.
void GuildMsgHandler::SendDonateInfoRequest(std::int32_t donateType) {
    pb::PBMsgC2SGuildBuildingDonateRequest request;
    request.set_donate_type(donateType);
    Send(pb::ID_C2S_GUILD_BUILDING_DONATE_REQUEST, request);
}

}  // namespace zt
