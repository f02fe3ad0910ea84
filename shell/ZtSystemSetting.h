/*
 * Holds a device's preferences in three groups (display, sound and operation) that callers reach
 * through the static accessors of one class. A value starts at the initialiser written here and is
 * later changed through its setter, while the getters just return the field. A stored value is
 * declared right after the string that holds its key, and a value without such a string is one
 * that is not kept in the store. Init on the outer class reports through its result whether stored
 * values were found.
 */
#pragma once

#include <cstdint>
#include <string>

namespace zt {

// A forward declaration is enough because the header only passes a pointer to this type. Code that
// reads fields through that pointer has to include the full definition itself.
class ConfSystemSetting;

// Display preferences of the device.
class ZtSystemDisplaySetting {
public:
    ZtSystemDisplaySetting();

    std::int32_t get_player_maxCount() const { return player_maxCount; }
    // Not stored; re-clamps (and so stores and applies) the player count.
    void set_player_maxCount(std::int32_t value);
    std::int32_t get_graphic_level() const { return graphic_level; }
    // Stored only; the quality setting applies levels.
    void set_graphic_level(std::int32_t value);
    std::int32_t get_player_count() const { return player_count; }
    void set_player_count(std::int32_t value);
    bool get_disable_head() const { return disable_head; }
    void set_disable_head(bool value);
    bool get_disable_fx() const { return disable_fx; }
    void set_disable_fx(bool value);
    bool get_disable_fashion() const { return disable_fashion; }
    void set_disable_fashion(bool value);
    bool get_disable_screen_fx() const { return disable_screen_fx; }
    void set_disable_screen_fx(bool value);

    void Init();
    // Set once the stored values were read (or the first start began).
    void MarkLoaded() { loaded_ = true; }

private:
    // MarkLoaded can only turn this on, and there is no getter, so only the class's own code can
    // act on it.
    bool loaded_ = false;
    // There is no key string for this one, in line with its not being stored. The starting ceiling
    // of 1000 lies well above the starting count of 30, so it does not restrict the default.
    std::int32_t player_maxCount = 1000;
    // The key strings have no initialiser, so each is empty unless the constructor gives it a
    // text. A new stored value needs both members, the key and the value.
    std::string graphic_level_key;
    std::int32_t graphic_level = 0;
    std::string player_count_key;
    std::int32_t player_count = 30;
    std::string disable_head_key;
    // The four disable flags are negative switches: false, the starting value, means that nothing
    // is disabled. Keep that sense in mind when binding them to a control that shows "on".
    bool disable_head = false;
    std::string disable_fx_key;
    bool disable_fx = false;
    std::string disable_fashion_key;
    bool disable_fashion = false;
    std::string disable_screen_fx_key;
    bool disable_screen_fx = false;
};

// Sound and voice preferences of the device.
class ZtSystemAudioSetting {
public:
    ZtSystemAudioSetting();

    bool get_enable_music() const { return enable_music; }
    void set_enable_music(bool value);
    float get_music_volume() const { return music_volume; }
    void set_music_volume(float value);
    bool get_enable_sound() const { return enable_sound; }
    void set_enable_sound(bool value);
    float get_sound_volume() const { return sound_volume; }
    void set_sound_volume(float value);
    bool get_enable_voice() const { return enable_voice; }
    void set_enable_voice(bool value);
    float get_voice_volume() const { return voice_volume; }
    void set_voice_volume(float value);
    bool get_voice_auto() const { return voice_auto; }
    void set_voice_auto(bool value);
    bool get_voice_guild() const { return voice_guild; }
    void set_voice_guild(bool value);
    bool get_voice_world() const { return voice_world; }
    void set_voice_world(bool value);
    bool get_voice_camp() const { return voice_camp; }
    void set_voice_camp(bool value);
    bool get_voice_team() const { return voice_team; }
    void set_voice_team(bool value);

    void Init();

private:
    std::string enable_music_key;
    bool enable_music = true;
    std::string music_volume_key;
    // The three volumes are plain floats that start at 1.0. The getters hand them out unscaled and
    // independently of the matching enable flag, so a caller has to look at both.
    float music_volume = 1.0f;
    std::string enable_sound_key;
    bool enable_sound = true;
    std::string sound_volume_key;
    float sound_volume = 1.0f;
    std::string enable_voice_key;
    bool enable_voice = true;
    std::string voice_volume_key;
    float voice_volume = 1.0f;
    std::string voice_auto_key;
    // The voice switches start as true, separately from enable_voice. Their getters do not combine
    // them with it: with enable_voice false, get_voice_team can still return true.
    bool voice_auto = true;
    std::string voice_guild_key;
    bool voice_guild = true;
    std::string voice_world_key;
    bool voice_world = true;
    std::string voice_camp_key;
    bool voice_camp = true;
    std::string voice_team_key;
    bool voice_team = true;
};

// Operation preferences of the device and the three switches the game
// server holds (never stored here).
class ZtSystemOpSetting {
public:
    ZtSystemOpSetting();

    bool get_lock_camera() const { return lock_camera; }
    void set_lock_camera(bool value);
    bool get_enable_rocker() const { return enable_rocker; }
    void set_enable_rocker(bool value);
    bool get_system_push() const { return system_push; }
    void set_system_push(bool value);
    // These three have getters but no setters of their own. SetServerSetting is the one public way
    // to change them, which keeps them apart from the stored preferences above.
    bool get_disable_hug() const { return disable_hug; }
    bool get_disable_pk() const { return disable_pk; }
    bool get_disable_team() const { return disable_team; }
    // 1 duel invitations, 2 team invitations, 3 interaction requests.
    void SetServerSetting(int type, bool value);

    void Init();

private:
    std::string lock_camera_key;
    bool lock_camera = true;
    std::string enable_rocker_key;
    bool enable_rocker = true;
    std::string system_push_key;
    // Starts as false, unlike the two stored switches before it, so a missing stored value must
    // not be taken to mean true for the whole group.
    bool system_push = false;
    bool disable_hug = false;
    bool disable_pk = false;
    bool disable_team = false;
};

// The player's device-wide settings, kept in the key-value store under one
// key per value and saved at every change.
class ZtSystemSetting {
public:
    // These strings are defined in a source file and constructed at program start. Initialisers of
    // globals in other source files must not read them, since the order between source files is
    // not fixed.
    static const std::string saveKey;
    static const std::string defaultSettingName;

    static ZtSystemDisplaySetting* get_display_setting();
    static ZtSystemAudioSetting* get_audio_setting();
    static ZtSystemOpSetting* get_op_setting();
    static bool get_save();
    static void set_save(bool value);
    // The spelling of this name is part of the interface, so callers have to use it as it stands.
    // The result is read-only through this pointer.
    static const ConfSystemSetting* get_defalut_setting();

    // True when stored values were loaded, false on a first start.
    static bool Init();
    static void InitDefaultFromConfig();
};

// Names of the settings' notifications; nothing reads them.
struct SettingEvent {
    // These are compile-time pointers and, unlike saveKey, need no construction at start. Compare
    // them by text, because an equal literal elsewhere may have another address.
    static constexpr const char* DisplayChanged = "SettingEvent.DisplayChanged";
    static constexpr const char* GraphicLevelChanged = "SettingEvent.GraphicLevelChanged";
    static constexpr const char* PlayerCountChanged = "SettingEvent.PlayerCountChanged";
    static constexpr const char* HeadChanged = "SettingEvent.HeadChanged";
    static constexpr const char* FxChanged = "SettingEvent.FxChanged";
    static constexpr const char* FashionChanged = "SettingEvent.FashionChanged";
    static constexpr const char* ScreenFxChanged = "SettingEvent.ScreenFxChanged";
    static constexpr const char* MusicChanged = "SettingEvent.MusicChanged";
    static constexpr const char* SoundChanged = "SettingEvent.SoundChanged";
    static constexpr const char* VoiceChanged = "SettingEvent.VoiceChanged";
    static constexpr const char* OperationChanged = "SettingEvent.OperationChanged";
};

}  // namespace zt
