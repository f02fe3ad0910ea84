/*
 * Reads and prints a channel config of three levels: the config holds keyed sets, and a set holds
 * items that pair a message channel with a chat channel. Parsing and printing go down the same
 * levels, the latter through each element's ToString. Items keep their codes as plain integers,
 * which become names only in the text output.
 */
#include "config/ConfChannelConfig.h"

namespace zt {

namespace {

std::string EChatChannelTypeName(std::int32_t value) {
    // The generated protobuf lookup has no name for a number outside the enum, so the check comes
    // first and such a value prints as its digits.
    if (!pb::EChatChannelType_IsValid(value)) return std::to_string(value);
    return pb::EChatChannelType_Name(static_cast<pb::EChatChannelType>(value));
}

}  // namespace

std::string EMsgChannelName(std::int32_t value) {
    // The cases repeat the EMsgChannel values by hand, so a new member needs a line here too, or
    // it prints as a number. 5 gives Toast, while an item's initial 0 has no member and gives 0.
    switch (value) {
    case 1: return "Broadcast";
    case 2: return "Televation";
    case 3: return "Chat";
    case 4: return "Notice";
    case 5: return "Toast";
    case 6: return "AeraTip";
    case 7: return "HintTip";
    case 8: return "DialogTip";
    case 9: return "DialogBoxTip";
    default: return std::to_string(value);
    }
}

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
    AppendField(out, "channel_type", EMsgChannelName(channelType_));
    AppendField(out, "chat_type", EChatChannelTypeName(chatType_));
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
