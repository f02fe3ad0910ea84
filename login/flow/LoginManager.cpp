/*
 * Drives a sign-in from the first connect into the game world and back again. The road is a chain
 * of steps, each with its own time-out: connect to the login server, log in, choose or create a
 * role, join, connect to the scene server, enter. An answer cancels its step's timer, then starts
 * the next step or shows a code. lastLogin_, roleList_, joinResponse_ and the scene address carry
 * data between steps and let a reconnect or a repeated sign-in reuse it. ReturnLogin is the common
 * way back: it ends the session, its timers and its windows before the login scene loads.
 */
#include "login/flow/LoginManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>

#include "combat/effects/ParticleManager.h"
#include "combat/fight/ActionReportManager.h"
#include "config/ConfTitle.h"
#include "config/ConfMsgCodeEx.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "core/DES.h"
#include "core/GameSession.h"
#include "core/MathfUtils.h"
#include "core/MgrBase.h"
#include "core/TaskScheduler.h"
#include "core/TimeManager.h"
#include "core/TimerSimple.h"
#include "core/services/ChatSession.h"
#include "core/services/ClientData.h"
#include "core/services/GameStates.h"
#include "features/cutscene/CinemaManager.h"
#include "features/fashion/TitleManager.h"
#include "features/guild/GuildController.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/tasks/QiyuManager.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginMsgHandler.h"
#include "login/location/LBSManager.h"
#include "login/role/UISelectPlayer.h"
#include "login/platform/BIManager.h"
#include "login/platform/DeviceInfo.h"
#include "login/platform/PlatformManager.h"
#include "login/platform/PluginUtilManager.h"
#include "login/service/ServerZoneList.h"
#include "login/service/ServiceManager.h"
#include "login/service/UINoticePanel.h"
#include "net/MsgCodeManager.h"
#include "net/MsgPingMgr.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/ids/core.pb.h"
#include "resources/PreloadManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "platform/runtime/StringFormat.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/SessionEndPanel.h"
#include "ui/manager/ZtUIManager.h"
#include "features/pvp/ScreenPromptManager.h"
#include "world/camera/TPCamera.h"
#include "world/entities/EntityManager.h"
#include "world/entities/SimpleServerEntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
ServiceManager* Services() { return MonoBehaviourSingle<ServiceManager>::GetInstance(); }
PlatformManager* Platform() { return MonoBehaviourSingle<PlatformManager>::GetInstance(); }
BIManager* Analytics() { return MonoBehaviourSingle<BIManager>::GetInstance(); }
// The player's experience as the log-out report gives it: empty without a role.
std::string UserExperience() {
    const UserEntity* user = EntityManager::GetInstance()->get_userEntity();
    return user ? std::to_string(user->get_Attributes()->get_currentExp()) : std::string();
}
// Milliseconds of real time, for the lines that trace the road.
std::string Ticks() { return std::to_string(static_cast<long long>(engine::Time::realtimeSinceStartupAsDouble() * 1000.0)); }

// The whole text must be a number that fits 32 bits, otherwise the result is 0: "8080" gives 8080,
// while "80a", an empty text and "99999999999" give 0.
int ParseInt(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would be
    // mistaken for one of this call.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Where long has 32 bits, ERANGE reports a number that is too large; where it has 64, the two
    // bounds catch it.
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int>(value);
}

bool IsAccountName(const std::string& name) {
    // Static because building a std::regex is costly; the pattern is compiled on the first call.
    static const std::regex pattern(LoginConstants::AccountNamePattern);
    return std::regex_match(name, pattern);
}

}  // namespace

LoginManager::LoginManager() {
    // The password key is a deployment setting, never part of the saved data.
    if (DES::desKey().empty()) {
        // Reached when no key has been set yet. A variable that is set but empty counts as not set
        // and gives the default.
        const char* setting = std::getenv(LoginConstants::PasswordKeySetting);
        DES::SetDesKey(setting && *setting ? setting : LoginConstants::DefaultPasswordKey);
    }
    accounts_.Load();
    if (MonoBehaviourSingle<PluginUtilManager>::HasInstance()) MonoBehaviourSingle<PluginUtilManager>::GetInstance()->Init();
}

// --- helpers ------------------------------------------------------------------

void LoginManager::ShowCode(int code) {
    engine::Debug::Log("LoginManager: code " + std::to_string(code));
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray{});
}

// True tells the caller to go on. For a code other than 0 the registered handler decides, so a
// handler can let a step continue; without a handler the step stops.
bool LoginManager::CheckReturnCode(int code) {
    if (code == 0) return true;
    engine::Debug::Log("LoginManager: return code " + std::to_string(code));
    if (NetManager::returnCodeHandler) return NetManager::returnCodeHandler(code, runtime::BoxArray{});
    return false;
}

void LoginManager::ShowWaiting(bool show) { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(WaitingPanel, show); }

void LoginManager::SplitLoginAddress(const std::string& address) {
    const auto colon = address.find(':');
    // Exactly one colon is needed: "host:7000" gives host and 7000. With none or several, the host
    // and port keep their former values.
    if (colon == std::string::npos || address.find(':', colon + 1) != std::string::npos) return;
    loginHost_ = address.substr(0, colon);
    loginPort_ = ParseInt(address.substr(colon + 1));
}

void LoginManager::StoreLoginAddress(const std::string& address, int shardId, int serverId) {
    engine::PlayerPrefs::SetString(LoginConstants::LastLoginAddrKey, address);
    engine::PlayerPrefs::SetInt(LoginConstants::LastShardIdKey, shardId);
    engine::PlayerPrefs::SetInt(LoginConstants::LastServerIdKey, serverId);
}

bool LoginManager::IsUsableSceneAddress(const std::string& host, int port) {
    return !host.empty() && host.size() <= 255 && port >= 1 && port <= 65535;
}

void LoginManager::ArmTimeout(float seconds, const vp_Timer::Callback& timeout) {
    // vp_Timer::Cancel takes back only the newest: a step armed again while
    // its time-out is pending would leave the older one to end a later step.
    vp_Timer::CancelAll(timeout);
    vp_Timer::In(seconds, timeout);
}

// ReturnLogin relies on this list being complete. The time-out of a new step has to be added here,
// or it could fire in the session after the one that armed it.
void LoginManager::CancelTimeouts() {
    for (auto timeout : {&LoginManager::OnLoginConnectTimeout, &LoginManager::OnLoginTimeout,
                         &LoginManager::OnCreateRoleTimeout, &LoginManager::OnJoinGameTimeout,
                         &LoginManager::OnGameConnectTimeout, &LoginManager::OnEnterGameTimeout})
        vp_Timer::CancelAll(ZT_DELEGATE(this, timeout));
}

void LoginManager::StopUserAI() {
    // The link can drop before there is a player entity or an AI controller, so each is checked on
    // the way.
    if (!EntityManager::HasInstance()) return;
    if (UserEntity* user = EntityManager::GetInstance()->get_userEntity())
        if (const auto& ai = user->get_AIController()) ai->Stop();
}

// --- sign-in --------------------------------------------------------------------

void LoginManager::StartLogin(const AccountInfo* account, const std::string& loginAddress, int shardId, int serverId) {
    // Null does occur: DoReloginGame passes on the result of GetCurrentAccountInfo, which is null
    // when no last account name is stored.
    if (!account) return;
    UserAccount = account->GetAccount();
    engine::PlayerPrefs::SetString(LoginConstants::LastAccountKey, account->GetAccount());
    // The stored form goes into the preferences; the plain one from GetPwd goes to RequestLogin
    // alone.
    engine::PlayerPrefs::SetString(LoginConstants::LastPasswordKey, account->GetEncryptPwd());
    StoreLoginAddress(loginAddress, shardId, serverId);
    // Saved before the connect, so the account and address are remembered even when this sign-in
    // fails.
    engine::PlayerPrefs::Save();
    SplitLoginAddress(loginAddress);
    RequestLogin(account->GetAccount(), account->GetPwd());
}

void LoginManager::RequestLogin(const std::string& account, const std::string& password) {
    // Checked before the waiting mark is shown, so a refused name needs nothing undone.
    if (account.empty() || !IsAccountName(account)) {
        ShowCode(-50004);
        return;
    }
    ShowWaiting(true);
    // Kept in members because the request is not built until OnConnectLogin reports the
    // connection.
    loginAccount_ = account;
    loginPassword_ = password;
    engine::Debug::Log("LoginManager: connecting to the login server " + loginHost_ + ":" + std::to_string(loginPort_));
    Net()->Connect(loginHost_, loginPort_, ZT_DELEGATE(this, &LoginManager::OnConnectLogin));
    ArmTimeout(ConnectTimeout, ZT_DELEGATE(this, &LoginManager::OnLoginConnectTimeout));
}

void LoginManager::SDKStartLogin(const std::string& loginAddress, int shardId, int serverId) {
    // No account keys are written on this road: the user id is not known until the platform
    // answers in SDKLoginFinished.
    StoreLoginAddress(loginAddress, shardId, serverId);
    engine::PlayerPrefs::Save();
    SplitLoginAddress(loginAddress);
    SDKRequestLogin();
}

void LoginManager::SDKRequestLogin() {
    Net()->Connect(loginHost_, loginPort_, ZT_DELEGATE(this, &LoginManager::OnSDKConnectLogin));
    // Both sign-in roads share this time-out, and LoginConnected cancels it for both.
    ArmTimeout(ConnectTimeout, ZT_DELEGATE(this, &LoginManager::OnLoginConnectTimeout));
}

// The common first half of both connect callbacks: it ends the connect time-out and deals with a
// failed connect. True means the caller may send its login request.
bool LoginManager::LoginConnected(bool connected) {
    vp_Timer::CancelAll(ZT_DELEGATE(this, &LoginManager::OnLoginConnectTimeout));
    if (!connected) {
        ShowWaiting(false);
        ShowCode(-50002);
        return false;
    }
    Net()->RegisterDisconnectDelegate(ZT_DELEGATE(this, &LoginManager::OnLoginServiceDisconnected));
    return true;
}

void LoginManager::OnSDKConnectLogin(bool connected) {
    if (LoginConnected(connected)) SDKLogin();
}

void LoginManager::SDKLogin() {
    // Lets SDKLoginFinished tell whether ReturnLogin has ended the session between this request
    // and its answer.
    sdkLoginSession_ = GameSession::Current();
    // Both delegates are set before the platform call, so an answer finds them however soon it
    // comes.
    Platform()->SetLoginFinishDelegate(ZT_DELEGATE(this, &LoginManager::SDKLoginFinished));
    Platform()->SetLogoutDelegate(ZT_DELEGATE(this, &LoginManager::SDKLogout));
    Platform()->SDKLogin(PlatformLoginType);
}

void LoginManager::SDKLoginFinished(const std::string& userId, const std::string& token, const std::string& text3,
                                    const std::string& text4) {
    // The platform's window may answer after the way back to login: that
    // sign-in was the ended session's, and the player has not asked again.
    if (sdkLoginSession_ != GameSession::Current()) {
        engine::Debug::LogWarning("LoginManager: a platform sign-in asked for before the way back to login is dropped");
        return;
    }
    PlatformManager::AddLog("LoginManager: platform sign-in of " + userId);
    UserAccount = userId;
    // A pending repeat would join lastLogin_.roleId, a role of the former user. For another user
    // it is called off and the normal role step follows. The comparison has to come before userId
    // is overwritten.
    if (reloginCount_ > 0 && userId != lastLogin_.userId) reloginCount_ = 0;
    lastLogin_.userId = userId;
    lastLogin_.token = token;
    lastLogin_.text3 = text3;
    lastLogin_.loginTime = text4;
    // On this road the token identifies the player and the password stays empty.
    LoginMsgHandler::SendRequestSDKLogin(GenerateLoginInfoRequest(userId, "", token, text4));
    ArmTimeout(RequestTimeout, ZT_DELEGATE(this, &LoginManager::OnLoginTimeout));
}

pb::PBMsgC2SLoginInfoRequest LoginManager::GenerateLoginInfoRequest(const std::string& userName,
                                                                   const std::string& password,
                                                                   const std::optional<std::string>& token,
                                                                   const std::string& timeText) {
    // Serves both sign-in roads. The account road gives no token, so that field stays unset, and
    // an empty time text, which ParseInt turns into 0. The platform road fills both.
    pb::PBMsgC2SLoginInfoRequest request;
    request.set_user_name(userName);
    request.set_passwd(password);
    request.set_uid(userName);
    if (token) request.set_token(*token);
    request.set_modle_version(DeviceInfo::GetSystemInfo());
    request.set_ldid(DeviceInfo::GetDeviceIdentifier());
    request.set_version(ServiceManager::PackResVersion().AppVersionTxt());
    const ADIDConfg& identity = ServiceManager::PackADIDConfg();
    request.set_palt_code(identity.m_PlatformCode);
    request.set_ad_id(identity.m_AdId);
    request.set_client_type(LoginConstants::ClientType);
    request.set_unix_time(ParseInt(timeText));
    request.set_gateway_id(static_cast<uint32_t>(Services()->ActiveGatewayID()));
    request.set_game_id(ServiceManager::game_id());
    return request;
}

// Ends either sign-in road at once. The scene connect differs: OnGameConnectTimeout tries again
// while attempts are left.
void LoginManager::OnLoginConnectTimeout() {
    Net()->DisConnect(0, true);
    ShowWaiting(false);
    ShowCode(-50002);
}

void LoginManager::OnConnectLogin(bool connected) {
    if (!LoginConnected(connected)) return;
    LoginMsgHandler::SendRequestLogin(GenerateLoginInfoRequest(loginAccount_, loginPassword_, std::nullopt, ""));
    ArmTimeout(RequestTimeout, ZT_DELEGATE(this, &LoginManager::OnLoginTimeout));
}

void LoginManager::OnLoginTimeout() {
    ShowWaiting(false);
    ShowCode(-50001);
}

void LoginManager::OnLoginResponse(const pb::PBMsgS2CLoginInfoResponse* response) {
    // Cancelled before the answer is looked at: one without a body is still an answer, and must
    // not be followed by a time-out code.
    vp_Timer::CancelAll(ZT_DELEGATE(this, &LoginManager::OnLoginTimeout));
    ShowWaiting(false);
    if (!response) {
        ShowCode(-50003);
        return;
    }
    const int code = response->return_code();
    // Any code but 0 ends here without touching the role list. A queue answer starts the polling,
    // one special code has its configured text shown in a dialog, and the rest go to
    // CheckReturnCode, whose result does not matter because the function returns either way.
    if (code != 0) {
        Analytics()->TrackLoginFail(code);
        if (code == LoginConstants::QueueCode) {
            StartLoginQueue(response->queue_pos());
        } else if (code == LoginConstants::DialogCode) {
            if (const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMsgCodeEx>(
                    code, MsgCodeManager::MsgCodeSheetName, true))
                Singleton<DialogBoxManager>::GetInstance()->ShowOKButton(0, row->content(), "", nullptr);
        } else {
            CheckReturnCode(code);
        }
        return;
    }
    if (!response->has_role_list()) return;
    // Copied because the response is const and the list is sorted before it is stored.
    pb::AccountRoleList4Login roles = response->role_list();
    auto* list = roles.mutable_account_role();
    // The most recently used role comes first, and the stable sort keeps the server's order
    // between equal times: times 5, 9, 5 become 9, 5, 5 with the two fives in their former order.
    // Indexes given to JoinGame count in this sorted list.
    std::stable_sort(list->begin(), list->end(), [](const pb::AccountRole4Login& a, const pb::AccountRole4Login& b) {
        return a.last_login_time() > b.last_login_time();
    });
    roleList_ = std::move(roles);
    accountId_ = response->account_id();
    Analytics()->TrackLoginSuccess(std::to_string(accountId_), response->user_name(), "", "");
    // Set by DoReloginGame after a refused enter. The count drops before the join, so one refusal
    // leads to one automatic join of the last role, past the role screens.
    if (reloginCount_ > 0) {
        --reloginCount_;
        engine::Debug::LogError("LoginManager: signed in again at " + Ticks() + ", joining the last role");
        RequestJoinGame(lastLogin_.roleId);
        return;
    }
    services::GameStates().SetActiveState(roleCount() > 0 ? 4 : 3);
}

// Places in the queue are asked for over the login connection, so its loss ends the polling and
// hides the queue dialog.
void LoginManager::OnLoginServiceDisconnected() { ClearLoginQueueData(); }

bool LoginManager::FillAccountInfo(const AccountInfo* account, bool passwordRequired) {
    // Both refusals come before the first write, so a false result leaves the remembered account
    // as it was. SetDefaultAccount passes false and so accepts an account without a password.
    if (!account || account->GetAccount().empty()) return false;
    if (passwordRequired && account->GetEncryptPwd().empty()) return false;
    engine::PlayerPrefs::SetString(LoginConstants::LastAccountKey, account->GetAccount());
    engine::PlayerPrefs::SetString(LoginConstants::LastPasswordKey, account->GetEncryptPwd());
    engine::PlayerPrefs::Save();
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AccountFilledEvent, true, 0.0f, account);
    return true;
}

// --- queue ----------------------------------------------------------------------

int LoginManager::QueueFirstEstimate(int position) {
    // Half the position, with a half rounded up: 5 gives floor(3.0) = 3, 4 gives floor(2.5) = 2,
    // and 1 gives 1.
    return static_cast<int>(std::floor(static_cast<double>(position) * 0.5 + 0.5));
}

// One minute for every hundred places begun: 1 and 100 give 1, 101 gives 200 / 100 = 2, and 250
// gives 349 / 100 = 3 in whole numbers.
int LoginManager::QueueLaterEstimate(int position) {
    // The server's position is any 32-bit value: round up in 64 bits, then
    // keep the minutes to what the text's number holds.
    const std::int64_t minutes = (static_cast<std::int64_t>(position) + 99) / 100;
    return static_cast<int>(std::clamp<std::int64_t>(minutes, INT32_MIN, INT32_MAX));
}

void LoginManager::StartLoginQueue(int position) {
    // Without a place in the queue there is nothing to wait for, so neither timer nor dialog is
    // started.
    if (position <= 0) return;
    // A second queue answer restarts the polling; the first timer must not poll on after the queue ends.
    if (queueTimerId_ >= 1) TimerSimple::GetInstance()->Unregister(queueTimerId_);
    // The id doubles as the mark of a running queue: 1 or more means polling, 0 means none, which
    // is what ClearLoginQueueData tests.
    queueTimerId_ = TimerSimple::GetInstance()->Register(
        ZT_DELEGATE(this, &LoginManager::RequestLoginQueuePosition), runtime::Box(), false, QueuePollInterval);
    const std::string text = runtime::Format(QueueFormat, position, QueueFirstEstimate(position));
    // The dialog's one button leaves the queue: it leads to ClearLoginQueueData, which stops the
    // timer and hides the dialog.
    Singleton<DialogBoxManager>::GetInstance()->ShowSingleButton(
        0, text, "", StaticStringMgr::GetLangString(EStaticStringKey::Cancel),
        ZT_DELEGATE(this, &LoginManager::stopLoginQueueTimer));
}

void LoginManager::RequestLoginQueuePosition(int32_t, const runtime::Box&) {
    LoginMsgHandler::SendRequstLoginWaitingQueuePosition();
}

void LoginManager::OnLoginQueueInfoResponse(const pb::PBMsgS2CLoginQueueInfoResonse* response) {
    if (!response) return;
    const int position = response->queue_pos();
    // Position 0 means the queue is over, so polling stops and the dialog goes. For other
    // positions an event carries the new text, and no second dialog is opened.
    if (position == 0) {
        ClearLoginQueueData();
        return;
    }
    const std::string text = runtime::Format(QueueFormat, position, QueueLaterEstimate(position));
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(QueueTextEvent, false, 0.0f, text);
}

void LoginManager::stopLoginQueueTimer(const runtime::Box&) { ClearLoginQueueData(); }

void LoginManager::ClearLoginQueueData() {
    // This is also called when no queue runs, by ReturnLogin and on a login disconnect. The early
    // return keeps such a call from hiding a dialog that is not the queue's.
    if (queueTimerId_ < 1) return;
    TimerSimple::GetInstance()->Unregister(queueTimerId_);
    queueTimerId_ = 0;
    Singleton<DialogBoxManager>::GetInstance()->HidDialogBox();
}

// --- roles ----------------------------------------------------------------------

const pb::AccountRole4Login* LoginManager::GetRoleInfo(int index) const {
    // The pointer leads into roleList_ itself, so it must not be kept across a new login answer, a
    // role creation or a removal.
    if (index < 0 || index >= roleCount()) return nullptr;
    return &roleList_->account_role(index);
}

void LoginManager::RemoveRole(int index) {
    if (index < 0 || index >= roleCount()) return;
    // Changes the local list alone and sends nothing. The roles after the removed one move down by
    // one index.
    auto* list = roleList_->mutable_account_role();
    list->erase(list->begin() + index);
}

void LoginManager::SetCurrentRole(int roleId) {
    if (!roleList_) return;
    for (const auto& role : roleList_->account_role())
        if (role.role_id() == roleId) {
            // A copy, so the current role stays readable when the list is replaced or an entry is
            // erased. An id that is not listed leaves the former current role in place.
            currentRole_ = role;
            return;
        }
}

int LoginManager::xingzuo() {
    // 0 stands for not drawn yet. Adding 1 keeps a draw of 0 from looking like that, and later
    // calls return the sign already drawn.
    if (starSign_ == 0) starSign_ = MathfUtils::RandomInt(12) + 1;
    return starSign_;
}

void LoginManager::RequestCreateRole() {
    if (!createRoleName || createRoleName->empty()) {
        ShowCode(-50013);
        return;
    }
    // The fashion is dereferenced below, so a request without one stops here, and no code is
    // shown.
    if (!createRoleFashion) return;
    pb::PBMsgC2SCreateRoleRequest request;
    request.set_role_name(*createRoleName);
    request.set_gender(createGender);
    request.set_occup(createOccup);
    request.set_face(createFace);
    *request.mutable_role_fashion() = *createRoleFashion;
    request.set_star_sign(starSign_);
    LoginMsgHandler::SendRequestCreateRole(request);
    ArmTimeout(RequestTimeout, ZT_DELEGATE(this, &LoginManager::OnCreateRoleTimeout));
    ShowWaiting(true);
}

void LoginManager::OnCreateRoleResponse(int id, const pb::PBMsgS2CCreateRoleResponse* response) {
    engine::Debug::Log("LoginManager: create-role answer " + std::to_string(id) +
                       (response ? " with " + std::to_string(response->role_list().account_role_size()) + " roles" : ""));
    vp_Timer::CancelAll(ZT_DELEGATE(this, &LoginManager::OnCreateRoleTimeout));
    ShowWaiting(false);
    if (!response) {
        ShowCode(-50011);
        return;
    }
    // A refusal stops before the role list is replaced and does not lead back to login, unlike the
    // time-out.
    if (!CheckReturnCode(response->return_code())) return;
    roleList_ = response->role_list();
    // Handled before the index is worked out: with no roles, roleCount() - 1 would be -1.
    if (!response->has_role_list() || roleCount() == 0) {
        ShowCode(-50014);
        return;
    }
    // The new role is the one with the name asked for; the last when none has it.
    int index = roleCount() - 1;
    if (createRoleName) {
        for (int i = 0; i < roleCount(); ++i)
            if (roleList_->account_role(i).role_name() == *createRoleName) {
                index = i;
                break;
            }
    }
    // A reference into roleList_, valid through the reports below because nothing changes the list
    // before JoinGame.
    const pb::AccountRole4Login& role = roleList_->account_role(index);
    const ServerInfo* server = Services()->GetServerInfoByServerId(Services()->ActiveServerID());
    // A server that is not listed is no reason to stop: the reports then carry empty texts and the
    // join goes on.
    const std::string gateway = server ? server->m_GatewayId : std::string();
    const std::string serverName = server ? server->m_SrvName : std::string();
    Platform()->SDKCreateRole(gateway, serverName, UserAccount, std::to_string(role.role_id()), role.role_name(),
                              std::to_string(role.create_time()));
    Analytics()->TrackCreateRole(gateway, serverName, std::to_string(role.role_id()), role.role_name(),
                                 std::to_string(role.role_level()), std::to_string(role.create_time()),
                                 role.role_fashion().ShortDebugString(), std::to_string(role.gender_id()),
                                 std::to_string(role.occup()));
    JoinGame(index);
}

// Without an answer it stays open whether the role was made. The sign-in that follows the way back
// brings a fresh role list.
void LoginManager::OnCreateRoleTimeout() {
    ShowCode(-50012);
    ShowWaiting(false);
    ReturnLogin();
}

void LoginManager::OnDeleteRoleResponse(const pb::PBMsgS2CDeleteRoleResponse& response) {
    if (!roleList_) return;
    auto* list = roleList_->mutable_account_role();
    for (int i = 0; i < list->size(); ++i) {
        if (list->Get(i).role_id() != response.role_id()) continue;
        // A remaining time of 0 means the role is gone and leaves the list. Any other value keeps
        // it listed as waiting for deletion with that time.
        if (response.delete_left_time() == 0)
            list->erase(list->begin() + i);
        else
            list->Mutable(i)->set_delete_left_time(response.delete_left_time());
        // Stopping at the match matters after an erase, since the later roles have moved and i no
        // longer names the same one.
        break;
    }
    if (UISelectPlayer* panel = UISelectPlayer::current()) panel->Init();
}

void LoginManager::OnCancleDeleteRoleResponse(const pb::PBMsgS2CCancleDeleteRoleResponse& response) {
    if (!roleList_) return;
    for (auto& role : *roleList_->mutable_account_role())
        if (role.role_id() == response.role_id()) {
            // Here 0 means that no deletion is pending, whereas in a delete answer it means the
            // role is gone already.
            role.set_delete_left_time(0);
            break;
        }
    if (UISelectPlayer* panel = UISelectPlayer::current()) panel->Init();
}

// --- join and enter -------------------------------------------------------------

void LoginManager::JoinGame(int index) {
    // The index is turned into a role id at once, so a later change of the list does not affect
    // the request.
    const pb::AccountRole4Login* role = GetRoleInfo(index);
    if (!role) {
        ShowCode(-50031);
        return;
    }
    RequestJoinGame(role->role_id());
}

void LoginManager::RequestJoinGame(int roleId) {
    // Remembered for OnLoginResponse, which joins this role again after DoReloginGame has signed
    // in anew.
    lastLogin_.roleId = roleId;
    pb::PBMsgC2SJoinGameRequest request;
    request.set_role_id(roleId);
    LoginMsgHandler::SendJoinGame(request);
    ArmTimeout(RequestTimeout, ZT_DELEGATE(this, &LoginManager::OnJoinGameTimeout));
    ShowWaiting(true);
}

void LoginManager::OnJoinGameResponse(const pb::PBMsgS2CJoinGameResponse* response) {
    vp_Timer::CancelAll(ZT_DELEGATE(this, &LoginManager::OnJoinGameTimeout));
    ShowWaiting(false);
    if (!response) {
        ShowCode(-50032);
        ReturnLogin();
        return;
    }
    if (!CheckReturnCode(response->return_code())) {
        ReturnLogin();
        return;
    }
    // Kept beyond this step: OnConnectGame takes the session, role and account for the enter
    // request from it, and OnReConnect the address.
    joinResponse_ = *response;
    sceneAttempts_ = SceneConnectAttempts;
    sceneHost_ = response->scene_ip();
    scenePort_ = response->scene_port();
    _DoConnectGameServer();
}

void LoginManager::OnJoinGameTimeout() {
    ShowCode(-50032);
    ShowWaiting(false);
    ReturnLogin();
}

// The one way to the scene server for a first join, a server change, a retry and a reconnect. It
// takes sceneHost_, scenePort_ and sceneAttempts_ from the members, so callers set these first.
void LoginManager::_DoConnectGameServer() {
    engine::Debug::Log("LoginManager: connecting to the scene server at " + Ticks());
    ShowWaiting(true);
    if (!IsUsableSceneAddress(sceneHost_, scenePort_)) {
        // An address no socket can reach fails as a refused connect.
        engine::Debug::LogError("LoginManager: the scene address is not usable (host of " +
                                std::to_string(sceneHost_.size()) + " bytes, port " + std::to_string(scenePort_) + ")");
        Net()->DisConnect(0, true);
        // Trying the same unusable address again cannot help, so no attempts are left and
        // OnConnectGame handles the failure within this call, which ends in ReturnLogin.
        sceneAttempts_ = 0;
        OnConnectGame(false);
        return;
    }
    engine::Debug::Log("LoginManager: scene server " + sceneHost_ + ":" + std::to_string(scenePort_));
    Net()->Connect(sceneHost_, scenePort_, ZT_DELEGATE(this, &LoginManager::OnConnectGame));
    ArmTimeout(ConnectTimeout, ZT_DELEGATE(this, &LoginManager::OnGameConnectTimeout));
}

void LoginManager::TryConnectGameService(const std::string& host, int port, int attempts) {
    sceneAttempts_ = attempts;
    sceneHost_ = host;
    scenePort_ = port;
    _DoConnectGameServer();
}

void LoginManager::OnGameConnectTimeout() {
    // The number counts the tries after the first: with 2, a silent server gets three connects
    // before the code is shown. Only silence is retried; a connect reported as failed goes through
    // OnConnectGame and ends the session at once.
    if (sceneAttempts_ > 0) {
        --sceneAttempts_;
        engine::Debug::LogError("LoginManager: the scene server did not answer by " + Ticks() + ", trying again");
        _DoConnectGameServer();
        return;
    }
    engine::Debug::LogError("LoginManager: the scene server cannot be reached");
    Net()->DisConnect(0, true);
    ShowWaiting(false);
    ShowCode(-50042);
    ReturnLogin();
}

void LoginManager::OnConnectGame(bool connected) {
    vp_Timer::CancelAll(ZT_DELEGATE(this, &LoginManager::OnGameConnectTimeout));
    engine::Debug::Log(std::string("LoginManager: scene connection ") + (connected ? "up" : "failed"));
    if (!connected) {
        ShowCode(-50042);
        ShowWaiting(false);
        ReturnLogin();
        return;
    }
    // From here on a drop means a lost game connection, and the player is offered a reconnect or
    // the way back.
    Net()->RegisterDisconnectDelegate(ZT_DELEGATE(this, &LoginManager::OnSceneServiceDisconnected));
    // Without a stored join answer there is no session to present, so no enter request is sent.
    if (joinResponse_)
        RequestEnterGame(joinResponse_->scene_session(), joinResponse_->role_id(), joinResponse_->account_id());
}

void LoginManager::RequestEnterGame(int session, int roleId, int accountId) {
    pb::PBMsgC2SEnterGameRequest request;
    request.set_scene_session(session);
    request.set_role_id(roleId);
    request.set_account_id(accountId);
    // The gateway is the active one at this moment; the three other values come from the stored
    // join answer.
    request.set_gateway_id(Services()->ActiveGatewayID());
    LoginMsgHandler::SendEnterGame(request);
    engine::Debug::Log("LoginManager: enter-game request at " + Ticks());
    // The waiting mark is still up from _DoConnectGameServer, so it is not raised again. The
    // answer, a refusal or this time-out takes it down.
    ArmTimeout(RequestTimeout, ZT_DELEGATE(this, &LoginManager::OnEnterGameTimeout));
}

void LoginManager::OnEnterGameTimeout() {
    ShowWaiting(false);
    ReturnLogin();
    ShowCode(-50045);
}

// Answers a refused enter with a whole new sign-in instead of a second enter request. The enter
// time-out goes first, as it would otherwise send the player back to login in the middle of the
// new sign-in.
void LoginManager::DoReloginGame(int code) {
    vp_Timer::CancelAll(ZT_DELEGATE(this, &LoginManager::OnEnterGameTimeout));
    ShowWaiting(false);
    // A server that keeps refusing would have the client sign in for ever.
    if (++refusedEnters_ >= MaxRefusedEnters) {
        // The count rises before the comparison: with a limit of 3, two refusals in a row sign in
        // again and the third ends here. An enter answer handled by OnEnterGameResponse starts the
        // row afresh.
        engine::Debug::LogError("LoginManager: the enter-game request was refused " + std::to_string(refusedEnters_) +
                                " times in a row; back to the login screen");
        refusedEnters_ = 0;
        reloginCount_ = 0;
        ReturnLogin();
        CheckReturnCode(code);
        return;
    }
    // Makes OnLoginResponse join the last role directly once the new sign-in succeeds.
    reloginCount_ = 1;
    const ADIDConfg& identity = ServiceManager::PackADIDConfg();
    if (identity.m_AccountLogin) {
        // The pointer comes from a temporary shared_ptr that lives until this call returns.
        // StartLogin may read the record but must not keep the pointer.
        StartLogin(accounts_.GetCurrentAccountInfo().get(), Services()->ActiveLoginAddr(), Services()->ActiveShardID(),
                   Services()->ActiveServerID());
    } else {
        SDKStartLogin(Services()->ActiveLoginAddr(), Services()->ActiveShardID(), Services()->ActiveServerID());
    }
}

void LoginManager::OnEnterGameResponse(const pb::PBMsgS2CEnterGameResponse* response) {
    reloginCount_ = 0;
    refusedEnters_ = 0;
    vp_Timer::CancelAll(ZT_DELEGATE(this, &LoginManager::OnEnterGameTimeout));
    ShowWaiting(false);
    if (!response) {
        ShowCode(-50043);
        ReturnLogin();
        return;
    }
    // Picks the role out of roleList_, for the two reports near the end that read it through
    // CurrentRole().
    SetCurrentRole(response->role_id());
    if (!CheckReturnCode(response->return_code())) {
        ReturnLogin();
        return;
    }
    TimeManager::setServerTime(response->server_time());
    Singleton<ClientTime>::GetInstance()->SetServerTime(response->server_time());
    if (!response->has_user_entity()) {
        ShowCode(-50044);
        ReturnLogin();
        return;
    }
    // An old disconnect reason must not show for a later drop.
    DisconenctCode = 0;
    auto* entities = EntityManager::GetInstance();
    // Copied because the response is const and the entity type has to be set to 0. The player goes
    // in ahead of the others, since the code below asks for it through get_userEntity.
    pb::PBEntity user = response->user_entity();
    user.set_entity_type(0);
    entities->AddEntity(user.entity_id(), 0, user);
    if (response->has_played_drama_list()) {
        const auto& dramas = response->played_drama_list().drama_id();
        SingleBase<CinemaManager>::GetInstance()->InitCinema(std::vector<int>(dramas.begin(), dramas.end()));
    }
    if (UserEntity* player = entities->get_userEntity()) {
        if (response->has_numericals() && response->has_title_list()) {
            const int worn = response->title_list().wear_title();
            // The answer names the worn title by its child id, and the title id is looked up from
            // that. The effect is attached when that id is above 0 and its configuration row
            // exists.
            player->set_TitleChildId(worn);
            player->set_TitleId(Singleton<TitleManager>::GetInstance()->GetConfTitleId(worn));
            if (player->get_TitleId() > 0) {
                if (const auto* title = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(
                        player->get_TitleId(), "ConfTitle", true)) {
                    player->TitleEffectID = title->effect_id();
                    player->AddAttachFx(player->TitleEffectID);
                }
            }
            player->get_Attributes()->UpdatePlayerNumericalData(response->numericals());
        }
        if (response->has_title_list()) player->get_Attributes()->UpdateRoleTitleInfo(response->title_list());
    }
    // After a reconnect or a server change the former scene's entities are still there. They go
    // before the answer's entities are added, and the player added above stays.
    entities->RemoveAllEntityNoUser();
    for (const auto& record : response->entity())
        entities->AddEntity(record.entity_id(), static_cast<int>(record.entity_type()), record);
    services::GameStates().SetActiveState(6);
    Singleton<MsgPingMgr>::GetInstance()->StartMsgPing();
    // Null says that the answer brought no such data. Reading numericals() without the check would
    // give a default message, which looks like real values of zero.
    Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(
        response->has_numericals() ? &response->numericals() : nullptr, true, 0);
    services::ClientData().InitializeServerData(response->has_client_data() ? &response->client_data()
                                                                                      : nullptr);
    Singleton<GuildController>::GetInstance()->SetDonatePushState(response->ordinary_donate_count());
    if (response->has_qiyu()) Singleton<QiyuManager>::GetInstance()->InitQiquDataList(response->qiyu().qiyu());
    // Neither the platform nor the analytics is told of the enter when no current role is known,
    // because role id, name and level come from it.
    if (const pb::AccountRole4Login* role = CurrentRole()) {
        const std::string gateway = std::to_string(Services()->ActiveGatewayID());
        const std::string serverName = Services()->ActiveServerName();
        Platform()->SDKEnterGame(gateway, serverName, UserAccount, std::to_string(role->role_id()), role->role_name(),
                                 std::to_string(role->role_level()), std::to_string(role->create_time()),
                                 EnterGameExtra);
        Analytics()->TrackEnterGame(gateway, serverName, std::to_string(role->role_id()), role->role_name(),
                                    std::to_string(role->role_level()), std::to_string(role->create_time()),
                                    EnterGameExtra, std::to_string(role->gender_id()), std::to_string(role->occup()),
                                    role->has_role_fashion() ? role->role_fashion().ShortDebugString() : "", "");
    }
    Singleton<PreloadManager>::GetInstance()->EnterGamePreloadRes();
}

void LoginManager::OnChangeServerMsg(const pb::PBMsgS2CChangeServer& notice) {
    // A server change needs the role and account of an earlier join, so a notice without one is
    // ignored.
    if (!joinResponse_) return;
    // The join answer is updated along with the scene address: OnConnectGame takes the new session
    // from it, and a later OnReConnect the new address. Otherwise a reconnect would go to the
    // former server.
    joinResponse_->set_scene_ip(notice.service_ip());
    joinResponse_->set_scene_port(notice.service_port());
    joinResponse_->set_scene_session(notice.session());
    sceneAttempts_ = SceneConnectAttempts;
    sceneHost_ = notice.service_ip();
    scenePort_ = notice.service_port();
    _DoConnectGameServer();
}

void LoginManager::OnEnterGameNotice() {
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->PushEvent(MountReminderEvent, true, 0.0f);
    events->PushEvent(SkillReminderEvent, true, 0.0f);
}

// --- disconnection --------------------------------------------------------------

std::string LoginManager::GetDisconnectReason() const {
    return StaticStringMgr::GetLangString(DisconenctCode == DisconnectKickedCode ? ReasonKickedKey : ReasonLostKey);
}

void LoginManager::OnSceneServiceDisconnected() {
    // Read before the code is cleared below, since the reason is chosen by that code.
    const std::string reason = GetDisconnectReason();
    // Shown once: a later drop without a new notice is a plain loss.
    DisconenctCode = 0;
    engine::Debug::Log("LoginManager: the scene connection closed: " + reason);
    // The player's AI stops first, so it does not go on acting while the dialog waits for a
    // choice. The drop alone does not end the session; the chosen button does that or reconnects.
    StopUserAI();
    Singleton<DialogBoxManager>::GetInstance()->ShowDoubleButton(
        0, reason, "", StaticStringMgr::GetLangString(ReturnLoginKey), StaticStringMgr::GetLangString(ReconnectKey),
        ZT_DELEGATE(this, &LoginManager::OnReturnLogin), ZT_DELEGATE(this, &LoginManager::OnReConnect));
}

void LoginManager::OnReConnect(const runtime::Box&) {
    // The request the drop interrupted is sent again; its old time-out would
    // end the reconnected session (or meet a slow reconnect).
    vp_Timer::CancelAll(ZT_DELEGATE(this, &LoginManager::OnEnterGameTimeout));
    Net()->OnReConnect();
    MgrBase::ReConnectAll();
    StopUserAI();
    // A reconnect the player asked for starts with the full number of attempts, whatever earlier
    // tries used up.
    sceneAttempts_ = SceneConnectAttempts;
    if (joinResponse_) {
        // The address of the last join or server change, in place of one that
        // TryConnectGameService may have set since. Session, role and account come from the same
        // answer when OnConnectGame sends the enter request.
        sceneHost_ = joinResponse_->scene_ip();
        scenePort_ = joinResponse_->scene_port();
    }
    _DoConnectGameServer();
}

void LoginManager::OnReturnLogin(const runtime::Box&) {
    // Not the reconnect's clear of the windows: its hide of the full-screen
    // window would open the windows that window saved. The way back closes
    // them all itself.
    ReturnLogin();
}

// Reached from failed answers, time-outs, buttons and the platform's log-out, so it has to work at
// any step, with or without a role. The order carries the meaning: what still needs the session
// runs before GameSession::End, what needs the role runs before the entities are removed, and the
// scene load starts after the session's work has ended. LoadCallback completes the way back.
void LoginManager::ReturnLogin() {
    engine::Debug::Log("LoginManager: back to the login screen");
    // The open windows close below, once their requests can no longer
    // leave: what their close would send goes now.
    SessionEndPanel::EndShownPanels();
    // After this a platform sign-in requested earlier no longer matches the current session, and
    // SDKLoginFinished drops its answer.
    GameSession::End();
    // Its connection acts on nothing from here on: closed now rather than
    // once the login level has loaded, so no connect result, close or
    // message of it arrives meanwhile, and what it had queued goes with it
    // (also the rest of this frame's messages when a handler brought us here).
    Net()->EndSession();
    // A time-out of the session that ends would end the next one.
    CancelTimeouts();
    // Its address lookup would hold the pooled accessor the next role's needs.
    if (Singleton<LBSManager>::HasInstance()) Singleton<LBSManager>::GetInstance()->EndSession();
    // A connect or request under way when the link dropped left it up.
    ShowWaiting(false);
    // Before the role and its entities go (a save under its id, a voice).
    services::ChatSession().EndSession();
    // A sign-in still queued (the platform's log-out) would poll on.
    ClearLoginQueueData();
    // Together with the emptied lastLogin_ below, this keeps the next login answer from joining
    // the former role by itself.
    reloginCount_ = 0;
    // The next sign-in is the player's own, not a retry of the refused ones.
    refusedEnters_ = 0;
    lastLogin_ = LastLoginInfo::Emtpy();
    // Read while the role is there: the log-out report names what it leaves with.
    const std::string experience = UserExperience();
    EntityManager::GetInstance()->RemoveAllEntity();
    Singleton<SimpleServerEntityManager>::GetInstance()->DestoryAllEntity();
    Singleton<PreloadManager>::GetInstance()->Clear();
    // The entities have just been removed, so the camera is left without a target to follow.
    if (TPCamera* camera = TPCamera::get_instance()) camera->target = nullptr;
    EndSessionWork();
    // The session's windows close here, on every layer, before a road shows
    // its code: the login screen's panel closes only those of its layer and
    // above, never an independent one. Kept are the login and role screens'
    // own on the independent layer: the waiting mark, the dialog a code shows
    // in, the banner (emptied and hidden below) and the role choice's top
    // bar. At the login screen all that is open is its own, and its state
    // would not begin again to show its panel.
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (services::GameStates().GetCurrentStateId() != LoginStateId)
        ui->CloseSessionWindows({WaitingPanel, DialogBoxManager::DialogPanelName, MsgCodeManager::BroadcastPanelName,
                                 UISelectPlayer::CompanionPanelName});
    // When the login level is already up, LoadCallback can run within this call. The lines after
    // it must not count on the role or its entities, which is why the experience was read earlier.
    Singleton<ZtSceneManager>::GetInstance()->LoadLoginScene(999, ZT_DELEGATE(this, &LoginManager::LoadCallback));
    engine::Debug::Log("LoginManager: log-out reported");
    Analytics()->TrackLoginOut("", "", experience);
    Singleton<ParticleManager>::GetInstance()->ClearAll();
    // Hits still on their way belong to the role that is leaving.
    SingleBase<ActionReportManager>::GetInstance()->Clear();
    // Only hidden, it would run the session's texts first at the next banner.
    if (auto* banner = dynamic_cast<UINoticePanel*>(ui->GetPanel(UINoticePanel::PanelName))) banner->ClearNotices();
    ui->ShowPanel(MsgCodeManager::BroadcastPanelName, false);
}

void LoginManager::EndSessionWork() {
    // A countdown, a bar or a prompt running out would answer the server or
    // open the session's next window; a wait for the next scene would run in
    // the next session, since the login level raises no scene event.
    Singleton<DialogBoxManager>::GetInstance()->CloseAll();
    Singleton<CommonProgressManager>::GetInstance()->Clear();
    ScreenPromptManager::CloseAll();
    TaskScheduler::GetInstance()->Clear();
    // A cutscene's end would tell the server and run the task waiting on it.
    if (SingleBase<CinemaManager>::HasInstance()) SingleBase<CinemaManager>::GetInstance()->EndSession();
}

void LoginManager::LoadCallback() {
    Net()->DisConnect(0, true);
    // Messages handled while the level loaded may have added entities after ReturnLogin removed
    // them, so they are removed once more after the disconnect.
    EntityManager::GetInstance()->RemoveAllEntity();
    // Again: what the session's last frames started while the level loaded.
    EndSessionWork();
    services::GameStates().SetActiveState(LoginStateId);
    MgrBase::ClearAll();
}

void LoginManager::SDKLogout() {
    // Read before the way back: it removes the role, and its load, when the
    // login level is up already, clears the currencies at once.
    const bool inTheWorld = EntityManager::GetInstance()->get_userEntity() != nullptr;
    const std::string experience = UserExperience();
    auto* currencies = Singleton<CurrencyDataMgr>::GetInstance();
    const std::string silverBind = std::to_string(currencies->SilverBind()), silver = std::to_string(currencies->Silver());
    ReturnLogin();
    // Tests the flag taken before the way back, because by now get_userEntity would no longer find
    // the player.
    if (inTheWorld) Analytics()->TrackLoginOut(silverBind, silver, experience);
}

}  // namespace zt
