/*
 * Reads and prints the chat channel and face icon records. MergeField matches a field number to a
 * member, and numbers it doesn't know go to the base class. Nested rows are appended to vectors,
 * and AppendFields prints them by calling ToString on each element, so printing a top record walks
 * down the whole tree. A new field needs a case in MergeField and a line in AppendFields.
 */
#include "config/ConfChatChannelData.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// Turns a stored channel number into its member name for printing. The validity test comes first
// because the protobuf name function returns an empty string for an unknown number; here such a
// number is printed as its digits instead.
std::string EChatChannelTypeName(std::int32_t value) {
    if (!pb::EChatChannelType_IsValid(value)) return std::to_string(value);
    return pb::EChatChannelType_Name(static_cast<pb::EChatChannelType>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfChatConsumeData, "ConfChatConsumeData")

bool ConfChatConsumeData::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(consumeId_);
    case 2: return f.ReadString(consume_);
    // Passes on numbers not listed above, so that the base can handle its own fields; the bool
    // result goes back to the caller unchanged.
    default: return Super::MergeField(f);
    }
}

void ConfChatConsumeData::AppendFields(std::string& out) const {
    // The base goes first, so inherited fields come before this class's own in the text.
    Super::AppendFields(out);
    AppendField(out, "consume_id", std::to_string(consumeId_));
    AppendField(out, "consume", consume_);
}

// The extra argument names the record class nested in this one. A record without nested rows, such
// as ConfChatConsumeData, passes none.
ZT_CONF_RECORD_CLASS(ConfChatChannelInfo, "ConfChatChannelInfo", &ConfChatConsumeData::StaticClass())

bool ConfChatChannelInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(channelType_);
    case 2: return f.ReadInt32(limitTimeInterval_);
    case 3: return f.ReadInt32(limitContentLength_);
    case 4: return f.ReadInt32(limitLevel_);
    case 5: return f.ReadBool(sendMessage_);
    case 6: return f.ReadString(dynamicSprite_);
    case 7: return f.ReadString(channelName_);
    case 8: return f.ReadString(channelColor_);
    // A repeated field: each occurrence on the wire adds one element, so the cost rows keep their
    // wire order.
    case 9: return f.AppendMessage(limitConsume_);
    case 10: return f.ReadString(voiceIcon_);
    default: return Super::MergeField(f);
    }
}

void ConfChatChannelInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "channel_type", EChatChannelTypeName(channelType_));
    AppendField(out, "limit_time_interval", std::to_string(limitTimeInterval_));
    AppendField(out, "limit_content_length", std::to_string(limitContentLength_));
    AppendField(out, "limit_level", std::to_string(limitLevel_));
    // Spelled out as words, since std::to_string on a bool would give 1 or 0.
    AppendField(out, "send_message", sendMessage_ ? "true" : "false");
    AppendField(out, "dynamic_sprite", dynamicSprite_);
    AppendField(out, "channel_name", channelName_);
    AppendField(out, "channel_color", channelColor_);
    AppendField(out, "limit_consume", list2string(limitConsume_, [](const ConfChatConsumeData& e) { return e.ToString(); }));
    AppendField(out, "voice_icon", voiceIcon_);
}

ZT_CONF_RECORD_CLASS(ConfChatChannelData, "ConfChatChannelData", &ConfChatChannelInfo::StaticClass())

bool ConfChatChannelData::MergeField(const WireField& f) {
    switch (f.number) {
    // The own number is 11 and the low ones fall through to the base, which takes its name from
    // tag 1. A new field here must not reuse a base number, as this switch would catch it first.
    case 11: return f.AppendMessage(channelList_);
    default: return Super::MergeField(f);
    }
}

void ConfChatChannelData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "channel_list", list2string(channelList_, [](const ConfChatChannelInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFaceIcon, "ConfFaceIcon")

bool ConfFaceIcon::MergeField(const WireField& f) {
    switch (f.number) {
    // An integer in spite of the field's name, hence std::to_string when printing.
    case 1: return f.ReadInt32(name_);
    case 2: return f.ReadString(atlas_);
    case 3: return f.ReadString(icon_);
    case 4: return f.ReadInt32(height_);
    case 5: return f.ReadInt32(width_);
    case 6: return f.ReadString(phrases_);
    default: return Super::MergeField(f);
    }
}

void ConfFaceIcon::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", std::to_string(name_));
    AppendField(out, "atlas", atlas_);
    AppendField(out, "icon", icon_);
    AppendField(out, "height", std::to_string(height_));
    AppendField(out, "width", std::to_string(width_));
    AppendField(out, "phrases", phrases_);
}

ZT_CONF_RECORD_CLASS(ConfExpression, "ConfExpression", &ConfFaceIcon::StaticClass())

bool ConfExpression::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(faceIcon_);
    default: return Super::MergeField(f);
    }
}

void ConfExpression::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // An empty list still produces a face_icon entry, because the field is appended without a
    // condition.
    AppendField(out, "face_icon", list2string(faceIcon_, [](const ConfFaceIcon& e) { return e.ToString(); }));
}

}  // namespace zt
