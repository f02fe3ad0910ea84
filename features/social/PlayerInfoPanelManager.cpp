#include "features/social/PlayerInfoPanelManager.h"

#include "config/ConfItemDigit.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/PackPredefine.h"

namespace zt {

std::int32_t PlayerInfoPanelManager::GetCurResonantGemCount(std::int32_t level) const {
    std::int32_t count = 0;
    for (const auto& [type, slot] : slots_)
        for (const pb::PBPropsGrid& grid : slot.gem().gem_list().grid_list()) {
            if (!grid.has_props() || !grid.props().has_item_base()) continue;
            const ConfItemGem* gem =
                XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemGem>(grid.props().item_base().tpl_id());
            if (gem && gem->item_gem() && gem->item_gem()->level() >= level) ++count;
        }
    return count;
}

std::string PlayerInfoPanelManager::GetAttributeStr(std::string key) const {
    std::string value;
    PackPredefine::GetAttributeStr(key, value, baseInfo_.get());
    return value;
}

std::int32_t PlayerInfoPanelManager::GetPropValueByType(std::int32_t type) const {
    if (!propInfo_) return 0;
    for (const pb::PBEntityPropInfo& prop : propInfo_->prop_list())
        if (prop.type() == type) return prop.state();
    return 0;
}

}  // namespace zt
