/*
 * Keeps the state of one video at a time: playVideo sets it up, DoUpdate counts its time, and
 * skipping, replacement and running out all finish in EndVideo.
 */
#include "features/cutscene/OpenVideoManager.h"

#include <utility>

namespace zt {

void OpenVideoManager::playVideo(const std::string& name, float seconds, VideoEnded onEnded) {
    if (IsVideoRunning()) EndVideo(true);
    video = name;
    started = true;
    skipped = false;
    ended = false;
    length = seconds;
    elapsed = 0.0f;
    onEnded_ = std::move(onEnded);
}

void OpenVideoManager::SkipVideo() {
    if (IsVideoRunning()) EndVideo(true);
}

void OpenVideoManager::DoUpdate(float deltaTime) {
    if (!IsVideoRunning()) return;
    elapsed += deltaTime;
    if (elapsed >= length) EndVideo(false);
}

void OpenVideoManager::EndVideo(bool bySkip) {
    // Set before the callback runs, so a playVideo inside it finds nothing running.
    ended = true;
    skipped = bySkip;
    // Taken first: the callback may start the next video.
    VideoEnded done = std::move(onEnded_);
    onEnded_ = nullptr;
    if (done) done();
}

}  // namespace zt
