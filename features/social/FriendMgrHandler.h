/*
 * Declares both directions of the friend protocol: static senders that can be called without an
 * instance, and member methods that receive the answers. The receivers are reached only through
 * the registration made in RegisterMessageHandler, and each one's parameter type must match the
 * type registered for its id.
 */
#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/friend.pb.h"

namespace zt {

// Messages of the friend list: sends the requests the friend manager builds
// and routes every answer to it, the recent contacts to the chat manager.
// It keeps no state.
class FriendMgrHandler : public MsgHandlerBase {
public:
    static constexpr int RecentContactListRequestId = 2072;

    // Must run once the NetManager instance is available, since it registers all receivers there.
    void RegisterMessageHandler() override;

    // Senders: nothing for a missing record.
    static void SearchFriend(const pb::PBMsgC2SPlayerSearchRequest* request);
    static void AddFriend(const pb::PBMsgC2SFriendInviteRequest* request);
    static void AddFriend(const pb::PBMsgC2SFriendInviteByNameRequest* request);
    static void HandleFriendRequest(const pb::PBMsgC2SFriendInviteOptionRequest* request);
    // Takes no record, as there is nothing to fill in; the same holds for the recommendation and
    // recent contact requests.
    static void HandleClearFriendRequest();
    static void DeleteFriend(const pb::PBMsgC2SFriendDeleteRequest* request);
    static void AddToBlackList(const pb::PBMsgC2SFriendBlackAddRequest* request);
    static void DeleteFromBlackList(const pb::PBMsgC2SFriendBlackDeleteRequest* request);
    static void SendGetRecommendFriendRequest();
    // Requests the complete lists; the answer arrives in OnFriendListResponse.
    static void InitData(const pb::PBMsgC2SFriendListRequest* request);
    static void RecentContactListRequest();

    // Incoming records are shared, so a receiver that has to keep one beyond the call can hold a
    // copy of the pointer.
    template <class T>
    using Message = std::shared_ptr<T>;
    // The unnamed first parameter is the message id, required by the delegate's signature but not
    // used.
    void OnPlayerSearchResponse(int, const Message<pb::PBMsgS2CPlayerSearchResponse>& m);
    void OnFriendInviteResponse(int, const Message<pb::PBMsgS2CFriendInviteResponse>& m);
    void OnFriendInviteByNameResponse(int, const Message<pb::PBMsgS2CFriendInviteByNameResponse>& m);
    void OnFriendInviteOptionResponse(int, const Message<pb::PBMsgS2CFriendInviteOptionResponse>& m);
    void OnFriendDeleteResponse(int, const Message<pb::PBMsgS2CFriendDeleteResponse>& m);
    void OnFriendInviteNotice(int, const Message<pb::PBMsgS2CFriendInviteNotice>& m);
    void OnFriendAddNotice(int, const Message<pb::PBMsgS2CFriendAddNotice>& m);
    void OnFriendDeleteNotice(int, const Message<pb::PBMsgS2CFriendDeleteNotice>& m);
    void OnFriendBlackAddResponse(int, const Message<pb::PBMsgS2CFriendBlackAddResponse>& m);
    void OnFriendBlackDeleteResponse(int, const Message<pb::PBMsgS2CFriendBlackDeleteResponse>& m);
    void OnFriendListResponse(int, const Message<pb::PBMsgS2CFriendListResponse>& m);
    void OnFriendRecommendResponse(int, const Message<pb::PBMsgS2CFriendRecommendResponse>& m);
    void OnFriendInviteClearResponse(int, const Message<pb::PBMsgS2CFriendInviteClearResponse>& m);
    // Goes to the chat manager instead of FriendMgr.
    void RecentContactListResponse(int, const Message<pb::PBMsgS2CFriendRecentContactListResponse>& m);
    // These two change a friend's online state in FriendMgr; the two "Recent" ones below report to
    // the chat manager.
    void FriendOnLineNotify(int, const Message<pb::PBMsgS2CFriendOnlineNotify>& m);
    void FriendOffLineNotify(int, const Message<pb::PBMsgS2CFriendOfflineNotify>& m);
    void FriendRecentOnLineNotify(int, const Message<pb::PBMsgS2CRecentOnlineNotify>& m);
    void FriendRecentOffLineNotify(int, const Message<pb::PBMsgS2CRecentOfflineNotify>& m);
};

}  // namespace zt
