/*
 * Reads and prints the fields of three records: a set of strings, a bubble talk action and a list
 * of such actions. MergeField picks the member by field number, reports whether the read succeeded
 * and leaves other numbers to its base. AppendFields writes the base's fields first, then its own
 * by name. The two are kept separately, so a new field needs an entry in both.
 */
#include "config/ConfBubbleTalk.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// A byte field keeps the low eight bits of the stored varint.
bool ReadByte(const WireField& f, std::uint8_t& out) {
    // Needs no initial value, as it is used only after a successful read; on failure out is left
    // unchanged.
    std::uint32_t v;
    if (!f.ReadUInt32(v)) return false;
    // For example, 260 becomes 4 and 256 becomes 0.
    out = static_cast<std::uint8_t>(v);
    return true;
}

}  // namespace

ZT_CONF_RECORD_CLASS(Comment, "Comment")

bool Comment::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(cHID_);
    case 2: return f.ReadString(url_);
    case 3: return f.ReadString(gMUrl_);
    case 4: return f.ReadString(payUrl_);
    case 5: return f.ReadString(inviteUrl_);
    case 6: return f.ReadString(activationCodeURL_);
    case 7: return f.ReadString(voiceUploadUrl_);
    case 8: return f.ReadString(voiceDownloadUrl_);
    case 9: return f.ReadString(sDKUrl_);
    default: return Super::MergeField(f);
    }
}

void Comment::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "CHID", cHID_);
    AppendField(out, "Url", url_);
    AppendField(out, "GMUrl", gMUrl_);
    AppendField(out, "PayUrl", payUrl_);
    AppendField(out, "InviteUrl", inviteUrl_);
    AppendField(out, "ActivationCodeURL", activationCodeURL_);
    AppendField(out, "VoiceUploadUrl", voiceUploadUrl_);
    AppendField(out, "VoiceDownloadUrl", voiceDownloadUrl_);
    AppendField(out, "SDKUrl", sDKUrl_);
}

ZT_CONF_RECORD_CLASS(ConfBubbleTalkAction, "ConfBubbleTalkAction")

bool ConfBubbleTalkAction::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(npcId_);
    case 2: return f.ReadString(content_);
    case 3: return f.ReadFloat(delay_);
    case 4: return f.ReadFloat(duration_);
    case 5: return f.ReadInt32(audioId_);
    case 11: return ReadByte(f, deleteType_);
    case 12: return f.ReadFloat(deleteTime_);
    default: return Super::MergeField(f);
    }
}

void ConfBubbleTalkAction::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "npc_id", std::to_string(npcId_));
    // Goes through the accessor, whereas MergeField fills the raw content_.
    AppendField(out, "content", content());
    AppendField(out, "delay", fmt::format("{}", delay_));
    AppendField(out, "duration", fmt::format("{}", duration_));
    AppendField(out, "audio_id", std::to_string(audioId_));
    // The braces permit only a lossless conversion, so changing the field to a signed type would
    // stop this line compiling.
    AppendField(out, "delete_type", std::to_string(unsigned{deleteType_}));
    AppendField(out, "delete_time", fmt::format("{}", deleteTime_));
}

ZT_CONF_RECORD_CLASS(ConfBubbleTalk, "ConfBubbleTalk", &ConfBubbleTalkAction::StaticClass())

bool ConfBubbleTalk::MergeField(const WireField& f) {
    switch (f.number) {
    // Field numbers belong to one record: 11 here adds an action, while 11 inside an action is its
    // delete type.
    case 11: return f.AppendMessage(actions_);
    default: return Super::MergeField(f);
    }
}

void ConfBubbleTalk::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "actions", list2string(actions_, [](const ConfBubbleTalkAction& e) { return e.ToString(); }));
}

}  // namespace zt
