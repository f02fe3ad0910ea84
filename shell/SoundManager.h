#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleManager.h"
#include "core/services/Sound.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace zt {

class SoundPlayer;

// Plays every sound of the game by audio id, one sound per audio type at a
// time, with the player's music and sound switches and volumes.
class SoundManager : public SingleBase<SoundManager>, public services::ISound {
public:
    static constexpr const char* RootName = "SoundRoot";
    static constexpr const char* AnimationFxSheetName = "ConfAnimationFxSet";

    // Also brings up the clip cache, whose sweep runs every frame.
    void Init() override;
    void DoUpdate(float deltaTime) override;

    // -1: no such audio or no clip; 0: that music is already on; else the handle.
    std::int64_t playSound(std::int32_t audioId) override;
    void stopSound(std::int64_t handle) override;
    std::vector<std::int64_t> PlayAudioByAnimationID(std::int32_t animationId) override;
    engine::Transform* get_root();

    bool get_enable_music() const { return enable_music; }
    void set_enable_music(bool value) override;
    void Enable_Music(bool value);
    float get_music_volume() const override { return music_volume; }
    void set_music_volume(float value) override;
    void ChangeMusicVolume();
    bool get_enable_sound() const { return enable_sound; }
    void set_enable_sound(bool value);
    void Enable_Sound(bool value);
    float get_sound_volume() const { return sound_volume; }
    void set_sound_volume(float value);
    void ChangeSoundVolume();
    void changVolumeByType(std::int32_t category, float volume);

    void PauseAllSound() override;
    void PauseMusic(std::int32_t category);
    void ContinuPlayAllSound() override;
    void ContinuPlayMusic(std::int32_t category);
    bool paused() const { return paused_; }

    // Every player ever made, in creation order.
    std::vector<SoundPlayer*> playerList() const;
    // The player of a handle, if it still plays it.
    SoundPlayer* FindPlayer(std::int64_t handle) const;

private:
    SoundPlayer* _GetFreePlayer(std::int32_t audioType, std::int32_t audioId);
    std::vector<SoundPlayer*> PlayersOf(std::int32_t category) const;

    engine::Ref<engine::GameObject> root;
    std::vector<engine::Ref<SoundPlayer>> players = std::vector<engine::Ref<SoundPlayer>>();
    bool enable_music = true;
    bool enable_sound = true;
    float music_volume = 1.0f;
    float sound_volume = 1.0f;
    bool paused_ = false;
};

}  // namespace zt
