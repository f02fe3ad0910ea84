#pragma once

#include <memory>

#include "protocol/messages/chat.pb.h"

namespace zt {

// One shown chat row: the message as received (shared, never copied) and the
// height the list view measured for it.
class NewChatItem {
public:
    NewChatItem() = default;
    explicit NewChatItem(std::shared_ptr<pb::PBMsgChatBroadcast> message) : broadcast(std::move(message)) {}

    // A reused row starts unmeasured.
    void SetBroadCast(std::shared_ptr<pb::PBMsgChatBroadcast> message) {
        broadcast = std::move(message);
        height = 0;
        measured = false;
    }
    // Measured once, whatever the height: a line that measures 0 is not
    // measured again at every refresh.
    void SetHeight(int value) {
        height = value;
        measured = true;
    }
    int get_Height() const { return height; }
    bool get_Measured() const { return measured; }

    std::shared_ptr<pb::PBMsgChatBroadcast> broadcast;
    int height = 0;
    bool measured = false;
};

// Rows are shared: a list, the HUD, the voice queue and the last echo may
// hold the same row, and the pool reuses only rows nobody else holds.
using NewChatItemPtr = std::shared_ptr<NewChatItem>;

}  // namespace zt
