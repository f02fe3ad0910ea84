#include "config/ConfAudio.h"

namespace zt {

ZT_CONF_RECORD_CLASS(ConfAudio, "ConfAudio")

bool ConfAudio::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(audioType_);
    case 12: return f.ReadString(audioName_);
    case 13: return f.ReadInt32(playTimes_);
    case 14: return f.ReadInt32(interval_);
    case 15: return f.ReadFloat(delay_);
    default: return Super::MergeField(f);
    }
}

}  // namespace zt
