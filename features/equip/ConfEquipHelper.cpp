/*
 * Answers questions about the advancement stages in an equipment template. The public lookups
 * first reach the template's stage table through StagesOf, then pick entries by stage number with
 * FindStage. The pointers returned lead into the configuration data, so they must not outlive it.
 */
#include "features/equip/ConfEquipHelper.h"

#include "config/ConfEquip.h"

namespace zt {
namespace {

// The type check has to come before the static_cast, which verifies nothing itself.
const ConfAdvanceProperties* StagesOf(const ConfItemBase* conf) {
    if (!conf || !conf->IsA(ConfEquip::StaticClass())) return nullptr;
    return static_cast<const ConfEquip*>(conf)->equip_properties();
}

// Matches the stage number rather than the position, so a table may start at any stage.
const ConfAdvanceProperty* FindStage(const ConfAdvanceProperties& stages, std::int32_t stage) {
    for (const ConfAdvanceProperty& entry : stages.equip_stage())
        if (entry.stage() == stage) return &entry;
    return nullptr;
}

}  // namespace

std::int32_t ConfEquipHelper::GetAdvanceStageCount(const ConfItemBase* conf) {
    const ConfAdvanceProperties* stages = StagesOf(conf);
    if (!stages) return 0;
    // Counts the steps between stages, not the entries: floor 1 and upper 5 give 4.
    const std::int64_t count = static_cast<std::int64_t>(stages->upper_stage()) - stages->floor_stage();
    return count > 0 ? static_cast<std::int32_t>(count) : 0;
}

const ConfAdvanceProperty* ConfEquipHelper::GetAdvanceProperty(const ConfItemBase* conf, std::int32_t stage) {
    const ConfAdvanceProperties* stages = StagesOf(conf);
    return stages ? FindStage(*stages, stage) : nullptr;
}

// With upper_stage 5, stage 4 yields the entry of 5 and stage 5 yields null; a gap in the table
// also yields null.
const ConfAdvanceProperty* ConfEquipHelper::GetNextAdvanceProperty(const ConfItemBase* conf, std::int32_t stage) {
    const ConfAdvanceProperties* stages = StagesOf(conf);
    // Compared wide, so the last int32 stage has no next one instead of wrapping.
    if (!stages || static_cast<std::int64_t>(stage) + 1 > stages->upper_stage()) return nullptr;
    return FindStage(*stages, stage + 1);
}

const std::vector<ConfEquipBaseProperty>* ConfEquipHelper::GetStartAdvancePropertyList(const ConfItemBase* conf) {
    const ConfAdvanceProperties* stages = StagesOf(conf);
    if (!stages) return nullptr;
    const ConfAdvanceProperty* start = FindStage(*stages, stages->floor_stage());
    return start ? &start->equip_properties() : nullptr;
}

const ConfAdvanceProperty* ConfEquipHelper::GetStartAdvanceProperty(const ConfItemBase* conf) {
    const ConfAdvanceProperties* stages = StagesOf(conf);
    return stages ? FindStage(*stages, stages->floor_stage()) : nullptr;
}

std::optional<std::int64_t> ConfEquipHelper::GetRefinePropLibId(const ConfItemBase* conf, std::int32_t stage) {
    const ConfAdvanceProperty* entry = GetAdvanceProperty(conf, stage);
    // An empty optional keeps a missing entry distinct from a library id of 0.
    return entry ? std::optional(entry->refine_library_id()) : std::nullopt;
}

}  // namespace zt
