/*
 * Finds a chat channel's rules by scanning the one configuration object; a null result means the
 * object or the channel's entry is absent.
 */
#include "features/chat/ConfChatChannelDataEx.h"

#include "config/XmlConfigManager.h"

namespace zt {

const ConfChatChannelData* ConfChatChannelDataEx::GetConfChatChannelData() {
    // Asked for every received line: the name is made once.
    static const std::string name(ConfigName);
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfChatChannelData>(name, "ConfChatChannelDataEx");
}

const ConfChatChannelInfo* ConfChatChannelDataEx::GetConfChatChannelByChannelType(int channelType) {
    const ConfChatChannelData* data = GetConfChatChannelData();
    if (!data) return nullptr;
    // The scan stops at the first match, so a later entry with the same type has no effect.
    for (const ConfChatChannelInfo& info : data->channel_list())
        if (info.channel_type() == channelType) return &info;
    return nullptr;
}

}  // namespace zt
