/*
 * Answers what stamping and refining an item cost and how good a stamp result is. GetPromoteInfo
 * picks the entry for an item's level and colour from the cached config; StampOf and RefineOf
 * narrow it to the stamp or refine part, and the public getters read from there. Costs are offered
 * both as raw text and as lists parsed by ConsumeManager, with nullopt when no entry fits. Grading
 * combines the configured maximum counts with the bits set in a mask.
 */
#include "features/equip/rules/ConfEquipPromoteDataEx.h"

#include <algorithm>
#include <bit>

#include "config/ConfEquipEngraveData.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {
const ConfEquipPromoteData*& Cached() {
    static const ConfEquipPromoteData* cached = [] {
        // The hook is added a single time with the static's initialisation; after it runs,
        // get_PromoteData loads the config anew.
        engine::StaticState::AddResetHook([] { Cached() = nullptr; });
        return static_cast<const ConfEquipPromoteData*>(nullptr);
    }();
    return cached;
}

// Null means either that no entry fits the level and colour or that the entry has no stamp part;
// callers do not tell the two apart.
const ConfEquipStamp* StampOf(std::int32_t level, std::int32_t color) {
    const ConfEquipPromoteInfo* info = ConfEquipPromoteDataEx::GetPromoteInfo(level, color);
    return info ? info->equip_stamp() : nullptr;
}

std::int32_t MaxCount(const std::vector<ConfEquipnStampInfo>& list) {
    // Starting from 0 makes an empty list count as 0, which GetStampLevelInfo relies on to detect
    // that nothing is configured.
    std::int32_t best = 0;
    for (const ConfEquipnStampInfo& entry : list) best = std::max(best, entry.prop_count());
    return best;
}

const ConfEquipRefine* RefineOf(std::int32_t level, std::int32_t color, std::int32_t equipType) {
    const ConfEquipPromoteInfo* info = ConfEquipPromoteDataEx::GetPromoteInfo(level, color);
    if (!info) return nullptr;
    // Level and colour have already chosen the entry, so only the equipment type is left to match.
    for (const ConfEquipRefine& entry : info->equip_refine())
        if (entry.equip_type() == equipType) return &entry;
    return nullptr;
}
}  // namespace

const ConfEquipPromoteData* ConfEquipPromoteDataEx::get_PromoteData() {
    const ConfEquipPromoteData*& cached = Cached();
    if (!cached)
        cached = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfEquipPromoteData>(PromoteDataName,
                                                                                               "ConfEquipPromoteDataEx");
    return cached;
}

const ConfEquipPromoteInfo* ConfEquipPromoteDataEx::GetPromoteInfo(std::int32_t equipLevel, std::int32_t equipColor) {
    const ConfEquipPromoteData* data = get_PromoteData();
    if (!data) return nullptr;
    // Both ends of the level range are inclusive, and the first fitting entry wins. If two ranges
    // of one colour overlapped, their order in the config would decide.
    for (const ConfEquipPromoteInfo& info : data->promote_info())
        if (info.equip_lv_min() <= equipLevel && equipLevel <= info.equip_lv_max() && info.equip_color() == equipColor)
            return &info;
    return nullptr;
}

std::optional<std::vector<ConsumeInfo>> ConfEquipPromoteDataEx::GetStampFirstConsume(std::int32_t level,
                                                                                     std::int32_t color) {
    const ConfEquipStamp* stamp = StampOf(level, color);
    // nullopt says that no stamp is configured, as opposed to whatever ConsumeManager makes of the
    // configured text.
    if (!stamp) return std::nullopt;
    return ConsumeManager::GetConsumeInfoList(stamp->first_consume_info());
}

std::optional<std::vector<ConsumeInfo>> ConfEquipPromoteDataEx::GetStampConsume(std::int32_t level, std::int32_t color) {
    const ConfEquipStamp* stamp = StampOf(level, color);
    if (!stamp) return std::nullopt;
    return ConsumeManager::GetConsumeInfoList(stamp->consume_info());
}

std::optional<std::string> ConfEquipPromoteDataEx::GetStampConsumeInfo(std::int32_t level, std::int32_t color) {
    const ConfEquipStamp* stamp = StampOf(level, color);
    if (!stamp) return std::nullopt;
    return stamp->consume_info();
}

std::int32_t ConfEquipPromoteDataEx::GetAdditionPropsMaxCount(std::int32_t level, std::int32_t color) {
    const ConfEquipStamp* stamp = StampOf(level, color);
    return stamp ? MaxCount(stamp->addition_props_info()) : 0;
}

std::int32_t ConfEquipPromoteDataEx::GetMultiPropsMaxCount(std::int32_t level, std::int32_t color) {
    const ConfEquipStamp* stamp = StampOf(level, color);
    return stamp ? MaxCount(stamp->multi_props_info()) : 0;
}

// Masks off everything above the lowest count bits and counts what is left. For mask 11 (binary
// 1011) and count 2, the filter is 3, low is 3 and the result is 2; with count 4 the result is 3.
std::int32_t ConfEquipPromoteDataEx::CountMultiBits(std::int32_t mask, std::int32_t count) {
    if (count <= 0) return 0;
    const std::uint32_t bits = static_cast<std::uint32_t>(mask);
    // Shifting a 32-bit value by 32 or more is undefined, so such counts take the whole mask.
    const std::uint32_t low = count >= 32 ? bits : bits & ((std::uint32_t{1} << count) - 1u);
    return std::popcount(low);
}

bool ConfEquipPromoteDataEx::IsMultiBit(std::int32_t mask, std::int32_t i) {
    // The range test must come first, because a shift by a negative amount or by 32 and more is
    // undefined. The cast to unsigned lets bit 31 be read like the others.
    return i >= 0 && i < 32 && ((static_cast<std::uint32_t>(mask) >> i) & 1u) != 0;
}

// Each attribute scores one point and each multi attribute one more, measured against the sum of
// both configured maxima. With maxima 5 and 5, count 5 and three multi bits give 8 / 10 = 0.8,
// which is grade 1; four bits give 0.9 and grade 2, one bit gives 0.6 and grade 0.
std::int32_t ConfEquipPromoteDataEx::GetStampLevelInfo(std::int32_t level, std::int32_t color, std::int32_t multiMask,
                                                       std::int32_t count) {
    // Summed in 64 bits so that two large configured counts cannot overflow.
    const std::int64_t total =
        static_cast<std::int64_t>(GetAdditionPropsMaxCount(level, color)) + GetMultiPropsMaxCount(level, color);
    // Without this exit a positive count would be divided by zero, giving infinity and therefore
    // grade 2.
    if (total == 0) return 0;
    const std::int32_t n = CountMultiBits(multiMask, count);
    const float x = static_cast<float>(static_cast<std::int64_t>(count) + n) / static_cast<float>(total);
    // Both limits belong to the higher grade: a share equal to GradeOneFrom is grade 1, one equal
    // to GradeTwoFrom is grade 2.
    if (x < GradeOneFrom) return 0;
    return x < GradeTwoFrom ? 1 : 2;
}

std::optional<std::vector<ConsumeInfo>> ConfEquipPromoteDataEx::GetRefineConsume(std::int32_t level, std::int32_t color,
                                                                                 std::int32_t equipType) {
    const ConfEquipRefine* refine = RefineOf(level, color, equipType);
    if (!refine) return std::nullopt;
    return ConsumeManager::GetConsumeInfoList(refine->consume_info());
}

std::optional<std::string> ConfEquipPromoteDataEx::GetRefineConsumeInfo(std::int32_t level, std::int32_t color,
                                                                        std::int32_t equipType) {
    const ConfEquipRefine* refine = RefineOf(level, color, equipType);
    if (!refine) return std::nullopt;
    return refine->consume_info();
}

std::int32_t ConfEquipPromoteDataEx::GetPromoteMulitVal() {
    const ConfEquipPromoteData* data = get_PromoteData();
    return data ? data->multi_val() : 0;
}

}  // namespace zt
