#include "features/chat/ConfChatChannelDataEx.h"

#include "config/XmlConfigManager.h"

namespace zt {

const ConfChatChannelData* ConfChatChannelDataEx::GetConfChatChannelData() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfChatChannelData>(ConfigName,
                                                                                       "ConfChatChannelDataEx");
}

const ConfChatChannelInfo* ConfChatChannelDataEx::GetConfChatChannelByChannelType(int channelType) {
    const ConfChatChannelData* data = GetConfChatChannelData();
    if (!data) return nullptr;
    for (const ConfChatChannelInfo& info : data->channel_list())
        if (info.channel_type() == channelType) return &info;
    return nullptr;
}

}  // namespace zt
