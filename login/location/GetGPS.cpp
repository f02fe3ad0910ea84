/*
 * Fetches one location fix from the device in a coroutine and passes the outcome to a stored
 * callback. StartUpGPS keeps the callback and starts StartGPS, which polls the service once a
 * second and ends through Finish with a status. The last coordinates, the callback and the
 * instance are static, so they are shared state that the reset hook has to clear.
 */
#include "login/location/GetGPS.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LocationService.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {
const char* StatusName(engine::LocationServiceStatus status) {
    switch (status) {
        case engine::LocationServiceStatus::Stopped: return "Stopped";
        case engine::LocationServiceStatus::Initializing: return "Initializing";
        case engine::LocationServiceStatus::Running: return "Running";
        case engine::LocationServiceStatus::Failed: return "Failed";
    }
    return "?";
}
}  // namespace

GetGPS* GetGPS::get_Instance() {
    // The static initialiser registers the hook on the first call alone. After a reset instance_
    // is null, so the next call builds a new object.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] {
            longitude_ = latitude_ = 0.0f;
            finish_ = GetGPSFinish();
            instance_ = nullptr;
        });
        return true;
    }();
    (void)hooked;
    if (GetGPS* live = instance_.get()) return live;
    engine::GameObject* go = engine::GameObject::Create(ObjectName);
    engine::Object::DontDestroyOnLoad(go);
    instance_ = go->AddComponent<GetGPS>();
    return instance_.get();
}

void GetGPS::StartUpGPS(GetGPSFinish callback) {
    // Stored before the coroutine starts, because StartGPS can reach Finish without a single wait,
    // as it does when location is disabled.
    finish_ = std::move(callback);
    StartCoroutine(StartGPS());
}

void GetGPS::Finish(GPSStatus status, const std::string& text) {
    if (finish_) finish_(status, text);
}

engine::IEnumerator GetGPS::StartGPS() {
    using engine::LocationService;
    using engine::LocationServiceStatus;
    if (!LocationService::isEnabledByUser()) {
        Finish(GPSStatus::NotEnabled, {});
        co_return;
    }
    LocationService::Start(DesiredAccuracy, UpdateDistance);
    // Counts down from 20, one per second: a service ready after 3 s leaves 17 waits, while one
    // needing 25 s brings the count to 0 and ends as TimedOut.
    int waits = MaxWaits;
    while (LocationService::status() == LocationServiceStatus::Initializing && waits >= 1) {
        engine::Debug::LogError(std::string("GetGPS: location service ") + StatusName(LocationService::status()) +
                                ", waits left " + std::to_string(waits));
        co_yield engine::WaitForSeconds{1.0f};
        --waits;
    }
    // The service is stopped however the request ends, so the device does not
    // go on locating after the game has given up.
    if (waits < 1) {
        LocationService::Stop();
        Finish(GPSStatus::TimedOut, {});
        co_return;
    }
    if (LocationService::status() == LocationServiceStatus::Failed) {
        LocationService::Stop();
        Finish(GPSStatus::Failed, {});
        co_return;
    }
    const engine::LocationInfo fix = LocationService::lastData();
    latitude_ = fix.latitude;
    longitude_ = fix.longitude;
    // The player's position: debug builds only.
    if (engine::Debug::isDebugBuild())
        engine::Debug::Log("GetGPS: fix " + runtime::ToString(fix.latitude) + " " + runtime::ToString(fix.longitude) +
                           " " + runtime::ToString(fix.altitude) + " " + runtime::ToString(fix.horizontalAccuracy) +
                           " " + runtime::ToString(fix.verticalAccuracy) + " " + runtime::ToString(fix.timestamp));
    LocationService::Stop();
    // Latitude comes first in this text, as in "31.25,121.5", whereas Distance takes longitude
    // first.
    Finish(GPSStatus::Located, runtime::ToString(fix.latitude) + "," + runtime::ToString(fix.longitude));
}

// Haversine formula on a sphere: the factor is the diameter, 2 × 6378137 m. One degree of latitude
// gives dPhi = 0.0174533 and s1 = 0.0087265, hence about 111,319 m.
float GetGPS::Distance(float lng1, float lat1, float lng2, float lat2) {
    constexpr float ToRadians = 3.14159265f / 180.0f;
    const float phi1 = lat1 * ToRadians;
    const float phi2 = lat2 * ToRadians;
    const float dPhi = phi1 - phi2;
    const float dLambda = (lng1 - lng2) * ToRadians;
    const float s1 = std::sin(dPhi / 2.0f);
    const float s2 = std::sin(dLambda / 2.0f);
    return 12756274.0f * std::asin(std::sqrt(s1 * s1 + std::cos(phi1) * std::cos(phi2) * s2 * s2));
}

}  // namespace zt
