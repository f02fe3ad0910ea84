#pragma once

#include <deque>

#include "features/chat/NewChatItem.h"

namespace zt {

// One private conversation: its rows (oldest first), the unread count, the
// partner and the partner's last reported online state.
class ChatPrivateInfo {
public:
    static constexpr int NewChatCountEvent = 1220;

    explicit ChatPrivateInfo(int partnerRoleId = 0) : roleId(partnerRoleId) {}

    int get_NewChatCount() const { return newChatCount_; }
    // Raises 1220 (count, role id) on every set, also when nothing changes.
    void set_NewChatCount(int count);
    void IncreaseNewChatCount() { ++newChatCount_; }
    void ResetNewChatCount() { newChatCount_ = 0; }
    void SetOnLineOffLine(bool online) { OnLine = online; }

    std::deque<NewChatItemPtr> list;
    int roleId = 0;
    bool OnLine = false;

private:
    int newChatCount_ = 0;
};

}  // namespace zt
