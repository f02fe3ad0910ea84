/*
 * Holds the system settings as one row with three optional sections for display, audio and
 * operation. A reader asks the row for a section by const pointer and gets null when it is absent,
 * while a writer goes through the mutable accessor, which creates the section on demand. The
 * sections are plain flag and volume holders without cross-checks between their fields. The row
 * and its sections override the same pair of hooks, MergeField to take in one wire field and
 * AppendFields to add the fields to a text.
 */
#pragma once

#include <optional>
#include <string>

#include "config/RecordBases.h"

// Default system settings: display, audio and operation defaults of a first start.
namespace zt {

// Nested row (held by field display of ConfSystemSetting).
class ConfDisplaySetting : public ConfRecord {
    ZT_CONF_RECORD(ConfDisplaySetting, ConfRecord)
public:
    // The flags of this section are negative: true switches the feature off. A freshly created
    // section therefore disables nothing.
    bool disable_head() const { return disableHead_; }
    void set_disable_head(bool v) { disableHead_ = v; }
    bool disable_fx() const { return disableFx_; }
    void set_disable_fx(bool v) { disableFx_ = v; }
    bool disable_fashion() const { return disableFashion_; }
    void set_disable_fashion(bool v) { disableFashion_ = v; }
    bool disable_screen_fx() const { return disableScreenFx_; }
    void set_disable_screen_fx(bool v) { disableScreenFx_ = v; }
    bool disable_notification() const { return disableNotification_; }
    void set_disable_notification(bool v) { disableNotification_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // These initial values are what a getter returns for a flag that was never set.
    bool disableHead_ = false;
    bool disableFx_ = false;
    bool disableFashion_ = false;
    bool disableScreenFx_ = false;
    bool disableNotification_ = false;
};

// Nested row (held by field audio of ConfSystemSetting).
class ConfAudioSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfAudioSetting, ConfRecord)
public:
    bool enable_music() const { return enableMusic_; }
    void set_enable_music(bool v) { enableMusic_ = v; }
    // The setter stores the number as given, without clamping, so keeping a volume in the expected
    // range is up to the caller.
    float music_volume() const { return musicVolume_; }
    void set_music_volume(float v) { musicVolume_ = v; }
    bool enable_sound() const { return enableSound_; }
    void set_enable_sound(bool v) { enableSound_ = v; }
    float sound_volume() const { return soundVolume_; }
    void set_sound_volume(float v) { soundVolume_ = v; }
    bool enable_voice() const { return enableVoice_; }
    void set_enable_voice(bool v) { enableVoice_ = v; }
    float voice_volume() const { return voiceVolume_; }
    void set_voice_volume(float v) { voiceVolume_ = v; }
    bool auto_play() const { return autoPlay_; }
    void set_auto_play(bool v) { autoPlay_ = v; }
    // The channel flags are independent of enable_voice: voice_guild() can return true while
    // enable_voice() returns false, so code that needs both must test both.
    bool voice_guild() const { return voiceGuild_; }
    void set_voice_guild(bool v) { voiceGuild_ = v; }
    bool voice_world() const { return voiceWorld_; }
    void set_voice_world(bool v) { voiceWorld_ = v; }
    bool voice_camp() const { return voiceCamp_; }
    void set_voice_camp(bool v) { voiceCamp_ = v; }
    bool voice_team() const { return voiceTeam_; }
    void set_voice_team(bool v) { voiceTeam_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Unlike the display section, these flags are mostly positive, so a default section means
    // music, sound and voice off with volume 0.
    bool enableMusic_ = false;
    float musicVolume_ = 0;
    bool enableSound_ = false;
    float soundVolume_ = 0;
    bool enableVoice_ = false;
    float voiceVolume_ = 0;
    bool autoPlay_ = false;
    bool voiceGuild_ = false;
    bool voiceWorld_ = false;
    bool voiceCamp_ = false;
    bool voiceTeam_ = false;
};

// Nested row (held by field op of ConfSystemSetting).
class ConfOpSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfOpSetting, ConfRecord)
public:
    // Polarity is mixed here: lock_camera, enable_rocker and system_push turn something on,
    // disable_hug and disable_pk turn something off. Check the name before inverting a value.
    bool lock_camera() const { return lockCamera_; }
    void set_lock_camera(bool v) { lockCamera_ = v; }
    bool enable_rocker() const { return enableRocker_; }
    void set_enable_rocker(bool v) { enableRocker_ = v; }
    bool system_push() const { return systemPush_; }
    void set_system_push(bool v) { systemPush_ = v; }
    bool disable_hug() const { return disableHug_; }
    void set_disable_hug(bool v) { disableHug_ = v; }
    bool disable_pk() const { return disablePk_; }
    void set_disable_pk(bool v) { disablePk_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    bool lockCamera_ = false;
    bool enableRocker_ = false;
    bool systemPush_ = false;
    bool disableHug_ = false;
    bool disablePk_ = false;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfSystemSetting : public PBEntityXml {
    ZT_CONF_RECORD(ConfSystemSetting, PBEntityXml)
public:
    // Null means the section is absent, so test the pointer before use. It points into this row
    // and must not outlive it.
    const ConfDisplaySetting* display() const { return display_ ? &*display_ : nullptr; }
    bool has_display() const { return display_.has_value(); }
    ConfDisplaySetting* mutable_display() {
        // Creates a default section on the first call and returns the existing one later, so
        // earlier values survive. Even without a following setter call, has_display() is true from
        // then on; use display() for a mere look.
        if (!display_) display_.emplace();
        return &*display_;
    }
    const ConfAudioSetting* audio() const { return audio_ ? &*audio_ : nullptr; }
    bool has_audio() const { return audio_.has_value(); }
    ConfAudioSetting* mutable_audio() {
        if (!audio_) audio_.emplace();
        return &*audio_;
    }
    const ConfOpSetting* op() const { return op_ ? &*op_ : nullptr; }
    bool has_op() const { return op_.has_value(); }
    ConfOpSetting* mutable_op() {
        if (!op_) op_.emplace();
        return &*op_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The optional keeps an absent section apart from one whose fields all hold defaults, a
    // difference the flags alone could not show.
    std::optional<ConfDisplaySetting> display_;
    std::optional<ConfAudioSetting> audio_;
    std::optional<ConfOpSetting> op_;
};

}  // namespace zt
