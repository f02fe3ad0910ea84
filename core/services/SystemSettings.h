#pragma once

#include <optional>

#include "core/services/ServiceSlot.h"

namespace zt::services {

// The player's system settings that lower folders read or toggle.
class ISystemSettings {
public:
    virtual ~ISystemSettings() = default;
    // Whether the camera is locked behind the player (the default: locked).
    virtual bool get_lock_camera() { return true; }
    virtual void set_lock_camera(bool value) {}
    // The music switch; empty while the audio settings are not read.
    virtual std::optional<bool> audio_enable_music() { return std::nullopt; }
};

inline ISystemSettings& SystemSettings() {
    static ISystemSettings fallback;
    return Slot<ISystemSettings>::Get(fallback);
}

}  // namespace zt::services
