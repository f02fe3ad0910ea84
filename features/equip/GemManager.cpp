#include "features/equip/GemManager.h"

#include <algorithm>

#include "config/ConfEquipGem.h"
#include "config/ConfItemDigit.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItem.h"
#include "protocol/records/bag.pb.h"
#include "protocol/records/equip_slot.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
std::int32_t LevelOf(const ConfItemGem* gem) { return gem && gem->item_gem() ? gem->item_gem()->level() : 0; }
std::int32_t TypeOf(const ConfItemGem* gem) { return gem && gem->item_gem() ? gem->item_gem()->gem_type() : 0; }
const ConfItemGem* GemOf(const pb::PBItem& item) {
    if (!item.has_item_base()) return nullptr;
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemGem>(item.item_base().tpl_id());
}
bool PlayerLevel(std::int32_t& level) {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !user->get_Attributes()) return false;
    level = user->get_Attributes()->get_level();
    return true;
}
}  // namespace

const ConfEquipGem* GemManager::get_confEquipGem() {
    if (!conf_) conf_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfEquipGem>(ConfigName, "GemManager");
    return conf_;
}

void GemManager::SetGemList() {
    gemList_.clear();
    for (const PackItemPtr& item : PackDataManager::GetInstance()->GetItemsByFamily(GemFamily)) {
        const pb::PBItem* record = item ? item->get_PBItem().get() : nullptr;
        if (!record) continue;
        if (const ConfItemGem* gem = GemOf(*record)) gemList_.push_back(gem);
    }
    std::sort(gemList_.begin(), gemList_.end(), [](const ConfItemGem* a, const ConfItemGem* b) {
        if (LevelOf(a) != LevelOf(b)) return LevelOf(a) > LevelOf(b);
        return TypeOf(a) < TypeOf(b);
    });
}

const EquipSlot* GemManager::GetGemHoleData(std::int32_t equipType) {
    const ConfEquipGem* conf = get_confEquipGem();
    if (!conf || !conf->gem_hole()) return nullptr;
    const EquipSlot* found = nullptr;
    for (const EquipSlot& slot : conf->gem_hole()->equip_slot())
        if (slot.slot_type() == equipType) found = &slot;
    return found;
}

bool GemManager::IsHaveBetterGem(const pb::PBGemData* gemData, std::int32_t equipType) {
    if (!gemData) return false;
    const EquipSlot* hole = GetGemHoleData(equipType);
    if (!hole) return false;
    const auto best = std::find_if(gemList_.begin(), gemList_.end(),
                                   [&](const ConfItemGem* gem) { return TypeOf(gem) == hole->gem_type(); });
    if (best == gemList_.end()) return false;
    if (!gemData->has_gem_list()) return true;
    const auto& grids = gemData->gem_list().grid_list();
    for (const pb::PBPropsGrid& grid : grids) {
        if (!grid.has_props()) return true;
        if (!grid.props().has_item_base()) continue;
        if (LevelOf(GemOf(grid.props())) < LevelOf(*best)) return true;
    }
    std::int32_t level = 0;
    if (hole->slot().empty() || !PlayerLevel(level)) return false;
    for (std::size_t i = static_cast<std::size_t>(grids.size()); i < hole->slot().size(); ++i)
        if (level >= hole->slot()[i].player_level()) return true;
    return false;
}

bool GemManager::IsShowRedReminder() {
    const EquipPromoteController* hub = SingleBase<EquipPromoteController>::GetInstance();
    for (std::int32_t type = 1; type <= EquipPromoteController::EquipSlotCount; ++type)
        if (IsHaveBetterGem(hub->GetSlotGemByEquipType(type), type)) return true;
    return false;
}

}  // namespace zt
