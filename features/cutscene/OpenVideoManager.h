#pragma once

#include <functional>
#include <string>

#include "core/SingleManager.h"

namespace zt {

// The opening video's manager, in the shell's manager list. Nothing is drawn
// or heard: it keeps which video was asked for and what became of it. A
// video runs for the length it was given on the frame time the shell hands
// DoUpdate, or until it is skipped; either way its end callback runs once.
class OpenVideoManager : public SingleBase<OpenVideoManager> {
public:
    using VideoEnded = std::function<void()>;

    void Init() override {
        playing = true;
        SetInited(true);
    }
    void DoUpdate(float deltaTime) override;

    // Starts `name` for `seconds` (at most one frame when not positive). A
    // video still running is skipped first, so its callback is not lost.
    void playVideo(const std::string& name, float seconds, VideoEnded onEnded = {});
    // Ends the running video at once as skipped; nothing without one.
    void SkipVideo();

    bool get_playing() const { return playing; }
    bool IsVideoRunning() const { return started && !ended; }

    // Set by Init and kept: the manager runs, not that a video does.
    bool playing = false;
    std::string video;
    bool started = false;
    bool skipped = false;
    bool ended = false;
    float length = 0.0f;
    float elapsed = 0.0f;

private:
    void EndVideo(bool bySkip);
    VideoEnded onEnded_;
};

}  // namespace zt
