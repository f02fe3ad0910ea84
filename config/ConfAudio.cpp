/*
 * Decodes and prints one sound row. The position offset is kept as a list of floats and only
 * becomes a vector when it is read through audioOffestPos().
 */
#include "config/ConfAudio.h"

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfAudio, "ConfAudio")

bool ConfAudio::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadString(audioName_);
    case 12: return f.ReadFloat(audioDelay_);
    case 13: return f.ReadInt32(audioPlayTimes_);
    case 14: return f.AppendFloats(audioOffestPos_);
    case 15: return f.ReadInt32(audioStickMode_);
    case 16: return f.ReadInt32(audioType_);
    case 17: return f.ReadInt32(interval_);
    default: return Super::MergeField(f);
    }
}

void ConfAudio::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "audio_name", audioName_);
    AppendField(out, "audio_delay", fmt::format("{}", audioDelay_));
    AppendField(out, "audio_playTimes", std::to_string(audioPlayTimes_));
    // Prints the converted vector and not the stored floats, so a list of two components shows up
    // as the zero vector, just as callers of the accessor see it.
    AppendField(out, "audioOffestPos", audioOffestPos().ToString());
    AppendField(out, "audioStickMode", std::to_string(audioStickMode_));
    AppendField(out, "audio_type", std::to_string(audioType_));
    AppendField(out, "interval", std::to_string(interval_));
}

}  // namespace zt
