// The skill-passing half of the guild controller: who may be invited, the
// invitation and answer dialogs, the progress bar of a passing.
#include "config/ConfGuildActivity.h"
#include "config/XmlConfigManager.h"
#include "features/activities/CountController.h"
#include "features/guild/GuildChuanGongMsgHandler.h"
#include "features/guild/GuildController.h"
#include "features/social/FriendMgr.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/messages/guild_chuangong.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {
const UserEntity* ChuanGongUser() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

std::string Text(const char* key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }

const ConfGuildChuanGongBaseInfo* Rules(const ConfGuildChuangongConfig* conf) {
    return conf ? conf->base_info() : nullptr;
}

// The answer dialog's confirm caption: the language's confirm text with the
// seconds the dialog counts down.
constexpr const char* ConfirmLabelPattern = "{0}{1}";
// The suffix goes into the pattern as an argument, so its own placeholder comes through untouched:
// a confirm text of "OK" becomes "OK({0})", and the dialog puts in the remaining seconds.
constexpr const char* ConfirmLabelSuffix = "({0})";
}  // namespace

// Looked up on every use: the configuration may be reloaded.
const ConfGuildChuangongConfig* GuildController::GetGuildChuanGongConfig() const {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfGuildChuangongConfig>(ChuanGongConfigName,
                                                                                            "GuildController");
}

// The checks run in a fixed order and the first broken rule decides the reason. Where the client
// merely lacks data, such as the user, the member, the rules or the counters, the result is false
// and reason stays 0, so a caller should not expect a code with every refusal.
bool GuildController::GetMemberChuanGongState(int roleId, int& reason) {
    reason = 0;
    auto refuse = [&](int why) {
        reason = why;
        return false;
    };
    if (!guild) return refuse(CodeChuanGongNoGuild);
    const UserEntity* user = ChuanGongUser();
    if (!user) return false;
    if (user->get_role_id() == roleId) return refuse(ChuanGongSelf);
    const GuildMemberPtr self = guild->GetMemberByRoleId(user->get_role_id());
    const GuildMemberPtr member = guild->GetMemberByRoleId(roleId);
    if (!self || !member) return false;
    // A logout time above 0 marks the member as offline.
    if (member->logout_time() > 0) return refuse(ChuanGongOffline);
    const ConfGuildChuanGongBaseInfo* rules = Rules(GetGuildChuanGongConfig());
    if (!rules) return false;
    const pb::PBPlayerMainData* data = user->get_PlayerData();
    const int ownLevel = data ? data->role_level() : 0;
    if (ownLevel < rules->open_level()) return refuse(CodeChuanGongLowLevel);
    // The gap is the player's level minus the member's, so a member of higher level is refused for
    // any positive gap. With a required gap of 10, a player at level 60 may invite a member at 50,
    // but not one at 51.
    if (ownLevel - member->role_data().role_level() < rules->diff_level()) return refuse(CodeChuanGongLevelGap);
    const CountController* counts = Singleton<CountController>::GetInstance();
    const pb::PBCount* given = counts->GetPBCountByCounterType(CounterChuanGong);
    const pb::PBCount* received = counts->GetPBCountByCounterType(CounterChuanGongBe);
    if (!given || !received) return false;
    if (given->times() >= given->max_time()) return refuse(CodeChuanGongOwnCountUsed);
    // The member's used count comes with the member data, but the limit is taken from the player's
    // own counter for received passings, so one limit is applied to both.
    if (member->be_chuangong_cnt() >= received->max_time()) return refuse(CodeChuanGongMemberCountUsed);
    return true;
}

// Stops at the first member who can be invited and drops the reasons of the others. The player's
// own entry in the list is refused as self, so a guild of one gives false.
bool GuildController::GetGuildChuanGongState() {
    if (!guild) return false;
    for (const GuildMemberPtr& member : guild->GetMemberList()) {
        int reason = 0;
        if (member && GetMemberChuanGongState(member->role_data().role_id(), reason)) return true;
    }
    return false;
}

void GuildController::InviteChuanGong(int roleId) {
    const UserEntity* user = ChuanGongUser();
    if (!user) return;
    // Kept for ShowChuanGongInviteDialog, which takes no id and looks the member up through this
    // field.
    TargetId = roleId;
    InviteeId = user->get_role_id();
    GuildChuanGongMsgHandler::ChuanGongInviteRequest(roleId);
}

// Relies on InviteChuanGong having set TargetId. The member is looked up afresh, so nothing is
// shown if the guild no longer lists that role.
void GuildController::ShowChuanGongInviteDialog() {
    if (!guild) return;
    const GuildMemberPtr member = guild->GetMemberByRoleId(TargetId);
    if (!member || !member->has_role_data()) return;
    const ConfGuildChuanGongBaseInfo* rules = Rules(GetGuildChuanGongConfig());
    if (!rules) return;
    Singleton<DialogBoxManager>::GetInstance()->ShowCountDownProgressDialog(
        0, runtime::Format(Text(ChuanGongInviteKey), member->role_data().name()), "", nullptr, runtime::Box(),
        static_cast<float>(rules->invite_timeout()));
}

void GuildController::ShowChuanGongCheckDialog(const std::string& inviterName, int inviterId) {
    InviteeId = inviterId;
    const std::string text = runtime::Format(Text(ChuanGongCheckKey), inviterName);
    const std::string cancel = StaticStringMgr::GetLangString(EStaticStringKey::Cancel);
    const std::string confirm =
        runtime::Format(ConfirmLabelPattern, StaticStringMgr::GetLangString(EStaticStringKey::Confirm), ConfirmLabelSuffix);
    const ConfGuildChuanGongBaseInfo* rules = Rules(GetGuildChuanGongConfig());
    if (!rules) return;
    using Param = DialogBoxManager::ParamDelegate;
    // The delegates run after this method has returned, so they hold the inviter's id by value. An
    // invitation that changes InviteeId in the meantime does not redirect the answer to someone
    // else.
    const Param refuse([inviterId](const runtime::Box&) {
        GuildChuanGongMsgHandler::ChuanGongInviteAnswerRequest(false, inviterId);
    });
    const Param agree([inviterId](const runtime::Box&) {
        GuildChuanGongMsgHandler::ChuanGongInviteAnswerRequest(true, inviterId);
    });
    // The refusing delegate fills both places around the agreeing one, so a positive answer can
    // come from the agree delegate alone.
    Singleton<DialogBoxManager>::GetInstance()->ShowCountDownDoubleButton(
        0, text, "", cancel, confirm, refuse, agree, refuse, runtime::Box(), static_cast<float>(rules->invite_timeout()));
}

void GuildController::ShowChuanGongProgress() {
    LockPlayerEntity();
    const ConfGuildChuanGongBaseInfo* rules = Rules(GetGuildChuanGongConfig());
    if (!rules) return;
    // The delegate captures this, so the controller has to outlive the progress bar. It is handed
    // over twice below, and either callback records the end of the passing.
    const CommonDelegate::ParamDelegate unlock([this](const runtime::BoxArray&) { UnLockPlayerEntity(); });
    Singleton<CommonProgressManager>::GetInstance()->InitProgress(1, 0, true, rules->chuangong_time(),
                                                                   Text(ChuanGongProgressKey), nullptr, unlock, unlock);
}

// The passing pose comes from the hold state the scene notices set; these
// only leave a trace of when the passing began and ended.
void GuildController::LockPlayerEntity() { engine::Debug::LogWarning("GuildController: skill passing locks the player"); }

void GuildController::UnLockPlayerEntity() {
    engine::Debug::LogWarning("GuildController: skill passing unlocks the player");
}

// Judged by the type of the scene alone; the guild it belongs to is not compared.
bool GuildController::CheckInGuildArea() const {
    return Singleton<ZtSceneManager>::GetInstance()->get_scene_type() == SceneManor;
}

// The friend request is sent from the delegate and not from this method, so nothing goes out until
// the dialog calls it. The role id is captured by value for that later moment.
void GuildController::ShowBecomeFriendDialog(int roleId) {
    using Param = DialogBoxManager::ParamDelegate;
    Singleton<DialogBoxManager>::GetInstance()->ShowDoubleButton(
        0, Text(BecomeFriendKey), "", StaticStringMgr::GetLangString(EStaticStringKey::Cancel),
        StaticStringMgr::GetLangString(EStaticStringKey::Confirm), nullptr,
        Param([roleId](const runtime::Box&) { Singleton<FriendMgr>::GetInstance()->AddFriend(roleId); }));
}

void GuildController::OnSceneLoaded(const ClientEvent&) {
    if (Dirty) GuildChuanGongMsgHandler::GuildSceneLoadedHandler();
}

}  // namespace zt
