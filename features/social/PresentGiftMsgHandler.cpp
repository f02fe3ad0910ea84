/*
 * Sends a gift request and applies its answer to the friend list. The receiver's stored record is
 * updated first and the event raised after it, so listeners that read the list find the new data.
 */
#include "features/social/PresentGiftMsgHandler.h"

#include "core/ClientEventManager.h"
#include "features/social/FriendMgr.h"
#include "protocol/ids/social.pb.h"

namespace zt {

namespace {

bool Passes(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// Points into the list of `FriendMgr` itself, so a write through it changes the stored friend.
// Null when there is no list yet or the role is not in it.
pb::PBFriend* FriendRecord(int roleId) {
    auto& friends = Singleton<FriendMgr>::GetInstance()->friendList;
    if (!friends) return nullptr;
    for (pb::PBFriend& f : *friends)
        if (f.role_info().role_id() == roleId) return &f;
    return nullptr;
}

}  // namespace

void PresentGiftMsgHandler::RegisterMessageHandler() {
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<pb::PBMsgS2CPresentGiftsResponse>(
        pb::ID_C2S_PRESENT_GIFTS_RESPONSE, ZT_DELEGATE(this, &PresentGiftMsgHandler::PresentGiftResponse));
}

void PresentGiftMsgHandler::PresentGiftsRequest(std::int32_t roleId, std::int32_t giftId, std::int32_t count) {
    pb::PBMsgC2SPresentGiftsRequest request;
    request.set_roleid_recv(roleId);
    request.set_gift_id(giftId);
    request.set_gift_count(count);
    SendToServer(pb::ID_C2S_PRESENT_GIFTS_REQUEST, request);
}

void PresentGiftMsgHandler::PresentGiftResponse(int, const std::shared_ptr<pb::PBMsgS2CPresentGiftsResponse>& m) {
    // An answer without the receiver's data raises no event, even when its code passes.
    if (!m || !Passes(m->ret_code()) || !m->has_role_recv_data()) return;
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    if (pb::PBFriend* record = FriendRecord(m->role_recv_data().role_id())) {
        *record->mutable_role_info() = m->role_recv_data();
        record->set_relationship(m->relationship());
        events->PushEvent(GiftAnsweredEvent, true, 0.0f, *record);
    } else {
        // The receiver is no friend, so there is no record to update and listeners get the bare
        // main data.
        events->PushEvent(GiftAnsweredEvent, true, 0.0f, m->role_recv_data());
    }
}

}  // namespace zt
