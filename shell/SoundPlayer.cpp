/*
 * Drives one audio source through the life of a bound SoundData. SoundManager binds the data and
 * later calls play; if the clips are not in yet, the player merely notes that it should be
 * playing, and OnSoundLoadedNotity starts the source once they arrive. Music fades in and out on
 * timers, while other sounds start at full set volume. stop releases the data and returns the
 * player to Free, ready for another sound.
 */
#include "shell/SoundPlayer.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/timer/vp_Timer.h"
#include "shell/SoundData.h"

namespace zt {

int SoundPlayer::nextNumber_ = 1;

void SoundPlayer::EnsureResetHook() {
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { nextNumber_ = 1; });
        return true;
    }();
    (void)hooked;
}

SoundPlayer* SoundPlayer::create() {
    EnsureResetHook();
    auto* go = engine::GameObject::Create(NamePrefix + std::to_string(nextNumber_++));
    auto* player = go->AddComponent<SoundPlayer>();
    player->audioSource_ = go->AddComponent<engine::AudioSource>();
    player->state_ = Waiting;
    return player;
}

void SoundPlayer::BindSoundData(std::shared_ptr<SoundData> data) {
    data_ = std::move(data);
    state_ = Waiting;
}

std::int32_t SoundPlayer::PlayingAudioType() const { return data_ ? data_->audioType : -1; }
std::int32_t SoundPlayer::AudioConfId() const { return data_ ? data_->audioId : 0; }
std::int64_t SoundPlayer::PlayingAudioId() const { return data_ ? data_->instanceId : -1; }

// False while no clip is set, so a sound that is still loading does not count as finished.
bool SoundPlayer::isPlayEnd() const {
    engine::AudioSource* source = audioSource_.get();
    return source && source->clip() && !source->isPlaying();
}

// Callers must have checked the source and data_. For music the state moves on to FadingIn.
void SoundPlayer::StartSource() {
    engine::AudioSource* source = audioSource_.get();
    source->Play();
    if (data_->getType() == 0) {
        smoothPlay();
    } else {
        source->set_volume(data_->volume);
    }
}

// The state is set before the load check on purpose: OnSoundLoadedNotity starts the source just
// when it finds Playing. A call during loading returns false but still uses up one of the counted
// plays. Each successful call draws a clip anew, so repeats can vary.
bool SoundPlayer::play() {
    if (!data_) return false;
    state_ = Playing;
    if (data_->playTimes > 0) --data_->playTimes;
    engine::AudioSource* source = audioSource_.get();
    if (!source || data_->Status() != 1) return false;
    source->set_clip(data_->GetRandomClip());
    StartSource();
    return true;
}

// Disposes the data, which gives its clips back, then empties the source. The result tells whether
// the source had a clip, not whether a sound was bound.
bool SoundPlayer::stop() {
    state_ = Free;
    CancelFades();
    if (data_) {
        data_->Dispose();
        data_.reset();
    }
    engine::AudioSource* source = audioSource_.get();
    if (source && source->clip()) {
        source->Stop();
        source->set_clip(nullptr);
        return true;
    }
    return false;
}

bool SoundPlayer::pause() {
    state_ = Paused;
    engine::AudioSource* source = audioSource_.get();
    if (source && source->clip()) {
        source->Pause();
        return true;
    }
    return false;
}

// With store the value also becomes the fade-in target; the fade steps pass false so that they
// leave that target alone. The data keeps the value even without a clip, and StartSource uses it
// later. Just the source's value is clamped to 0..1.
bool SoundPlayer::setVolume(bool store, float v) {
    if (store) targetVolume = v;
    if (data_) data_->volume = v;
    engine::AudioSource* source = audioSource_.get();
    if (source && source->clip()) {
        source->set_volume(std::clamp(v, 0.0f, 1.0f));
        return true;
    }
    return false;
}

void SoundPlayer::interval() {
    if (state_ != FadingIn) state_ = Interval;
}

void SoundPlayer::OnSoundLoadedNotity(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = audioSource_.get();
    if (!source || !data_) return;
    source->set_clip(clip);
    // Repeats are run by SoundManager, which waits for isPlayEnd; a looping source would not reach
    // its end.
    source->set_loop(false);
    source->set_ignoreListenerPause(true);
    if (state_ == Playing) StartSource();
}

// The fade timers run as long as the fade; a stopped player ends them, so
// a later play on the same player is never touched by an old fade.
void SoundPlayer::CancelFades() {
    if (fadeOutStep_) vp_Timer::CancelAll(fadeOutStep_);
    if (fadeInStep_) vp_Timer::CancelAll(fadeInStep_);
}

// The player keeps its data and stays in FadingOut until FadeOutEnd calls stop, so it is not
// handed out for a new sound before then.
void SoundPlayer::smoothStop() {
    fadeStartVolume = data_ ? data_->volume : 0.0f;
    state_ = FadingOut;
    engine::Ref<SoundPlayer> self(this);
    // The delegates are made once and kept, because CancelFades needs the same ones to find the
    // timers.
    if (!fadeOutStep_) {
        fadeOutStep_ = runtime::Delegate<void(float)>([self](float t) {
            if (auto* p = self.get()) p->FadeOutStep(t);
        });
        fadeOutEnd_ = runtime::Delegate<void()>([self] {
            if (auto* p = self.get()) p->FadeOutEnd();
        });
    }
    vp_Timer::In(0.0f, fadeOutStep_, FadeInterval, FadeSeconds, fadeOutEnd_);
}

void SoundPlayer::FadeOutStep(float t) {
    // Falls from the starting volume to silence; a quiet music fades too
    // rather than holding and then stopping abruptly.
    const float v = fadeStartVolume * std::max(0.0f, 1.0f - t / FadeSeconds);
    if (data_ && data_->volume > v) setVolume(false, v);
}

void SoundPlayer::FadeOutEnd() { stop(); }

void SoundPlayer::smoothPlay() {
    // Must be read before setVolume below, which overwrites the data's volume with 0.
    targetVolume = data_ ? data_->volume : 0.0f;
    state_ = FadingIn;
    setVolume(false, 0.0f);
    engine::Ref<SoundPlayer> self(this);
    if (!fadeInStep_) {
        fadeInStep_ = runtime::Delegate<void(float)>([self](float t) {
            if (auto* p = self.get()) p->FadeInStep(t);
        });
        fadeInEnd_ = runtime::Delegate<void()>([self] {
            if (auto* p = self.get()) p->FadeInEnd();
        });
    }
    // With the wait, the timer runs 3 + 2.25 = 5.25 seconds, so the fade itself keeps its full
    // length.
    const float duration = needWaitingMusicStop ? FadeSeconds + WaitForMusicStop : FadeSeconds;
    vp_Timer::In(0.0f, fadeInStep_, FadeInterval, duration, fadeInEnd_);
}

void SoundPlayer::FadeInStep(float t) {
    const float local = needWaitingMusicStop ? t - WaitForMusicStop : t;
    if (local < 0.0f || !data_) return;
    setVolume(false, std::min(local, FadeSeconds) * targetVolume / FadeSeconds);
}

// A pause or fade-out begun meanwhile keeps its state. The target is set exactly, in case the last
// step fell short of it, and the wait flag is cleared so that a repeat of this music fades in at
// once.
void SoundPlayer::FadeInEnd() {
    if (state_ == FadingIn) state_ = Playing;
    if (data_) setVolume(false, targetVolume);
    needWaitingMusicStop = false;
}

void SoundPlayer::OnDestroy() { CancelFades(); }

}  // namespace zt
