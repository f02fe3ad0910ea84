/*
 * Links the friend protocol to the managers that hold the state. Outgoing records are paired with
 * their message id and sent through NetManager; incoming ones are registered by id and type, then
 * passed on to FriendMgr, or to NewChatManager when they concern recent contacts.
 * RegisterMessageHandler has to run before answers can reach the On... methods. The senders are
 * static and need no registration.
 */
#include "features/social/FriendMgrHandler.h"

#include "features/chat/NewChatManager.h"
#include "features/social/FriendMgr.h"
#include "protocol/ids/social.pb.h"

namespace zt {

namespace {

// The managers are looked up at each use instead of being stored, so this class holds no pointer
// to either.
NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
FriendMgr* Friends() { return Singleton<FriendMgr>::GetInstance(); }

// Common path of the senders. A null record is dropped silently. The id and the record type are
// not checked against each other by the compiler, so each caller has to pair them correctly.
template <class T>
void SendIf(int id, const T* request) {
    if (request) Net()->Send(id, *request);
}

}  // namespace

// Ties each incoming id to a record type and a method. The three must agree: the type given to
// Register is the one the method receives. A new message needs an entry here as well as its
// method.
void FriendMgrHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgS2CPlayerSearchResponse>(pb::ID_PLAYER_SEARCH_RESPONSE,
                                                    ZT_DELEGATE(this, &FriendMgrHandler::OnPlayerSearchResponse));
    net->Register<pb::PBMsgS2CFriendInviteResponse>(pb::ID_FRIEND_INVITE_RESPONSE,
                                                    ZT_DELEGATE(this, &FriendMgrHandler::OnFriendInviteResponse));
    net->Register<pb::PBMsgS2CFriendInviteByNameResponse>(
        pb::ID_FRIEND_INVITE_BYNAME_RESPONSE, ZT_DELEGATE(this, &FriendMgrHandler::OnFriendInviteByNameResponse));
    net->Register<pb::PBMsgS2CFriendInviteOptionResponse>(
        pb::ID_FRIEND_INVITE_OPTION_RESPONSE, ZT_DELEGATE(this, &FriendMgrHandler::OnFriendInviteOptionResponse));
    net->Register<pb::PBMsgS2CFriendDeleteResponse>(pb::ID_FRIEND_DELETE_RESPONSE,
                                                    ZT_DELEGATE(this, &FriendMgrHandler::OnFriendDeleteResponse));
    net->Register<pb::PBMsgS2CFriendInviteNotice>(pb::ID_FRIEND_INVITE_NOTICE,
                                                  ZT_DELEGATE(this, &FriendMgrHandler::OnFriendInviteNotice));
    net->Register<pb::PBMsgS2CFriendAddNotice>(pb::ID_FRIEND_ADD_NOTICE,
                                               ZT_DELEGATE(this, &FriendMgrHandler::OnFriendAddNotice));
    net->Register<pb::PBMsgS2CFriendDeleteNotice>(pb::ID_FRIEND_DELETE_NOTICE,
                                                  ZT_DELEGATE(this, &FriendMgrHandler::OnFriendDeleteNotice));
    net->Register<pb::PBMsgS2CFriendBlackAddResponse>(pb::ID_FRIEND_BLACK_ADD_RESPONSE,
                                                      ZT_DELEGATE(this, &FriendMgrHandler::OnFriendBlackAddResponse));
    net->Register<pb::PBMsgS2CFriendBlackDeleteResponse>(
        pb::ID_FRIEND_BLACK_DELETE_RESPONSE, ZT_DELEGATE(this, &FriendMgrHandler::OnFriendBlackDeleteResponse));
    net->Register<pb::PBMsgS2CFriendListResponse>(pb::ID_FRIEND_LIST_RESPONSE,
                                                  ZT_DELEGATE(this, &FriendMgrHandler::OnFriendListResponse));
    net->Register<pb::PBMsgS2CFriendRecommendResponse>(pb::ID_FRIEND_RECOMMEND_RESPONSE,
                                                       ZT_DELEGATE(this, &FriendMgrHandler::OnFriendRecommendResponse));
    // The ids for clearing invitations carry the PLAYER prefix although record and method speak of
    // friends; the request below uses the matching pair.
    net->Register<pb::PBMsgS2CFriendInviteClearResponse>(
        pb::ID_PLAYER_CLEAR_INVITER_RESPONSE, ZT_DELEGATE(this, &FriendMgrHandler::OnFriendInviteClearResponse));
    net->Register<pb::PBMsgS2CFriendRecentContactListResponse>(
        pb::ID_FRIEND_RECENT_CONTACT_LIST_RESPONSE, ZT_DELEGATE(this, &FriendMgrHandler::RecentContactListResponse));
    // Online and offline arrive as two separate messages for friends, and as two more for recent
    // contacts. The first pair updates FriendMgr, the second the chat, so a role in both lists
    // depends on both pairs.
    net->Register<pb::PBMsgS2CFriendOnlineNotify>(pb::ID_FRIEND_ONLINE_NOTITY,
                                                  ZT_DELEGATE(this, &FriendMgrHandler::FriendOnLineNotify));
    net->Register<pb::PBMsgS2CFriendOfflineNotify>(pb::ID_FRIEND_OFFLINE_NOTIFY,
                                                   ZT_DELEGATE(this, &FriendMgrHandler::FriendOffLineNotify));
    net->Register<pb::PBMsgS2CRecentOnlineNotify>(pb::ID_FRIEND_RECENT_ONLINE_NOTIFY,
                                                  ZT_DELEGATE(this, &FriendMgrHandler::FriendRecentOnLineNotify));
    net->Register<pb::PBMsgS2CRecentOfflineNotify>(pb::ID_FRIEND_RECENT_OFFLINE_NOTIFY,
                                                   ZT_DELEGATE(this, &FriendMgrHandler::FriendRecentOffLineNotify));
}

void FriendMgrHandler::SearchFriend(const pb::PBMsgC2SPlayerSearchRequest* r) { SendIf(pb::ID_PLAYER_SEARCH_REQUEST, r); }
void FriendMgrHandler::AddFriend(const pb::PBMsgC2SFriendInviteRequest* r) { SendIf(pb::ID_FRIEND_INVITE_REQUEST, r); }
// The record type selects this overload, and with it a different message id than the invitation by
// role id.
void FriendMgrHandler::AddFriend(const pb::PBMsgC2SFriendInviteByNameRequest* r) {
    SendIf(pb::ID_FRIEND_INVITE_BYNAME_REQUEST, r);
}
void FriendMgrHandler::HandleFriendRequest(const pb::PBMsgC2SFriendInviteOptionRequest* r) {
    SendIf(pb::ID_FRIEND_INVITE_OPTION_REQUEST, r);
}
// Clearing needs no parameters, so the empty record is built here rather than by the caller. It
// lives on the stack, and its address is valid for the length of the send call.
void FriendMgrHandler::HandleClearFriendRequest() {
    const pb::PBMsgC2SFriendInviteClearRequest request;
    SendIf(pb::ID_PLAYER_CLEAR_INVITER_REQUEST, &request);
}
void FriendMgrHandler::DeleteFriend(const pb::PBMsgC2SFriendDeleteRequest* r) { SendIf(pb::ID_FRIEND_DELETE_REQUEST, r); }
void FriendMgrHandler::AddToBlackList(const pb::PBMsgC2SFriendBlackAddRequest* r) {
    SendIf(pb::ID_FRIEND_BLACK_ADD_REQUEST, r);
}
void FriendMgrHandler::DeleteFromBlackList(const pb::PBMsgC2SFriendBlackDeleteRequest* r) {
    SendIf(pb::ID_FRIEND_BLACK_DELETE_REQUEST, r);
}
// Like the clear request, this carries no data; the server's choice of players comes back through
// OnFriendRecommendResponse.
void FriendMgrHandler::SendGetRecommendFriendRequest() {
    const pb::PBMsgC2SFriendRecommendRequest request;
    SendIf(pb::ID_FRIEND_RECOMMEND_REQUEST, &request);
}
void FriendMgrHandler::InitData(const pb::PBMsgC2SFriendListRequest* r) { SendIf(pb::ID_FRIEND_LIST_REQUEST, r); }
// The answer goes to RecentContactListResponse and from there to the chat manager; FriendMgr takes
// no part in it.
void FriendMgrHandler::RecentContactListRequest() {
    const pb::PBMsgC2SFriendRecentContactListRequest request;
    SendIf(pb::ID_FRIEND_RECENT_CONTACT_LIST_REQUEST, &request);
}

// This and the following forwarders ignore the message id, since each is registered for just one.
// They pass the raw pointer without a test, because the FriendMgr methods they call return at once
// on null. The shared pointer keeps the record alive during the call, and FriendMgr copies what it
// stores.
void FriendMgrHandler::OnPlayerSearchResponse(int, const Message<pb::PBMsgS2CPlayerSearchResponse>& m) {
    Friends()->OnPlayerSearchResponse(m.get());
}
void FriendMgrHandler::OnFriendInviteResponse(int, const Message<pb::PBMsgS2CFriendInviteResponse>& m) {
    Friends()->OnFriendInviteResponse(m.get());
}
void FriendMgrHandler::OnFriendInviteByNameResponse(int, const Message<pb::PBMsgS2CFriendInviteByNameResponse>& m) {
    Friends()->OnFriendInviteByNameResponse(m.get());
}
void FriendMgrHandler::OnFriendInviteOptionResponse(int, const Message<pb::PBMsgS2CFriendInviteOptionResponse>& m) {
    Friends()->OnFriendInviteOptionResponse(m.get());
}
void FriendMgrHandler::OnFriendDeleteResponse(int, const Message<pb::PBMsgS2CFriendDeleteResponse>& m) {
    Friends()->OnFriendDeleteResponse(m.get());
}
// FriendMgr alone decides whether a notice raises events; the forwarder adds nothing to it.
void FriendMgrHandler::OnFriendInviteNotice(int, const Message<pb::PBMsgS2CFriendInviteNotice>& m) {
    Friends()->OnFriendInviteNotice(m.get());
}
void FriendMgrHandler::OnFriendAddNotice(int, const Message<pb::PBMsgS2CFriendAddNotice>& m) {
    Friends()->OnFriendAddNotice(m.get());
}
void FriendMgrHandler::OnFriendDeleteNotice(int, const Message<pb::PBMsgS2CFriendDeleteNotice>& m) {
    Friends()->OnFriendDeleteNotice(m.get());
}
void FriendMgrHandler::OnFriendBlackAddResponse(int, const Message<pb::PBMsgS2CFriendBlackAddResponse>& m) {
    Friends()->OnFriendBlackAddResponse(m.get());
}
void FriendMgrHandler::OnFriendBlackDeleteResponse(int, const Message<pb::PBMsgS2CFriendBlackDeleteResponse>& m) {
    Friends()->OnFriendBlackDeleteResponse(m.get());
}
// The answer to InitData. It refills three lists at once, so it also serves as a full
// resynchronisation whenever the request is sent again.
void FriendMgrHandler::OnFriendListResponse(int, const Message<pb::PBMsgS2CFriendListResponse>& m) {
    Friends()->OnFriendListResponse(m.get());
}
void FriendMgrHandler::OnFriendRecommendResponse(int, const Message<pb::PBMsgS2CFriendRecommendResponse>& m) {
    Friends()->OnFriendRecommendResponse(m.get());
}
void FriendMgrHandler::OnFriendInviteClearResponse(int, const Message<pb::PBMsgS2CFriendInviteClearResponse>& m) {
    Friends()->OnFriendInviteClearResponse(m.get());
}
// Converts the repeated field into a list of pointers for the chat manager. An answer without
// contacts is still passed on, as an empty list, whereas a null message is dropped.
void FriendMgrHandler::RecentContactListResponse(int, const Message<pb::PBMsgS2CFriendRecentContactListResponse>& m) {
    if (!m) return;
    std::vector<const pb::PBFriend*> contacts;
    // The pointers lead into the message itself, which spares copying the records. They are valid
    // only as long as the message lives, so anything kept longer must be copied.
    for (const pb::PBFriend& contact : m->contact_list()) contacts.push_back(&contact);
    Singleton<NewChatManager>::GetInstance()->OnInitPrivateTargetInfo(contacts);
}
// The field is read here, so null has to be tested here, unlike in the plain forwarders above.
void FriendMgrHandler::FriendOnLineNotify(int, const Message<pb::PBMsgS2CFriendOnlineNotify>& m) {
    if (m) Friends()->OnChangeFriendOnLineState(m->role_id(), 1);
}
// Passes 0 where the online notice passes 1; the role stays in the friend list and only its state
// changes.
void FriendMgrHandler::FriendOffLineNotify(int, const Message<pb::PBMsgS2CFriendOfflineNotify>& m) {
    if (m) Friends()->OnChangeFriendOnLineState(m->role_id(), 0);
}
// Recent contacts need not be friends, so their state goes to the chat and leaves friendList
// alone.
void FriendMgrHandler::FriendRecentOnLineNotify(int, const Message<pb::PBMsgS2CRecentOnlineNotify>& m) {
    if (m) Singleton<NewChatManager>::GetInstance()->OnFriendOnLineNotify(m->role_id(), true);
}
void FriendMgrHandler::FriendRecentOffLineNotify(int, const Message<pb::PBMsgS2CRecentOfflineNotify>& m) {
    if (m) Singleton<NewChatManager>::GetInstance()->OnFriendOnLineNotify(m->role_id(), false);
}

}  // namespace zt
