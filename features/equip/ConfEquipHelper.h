#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zt {

class ConfAdvanceProperty;
class ConfEquipBaseProperty;
class ConfItemBase;

// Advancement stages of an equipment template. Every question answers
// nothing (0 or null) for a template that is not a ConfEquip row.
class ConfEquipHelper {
public:
    // upper_stage - floor_stage, or 0 when that is negative.
    static std::int32_t GetAdvanceStageCount(const ConfItemBase* conf);
    // The first equip_stage entry whose stage equals `stage`.
    static const ConfAdvanceProperty* GetAdvanceProperty(const ConfItemBase* conf, std::int32_t stage);
    // The entry of stage + 1; none once stage + 1 exceeds upper_stage.
    static const ConfAdvanceProperty* GetNextAdvanceProperty(const ConfItemBase* conf, std::int32_t stage);
    // The attributes of the entry of floor_stage.
    static const std::vector<ConfEquipBaseProperty>* GetStartAdvancePropertyList(const ConfItemBase* conf);
    // The entry of floor_stage.
    static const ConfAdvanceProperty* GetStartAdvanceProperty(const ConfItemBase* conf);
    // refine_library_id of the stage's entry; none without the entry.
    static std::optional<std::int64_t> GetRefinePropLibId(const ConfItemBase* conf, std::int32_t stage);
    static std::int32_t GetTotalStageCnt(const ConfItemBase* conf) { return GetAdvanceStageCount(conf); }
};

}  // namespace zt
