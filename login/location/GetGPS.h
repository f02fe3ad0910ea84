#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// How a request for one fix ended.
enum class GPSStatus {
    Located = 1,        // the text is "latitude,longitude"
    NotEnabled = 2,     // the user has not enabled location services
    TimedOut = 3,       // no fix within the waiting time
    Failed = 4,         // the location service failed
};

using GetGPSFinish = runtime::Delegate<void(GPSStatus status, const std::string& text)>;

// Asks the device's location service for one fix and reports it. One
// instance for the whole run, on an object of its own kept across scenes.
class GetGPS : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "[GetGPS]";
    // One-second waits for the service to leave initialisation.
    static constexpr int MaxWaits = 20;
    static constexpr float DesiredAccuracy = 10.0f;
    static constexpr float UpdateDistance = 10.0f;

    static GetGPS* get_Instance();
    // Replaces any earlier callback and starts a request.
    void StartUpGPS(GetGPSFinish callback);
    // Great-circle distance in metres.
    static float Distance(float lng1, float lat1, float lng2, float lat2);
    void Awake() override {}

    static float lastLongitude() { return longitude_; }
    static float lastLatitude() { return latitude_; }

private:
    engine::IEnumerator StartGPS();
    static void Finish(GPSStatus status, const std::string& text);

    inline static float longitude_ = 0.0f;
    inline static float latitude_ = 0.0f;
    inline static GetGPSFinish finish_;
    inline static engine::Ref<GetGPS> instance_;
};

}  // namespace zt
