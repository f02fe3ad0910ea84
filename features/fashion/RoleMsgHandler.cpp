/*
 * Sends the title requests and passes the server's title messages on to TitleManager. The four
 * requests share one message type and differ only in message id, and the four answers likewise
 * share PBS2CTitleResponse, so the id alone tells which action was meant. Answers are dropped
 * unless they are present and their return code is accepted. The two notifies are passed on as
 * they come, and TitleManager tests them for null.
 */
#include "features/fashion/RoleMsgHandler.h"

#include "core/MonoBehaviourSingle.h"
#include "features/fashion/TitleManager.h"
#include "net/NetManager.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/records/rank_title.pb.h"

namespace zt {

namespace {

NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
TitleManager* Titles() { return Singleton<TitleManager>::GetInstance(); }

// An installed return code handler decides for every code; without one, only 0 is accepted.
bool Accepted(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// The field is called title_id, but it carries a node id. An answer's title_id is read as a node
// id too, and TitleManager turns it into a title id.
void SendTitleRequest(int messageId, int nodeId) {
    pb::PBC2STitleRequest request;
    request.set_title_id(nodeId);
    Net()->Send(messageId, request);
}

// The null test runs first, so the code is never read from a missing response.
bool Passes(const std::shared_ptr<pb::PBS2CTitleResponse>& response) {
    return response && Accepted(response->ret_code());
}

}  // namespace

// The handlers are member functions bound to this object, so the object has to stay alive for as
// long as NetManager may call them. Four ids register the same response type with different
// handlers; swapping two of them would still compile but would apply the wrong action.
void RoleMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBS2CAddNewTitleNotify>(pb::ID_S2C_TITLE_NOTIFY,
                                              ZT_DELEGATE(this, &RoleMsgHandler::OnAddNewTitleNotify));
    net->Register<pb::PBS2CTitleResponse>(pb::ID_S2C_WEAR_TITLE_RESPONSE,
                                          ZT_DELEGATE(this, &RoleMsgHandler::OnTitleWearResponse));
    net->Register<pb::PBS2CTitleResponse>(pb::ID_S2C_UNWEAR_TITLE_RESPONSE,
                                          ZT_DELEGATE(this, &RoleMsgHandler::OnTitleUnWearResponse));
    net->Register<pb::PBS2CTitleResponse>(pb::ID_S2C_CHOOSE_TITLE_RESPONSE,
                                          ZT_DELEGATE(this, &RoleMsgHandler::OnTitlePropertyResponse));
    net->Register<pb::PBS2CTitleResponse>(pb::ID_S2C_UNCHOOSE_TITLE_RESPONSE,
                                          ZT_DELEGATE(this, &RoleMsgHandler::OnTitleUnPropertyResponse));
    net->Register<pb::PBS2CDelTitleListNotify>(pb::ID_S2C_DELETE_TITLE_NOTIFY,
                                               ZT_DELEGATE(this, &RoleMsgHandler::OnTitleDeleteNotify));
}

void RoleMsgHandler::SendWearTitleRequest(int nodeId) { SendTitleRequest(pb::ID_C2S_WEAR_TITLE_REQUEST, nodeId); }
void RoleMsgHandler::SendUnWearTitleRequest(int nodeId) { SendTitleRequest(pb::ID_C2S_UNWEAR_TITLE_REQUEST, nodeId); }
// The property requests use the choose and unchoose message ids; their answers end up in
// TitleManager's chosen title, which is kept apart from the worn one.
void RoleMsgHandler::SendPropertyRequest(int nodeId) { SendTitleRequest(pb::ID_C2S_CHOOSE_TITLE_REQUEST, nodeId); }
void RoleMsgHandler::SendUnPropertyRequest(int nodeId) {
    SendTitleRequest(pb::ID_C2S_UNCHOOSE_TITLE_REQUEST, nodeId);
}

void RoleMsgHandler::OnAddNewTitleNotify(int, const std::shared_ptr<pb::PBS2CAddNewTitleNotify>& notify) {
    // An empty pointer becomes null here, and TitleManager returns at once on null. The notify has
    // no return code check on this path.
    Titles()->OnAddNewTitleNotify(notify.get());
}

void RoleMsgHandler::OnTitleWearResponse(int, const std::shared_ptr<pb::PBS2CTitleResponse>& response) {
    // The raw pointer is lent for the call only; the shared pointer keeps ownership.
    if (Passes(response)) Titles()->OnTitleWearResponse(response.get());
}

void RoleMsgHandler::OnTitleUnWearResponse(int, const std::shared_ptr<pb::PBS2CTitleResponse>& response) {
    if (Passes(response)) Titles()->OnTitleUnWearResponse(response.get());
}

void RoleMsgHandler::OnTitlePropertyResponse(int, const std::shared_ptr<pb::PBS2CTitleResponse>& response) {
    if (Passes(response)) Titles()->OnTitlePropertyResponse(response.get());
}

void RoleMsgHandler::OnTitleUnPropertyResponse(int, const std::shared_ptr<pb::PBS2CTitleResponse>& response) {
    if (Passes(response)) Titles()->OnTitleUnPropertyResponse(response.get());
}

void RoleMsgHandler::OnTitleDeleteNotify(int, const std::shared_ptr<pb::PBS2CDelTitleListNotify>& notify) {
    Titles()->OnTitleDeleteNotify(notify.get());
}

}  // namespace zt
