/*
 * Connects the core module's network messages to the rest of the game. RegisterMessageHandler ties
 * message ids to static callbacks, and each callback hands its record to LoginManager or the
 * feature concerned, or keeps a single value from it. In the other direction the Send functions
 * pass a filled request with its id to SendToServer. No state is kept here: what a message changes
 * lives in the singletons it reaches. Records arrive as shared pointers and go on as borrowed raw
 * pointers, references or single values, so a receiver that needs a record longer must copy it.
 */
#include "login/flow/LoginMsgHandler.h"

#include "combat/skills/SkillDataManager.h"
#include "core/ClientEventManager.h"
#include "features/guild/GuildController.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/records/skill.pb.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

LoginManager* Login() { return LoginManager::GetInstance(); }

// The callback's signature must match T or the call does not compile, but nothing ties the id to
// T. A wrong id here would build without a word, so check id and record type together when adding
// a line.
template <class T>
void Bind(int id, void (*callback)(int, const std::shared_ptr<T>&), const char* name) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<T>(id, MsgPBCallbackDelegate<T>(callback, name));
}

// The road's messages in the log, by number and what they are (never their fields).
void Trace(const char* direction, int id, const char* what) {
    engine::Debug::Log(std::string("LoginMsgHandler: ") + direction + " " + std::to_string(id) + " (" + what + ")");
}

// Yields at least one part and keeps empty ones: "a:b" gives {"a", "b"}, "a::b" gives {"a", "",
// "b"}, "a:" gives {"a", ""} and an empty text gives {""}.
std::vector<std::string> SplitAtColon(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        // The count is colon - start, except for the last part, where npos takes the rest of the
        // text. With "ab:c" the first round takes 2 characters from 0, the second everything from
        // 3.
        parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

}  // namespace

// The callbacks are static, so registering them captures no handler object. The text beside each
// one is a separate copy of its name and has to be changed by hand when a function is renamed.
void LoginMsgHandler::RegisterMessageHandler() {
    Bind<pb::PBMsgS2CLoginInfoResponse>(pb::ID_CORE_LOGIN_INFO_RESPONSE, &OnLoginResponse, "OnLoginResponse");
    Bind<pb::PBMsgS2CCreateRoleResponse>(pb::ID_CORE_CREATE_ROLE_RESPONSE, &OnCreateRoleResponse, "OnCreateRoleResponse");
    Bind<pb::PBMsgS2CJoinGameResponse>(pb::ID_CORE_JOIN_GAME_RESPONSE, &OnJoinGameResponse, "OnJoinGameResponse");
    Bind<pb::PBMsgS2CEnterGameResponse>(pb::ID_CORE_ENTER_GAME_RESPONSE, &OnEnterGameResponse, "OnEnterGameResponse");
    Bind<pb::PBMsgS2CChangeServer>(pb::ID_CORE_CHANGE_SERVER, &OnChangeServerMsg, "OnChangeServerMsg");
    Bind<pb::PBMsgCodeNotify>(pb::ID_CORE_MSG_CODE_NOTIFY, &OnCodeNotify, "OnCodeNotify");
    Bind<pb::PBMsgS2CShowUINotify>(pb::ID_CORE_SHOW_UI_NOTIFY, &OnShowUINotify, "OnShowUINotify");
    Bind<pb::PBSkillInfoList>(pb::ID_FIGHT_SKILL_LIST_NOTIFY, &OnSkillResponse, "OnSkillResponse");
    Bind<pb::PBMsgS2CDeleteRoleResponse>(pb::ID_CORE_DELETE_ROLE_RESPONSE, &OnRoleDeleted, "OnRoleDeleted");
    Bind<pb::PBMsgS2CCancleDeleteRoleResponse>(pb::ID_CORE_CANCLE_DELETE_ROLE_RESPONSE, &OnCancleRoleDeleted,
                                               "OnCancleRoleDeleted");
    Bind<pb::PBMsgEnterGameNotice>(pb::ID_CORE_ENTER_GAME_NOTICE, &OnEnterGameNotice, "OnEnterGameNotice");
    Bind<pb::PBMsgS2CLoginQueueInfoResonse>(pb::ID_S2C_LOGIN_QUEUE_INFO_RESPONSE, &LoginWaitingQueue,
                                            "LoginWaitingQueue");
    Bind<pb::PBMsgS2CDisconnectNotify>(pb::ID_S2C_DISCONNECT_NOTIFY, &DisconnectNotify, "DisconnectNotify");
    Bind<pb::PBMsgS2CNewDayNotify>(pb::ID_CORE_S2C_NEW_DAY_NOTIFY, &OnNewDayNotify, "OnNewDayNotify");
}

// A null record is not filtered here; it reaches LoginManager as a null pointer. The pointer is
// borrowed from the shared record and must not be stored.
void LoginMsgHandler::OnLoginResponse(int, const std::shared_ptr<pb::PBMsgS2CLoginInfoResponse>& record) {
    Trace("received", pb::ID_CORE_LOGIN_INFO_RESPONSE, "sign-in answer");
    Login()->OnLoginResponse(record.get());
}

// The one callback that passes the message id on; the others ignore it.
void LoginMsgHandler::OnCreateRoleResponse(int id, const std::shared_ptr<pb::PBMsgS2CCreateRoleResponse>& record) {
    Trace("received", pb::ID_CORE_CREATE_ROLE_RESPONSE, "create-role answer");
    Login()->OnCreateRoleResponse(id, record.get());
}

void LoginMsgHandler::OnJoinGameResponse(int, const std::shared_ptr<pb::PBMsgS2CJoinGameResponse>& record) {
    Trace("received", pb::ID_CORE_JOIN_GAME_RESPONSE, "join answer");
    Login()->OnJoinGameResponse(record.get());
}

void LoginMsgHandler::OnEnterGameResponse(int, const std::shared_ptr<pb::PBMsgS2CEnterGameResponse>& record) {
    if (!record) return;
    Trace("received", pb::ID_CORE_ENTER_GAME_RESPONSE, "enter-game answer");
    // A refused entry goes back through the relogin path with the server's code. It returns before
    // the message counter is touched, so the counter changes only after an accepted entry.
    if (record->return_code() != 0) {
        Login()->DoReloginGame(record->return_code());
        return;
    }
    Login()->OnEnterGameResponse(record.get());
    // Only the low 16 bits of the server's value are used as the new message count: 0x10005 sets
    // 5, and 0xFFFF is the largest count that can be set.
    MonoBehaviourSingle<NetManager>::GetInstance()->setMsgCount(static_cast<int>(record->msg_recv_reset() & 0xFFFFu));
}

void LoginMsgHandler::OnChangeServerMsg(int, const std::shared_ptr<pb::PBMsgS2CChangeServer>& record) {
    if (record) Login()->OnChangeServerMsg(*record);
}

void LoginMsgHandler::OnCodeNotify(int, const std::shared_ptr<pb::PBMsgCodeNotify>& record) {
    if (!record) return;
    // The shared handler is an optional hook; while none is set the code is dropped silently.
    if (NetManager::returnCodeHandler) NetManager::returnCodeHandler(record->code(), runtime::BoxArray{});
}

void LoginMsgHandler::OnShowUINotify(int, const std::shared_ptr<pb::PBMsgS2CShowUINotify>& record) {
    // An empty text has to stop here, because splitting it would still give a list with one empty
    // part. A text such as "Bag:2" goes on as {"Bag", "2"}.
    if (!record || record->param().empty()) return;
    // Only through the UI manager's own bounded opening of a panel by name.
    SingleBase<ZtUIManager>::GetInstance()->OpenPanel(SplitAtColon(record->param()));
}

void LoginMsgHandler::OnSkillResponse(int, const std::shared_ptr<pb::PBSkillInfoList>& record) {
    // The skill data is filled before the event is pushed, so a listener that reads
    // SkillDataManager on the event finds the new list.
    Singleton<SkillDataManager>::GetInstance()->InitConfig(record.get());
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(SkillListEvent, true, 0.0f);
}

void LoginMsgHandler::OnRoleDeleted(int, const std::shared_ptr<pb::PBMsgS2CDeleteRoleResponse>& record) {
    // An answer whose code CheckReturnCode does not accept ends here, so LoginManager hears only
    // of deletions that went through.
    if (!record || !LoginManager::CheckReturnCode(record->ret_code())) return;
    Login()->OnDeleteRoleResponse(*record);
}

void LoginMsgHandler::OnCancleRoleDeleted(int, const std::shared_ptr<pb::PBMsgS2CCancleDeleteRoleResponse>& record) {
    // Logged before the checks, so a refused or null answer leaves a line as well.
    engine::Debug::Log("LoginMsgHandler: undelete answer");
    if (!record || !LoginManager::CheckReturnCode(record->ret_code())) return;
    Login()->OnCancleDeleteRoleResponse(*record);
}

void LoginMsgHandler::OnEnterGameNotice(int, const std::shared_ptr<pb::PBMsgEnterGameNotice>& record) {
    // Only the arrival counts; nothing from the record is passed on.
    if (record) Login()->OnEnterGameNotice();
}

void LoginMsgHandler::LoginWaitingQueue(int, const std::shared_ptr<pb::PBMsgS2CLoginQueueInfoResonse>& record) {
    Login()->OnLoginQueueInfoResponse(record.get());
}

void LoginMsgHandler::DisconnectNotify(int, const std::shared_ptr<pb::PBMsgS2CDisconnectNotify>& record) {
    // Keeps the server's code in LoginManager and does nothing else: the connection is not closed
    // and no message is shown from here.
    if (record) Login()->DisconenctCode = record->ret_code();
}

void LoginMsgHandler::OnNewDayNotify(int, const std::shared_ptr<pb::PBMsgS2CNewDayNotify>& record) {
    // The day's ordinary donation count is the one value taken from the notice.
    if (record)
        Singleton<GuildController>::GetInstance()->SetDonatePushState(record->ordinary_donate_count());
}

// The request is taken by value, so the digest replaces the password in this copy and the caller's
// request keeps what it held. The digest is made from the user name as well as the password, so
// both must be set before the call.
void LoginMsgHandler::SendRequestLogin(pb::PBMsgC2SLoginInfoRequest request) {
    const std::string digest = LoginConstants::PasswordDigest(request.user_name(), request.passwd());
    if (digest.empty())
        engine::Debug::LogError("LoginMsgHandler: the password digest cannot be made; the request goes as it is");
    else
        request.set_passwd(digest);
    Trace("sent", pb::ID_CORE_LOGIN_INFO_REQUEST, "sign-in request");
    SendToServer(pb::ID_CORE_LOGIN_INFO_REQUEST, request);
}

// Uses the same message id as SendRequestLogin but sends the request exactly as given: no digest
// is made, so the caller must fill in every field itself.
void LoginMsgHandler::SendRequestSDKLogin(const pb::PBMsgC2SLoginInfoRequest& request) {
    Trace("sent", pb::ID_CORE_LOGIN_INFO_REQUEST, "sign-in request");
    SendToServer(pb::ID_CORE_LOGIN_INFO_REQUEST, request);
}

void LoginMsgHandler::SendRequestCreateRole(const pb::PBMsgC2SCreateRoleRequest& request) {
    Trace("sent", pb::ID_CORE_CREATE_ROLE_REQUEST, "create role");
    SendToServer(pb::ID_CORE_CREATE_ROLE_REQUEST, request);
}

void LoginMsgHandler::SendJoinGame(const pb::PBMsgC2SJoinGameRequest& request) {
    Trace("sent", pb::ID_CORE_JOIN_GAME_REQUEST, "join game");
    SendToServer(pb::ID_CORE_JOIN_GAME_REQUEST, request);
}

void LoginMsgHandler::SendEnterGame(const pb::PBMsgC2SEnterGameRequest& request) {
    Trace("sent", pb::ID_CORE_ENTER_GAME_REQUEST, "enter game");
    SendToServer(pb::ID_CORE_ENTER_GAME_REQUEST, request);
}

// This request and the one that takes a deletion back leave no line in the log, unlike the other
// sends.
void LoginMsgHandler::SendRequestDeleteRole(const pb::PBMsgC2SDeleteRoleRequest& request) {
    SendToServer(pb::ID_CORE_DELETE_ROLE_REQUEST, request);
}

void LoginMsgHandler::SendRequestCancleDeleteRole(const pb::PBMsgC2SCancleDeleteRoleRequest& request) {
    SendToServer(pb::ID_CORE_CANCLE_DELETE_ROLE_REQUEST, request);
}

void LoginMsgHandler::SendRequstLoginWaitingQueuePosition() {
    Trace("sent", pb::ID_C2S_LOGIN_QUEUE_INFO_REQUEST, "queue position");
    // The request goes out with no field set; the id alone asks the question. The answer is taken
    // up by LoginWaitingQueue.
    SendToServer(pb::ID_C2S_LOGIN_QUEUE_INFO_REQUEST, pb::PBMsgC2SLoginQueueInfoRequest());
}

}  // namespace zt
