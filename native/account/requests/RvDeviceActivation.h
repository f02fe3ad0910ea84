#pragma once

namespace zt {

// The one-time install report. Here only its call, which is recorded; the
// report itself comes with the device information work.
class RvDeviceActivation {
public:
    static void rvDeviceActivation();
    static int callCount();
};

}  // namespace zt
