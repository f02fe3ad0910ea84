/*
 * Derives a buff's remaining time and elapsed share from the client tick clock.
 */
#include "world/entities/EntityBuffUnit.h"

#include "core/ClientCommon.h"
#include "core/ClientTime.h"

namespace zt {

namespace {
int Now() { return Singleton<ClientTime>::GetInstance()->get_TickTime(); }
}  // namespace

std::string EntityBuffUnit::GetLeftSecondsDes() const {
    if (permanent) return {};
    const int left = endTick - Now();
    if (left <= 0) return {};
    return ClientCommon::GetLeftTimeFormatHourMinuteSecond(left / 1000);
}

float EntityBuffUnit::GetPercent() const {
    if (permanent || allTime <= 0) return 0.0f;
    // With allTime 10000 and 2500 ms left this is 0.75; more time left than allTime would go
    // negative and is raised to 0.
    const float percent = 1.0f - static_cast<float>(endTick - Now()) / static_cast<float>(allTime);
    return percent < 0.0f ? 0.0f : percent;
}

}  // namespace zt
