/*
 * Keeps the player's display, audio and operation settings in memory and in step with the stored
 * preferences and the running game. A setter changes its field, saves it under the field's key
 * and, where a manager is concerned, passes the value on; the server's switches are the exception
 * and stay in memory. Init either reloads the groups from the store or fills them from the default
 * configuration, through the same setters. ZtQualitySetting has to set the player bound before
 * Init runs, and marks the settings as stored afterwards.
 */
#include "shell/ZtSystemSetting.h"

#include <algorithm>
#include <memory>

#include "combat/effects/ParticleManager.h"
#include "config/ConfSystemSetting.h"
#include "config/XmlConfigManager.h"
#include "core/PlayerPrefsUtils.h"
#include "login/platform/NotificationManager.h"
#include "platform/engine/StaticState.h"
#include "shell/SoundManager.h"
#include "combat/ui/UIScreenFxControl.h"
#include "world/entities/EntityManager.h"
#include "world/camera/TPCamera.h"

namespace zt {

// Both the key of the stored flag and the prefix of the other keys, so changing it would cut
// players off from their stored settings. The keys are built when the groups are first created, so
// that must not happen before this string is initialised.
const std::string ZtSystemSetting::saveKey = "ZtSystemSetting";
const std::string ZtSystemSetting::defaultSettingName = "ConfSystemSetting";

namespace {

// The three groups are owned here and are created together, while defaultSetting is a borrowed
// pointer that is not freed here.
struct SettingState {
    bool save = false;
    const ConfSystemSetting* defaultSetting = nullptr;
    std::unique_ptr<ZtSystemDisplaySetting> display;
    std::unique_ptr<ZtSystemAudioSetting> audio;
    std::unique_ptr<ZtSystemOpSetting> op;
};

// Creates the state on first use and registers its reset hook once. A reset destroys the groups,
// and the next call builds new ones with their initial values.
SettingState& State() {
    static SettingState state;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { state = SettingState{}; });
        return true;
    }();
    (void)hooked;
    // The display group stands for all three in this test, so a new group has to be created inside
    // this block as well.
    if (!state.display) {
        state.display = std::make_unique<ZtSystemDisplaySetting>();
        state.audio = std::make_unique<ZtSystemAudioSetting>();
        state.op = std::make_unique<ZtSystemOpSetting>();
    }
    return state;
}

// KeyOf("display.player_count") gives "ZtSystemSetting.display.player_count".
std::string KeyOf(const char* name) { return ZtSystemSetting::saveKey + "." + name; }

SoundManager* Sound() { return SingleBase<SoundManager>::GetInstance(); }

}  // namespace

// --- display ------------------------------------------------------------

ZtSystemDisplaySetting::ZtSystemDisplaySetting()
    : graphic_level_key(KeyOf("display.graphic_level")),
      player_count_key(KeyOf("display.player_count")),
      disable_head_key(KeyOf("display.disable_head")),
      disable_fx_key(KeyOf("display.disable_fx")),
      disable_fashion_key(KeyOf("display.disable_fashion")),
      disable_screen_fx_key(KeyOf("display.disable_screen_fx")) {}

void ZtSystemDisplaySetting::set_player_maxCount(std::int32_t value) {
    player_maxCount = value;
    // Before the store was read the count in memory is only the initial
    // value; saving it would overwrite the player's stored count, which the
    // load clamps to the new bound anyway.
    if (!loaded_) return;
    // With a count of 30, a new bound of 20 brings the count down to 20, saves it and passes it
    // on. Raising the bound to 40 afterwards leaves it at 20, as the earlier choice is not kept.
    set_player_count(std::clamp(player_count, 0, std::max(value, 0)));
}

// Only remembers the level. ZtQualitySetting::SetCurLevel is the call that also applies it.
void ZtSystemDisplaySetting::set_graphic_level(std::int32_t value) {
    graphic_level = value;
    PlayerPrefsUtils::Save(graphic_level_key, graphic_level);
}

void ZtSystemDisplaySetting::set_player_count(std::int32_t value) {
    // With a bound of 20, a value of 50 becomes 20 and -3 becomes 0. The inner max keeps the upper
    // limit from falling below 0, since std::clamp is undefined when its limits are crossed.
    player_count = std::clamp(value, 0, std::max(player_maxCount, 0));
    PlayerPrefsUtils::Save(player_count_key, player_count);
    Singleton<EntityManager>::GetInstance()->set_maxPlayerCount(player_count);
}

void ZtSystemDisplaySetting::set_disable_head(bool value) {
    disable_head = value;
    PlayerPrefsUtils::Save(disable_head_key, disable_head);
    Singleton<EntityManager>::GetInstance()->disableHeadInfo = disable_head;
}

void ZtSystemDisplaySetting::set_disable_fx(bool value) {
    disable_fx = value;
    PlayerPrefsUtils::Save(disable_fx_key, disable_fx);
    Singleton<ParticleManager>::GetInstance()->set_disableEffect(disable_fx);
}

void ZtSystemDisplaySetting::set_disable_fashion(bool value) {
    disable_fashion = value;
    PlayerPrefsUtils::Save(disable_fashion_key, disable_fashion);
    Singleton<EntityManager>::GetInstance()->set_disable_fashion(disable_fashion);
}

void ZtSystemDisplaySetting::set_disable_screen_fx(bool value) {
    disable_screen_fx = value;
    PlayerPrefsUtils::Save(disable_screen_fx_key, disable_screen_fx);
    UIScreenFxControl::set_disableScreenEffect(disable_screen_fx);
}

// Reads each value with the current field as the fallback, so a key missing from the store keeps
// the initial value and is then written. The values after the graphic level go through their
// setters, because the managers have to be told as well.
void ZtSystemDisplaySetting::Init() {
    // Assigned without its setter's caller applying anything: ZtQualitySetting::Init applies the
    // level itself once all settings are loaded.
    graphic_level = PlayerPrefsUtils::Read(graphic_level_key, graphic_level);
    PlayerPrefsUtils::Save(graphic_level_key, graphic_level);
    // The setter clamps to the bound in force at this moment, which is why the tier's limits must
    // already be set.
    set_player_count(PlayerPrefsUtils::Read(player_count_key, player_count));
    set_disable_head(PlayerPrefsUtils::Read(disable_head_key, disable_head));
    set_disable_fx(PlayerPrefsUtils::Read(disable_fx_key, disable_fx));
    set_disable_fashion(PlayerPrefsUtils::Read(disable_fashion_key, disable_fashion));
    set_disable_screen_fx(PlayerPrefsUtils::Read(disable_screen_fx_key, disable_screen_fx));
}

// --- audio --------------------------------------------------------------

ZtSystemAudioSetting::ZtSystemAudioSetting()
    : enable_music_key(KeyOf("audio.enable_music")),
      music_volume_key(KeyOf("audio.music_volume")),
      enable_sound_key(KeyOf("audio.enable_sound")),
      sound_volume_key(KeyOf("audio.sound_volume")),
      enable_voice_key(KeyOf("audio.enable_voice")),
      voice_volume_key(KeyOf("audio.voice_volume")),
      voice_auto_key(KeyOf("audio.voice_auto")),
      voice_guild_key(KeyOf("audio.voice_guild")),
      voice_world_key(KeyOf("audio.voice_world")),
      voice_camp_key(KeyOf("audio.voice_camp")),
      voice_team_key(KeyOf("audio.voice_team")) {}

// The switch and the volume are separate values: turning music off leaves music_volume and its
// stored copy alone, so the old volume is there when it is turned on again.
void ZtSystemAudioSetting::set_enable_music(bool value) {
    enable_music = value;
    PlayerPrefsUtils::Save(enable_music_key, enable_music);
    Sound()->set_enable_music(enable_music);
}

void ZtSystemAudioSetting::set_music_volume(float value) {
    music_volume = value;
    PlayerPrefsUtils::Save(music_volume_key, music_volume);
    Sound()->set_music_volume(music_volume);
}

void ZtSystemAudioSetting::set_enable_sound(bool value) {
    enable_sound = value;
    PlayerPrefsUtils::Save(enable_sound_key, enable_sound);
    Sound()->set_enable_sound(enable_sound);
}

void ZtSystemAudioSetting::set_sound_volume(float value) {
    sound_volume = value;
    PlayerPrefsUtils::Save(sound_volume_key, sound_volume);
    Sound()->set_sound_volume(sound_volume);
}

// Defines a setter that changes the field and stores it, and tells no manager. The key's name is
// pasted from the field's, so voice_auto is saved under voice_auto_key and the two members must
// keep matching names. A value that has to take effect elsewhere at once needs a setter written
// out in full.
#define ZT_STORED_ONLY(Class, field, Type)           \
    void Class::set_##field(Type value) {            \
        field = value;                               \
        PlayerPrefsUtils::Save(field##_key, field);  \
    }
ZT_STORED_ONLY(ZtSystemAudioSetting, enable_voice, bool)
ZT_STORED_ONLY(ZtSystemAudioSetting, voice_volume, float)
ZT_STORED_ONLY(ZtSystemAudioSetting, voice_auto, bool)
ZT_STORED_ONLY(ZtSystemAudioSetting, voice_guild, bool)
ZT_STORED_ONLY(ZtSystemAudioSetting, voice_world, bool)
ZT_STORED_ONLY(ZtSystemAudioSetting, voice_camp, bool)
ZT_STORED_ONLY(ZtSystemAudioSetting, voice_team, bool)
ZT_STORED_ONLY(ZtSystemOpSetting, enable_rocker, bool)
#undef ZT_STORED_ONLY

void ZtSystemAudioSetting::Init() {
    // Passing the stored values through the setters brings SoundManager up to date for music and
    // sound; the voice values are only read and stored again.
    set_enable_music(PlayerPrefsUtils::Read(enable_music_key, enable_music));
    set_music_volume(PlayerPrefsUtils::Read(music_volume_key, music_volume));
    set_enable_sound(PlayerPrefsUtils::Read(enable_sound_key, enable_sound));
    set_sound_volume(PlayerPrefsUtils::Read(sound_volume_key, sound_volume));
    set_enable_voice(PlayerPrefsUtils::Read(enable_voice_key, enable_voice));
    set_voice_volume(PlayerPrefsUtils::Read(voice_volume_key, voice_volume));
    set_voice_auto(PlayerPrefsUtils::Read(voice_auto_key, voice_auto));
    set_voice_guild(PlayerPrefsUtils::Read(voice_guild_key, voice_guild));
    set_voice_world(PlayerPrefsUtils::Read(voice_world_key, voice_world));
    set_voice_camp(PlayerPrefsUtils::Read(voice_camp_key, voice_camp));
    set_voice_team(PlayerPrefsUtils::Read(voice_team_key, voice_team));
}

// --- operation ----------------------------------------------------------

ZtSystemOpSetting::ZtSystemOpSetting()
    : lock_camera_key(KeyOf("op.lock_camera")),
      enable_rocker_key(KeyOf("op.enable_rocker")),
      system_push_key(KeyOf("op.system_push")) {}

// Locked is view 2 and unlocked is view 1. Without a camera rig only the field and the store
// change, so a rig that appears later does not get its view from this call.
void ZtSystemOpSetting::set_lock_camera(bool value) {
    lock_camera = value;
    PlayerPrefsUtils::Save(lock_camera_key, lock_camera);
    if (TPCamera* camera = TPCamera::get_instance()) camera->set_cameraView(lock_camera ? 2 : 1);
}

void ZtSystemOpSetting::set_system_push(bool value) {
    system_push = value;
    PlayerPrefsUtils::Save(system_push_key, system_push);
    // The value is handed over inverted: a system_push of true passes false.
    Singleton<NotificationManager>::GetInstance()->SwitchNotificationState(0, !system_push);
}

// Type 1 is pk, 2 is team and 3 is hug; other types are ignored. The values are neither saved here
// nor read by Init, so after a reset they hold their initial values until this is called again.
void ZtSystemOpSetting::SetServerSetting(int type, bool value) {
    switch (type) {
    case 1: disable_pk = value; break;
    case 2: disable_team = value; break;
    case 3: disable_hug = value; break;
    default: break;
    }
}

void ZtSystemOpSetting::Init() {
    set_lock_camera(PlayerPrefsUtils::Read(lock_camera_key, lock_camera));
    set_enable_rocker(PlayerPrefsUtils::Read(enable_rocker_key, enable_rocker));
    set_system_push(PlayerPrefsUtils::Read(system_push_key, system_push));
}

// --- the settings -------------------------------------------------------

ZtSystemDisplaySetting* ZtSystemSetting::get_display_setting() { return State().display.get(); }
// The pointer belongs to the shared state and ends with it at a reset, so fetch it again instead
// of keeping it.
ZtSystemAudioSetting* ZtSystemSetting::get_audio_setting() { return State().audio.get(); }
ZtSystemOpSetting* ZtSystemSetting::get_op_setting() { return State().op.get(); }
bool ZtSystemSetting::get_save() { return State().save; }

void ZtSystemSetting::set_save(bool value) {
    SettingState& state = State();
    // Writes to the store only on a real change, so repeated calls with the same value cost
    // nothing.
    if (state.save == value) return;
    state.save = value;
    PlayerPrefsUtils::Save(saveKey, value);
}

const ConfSystemSetting* ZtSystemSetting::get_defalut_setting() {
    SettingState& state = State();
    // A record that was found is kept, while a failed lookup leaves the pointer null and is tried
    // again at the next call.
    if (!state.defaultSetting)
        state.defaultSetting = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfSystemSetting>(defaultSettingName);
    return state.defaultSetting;
}

// Returns true when the settings came from the store and false when the defaults were used. It
// leaves the flag false in the second case; ZtQualitySetting::InitSystemSetting uses the result to
// add the tier's values and set the flag.
bool ZtSystemSetting::Init() {
    SettingState& state = State();
    state.save = PlayerPrefsUtils::Read(saveKey, false);
    // From here on a new player bound may trim and save the count, so this belongs after the
    // tier's first bound was set.
    state.display->MarkLoaded();
    if (state.save) {
        state.display->Init();
        state.audio->Init();
        state.op->Init();
        return true;
    }
    InitDefaultFromConfig();
    return false;
}

// Goes through the setters, so the defaults are saved and take effect at once. Without a
// configuration, or for a part it lacks, the fields keep their initial values.
void ZtSystemSetting::InitDefaultFromConfig() {
    const ConfSystemSetting* conf = get_defalut_setting();
    if (!conf) return;
    SettingState& state = State();
    if (const ConfDisplaySetting* d = conf->display()) {
        state.display->set_disable_head(d->disable_head());
        state.display->set_disable_fx(d->disable_fx());
        state.display->set_disable_fashion(d->disable_fashion());
        state.display->set_disable_screen_fx(d->disable_screen_fx());
    }
    if (const ConfAudioSetting* a = conf->audio()) {
        state.audio->set_enable_music(a->enable_music());
        state.audio->set_music_volume(a->music_volume());
        state.audio->set_enable_sound(a->enable_sound());
        state.audio->set_sound_volume(a->sound_volume());
        state.audio->set_enable_voice(a->enable_voice());
        state.audio->set_voice_volume(a->voice_volume());
        // The configuration calls this value auto_play; the setting and its key call it
        // voice_auto.
        state.audio->set_voice_auto(a->auto_play());
        state.audio->set_voice_guild(a->voice_guild());
        state.audio->set_voice_world(a->voice_world());
        state.audio->set_voice_camp(a->voice_camp());
        state.audio->set_voice_team(a->voice_team());
    }
    if (const ConfOpSetting* o = conf->op()) {
        state.op->set_lock_camera(o->lock_camera());
        state.op->set_enable_rocker(o->enable_rocker());
        state.op->set_system_push(o->system_push());
    }
}

}  // namespace zt
