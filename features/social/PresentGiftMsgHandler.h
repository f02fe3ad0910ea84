#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/friend.pb.h"

namespace zt {

// Gifts to another player: the request 8448 out and its answer 8449, which
// refreshes the receiver (a friend's record keeps the new main data and
// friendship) and raises 9072 with the friend record or the main data.
class PresentGiftMsgHandler : public MsgHandlerBase {
public:
    static constexpr int GiftAnsweredEvent = 9072;

    void RegisterMessageHandler() override;
    static void PresentGiftsRequest(std::int32_t roleId, std::int32_t giftId, std::int32_t count);
    void PresentGiftResponse(int, const std::shared_ptr<pb::PBMsgS2CPresentGiftsResponse>& m);
};

}  // namespace zt
