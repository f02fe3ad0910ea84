#pragma once

#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"

namespace zt {

// The widget kit's helpers; one-shot sounds are recorded, not heard.
class NGUITools {
public:
    struct PlayedSound {
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
    };
    // Plays a clip once; nothing without a clip.
    static void PlaySound(const engine::AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f);
    static const std::vector<PlayedSound>& playedSounds();
};

// The widget kit's real-time clock: seconds since start-up, not scaled.
class RealTime {
public:
    static float time();
};

}  // namespace zt
