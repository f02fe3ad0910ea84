#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The screen flash on a camera (a thunderstorm's lightning). Nothing is
// drawn here: it keeps what its caller set and that it was started.
class Flashscale : public engine::MonoBehaviour {
public:
    bool autoDisable = false;   // switch itself off once the flashes are over
    float flashDuration = 0.0f; // seconds of one flash
    int flashCount = 0;
    float brightness = 0.0f;

    // Restarts the flash from the beginning and switches the effect on.
    void play() {
        ++plays_;
        SetEnabled(true);
    }
    int plays() const { return plays_; }

private:
    int plays_ = 0;
};

}  // namespace zt
