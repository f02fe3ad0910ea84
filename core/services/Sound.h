#pragma once

#include <cstdint>
#include <vector>

#include "core/services/ServiceSlot.h"

namespace zt::services {

// The game's sound player as lower folders use it: by audio id, with the
// music switch and volume. The default plays nothing.
class ISound {
public:
    virtual ~ISound() = default;

    // -1: nothing played; else the handle to stop it with.
    virtual std::int64_t playSound(std::int32_t audioId) { return -1; }
    virtual void stopSound(std::int64_t handle) {}
    // The handles of the animation's sounds that started.
    virtual std::vector<std::int64_t> PlayAudioByAnimationID(std::int32_t animationId) { return {}; }
    virtual void set_enable_music(bool value) {}
    virtual float get_music_volume() const { return 1.0f; }
    virtual void set_music_volume(float value) {}
    virtual void PauseAllSound() {}
    virtual void ContinuPlayAllSound() {}
};

inline ISound& Sound() {
    static ISound fallback;
    return Slot<ISound>::Get(fallback);
}

}  // namespace zt::services
