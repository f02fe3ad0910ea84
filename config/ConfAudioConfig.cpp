#include "config/ConfAudioConfig.h"

namespace zt {

ZT_CONF_RECORD_CLASS(ConfUIAudio, "ConfUIAudio")
ZT_CONF_RECORD_CLASS(ConfAudioConfig, "ConfAudioConfig", &ConfUIAudio::StaticClass())

bool ConfUIAudio::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadInt32(value_);
    case 3: return f.ReadInt32(audioId_);
    default: return Super::MergeField(f);
    }
}

bool ConfAudioConfig::MergeField(const WireField& f) {
    if (f.number == 11) return f.AppendMessage(audio_);
    return Super::MergeField(f);
}

}  // namespace zt
