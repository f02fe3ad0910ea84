#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "platform/runtime/DateTime.h"

namespace zt {

// A millisecond tick of real time, the real length of the last frame, and the
// server's time counted on that tick since the enter-game answer.
class ClientTime : public Singleton<ClientTime> {
public:
    // The fixed reference of GetSecondsSince1970, read at every call.
    static constexpr const char* ReferenceDateText = "1970-01-01 00:00:00";

    int32_t get_TickTime() const { return tickTime_; }
    float get_DeltaTime() const { return deltaTime_; }

    void SetServerTime(int32_t serverSeconds);
    int32_t GetCurServerTime() const;

    void OnUpdate(float deltaTime) override;
    void OnUpdateTime();
    // Back to login: the ticks restart, the server time stays.
    void Clear() override;

    static runtime::DateTime GetDateTime(uint32_t serverSeconds);
    static runtime::DateTime GetCurServerDateTime();
    // Time elapsed since the given server time.
    static runtime::TimeSpan GetServerDeltaTime(int32_t serverSeconds);
    // Seconds since the reference date on the device's own clock; 0 on failure.
    static uint32_t GetSecondsSince1970();
    static bool ReachedTime(uint32_t seconds);

private:
    int32_t tickTime_ = 0;
    float deltaTime_ = 0.0f;
    int32_t lastTickTime_ = 0;
    int32_t serverTime_ = 0;
    int32_t serverTimeTick_ = 0;
};

}  // namespace zt
