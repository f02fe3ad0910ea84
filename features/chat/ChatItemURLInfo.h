#pragma once

namespace zt {

// What the chat window gets with an equipment link: whose item it is and
// where it lies.
struct ChatItemURLInfo {
    int roleId = 0;
    int equipType = 0;  // 11 for an item in the bag
    int packType = 0;
    int position = 0;
    int templateId = 0;  // 0 without configuration
    bool operator==(const ChatItemURLInfo&) const = default;
};

}  // namespace zt
