/*
 * Decodes and prints the interface sound table, a named entity whose list ties event numbers to
 * audio ids.
 */
#include "config/ConfAudioConfig.h"

namespace zt {

ZT_CONF_RECORD_CLASS(ConfUIAudio, "ConfUIAudio")

bool ConfUIAudio::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(type_);
    case 2: return f.ReadInt32(value_);
    // Stored as a bare number; nothing here looks it up among the audio rows.
    case 3: return f.ReadInt32(audioId_);
    default: return Super::MergeField(f);
    }
}

void ConfUIAudio::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", type_);
    AppendField(out, "value", std::to_string(value_));
    AppendField(out, "audio_id", std::to_string(audioId_));
}

ZT_CONF_RECORD_CLASS(ConfAudioConfig, "ConfAudioConfig", &ConfUIAudio::StaticClass())

bool ConfAudioConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Entries are kept as a list, with no check here for two entries that share one event number.
    case 11: return f.AppendMessage(audio_);
    default: return Super::MergeField(f);
    }
}

void ConfAudioConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "audio", list2string(audio_, [](const ConfUIAudio& e) { return e.ToString(); }));
}

}  // namespace zt
