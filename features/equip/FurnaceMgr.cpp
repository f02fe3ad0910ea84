#include "features/equip/FurnaceMgr.h"

#include <string>

#include "config/ConfEquip.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/EntityEquipManager.h"
#include "platform/engine/Debug.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

bool FurnaceMgr::MatchOccupations(std::string_view occupations) {
    // An unsigned 32-bit number in base 2: at most 32 binary digits.
    std::uint32_t number = 0;
    if (occupations.empty() || occupations.size() > 32) {
        engine::Debug::LogError("FurnaceMgr: occupations \"" + std::string(occupations) + "\" are not a 32-bit base-2 number");
        return false;
    }
    for (char digit : occupations) {
        if (digit != '0' && digit != '1') {
            engine::Debug::LogError("FurnaceMgr: occupations \"" + std::string(occupations) + "\" are not a base-2 number");
            return false;
        }
        number = (number << 1) | static_cast<std::uint32_t>(digit - '0');
    }
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return false;
    const int occupation = user->get_Occupation();
    // Bit 0 is never tested; past bit 31 no occupation fits.
    if (occupation < 1 || occupation > 32) return false;
    return ((number >> 1) & (std::uint32_t{1} << (occupation - 1))) != 0;
}

bool FurnaceMgr::EquipOccupationMatchPlayer(const PackItemPtr& item) {
    const ConfItemBase* row = item ? item->GetConfItemData() : nullptr;
    if (!row || !row->item_basiscs()) return false;
    return MatchOccupations(row->item_basiscs()->occupations());
}

bool FurnaceMgr::EquipOccupationMatchPlayer(std::int32_t templateId) {
    const ConfItemBase* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(templateId, true);
    if (!row || !row->item_basiscs()) return false;
    return MatchOccupations(row->item_basiscs()->occupations());
}

PackItemPtr FurnaceMgr::GetEquipedByPackItem(const PackItemPtr& item) {
    if (!item) return nullptr;
    const auto* equip =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfEquip>(item->TplID(), true);
    if (!equip || !equip->equip_basics()) return nullptr;
    return Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(equip->equip_basics()->equipment_slot());
}

}  // namespace zt
