/*
 * Plays a scripted location device. Start records the time, and status works out the current phase
 * from that time, the script and the clock whenever it is asked, so nothing has to be ticked and a
 * new script takes effect at the next query.
 */
#include "platform/engine/LocationService.h"

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

struct ServiceState {
    LocationService::Device device{};
    bool started = false;
    double startedAt = 0.0;
    int starts = 0;
    float accuracy = 0.0f, distance = 0.0f;
};

ServiceState& State() {
    static ServiceState state;
    static const bool hooked = [] {
        StaticState::AddResetHook([] { state = ServiceState(); });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

bool LocationService::isEnabledByUser() { return State().device.enabledByUser; }

void LocationService::Start(float desiredAccuracyInMeters, float updateDistanceInMeters) {
    ServiceState& state = State();
    ++state.starts;
    state.accuracy = desiredAccuracyInMeters;
    state.distance = updateDistanceInMeters;
    // A Start while already started is counted and updates the requested figures, but keeps the
    // first start time, so it does not prolong the initialising.
    if (state.started) return;
    state.started = true;
    state.startedAt = Time::unscaledTimeAsDouble();
}

// The count and the requested figures survive a stop; the next Start takes a new time and
// initialises again.
void LocationService::Stop() { State().started = false; }

LocationServiceStatus LocationService::status() {
    const ServiceState& state = State();
    if (!state.started) return LocationServiceStatus::Stopped;
    // Tested before the clock, so a disabled device fails at once instead of initialising first.
    if (!state.device.enabledByUser) return LocationServiceStatus::Failed;
    // With 2 seconds of initialising and a Start at 10.0, 11.5 still initialises and 12.0 is past
    // it.
    if (Time::unscaledTimeAsDouble() - state.startedAt < state.device.initializingSeconds)
        return LocationServiceStatus::Initializing;
    return state.device.fails ? LocationServiceStatus::Failed : LocationServiceStatus::Running;
}

LocationInfo LocationService::lastData() {
    return status() == LocationServiceStatus::Running ? State().device.fix : LocationInfo{};
}

void LocationService::SetDevice(const Device& device) { State().device = device; }
int LocationService::startCount() { return State().starts; }
float LocationService::desiredAccuracy() { return State().accuracy; }
float LocationService::updateDistance() { return State().distance; }

}  // namespace engine
