/*
 * Reads and prints the stored private chat history, a list of role ids next to a list of
 * conversations. Conversations are records of this family, but their messages are protobuf
 * messages, so they are parsed and printed with protobuf's own functions.
 */
#include "config/ConfChatPrivateInfo.h"

#include "config/DatabaseStreamReader.h"

namespace zt {

ZT_CONF_RECORD_CLASS(ConfChatPrivateBroadCasts, "ConfChatPrivateBroadCasts")

bool ConfChatPrivateBroadCasts::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: {
        // Wire type 2 is the length-delimited form, the one that carries embedded messages. Other
        // types are refused with false before the bytes are touched.
        if (f.wireType != 2) return false;
        pb::PBMsgChatBroadcast message;
        // A broken embedded message fails the row, as a broken record field does.
        if (!message.ParseFromArray(f.bytes.data(), static_cast<int>(f.bytes.size())))
            throw ConfigFormatException("Broken chat message in a private chat history");
        // The message is a local that is not used again, so it is moved to spare a deep copy.
        broadCast_.push_back(std::move(message));
        return true;
    }
    default: return Super::MergeField(f);
    }
}

void ConfChatPrivateBroadCasts::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "broad_cast", list2string(broadCast_, [](const pb::PBMsgChatBroadcast& e) {
                    return "{" + e.ShortDebugString() + "}";
                }));
}

ZT_CONF_RECORD_CLASS(ConfChatPrivateInfo, "ConfChatPrivateInfo", &ConfChatPrivateBroadCasts::StaticClass())

bool ConfChatPrivateInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendInt32s(roleId_);
    // Appending keeps wire order, which is what lets entry i here belong to entry i of role_id.
    case 12: return f.AppendMessage(broadCasts_);
    default: return Super::MergeField(f);
    }
}

void ConfChatPrivateInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "role_id", list2string(roleId_, [](std::int32_t e) { return std::to_string(e); }));
    AppendField(out, "broad_casts",
                list2string(broadCasts_, [](const ConfChatPrivateBroadCasts& e) { return e.ToString(); }));
}

}  // namespace zt
