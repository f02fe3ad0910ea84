/*
 * Keeps a millisecond tick taken from the engine's real-time clock, and derives from it the length
 * of the last frame and the server's current time. The clocks move only when OnUpdateTime runs:
 * SetServerTime pairs the server's seconds with the tick of the latest update, and
 * GetCurServerTime adds what has elapsed since that pair was stored. GetSecondsSince1970 and
 * ReachedTime read the device clock instead, so they need no update.
 */
#include "core/ClientTime.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

namespace {

// Out-of-range float to int is undefined in C++; saturate, as the phones'
// conversions do, so a clock running for weeks pins at the top.
int32_t SaturateToInt32(float value) {
    if (std::isnan(value)) return 0;
    // The largest int32_t has no exact float, so the test is against 2^31, the first value that
    // does not fit.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

runtime::DateTime ParseReferenceDate(const char* text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The trailing %c catches leftovers: any character after the seconds makes the count 7, a
    // missing field makes it less than 6, and both are rejected.
    if (std::sscanf(text, "%d-%d-%d %d:%d:%d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6) {
        throw runtime::FormatException("String was not recognized as a valid DateTime.");
    }
    return runtime::DateTime(year, month, day, hour, minute, second);
}

}  // namespace

void ClientTime::SetServerTime(int32_t serverSeconds) {
    serverTime_ = serverSeconds;
    serverTimeTick_ = tickTime_;
}

int32_t ClientTime::GetCurServerTime() const {
    // Widened before subtracting, so the difference cannot overflow. Whole seconds only: 1999 ms
    // elapsed adds 1.
    const int64_t elapsedMs = static_cast<int64_t>(tickTime_) - serverTimeTick_;
    return static_cast<int32_t>(serverTime_ + elapsedMs / 1000);
}

void ClientTime::OnUpdate(float /*deltaTime*/) { OnUpdateTime(); }

void ClientTime::OnUpdateTime() {
    const int32_t tick = SaturateToInt32(engine::Time::realtimeSinceStartup() * 1000.0f);
    tickTime_ = tick;
    // Zero means no earlier tick, so the first update after construction or Clear leaves the frame
    // length at 0. After that, ticks 1000 and 1016 give 0.016.
    if (lastTickTime_ != 0) {
        deltaTime_ = static_cast<float>(static_cast<int64_t>(tick) - lastTickTime_) / 1000.0f;
    }
    lastTickTime_ = tick;
}

void ClientTime::Clear() {
    tickTime_ = 0;
    deltaTime_ = 0.0f;
    lastTickTime_ = 0;
}

runtime::DateTime ClientTime::GetDateTime(uint32_t serverSeconds) {
    return runtime::DateTime(1970, 1, 1).AddSeconds(static_cast<double>(serverSeconds)).ToLocalTime();
}

runtime::DateTime ClientTime::GetCurServerDateTime() {
    return GetDateTime(static_cast<uint32_t>(GetInstance()->GetCurServerTime()));
}

// Negative when the given time is still ahead of the server clock.
runtime::TimeSpan ClientTime::GetServerDeltaTime(int32_t serverSeconds) {
    const int64_t seconds = static_cast<int64_t>(GetInstance()->GetCurServerTime()) - serverSeconds;
    return runtime::TimeSpan(seconds * runtime::TimeSpan::TicksPerSecond);
}

uint32_t ClientTime::GetSecondsSince1970() {
    try {
        const runtime::DateTime reference = ParseReferenceDate(ReferenceDateText).ToLocalTime();
        const double seconds = (runtime::DateTime::Now() - reference).TotalSeconds();
        // Truncated, then wrapped into 32 bits on purpose: the stored values are 32-bit.
        return static_cast<uint32_t>(static_cast<int64_t>(seconds));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(e.what());
        return 0;
    }
}

bool ClientTime::ReachedTime(uint32_t seconds) { return GetSecondsSince1970() >= seconds; }

}  // namespace zt
