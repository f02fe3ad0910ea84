/*
 * Reads strengthening costs, level caps and bonus ranges from the config and formats the bonuses
 * as text. GetStrengthenLevel is the common lookup; the cap also needs the current user's level.
 * Ratios are divided by 100 before they are shown, and a level's first and last rule serve as the
 * low and high end of its range, so the order of the rules in the config matters.
 */
#include "features/equip/rules/ConfStrengthenDataEx.h"

#include <algorithm>

#include "config/ConfEquipEngraveData.h"
#include "config/ConfEquipGem.h"
#include "config/XmlConfigManager.h"
#include "platform/runtime/StringFormat.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

const ConfEquipStrengthen* ConfStrengthenDataEx::GetStrengthenData() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfEquipStrengthen>(StrengthenDataName,
                                                                                        "ConfStrengthenDataEx");
}

const ConfStrengthenLevel* ConfStrengthenDataEx::GetStrengthenLevel(std::int32_t level) {
    const ConfEquipStrengthen* data = GetStrengthenData();
    if (!data) return nullptr;
    for (const ConfStrengthenLevel& entry : data->strengthen())
        if (entry.level() == level) return &entry;
    return nullptr;
}

std::int32_t ConfStrengthenDataEx::GetStrengthenLevelMax() {
    const ConfEquipStrengthen* data = GetStrengthenData();
    const UserEntity* user = EntityManager::GetInstance()->get_userEntity();
    // Without config, user or rules the cap is 0, the same answer as for a player level outside
    // all the rules.
    if (!data || !user || !data->level_rules()) return 0;
    const int level = user->get_Attributes()->get_level();
    for (const ConfStrengthenRuleInfo& rule : data->level_rules()->level_rule())
        if (rule.player_level_min() <= level && level <= rule.player_level_max()) return rule.strengthen_level_max();
    return 0;
}

std::string ConfStrengthenDataEx::GetStrenghtenConsumeInfo(std::int32_t level) {
    // The cost is stored with the level being reached, so level + 1 is looked up; this exit keeps
    // that sum from overflowing.
    if (level == INT32_MAX) return {};
    const ConfStrengthenLevel* next = GetStrengthenLevel(level + 1);
    return next ? next->consume_list() : std::string();
}

std::optional<std::vector<ConsumeInfo>> ConfStrengthenDataEx::GetStrengthenConsumeInfo(std::int32_t level) {
    // When there is no next level, the parser is handed an empty string.
    return ConsumeManager::GetConsumeInfoList(GetStrenghtenConsumeInfo(level));
}

std::int32_t ConfStrengthenDataEx::GetStrengthenLevelMaxVal(std::int32_t level) {
    const ConfStrengthenLevel* entry = GetStrengthenLevel(level);
    // The result is the raw ratio, not divided by 100 as in the text methods.
    return entry && !entry->rule().empty() ? entry->rule().back().addtion_ratio() : 0;
}

std::string ConfStrengthenDataEx::GetStrengthenRange(std::int32_t level) {
    // Levels above the highest configured add nothing: the server's largest
    // level walks the configured ones only.
    std::int32_t top = 0;
    if (const ConfEquipStrengthen* data = GetStrengthenData())
        for (const ConfStrengthenLevel& entry : data->strengthen()) top = std::max(top, entry.level());
    const std::int32_t last = std::min(level, top);
    float low = 0, high = 0;
    // Adds up the range of every level from 1 to last. If level 1 runs from 50 to 150 and level 2
    // from 100 to 200, the totals are 1.5 and 3.5.
    for (std::int32_t l = 1; l <= last; ++l) {
        const ConfStrengthenLevel* entry = GetStrengthenLevel(l);
        // Gaps in the configured levels and levels without rules add nothing.
        if (!entry || entry->rule().empty()) continue;
        low += static_cast<float>(entry->rule().front().addtion_ratio()) / 100.0f;
        high += static_cast<float>(entry->rule().back().addtion_ratio()) / 100.0f;
        // Leaves before ++l would overflow when the top configured level is the largest integer.
        if (l == INT32_MAX) break;
    }
    if (low <= 0 && high <= 0) return NoRangeText;
    return runtime::Format(RangePattern, low, high);
}

std::string ConfStrengthenDataEx::GetSelectStrengthenRange(std::int32_t level) {
    const ConfStrengthenLevel* entry = GetStrengthenLevel(level);
    if (!entry) return NoRangeText;
    // A level without rules gives an empty string, unlike an unknown level, which gives
    // NoRangeText.
    if (entry->rule().empty()) return {};
    return runtime::Format(RangePattern, static_cast<float>(entry->rule().front().addtion_ratio()) / 100.0f,
                           static_cast<float>(entry->rule().back().addtion_ratio()) / 100.0f);
}

std::string ConfStrengthenDataEx::GetCurStrengthenValue(const std::vector<std::int32_t>& ratios) {
    // Ratios 50 and 125 add up to 1.75; an empty list is formatted as 0.
    float sum = 0;
    for (std::int32_t ratio : ratios) sum += static_cast<float>(ratio) / 100.0f;
    return runtime::Format(ValuePattern, sum);
}

std::string ConfStrengthenDataEx::GetSelectStrengthenVal(const std::vector<std::int32_t>& ratios, std::int32_t level) {
    // Levels count from 1 and the vector from 0, so level 2 reads the second ratio. Testing level
    // < 1 first keeps a negative index from turning into a huge unsigned one.
    if (level < 1 || static_cast<std::size_t>(level - 1) >= ratios.size()) return NoValueText;
    return runtime::Format(ValuePattern, static_cast<float>(ratios[static_cast<std::size_t>(level - 1)]) / 100.0f);
}

}  // namespace zt
