/*
 * Decides whether the player can pay a cost, given as one template and count or as a consume text
 * with several entries. The item type in the sheet row picks the source: currency types are
 * checked by CurrencyDataMgr, and everything else is counted in the bag. The text versions go
 * through the single check entry by entry, and the outermost one then offers a way to get the
 * first missing item.
 */
#include "features/items/ItemUtils.h"

#include <string>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "net/MsgCodeManager.h"

namespace zt {

namespace {
const ConfItemBase* ItemRow(std::int32_t tplId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
}
}  // namespace

bool ItemUtils::IsCurrencyType(std::int32_t type) {
    // Type 230 passes through the range and 237 through IsKeptAsCurrency, while 204 matches
    // neither and counts as a bag item.
    return type == 202 || type == 203 || type == 206 || type == 207 || type == 208 || type == 211 ||
           (type >= 225 && type <= 236) || IsKeptAsCurrency(type);
}

bool ItemUtils::IsKeptAsCurrency(std::int32_t type) {
    // Merit, guild contribution, guild funds, camp merit and stronghold
    // resources: the currency keeper holds them, the bag never does.
    return type == 210 || type == 213 || type == 217 || type == 218 || type == 237;
}

bool ItemUtils::IsConsumeEnough(std::int32_t tplId, std::int32_t count, bool showTips, bool showShop) {
    const ConfItemBase* row = ItemRow(tplId);
    // Without a row the type is unknown, so the cost counts as not payable, with no message and no
    // shop.
    if (!row || !row->item_basiscs()) return false;
    const std::int32_t type = row->item_basiscs()->item_type();
    bool enough = false;
    if (IsCurrencyType(type)) {
        enough = Singleton<CurrencyDataMgr>::GetInstance()->IsEnoughCurrencyByType(type, count, showTips, true);
    } else {
        // Holding 3 of a required 5 fails, and exactly 5 is enough.
        enough = Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(tplId) >= count;
        if (!enough && showTips) SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CodeNotEnoughItems, tplId);
    }
    if (!enough && showShop) ShowShop(tplId);
    return enough;
}

bool ItemUtils::IsConsumeEnough(std::string_view consume, bool showTips, std::int32_t& lackTplId) {
    lackTplId = 0;
    const auto list = ConsumeManager::GetConsumeInfoList(consume);
    // A text that yields no list has nothing to pay, so it counts as affordable.
    if (!list) return true;
    for (const ConsumeInfo& entry : *list) {
        // The shop is turned off here because the caller decides what to open from lackTplId,
        // which stays 0 when everything is payable.
        if (!IsConsumeEnough(entry.itemId, entry.count, showTips, false)) {
            lackTplId = entry.itemId;
            return false;
        }
    }
    return true;
}

bool ItemUtils::IsConsumeEnough(std::string_view consume, bool showTips, bool showShop, bool raiseBuyEvent) {
    std::int32_t lack = 0;
    if (IsConsumeEnough(consume, showTips, lack)) return true;
    // The shop takes precedence: the buy event is raised only when showShop is false. Both receive
    // the first missing template.
    if (showShop)
        ShowShop(lack);
    else if (raiseBuyEvent)
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ShortCutBuyEvent, true, 0.0f, std::string(),
                                                                          lack);
    return false;
}

void ItemUtils::ShowShop(std::int32_t tplId) {
    Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(tplId, false, true, false, false);
}

// On success amount is the balance the player holds, not the cost in the entry. The set is
// narrower than IsCurrencyType: type 210 returns false here with amount 0, so false does not prove
// a bag item.
bool ItemUtils::IsCurrencyConsume(const ConsumeInfo* entry, std::int64_t& amount) {
    amount = 0;
    if (!entry) return false;
    const ConfItemBase* row = ItemRow(entry->itemId);
    if (!row || !row->item_basiscs() || !row->item_client()) return false;
    const CurrencyDataMgr* money = Singleton<CurrencyDataMgr>::GetInstance();
    switch (row->item_basiscs()->item_type()) {
        case 202: amount = money->Silver(); return true;
        case 203: amount = money->YuanBao(); return true;
        case 206: amount = money->SilverBind(); return true;
        case 207: amount = money->YuanBaoBind(); return true;
        case 237: amount = money->JudianRes(); return true;
        default: return false;
    }
}

}  // namespace zt
