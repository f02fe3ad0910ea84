#include "config/ConfSystemSetting.h"

namespace zt {

ZT_CONF_RECORD_CLASS(ConfDisplaySetting, "ConfDisplaySetting")
ZT_CONF_RECORD_CLASS(ConfAudioSetting, "ConfAudioSetting")
ZT_CONF_RECORD_CLASS(ConfOpSetting, "ConfOpSetting")
ZT_CONF_RECORD_CLASS(ConfSystemSetting, "ConfSystemSetting", &ConfDisplaySetting::StaticClass(),
                     &ConfAudioSetting::StaticClass(), &ConfOpSetting::StaticClass())

bool ConfDisplaySetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadBool(disableHead_);
    case 2: return f.ReadBool(disableFx_);
    case 3: return f.ReadBool(disableFashion_);
    case 4: return f.ReadBool(disableScreenFx_);
    default: return Super::MergeField(f);
    }
}

bool ConfAudioSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadBool(enableMusic_);
    case 2: return f.ReadFloat(musicVolume_);
    case 3: return f.ReadBool(enableSound_);
    case 4: return f.ReadFloat(soundVolume_);
    case 5: return f.ReadBool(enableVoice_);
    case 6: return f.ReadFloat(voiceVolume_);
    case 7: return f.ReadBool(autoPlay_);
    case 8: return f.ReadBool(voiceGuild_);
    case 9: return f.ReadBool(voiceWorld_);
    case 10: return f.ReadBool(voiceCamp_);
    case 11: return f.ReadBool(voiceTeam_);
    default: return Super::MergeField(f);
    }
}

bool ConfOpSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadBool(lockCamera_);
    case 2: return f.ReadBool(enableRocker_);
    case 3: return f.ReadBool(systemPush_);
    default: return Super::MergeField(f);
    }
}

bool ConfSystemSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(display_);
    case 12: return f.ReadMessage(audio_);
    case 13: return f.ReadMessage(op_);
    default: return Super::MergeField(f);
    }
}

}  // namespace zt
