#include "config/ConfSystemSetting.h"

#include <fmt/format.h>

namespace zt {

namespace {

const char* BoolText(bool v) { return v ? "true" : "false"; }

}  // namespace

ZT_CONF_RECORD_CLASS(ConfDisplaySetting, "ConfDisplaySetting")

bool ConfDisplaySetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadBool(disableHead_);
    case 2: return f.ReadBool(disableFx_);
    case 3: return f.ReadBool(disableFashion_);
    case 4: return f.ReadBool(disableScreenFx_);
    case 5: return f.ReadBool(disableNotification_);
    default: return Super::MergeField(f);
    }
}

void ConfDisplaySetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "disable_head", BoolText(disableHead_));
    AppendField(out, "disable_fx", BoolText(disableFx_));
    AppendField(out, "disable_fashion", BoolText(disableFashion_));
    AppendField(out, "disable_screen_fx", BoolText(disableScreenFx_));
    AppendField(out, "disable_notification", BoolText(disableNotification_));
}

ZT_CONF_RECORD_CLASS(ConfAudioSetting, "ConfAudioSetting")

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

void ConfAudioSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "enable_music", BoolText(enableMusic_));
    AppendField(out, "music_volume", fmt::format("{}", musicVolume_));
    AppendField(out, "enable_sound", BoolText(enableSound_));
    AppendField(out, "sound_volume", fmt::format("{}", soundVolume_));
    AppendField(out, "enable_voice", BoolText(enableVoice_));
    AppendField(out, "voice_volume", fmt::format("{}", voiceVolume_));
    AppendField(out, "auto_play", BoolText(autoPlay_));
    AppendField(out, "voice_guild", BoolText(voiceGuild_));
    AppendField(out, "voice_world", BoolText(voiceWorld_));
    AppendField(out, "voice_camp", BoolText(voiceCamp_));
    AppendField(out, "voice_team", BoolText(voiceTeam_));
}

ZT_CONF_RECORD_CLASS(ConfOpSetting, "ConfOpSetting")

bool ConfOpSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadBool(lockCamera_);
    case 2: return f.ReadBool(enableRocker_);
    case 3: return f.ReadBool(systemPush_);
    case 4: return f.ReadBool(disableHug_);
    case 5: return f.ReadBool(disablePk_);
    default: return Super::MergeField(f);
    }
}

void ConfOpSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "lock_camera", BoolText(lockCamera_));
    AppendField(out, "enable_rocker", BoolText(enableRocker_));
    AppendField(out, "system_push", BoolText(systemPush_));
    AppendField(out, "disable_hug", BoolText(disableHug_));
    AppendField(out, "disable_pk", BoolText(disablePk_));
}

ZT_CONF_RECORD_CLASS(ConfSystemSetting, "ConfSystemSetting", &ConfDisplaySetting::StaticClass(),
                     &ConfAudioSetting::StaticClass(), &ConfOpSetting::StaticClass())

bool ConfSystemSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(display_);
    case 12: return f.ReadMessage(audio_);
    case 13: return f.ReadMessage(op_);
    default: return Super::MergeField(f);
    }
}

void ConfSystemSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "display", display_ ? display_->ToString() : std::string());
    AppendField(out, "audio", audio_ ? audio_->ToString() : std::string());
    AppendField(out, "op", op_ ? op_->ToString() : std::string());
}

}  // namespace zt
