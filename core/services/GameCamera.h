#pragma once

#include "core/services/ServiceSlot.h"

namespace zt::services {

// The game camera's view mode, for the panels that switch it.
class ICameraView {
public:
    virtual ~ICameraView() = default;
    // 0 while there is no game camera.
    virtual int cameraView() const { return 0; }
    virtual void set_cameraView(int view) {}
};

inline ICameraView& CameraView() {
    static ICameraView fallback;
    return Slot<ICameraView>::Get(fallback);
}

}  // namespace zt::services
