#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/SingletonBase.h"
#include "login/flow/AccountPrefs.h"
#include "platform/runtime/Box.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/messages/core_messages.pb.h"
#include "protocol/records/role_list.pb.h"

namespace zt {

// The last platform sign-in and the last role joined.
struct LastLoginInfo {
    std::string userId;
    std::string token;
    std::string text3;
    std::string loginTime;
    int roleId = -1;

    static LastLoginInfo Emtpy() { return {}; }
};

// The player's way from the login panel's enter button into the world: sign-in
// against the login server (own accounts or the platform SDK), the login
// queue, the role list with creation, deletion and undeletion, joining the
// game, the scene server's connection and the enter-game answer, the
// disconnect dialog, reconnection and the return to the login screen.
// Main thread only; driven by connection callbacks, the server's answers
// (LoginMsgHandler), the platform bridge and vp_Timer time-outs, each bound
// to this object's method so that its answer cancels exactly that one.
class LoginManager : public SingletonBase<LoginManager> {
public:
    static constexpr const char* WaitingPanel = "UIWaitingPanel";
    // The game state of the login screen, where the way back ends.
    static constexpr int LoginStateId = 2;
    static constexpr const char* DefaultLoginHost = "127.0.0.1";
    static constexpr int DefaultLoginPort = 30000;
    static constexpr const char* DefaultUserAccount = "guest";
    static constexpr const char* PlatformLoginType = "default";
    static constexpr const char* EnterGameExtra = "enter";
    static constexpr float ConnectTimeout = 8.0f;
    static constexpr float RequestTimeout = 20.0f;
    static constexpr float QueuePollInterval = 2.0f;
    static constexpr int SceneConnectAttempts = 4;
    // Refused enter-game answers in a row before the client stops signing in again.
    static constexpr int MaxRefusedEnters = 3;
    static constexpr int DisconnectKickedCode = -16110;
    static constexpr int AccountFilledEvent = 9;
    static constexpr int QueueTextEvent = 10410;
    static constexpr int MountReminderEvent = 8555;
    static constexpr int SkillReminderEvent = 1613;
    // Static-text keys of the disconnect dialog.
    static constexpr const char* ReasonKickedKey = "DisconnectKicked";
    static constexpr const char* ReasonLostKey = "DisconnectLost";
    static constexpr const char* ReturnLoginKey = "DisconnectReturnLogin";
    static constexpr const char* ReconnectKey = "DisconnectReconnect";
    static constexpr const char* QueueFormat = "Position {0} in the queue, about {1} minutes";

    LoginManager();

    // --- sign-in ------------------------------------------------------------
    void StartLogin(const AccountInfo* account, const std::string& loginAddress, int shardId, int serverId);
    void RequestLogin(const std::string& account, const std::string& password);
    void SDKStartLogin(const std::string& loginAddress, int shardId, int serverId);
    void SDKRequestLogin();
    void SDKLogin();
    void SDKLoginFinished(const std::string& userId, const std::string& token, const std::string& text3,
                          const std::string& text4);
    static pb::PBMsgC2SLoginInfoRequest GenerateLoginInfoRequest(const std::string& userName,
                                                                 const std::string& password,
                                                                 const std::optional<std::string>& token,
                                                                 const std::string& timeText);
    void OnLoginConnectTimeout();
    void OnConnectLogin(bool connected);
    void OnSDKConnectLogin(bool connected);
    void OnLoginTimeout();
    void OnLoginResponse(const pb::PBMsgS2CLoginInfoResponse* response);
    void OnLoginServiceDisconnected();
    static bool FillAccountInfo(const AccountInfo* account, bool passwordRequired);

    // --- queue --------------------------------------------------------------
    void StartLoginQueue(int position);
    void RequestLoginQueuePosition(int32_t timerId, const runtime::Box& param);
    void OnLoginQueueInfoResponse(const pb::PBMsgS2CLoginQueueInfoResonse* response);
    void stopLoginQueueTimer(const runtime::Box& param);
    void ClearLoginQueueData();
    static int QueueFirstEstimate(int position);
    static int QueueLaterEstimate(int position);

    // --- roles --------------------------------------------------------------
    const pb::AccountRoleList4Login* roleList() const { return roleList_ ? &*roleList_ : nullptr; }
    int roleCount() const { return roleList_ ? roleList_->account_role_size() : 0; }
    const pb::AccountRole4Login* GetRoleInfo(int index) const;
    // A role whose deletion time ran out on the selection screen.
    void RemoveRole(int index);
    void SetCurrentRole(int roleId);
    const pb::AccountRole4Login* CurrentRole() const { return currentRole_ ? &*currentRole_ : nullptr; }
    AccountPrefs* GetAccountPrefs() { return &accounts_; }
    int xingzuo();
    void set_xingzuo(int value) { starSign_ = value; }
    void RequestCreateRole();
    void OnCreateRoleResponse(int id, const pb::PBMsgS2CCreateRoleResponse* response);
    void OnCreateRoleTimeout();
    void OnDeleteRoleResponse(const pb::PBMsgS2CDeleteRoleResponse& response);
    void OnCancleDeleteRoleResponse(const pb::PBMsgS2CCancleDeleteRoleResponse& response);

    // --- join and enter -----------------------------------------------------
    void JoinGame(int index);
    void RequestJoinGame(int roleId);
    void OnJoinGameResponse(const pb::PBMsgS2CJoinGameResponse* response);
    void OnJoinGameTimeout();
    void _DoConnectGameServer();
    void TryConnectGameService(const std::string& host, int port, int attempts);
    void OnGameConnectTimeout();
    void OnConnectGame(bool connected);
    void RequestEnterGame(int session, int roleId, int accountId);
    void OnEnterGameResponse(const pb::PBMsgS2CEnterGameResponse* response);
    void OnEnterGameTimeout();
    void DoReloginGame(int code = 0);
    void OnChangeServerMsg(const pb::PBMsgS2CChangeServer& notice);
    void OnEnterGameNotice();

    // --- disconnection ------------------------------------------------------
    void OnSceneServiceDisconnected();
    std::string GetDisconnectReason() const;
    void OnReConnect(const runtime::Box& param);
    void OnReturnLogin(const runtime::Box& param);
    void ReturnLogin();
    void LoadCallback();
    void SDKLogout();

    // --- state others read --------------------------------------------------
    std::string UserAccount = DefaultUserAccount;
    int DisconenctCode = 0;
    int createGender = 1;
    int createOccup = 0;
    int createFace = 0;
    std::optional<std::string> createRoleName;
    std::optional<pb::PBRoleFashionView> createRoleFashion;

    const std::string& loginHost() const { return loginHost_; }
    int loginPort() const { return loginPort_; }
    const std::string& sceneHost() const { return sceneHost_; }
    int scenePort() const { return scenePort_; }
    int sceneConnectAttempts() const { return sceneAttempts_; }
    int reloginCount() const { return reloginCount_; }
    int accountId() const { return accountId_; }
    int queueTimerId() const { return queueTimerId_; }
    const LastLoginInfo& lastLogin() const { return lastLogin_; }
    const pb::PBMsgS2CJoinGameResponse* lastJoinResponse() const { return joinResponse_ ? &*joinResponse_ : nullptr; }

    // Shows a client code (-50001 and below) without arguments.
    static void ShowCode(int code);
    // The return-code check: true for 0, any other code shown.
    static bool CheckReturnCode(int code);

private:
    // At most one time-out pending per step of the flow.
    void ArmTimeout(float seconds, const vp_Timer::Callback& timeout);
    void CancelTimeouts();
    void ShowWaiting(bool show);
    void SplitLoginAddress(const std::string& address);
    void StoreLoginAddress(const std::string& address, int shardId, int serverId);
    void StopUserAI();
    // Ends what the session left pending below the feature managers' Clear,
    // which runs only once the login level has loaded.
    void EndSessionWork();
    // The connect time-out cancelled; on success the close callback set, on failure -50002.
    bool LoginConnected(bool connected);
    // A scene address from the server: a host of 1 to 255 bytes and a port 1-65535.
    static bool IsUsableSceneAddress(const std::string& host, int port);

    std::string loginAccount_;
    std::string loginPassword_;
    std::string loginHost_ = DefaultLoginHost;
    int loginPort_ = DefaultLoginPort;
    int reloginCount_ = 0;
    int refusedEnters_ = 0;
    LastLoginInfo lastLogin_;
    AccountPrefs accounts_;
    std::optional<pb::PBMsgS2CJoinGameResponse> joinResponse_;
    std::optional<pb::AccountRoleList4Login> roleList_;
    std::optional<pb::AccountRole4Login> currentRole_;
    int accountId_ = 0;
    int starSign_ = 0;
    int sceneAttempts_ = 0;
    std::string sceneHost_;
    int scenePort_ = 0;
    int queueTimerId_ = -1;
    // The session the platform's sign-in window was opened in.
    int sdkLoginSession_ = 0;
};

}  // namespace zt
