#pragma once

#include "core/SingleManager.h"

namespace zt {

// The opening video's manager: it is in the shell's manager list, and this
// client plays no video.
class OpenVideoManager : public SingleBase<OpenVideoManager> {
public:
    void Init() override {
        playing = true;
        SetInited(true);
    }
    void playVideo() {}
    bool get_playing() const { return playing; }

    bool playing = false;
};

}  // namespace zt
