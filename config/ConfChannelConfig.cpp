#include "config/ConfChannelConfig.h"

namespace zt {

ZT_CONF_RECORD_CLASS(ConfChannelItem, "ConfChannelItem")

bool ConfChannelItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(channelType_);
    case 2: return f.ReadInt32(chatType_);
    case 3: return f.ReadBool(showHud_);
    default: return Super::MergeField(f);
    }
}

void ConfChannelItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "channel_type", std::to_string(channelType_));
    AppendField(out, "chat_type", std::to_string(chatType_));
    AppendField(out, "show_hud", showHud_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfMultiChannel, "ConfMultiChannel", &ConfChannelItem::StaticClass())

bool ConfMultiChannel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(key_);
    case 2: return f.AppendMessage(channel_);
    default: return Super::MergeField(f);
    }
}

void ConfMultiChannel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "key", key_);
    AppendField(out, "channel", list2string(channel_, [](const ConfChannelItem& item) { return item.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfChannelConfig, "ConfChannelConfig", &ConfMultiChannel::StaticClass())

bool ConfChannelConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(multiChannel_);
    default: return Super::MergeField(f);
    }
}

void ConfChannelConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "multi_channel",
                list2string(multiChannel_, [](const ConfMultiChannel& group) { return group.ToString(); }));
}

}  // namespace zt
