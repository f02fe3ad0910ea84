/*
 * Finds resonance rewards in two lists, one keyed by an exact strengthen level and one by spans of
 * a full-roll count. The level check also asks ConfStrengthenDataEx how far the player may
 * strengthen. The config is requested from XmlConfigManager on each call, with no pointer kept
 * here.
 */
#include "features/equip/rules/ConfResonantDataEx.h"

#include "config/ConfOpenFunctionConfig.h"
#include "config/XmlConfigManager.h"
#include "features/equip/rules/ConfStrengthenDataEx.h"

namespace zt {

const ConfResonant* ConfResonantDataEx::GetResonantData() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfResonant>(ResonantDataName, "ConfResonantDataEx");
}

const ConfResonantInfo* ConfResonantDataEx::GetResonantInfo(std::int32_t level) {
    const ConfResonant* data = GetResonantData();
    if (!data) return nullptr;
    for (const ConfResonantInfo& entry : data->strengthen_level_rewards())
        if (entry.equip_level() == level) return &entry;
    return nullptr;
}

bool ConfResonantDataEx::CheckAchieveResonantInfo(std::int32_t level) {
    // The player's cap must lie at least one above level: with a cap of 10, level 9 can pass and
    // level 10 cannot. The sum is done in 64 bits so that the largest level does not overflow.
    return static_cast<std::int64_t>(ConfStrengthenDataEx::GetStrengthenLevelMax()) >=
               static_cast<std::int64_t>(level) + 1 &&
           GetResonantInfo(level) != nullptr;
}

namespace {
// Entry i covers [its threshold, the next one's); the last ends at the fixed end.
std::int32_t SpanEnd(const std::vector<ConfResonantFullInfo>& list, std::size_t i) {
    return i + 1 < list.size() ? list[i + 1].full_value_count() : ConfResonantDataEx::FullCountEnd;
}
}  // namespace

const ConfResonantFullInfo* ConfResonantDataEx::GetResonantFullInfo(std::int32_t count, std::int32_t& index) {
    // Index 0 is also the first entry's place, so callers must test the returned pointer to know
    // whether anything matched.
    index = 0;
    const ConfResonant* data = GetResonantData();
    if (!data) return nullptr;
    const auto& list = data->strengthen_value_rewards();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With thresholds 10, 20 and 30, a count of 25 yields index 1, while 5 and 1000 match
        // nothing.
        if (count >= list[i].full_value_count() && count < SpanEnd(list, i)) {
            index = static_cast<std::int32_t>(i);
            return &list[i];
        }
    }
    return nullptr;
}

const ConfResonantFullInfo* ConfResonantDataEx::GetNextResonantFullInfo(std::int32_t count) {
    const ConfResonant* data = GetResonantData();
    if (!data) return nullptr;
    const auto& list = data->strengthen_value_rewards();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Can only return for the first entry: reaching a later one means the count was not below
        // the previous span's end, which is this threshold. With thresholds 10, 20 and 30, a count
        // of 5 gives the entry for 10, 10 gives the one for 20, and 30 gives null.
        if (count < list[i].full_value_count()) return &list[i];
        if (count < SpanEnd(list, i)) return i + 1 < list.size() ? &list[i + 1] : nullptr;
    }
    return nullptr;
}

}  // namespace zt
