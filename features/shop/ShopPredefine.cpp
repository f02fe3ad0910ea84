/*
 * Turns shop data into what the windows show: static texts by key, coloured item names, warnings
 * about unmet conditions, and the picture and count in an item slot. The functions keep no state
 * and look things up in the text and item configuration. Where an input or a configured row is
 * missing, the text builders that take one return an empty string, so a caller can put the result
 * on a label as it is.
 */
#include "features/shop/ShopPredefine.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConditionCheckMgr.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/enums/condition.pb.h"
#include "protocol/messages/shop.pb.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

// These strings are lookup keys for GetText, not display text, so a changed spelling here needs
// the same change in the text table.
const char* ShopPredefine::Name(ShopStaticType type) {
    switch (type) {
        case ShopStaticType::SendGiftLabel: return "SendGiftLabel";
        case ShopStaticType::GetMoneyLabel: return "GetMoneyLabel";
        case ShopStaticType::BuyOpenCountDown: return "BuyOpenCountDown";
        case ShopStaticType::ShopCloseCountDown: return "ShopCloseCountDown";
        case ShopStaticType::GiftHint: return "GiftHint";
        case ShopStaticType::OwnedCount: return "OwnedCount";
        case ShopStaticType::PresentTarget: return "PresentTarget";
        case ShopStaticType::BuyLimitLeft: return "BuyLimitLeft";
        case ShopStaticType::FriendAreaTitle: return "FriendAreaTitle";
        case ShopStaticType::FriendAreaTip: return "FriendAreaTip";
        case ShopStaticType::Relationship: return "Relationship";
        case ShopStaticType::BuyButton: return "BuyButton";
        case ShopStaticType::PresentButton: return "PresentButton";
        case ShopStaticType::TimeRange: return "TimeRange";
        case ShopStaticType::ExchangeLimitLeft: return "ExchangeLimitLeft";
        case ShopStaticType::SendGiftLabelInGift: return "SendGiftLabelInGift";
    }
    // Reached by a number that no member has, such as 1 or 2, since the members start at 3.
    return "";
}

std::string ShopPredefine::GetText(ShopStaticType type) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(TextGroup, Name(type));
}

const ConfItemBase* ShopPredefine::ItemRow(std::int32_t tplId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
}

std::string ShopPredefine::ColouredItemName(const ConfItemBase* item) {
    if (!item || !item->item_client()) return "";
    // An item without basics counts as class 0 and still gets its name, whereas GetGoodName
    // returns nothing for it. No closing [-] is added, so text appended to the result takes the
    // colour too.
    const std::int32_t itemClass = item->item_basiscs() ? item->item_basiscs()->item_class() : 0;
    return PackPredefine::GetClassColorCode(itemClass) + item->item_client()->ui_name();
}

std::string ShopPredefine::GetGoodName(const pb::PBMsgShopGoods* goods) {
    // The size test guards props_list(0) below, which must not be read on an empty list. Goods
    // that give several items are named after the first.
    if (!goods || goods->drop().props_list_size() == 0) return "";
    const ConfItemBase* item = ItemRow(goods->drop().props_list(0).tpl_id());
    if (!item || !item->item_client() || !item->item_basiscs()) return "";
    return runtime::Format(GoodNameFormat, PackPredefine::GetClassColorCode(item->item_basiscs()->item_class()),
                           item->item_client()->ui_name());
}

std::string ShopPredefine::GetConditionOuputStr(const pb::PBMsgCond* cond) {
    // Stops numbers outside the enumeration before the cast, because they have no name to use as a
    // key.
    if (!cond || !pb::ECondType_IsValid(cond->type())) return "";
    const std::string key = pb::ECondType_Name(static_cast<pb::ECondType>(cond->type()));
    const std::string text = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(ConditionTextGroup, key);
    // The group answers an unknown key with the key itself: no text configured.
    if (text.empty() || text == key) return "";
    // True means the condition is met, so there is nothing to warn about.
    if (ConditionCheckMgr::CheckCondtion(cond)) return "";
    // The prefix opens red and nothing closes it: the text "Level {0}" with value 30 becomes
    // "[ff0000]Level 30".
    return ConditionPrefix + runtime::Format(text, cond->value());
}

void ShopPredefine::FreshGoodsIcon(UIItemNormalScr* slot, const pb::PBPropsInfo& entry) {
    if (!slot) return;
    PackItemHelpFunction::FreshShopGoodIcon(slot, &entry);
    // Called for an amount of 1 as well, with the visible flag false, so a slot that showed 20
    // before does not keep that number.
    slot->SetScrMemberInfo(ShopCountMember, entry.item_num() > 1, std::to_string(entry.item_num()), false);
}

}  // namespace zt
