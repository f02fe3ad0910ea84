#pragma once

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"

namespace engine {

// Plays one clip at a time. Nothing is heard: the source keeps what it was
// told and a playhead that advances with the game clock, so a clip that is
// not looping stops by itself once its length has passed.
class AudioSource : public Behaviour {
public:
    const AudioClipPtr& clip() const { return clip_; }
    void set_clip(AudioClipPtr clip);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    float volume() const { return volume_; }
    void set_volume(float value);
    float pitch() const { return pitch_; }
    void set_pitch(float value) { pitch_ = value; }
    bool loop() const { return loop_; }
    void set_loop(bool value) { loop_ = value; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void set_ignoreListenerPause(bool value) { ignoreListenerPause_ = value; }

    // Seconds into the clip.
    float time() const;
    bool paused() const { return paused_; }
    // How often Play was called since the source was made.
    int playCount() const { return playCount_; }

private:
    float Elapsed() const;

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool ignoreListenerPause_ = false;
    bool started_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;
    float pausedElapsed_ = 0.0f;
    int playCount_ = 0;
};

}  // namespace engine
