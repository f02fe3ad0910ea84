#pragma once

namespace engine {

enum class LocationServiceStatus { Stopped = 0, Initializing = 1, Running = 2, Failed = 3 };

// One fix of the device's location.
struct LocationInfo {
    float latitude = 0.0f;
    float longitude = 0.0f;
    float altitude = 0.0f;
    float horizontalAccuracy = 0.0f;
    float verticalAccuracy = 0.0f;
    double timestamp = 0.0;
};

// The device's location service. This machine has none: the device is
// scripted (by tests and the demo) as "enabled or not, initialising for N
// seconds of unscaled game time after Start, then running at a fix, or
// failing". Unscripted, location services are disabled by the user.
//   LocationService::SetDevice({.enabledByUser = true, .initializingSeconds = 2, .fix = {.latitude = 31.2f}});
class LocationService {
public:
    struct Device {
        bool enabledByUser = false;
        float initializingSeconds = 0.0f;
        // Initialisation ends in failure instead of a fix.
        bool fails = false;
        LocationInfo fix{};
    };

    static bool isEnabledByUser();
    static void Start(float desiredAccuracyInMeters = 10.0f, float updateDistanceInMeters = 10.0f);
    static void Stop();
    static LocationServiceStatus status();
    // The fix while running; an empty record otherwise.
    static LocationInfo lastData();

    // The scripted device, and what was asked of it.
    static void SetDevice(const Device& device);
    static int startCount();
    static float desiredAccuracy();
    static float updateDistance();
};

}  // namespace engine
