/*
 * Derives the playhead from the game clock instead of updating it per frame: a running source
 * subtracts its start time, a paused one returns the elapsed time stored at the pause. Play
 * restarts from zero even when already playing.
 */
#include "platform/engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace engine {

void AudioSource::set_clip(AudioClipPtr clip) {
    if (clip_ != clip) Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    ++playCount_;
    if (!clip_) return;
    started_ = true;
    paused_ = false;
    startedAt_ = Time::timeAsDouble();
    pausedElapsed_ = 0.0f;
}

void AudioSource::Stop() {
    started_ = false;
    paused_ = false;
    pausedElapsed_ = 0.0f;
}

void AudioSource::Pause() {
    if (!started_ || paused_) return;
    pausedElapsed_ = Elapsed();
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!started_ || !paused_) return;
    paused_ = false;
    // Paused 2 seconds in and resumed at clock 10, the start becomes 8, so playback goes on from
    // 2.
    startedAt_ = Time::timeAsDouble() - pausedElapsed_;
}

float AudioSource::Elapsed() const {
    if (!started_) return 0.0f;
    if (paused_) return pausedElapsed_;
    return static_cast<float>(Time::timeAsDouble() - startedAt_);
}

bool AudioSource::isPlaying() const {
    if (!started_ || paused_ || !clip_) return false;
    return loop_ || Elapsed() < clip_->length();
}

float AudioSource::time() const {
    if (!clip_ || !started_) return 0.0f;
    float elapsed = Elapsed();
    // A looping 3 second clip reads 1 after 7 seconds; a zero length would make fmod return NaN.
    if (loop_ && clip_->length() > 0.0f) return std::fmod(elapsed, clip_->length());
    return std::min(elapsed, clip_->length());
}

void AudioSource::set_volume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine
