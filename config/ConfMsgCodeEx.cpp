/*
 * Fills one message code row from wire fields, passing tags it does not know to the base, and
 * writes the row out as labelled text with the base fields first.
 */
#include "config/ConfMsgCodeEx.h"

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfMsgCodeEx, "ConfMsgCodeEx")

bool ConfMsgCodeEx::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadString(channel_);
    case 14: return f.ReadBool(needQueue_);
    case 15: return f.ReadString(content_);
    case 16: return f.ReadInt32(audio_);
    case 17: return f.ReadString(effect_);
    case 18: return f.ReadInt32(npcId_);
    case 19: return f.ReadString(npcIcon_);
    case 20: return f.ReadFloat(showTime_);
    case 21: return f.ReadString(events_);
    case 22: return f.ReadInt32(waitTime_);
    case 23: return f.ReadBool(effectQueue_);
    case 24: return f.ReadBool(enableSetting_);
    // Tags 1 and 2 belong to the base; 12 and 13 have no case here either and take the same way.
    default: return Super::MergeField(f);
    }
}

void ConfMsgCodeEx::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "channel", channel_);
    AppendField(out, "need_queue", needQueue_ ? "true" : "false");
    // Goes through content(), so a dump counts as a read and can fix the resolved text for later
    // callers.
    AppendField(out, "content", content());
    AppendField(out, "audio", std::to_string(audio_));
    AppendField(out, "effect", effect_);
    AppendField(out, "npc_id", std::to_string(npcId_));
    AppendField(out, "npc_icon", npcIcon_);
    // fmt gives the shortest form, 1.5 as "1.5", where std::to_string would give "1.500000".
    AppendField(out, "show_time", fmt::format("{}", showTime_));
    AppendField(out, "events", events_);
    AppendField(out, "wait_time", std::to_string(waitTime_));
    AppendField(out, "effect_queue", effectQueue_ ? "true" : "false");
    AppendField(out, "enable_setting", enableSetting_ ? "true" : "false");
}

}  // namespace zt
