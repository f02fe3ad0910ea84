#pragma once

#include <optional>

#include "config/RecordBases.h"

namespace zt {

// First-start display switches.
class ConfDisplaySetting : public ConfRecord {
    ZT_CONF_RECORD(ConfDisplaySetting, ConfRecord)
public:
    bool disable_head() const { return disableHead_; }
    bool disable_fx() const { return disableFx_; }
    bool disable_fashion() const { return disableFashion_; }
    bool disable_screen_fx() const { return disableScreenFx_; }
    void set_disable_head(bool v) { disableHead_ = v; }
    void set_disable_fx(bool v) { disableFx_ = v; }
    void set_disable_fashion(bool v) { disableFashion_ = v; }
    void set_disable_screen_fx(bool v) { disableScreenFx_ = v; }

protected:
    bool MergeField(const WireField& field) override;

private:
    bool disableHead_ = false, disableFx_ = false, disableFashion_ = false, disableScreenFx_ = false;
};

// First-start audio switches and volumes.
class ConfAudioSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfAudioSetting, ConfRecord)
public:
    bool enable_music() const { return enableMusic_; }
    float music_volume() const { return musicVolume_; }
    bool enable_sound() const { return enableSound_; }
    float sound_volume() const { return soundVolume_; }
    bool enable_voice() const { return enableVoice_; }
    float voice_volume() const { return voiceVolume_; }
    bool auto_play() const { return autoPlay_; }
    bool voice_guild() const { return voiceGuild_; }
    bool voice_world() const { return voiceWorld_; }
    bool voice_camp() const { return voiceCamp_; }
    bool voice_team() const { return voiceTeam_; }
    void set_enable_music(bool v) { enableMusic_ = v; }
    void set_music_volume(float v) { musicVolume_ = v; }
    void set_enable_sound(bool v) { enableSound_ = v; }
    void set_sound_volume(float v) { soundVolume_ = v; }
    void set_enable_voice(bool v) { enableVoice_ = v; }
    void set_voice_volume(float v) { voiceVolume_ = v; }
    void set_auto_play(bool v) { autoPlay_ = v; }
    void set_voice_guild(bool v) { voiceGuild_ = v; }
    void set_voice_world(bool v) { voiceWorld_ = v; }
    void set_voice_camp(bool v) { voiceCamp_ = v; }
    void set_voice_team(bool v) { voiceTeam_ = v; }

protected:
    bool MergeField(const WireField& field) override;

private:
    bool enableMusic_ = false;
    float musicVolume_ = 0.0f;
    bool enableSound_ = false;
    float soundVolume_ = 0.0f;
    bool enableVoice_ = false;
    float voiceVolume_ = 0.0f;
    bool autoPlay_ = false, voiceGuild_ = false, voiceWorld_ = false, voiceCamp_ = false, voiceTeam_ = false;
};

// First-start operation switches.
class ConfOpSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfOpSetting, ConfRecord)
public:
    bool lock_camera() const { return lockCamera_; }
    bool enable_rocker() const { return enableRocker_; }
    bool system_push() const { return systemPush_; }
    void set_lock_camera(bool v) { lockCamera_ = v; }
    void set_enable_rocker(bool v) { enableRocker_ = v; }
    void set_system_push(bool v) { systemPush_ = v; }

protected:
    bool MergeField(const WireField& field) override;

private:
    bool lockCamera_ = false, enableRocker_ = false, systemPush_ = false;
};

// The device-wide settings a first start begins with. Tags: 11 display,
// 12 audio, 13 operation; the sections number their fields from 1 in the
// order of their accessors.
class ConfSystemSetting : public PBEntityXml {
    ZT_CONF_RECORD(ConfSystemSetting, PBEntityXml)
public:
    const std::optional<ConfDisplaySetting>& display_setting() const { return display_; }
    const std::optional<ConfAudioSetting>& audio_setting() const { return audio_; }
    const std::optional<ConfOpSetting>& op_setting() const { return op_; }
    std::optional<ConfDisplaySetting>& mutable_display_setting() { return display_; }
    std::optional<ConfAudioSetting>& mutable_audio_setting() { return audio_; }
    std::optional<ConfOpSetting>& mutable_op_setting() { return op_; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::optional<ConfDisplaySetting> display_;
    std::optional<ConfAudioSetting> audio_;
    std::optional<ConfOpSetting> op_;
};

}  // namespace zt
