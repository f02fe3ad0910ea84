/*
 * Declares the player that gives a SoundData its audio source, state and fades. SoundManager reads
 * the state to decide whether to start, repeat or reuse a player, and the private steps are called
 * back by the fade timers.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

namespace zt {

class SoundData;

// Plays one SoundData through its own audio source.
class SoundPlayer : public engine::MonoBehaviour {
public:
    // Waiting means bound but not started, Interval is the pause between endless repeats, and Free
    // alone marks a player for reuse.
    enum State : std::int32_t { Free = 0, Waiting = 2, Playing = 3, Interval = 4, Paused = 5, FadingOut = 7, FadingIn = 8 };
    static constexpr const char* NamePrefix = "SoundPlayer_";
    static constexpr float FadeSeconds = 3.0f;
    static constexpr float FadeInterval = 0.1f;
    // A replacement music stays silent this long while the old one fades.
    static constexpr float WaitForMusicStop = 2.25f;

    static SoundPlayer* create();

    void BindSoundData(std::shared_ptr<SoundData> data);
    bool play();
    bool stop();
    bool pause();
    bool setVolume(bool store, float v);
    void smoothStop();
    void smoothPlay();
    void interval();
    void OnSoundLoadedNotity(const engine::AudioClipPtr& clip);

    std::int32_t state() const { return state_; }
    void set_state(std::int32_t s) { state_ = s; }
    SoundData* soundData() const { return data_.get(); }
    bool IsFree() const { return state_ == Free; }
    std::int32_t PlayingAudioType() const;
    std::int32_t AudioConfId() const;
    std::int64_t PlayingAudioId() const;
    bool isPlayEnd() const;
    // Set by SoundManager before the sound is bound, cleared when the fade-in ends.
    bool needWaitingMusicStop = false;
    float fadeStartVolume = 0.0f;
    // The volume a fade-in climbs to; a volume change during the fade replaces it.
    float targetVolume = 0.0f;
    engine::AudioSource* audioSource() const { return audioSource_.get(); }

    void OnDestroy() override;

    static void EnsureResetHook();

private:
    void StartSource();
    void CancelFades();
    void FadeOutStep(float t);
    void FadeOutEnd();
    void FadeInStep(float t);
    void FadeInEnd();

    engine::Ref<engine::AudioSource> audioSource_;
    std::int32_t state_ = Waiting;
    // The player holds the shared ownership; the load callbacks hold weak pointers, so they do not
    // keep a stopped sound alive.
    std::shared_ptr<SoundData> data_;
    runtime::Delegate<void(float)> fadeOutStep_, fadeInStep_;
    runtime::Delegate<void()> fadeOutEnd_, fadeInEnd_;
    static int nextNumber_;
};

}  // namespace zt
