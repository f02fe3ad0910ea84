/*
 * Keeps one end time per cooldown id and answers queries by comparing it with the engine clock. An
 * unknown id counts as not cooling down.
 */
#include "features/items/CDManager.h"

#include "platform/engine/Time.h"

namespace zt {

float CDManager::GetCD(std::int32_t cdId) const {
    auto it = endTimes_.find(cdId);
    return it == endTimes_.end() ? 0.0f : it->second;
}

// Setting 1500 ms at time 10 stores 11.5. A second call replaces the end time, so it can also
// shorten a running cooldown.
void CDManager::SetCD(std::int32_t cdId, std::int32_t durationMs) {
    endTimes_[cdId] = engine::Time::time() + static_cast<float>(durationMs) / 1000.0f;
}

bool CDManager::IsInCD(std::int32_t cdId) const {
    auto it = endTimes_.find(cdId);
    return it != endTimes_.end() && engine::Time::time() < it->second;
}

bool CDManager::CheckList(const std::vector<std::int32_t>* cdIds) const {
    if (!cdIds) return false;
    for (std::int32_t id : *cdIds)
        if (IsInCD(id)) return true;
    return false;
}

// With 1.5 s left and a total of 3000 ms the result is 0.5. The total comes from the caller, and
// one shorter than the duration given to SetCD can yield more than 1.
float CDManager::GetCDPercent(std::int32_t cdId, float totalMs) const {
    const float end = GetCD(cdId);
    if (totalMs < 0.001f || end < 0.001f) return 0.0f;
    const float now = engine::Time::time();
    if (!(end > now)) return 0.0f;
    return (end - now) / (totalMs / 1000.0f);
}

}  // namespace zt
