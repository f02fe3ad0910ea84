#pragma once

#include "config/ConfChatChannelData.h"

namespace zt {

// The rules of each chat channel, from the one channel configuration object.
class ConfChatChannelDataEx {
public:
    static constexpr const char* ConfigName = "ConfChatChannelData";

    static const ConfChatChannelData* GetConfChatChannelData();
    // The first entry of the channel, or none (also without the object).
    static const ConfChatChannelInfo* GetConfChatChannelByChannelType(int channelType);
};

}  // namespace zt
