#pragma once

#include "core/SingletonBase.h"

namespace zt {

// Voice messages: recording, playback and dictation. For now it only starts.
class VoiceManager : public SingletonBase<VoiceManager> {
public:
    // Starts the speech SDK.
    void Init() { inited_ = true; }
    bool inited() const { return inited_; }

private:
    bool inited_ = false;
};

}  // namespace zt
