/*
 * Collects the property changes of one level-up for the panel to play. Clear starts a new list,
 * SetData appends the changes the client settings allow, and the panel reads them by index until
 * GetData returns null. SetData never empties the list, so without Clear new changes join the old
 * ones.
 */
#include "features/growth/attributes/LevelUpPropertyMgr.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/ConfClientSetting.h"
#include "core/services/ClientSettings.h"
#include "protocol/enums/attribute.pb.h"

namespace zt {

const ConfLevelUpSetting* LevelUpPropertyMgr::Setting() {
    if (!setting_) setting_ = services::ClientSettings().get_levelUp_setting();
    return setting_;
}

void LevelUpPropertyMgr::SetData(int propertyType, int oldValue, int newValue, bool physical) {
    const ConfLevelUpSetting* setting = Setting();
    if (!setting || !pb::PBEntityProp_IsValid(propertyType)) return;
    const auto& shown = physical ? setting->property_physicalshow() : setting->property_magicshow();
    const std::string& name = pb::PBEntityProp_Name(static_cast<pb::PBEntityProp>(propertyType));
    // The settings list enum member names, so the number is turned into its name and must match
    // exactly.
    if (std::find(shown.begin(), shown.end(), name) == shown.end()) return;
    // Server values are ints; the difference of two extremes would overflow.
    const long long change = static_cast<long long>(newValue) - oldValue;
    // For example, 2147483647 - (-1) is 2147483648 and is stored as 2147483647.
    datas_.push_back({propertyType, static_cast<int>(std::clamp<long long>(change, INT32_MIN, INT32_MAX))});
}

const ShowData* LevelUpPropertyMgr::GetData(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    // Points into the vector: a later SetData or Clear may invalidate it, so it should be used at
    // once and not kept.
    return &datas_[static_cast<std::size_t>(index)];
}

}  // namespace zt
