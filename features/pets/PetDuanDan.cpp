/*
 * Gathers what one dan choice costs and leads to, so that callers need no further config lookups.
 * CreatePetDuanDan stops at the first missing row and returns the object partly filled, so
 * confDuanDan and itemConsume must be checked before use.
 */
#include "features/pets/PetDuanDan.h"

#include "config/ConfItemBase.h"
#include "config/ConfPetCommon.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/ItemUtils.h"
#include "features/pets/UserPetMgr.h"

namespace zt {

PetDuanDan PetDuanDan::CreatePetDuanDan(std::int32_t duan, std::int32_t type) {
    PetDuanDan dan;
    UserPetMgr* pets = Singleton<UserPetMgr>::GetInstance();
    dan.confCurDuan = pets->GetConfPetCommonDuan(duan);
    if (!dan.confCurDuan || dan.confCurDuan->dan().empty()) return dan;
    const ConfPetDuanDan* row = nullptr;
    for (const ConfPetDuanDan& candidate : dan.confCurDuan->dan())
        if (candidate.type() == type) {
            row = &candidate;
            break;
        }
    if (!row) return dan;
    dan.type = type;
    dan.confDuanDan = row;
    dan.consume = row->consume();
    // The cost text is split into one item and one currency entry. If it names two of the same
    // kind, the later one wins.
    if (auto entries = ConsumeManager::GetConsumeInfoList(dan.consume))
        for (const ConsumeInfo& entry : *entries) {
            std::int64_t owned = 0;
            if (ItemUtils::IsCurrencyConsume(&entry, owned))
                dan.currencyConsume = entry;
            else
                dan.itemConsume = entry;
        }
    if (dan.itemConsume) {
        dan.itemTid = dan.itemConsume->itemId;
        dan.itemConf = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(dan.itemTid, true);
    }
    dan.confUpDuan = pets->GetConfPetCommonDuan(row->up_lv());
    return dan;
}

bool PetDuanDan::get_IsConsumeEnough() const {
    // Asks about the item only; the currency part has to be checked separately.
    return itemConsume && ItemUtils::IsConsumeEnough(itemConsume->itemId, itemConsume->count, false, false);
}

}  // namespace zt
