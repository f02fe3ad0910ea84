/*
 * Answers questions about the phone from one shared PhoneState: the profile, a network status per
 * host and a clock that can be fixed. Reachability and clock calls lock its mutex for each access,
 * while the profile is handed out by reference for callers to edit.
 */
#include "platform/ios/DeviceProfile.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {
struct PhoneState {
    std::mutex mutex;
    DeviceProfile profile;
    Reachability::NetworkStatus status = Reachability::ReachableViaWiFi;
    std::map<std::string, Reachability::NetworkStatus> hosts;
    std::optional<double> now;

    // Members are put back one by one because a struct holding a mutex cannot be assigned.
    void Reset() {
        std::lock_guard lock(mutex);
        profile = DeviceProfile();
        status = Reachability::ReachableViaWiFi;
        hosts.clear();
        now.reset();
    }
};

PhoneState& State() {
    return ProcessState<PhoneState>();
}
}  // namespace

DeviceProfile& DeviceProfile::current() { return State().profile; }

Reachability::NetworkStatus Reachability::statusForHost(const std::string& host) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.hosts.find(host);
    return it != state.hosts.end() ? it->second : state.status;
}

std::uint32_t Reachability::flagsForHost(const std::string& host) {
    switch (statusForHost(host)) {
    case ReachableViaWiFi:
        return FlagReachable;
    case ReachableViaWWAN:
        // Gives 2 | 262144 = 262146, so a test of FlagReachable alone also accepts cellular.
        return FlagReachable | FlagIsWWAN;
    default:
        return 0;
    }
}

void Reachability::SetStatus(NetworkStatus status) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.status = status;
}

void Reachability::SetStatusForHost(const std::string& host, NetworkStatus status) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.hosts[host] = status;
}

double WallClock::now() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.now) return *state.now;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::Set(double secondsSince1970) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.now = secondsSince1970;
}

// now() and Set() each take the non-recursive mutex, so it must not be held here. Advancing from
// the system clock also freezes time at the new value until UseSystemTime().
void WallClock::Advance(double seconds) {
    double current = now();
    Set(current + seconds);
}

void WallClock::UseSystemTime() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.now.reset();
}

}  // namespace zt::iOS
