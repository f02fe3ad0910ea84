/*
 * Lets the player choose how much of one listing to buy and sends the purchase. OnStart binds the
 * widgets once; OnShow then copies the listing out of the arguments and starts with the whole lot
 * selected. The step, minimum and maximum buttons go through SetCount, which clamps the count and
 * redraws the number and the cost together. OnBuyClick sends the count member, not the text in the
 * input.
 */
#include "features/shop/UIPersonalShopBuyItemPanel.h"

#include <climits>
#include <functional>
#include <string>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/PersonalShopMsgHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPersonalShopBuyItemPanel, UIPanelBase) {}

namespace {

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace

void UIPersonalShopBuyItemPanel::OnStart() { InitComponents(); }

void UIPersonalShopBuyItemPanel::InitComponents() {
    engine::GameObject* root = gameObject();
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    owned_ = ObjectCommon::GetChildUILabel(root, OwnedPath);
    cost_ = ObjectCommon::GetChildUILabel(root, CostPath);
    count_ = ObjectCommon::GetChildUIInput(root, CountPath);
    // Pairs each button's path with its handler, so a new button needs just one more entry here.
    const std::pair<const char*, void (UIPersonalShopBuyItemPanel::*)()> buttons[] = {
        {ClosePath, &UIPersonalShopBuyItemPanel::OnCloseClick},   {BuyPath, &UIPersonalShopBuyItemPanel::OnBuyClick},
        {MinPath, &UIPersonalShopBuyItemPanel::OnItemNumMin},     {MaxPath, &UIPersonalShopBuyItemPanel::OnItemNumMax},
        {IncreasePath, &UIPersonalShopBuyItemPanel::OnItemNumIncrease},
        {ReducePath, &UIPersonalShopBuyItemPanel::OnItemNumReduce},
    };
    for (const auto& [path, action] : buttons) {
        engine::GameObject* button = ObjectCommon::GetChild(root, path);
        if (!button) continue;
        // The handler keeps its own copy of the member pointer, since the table is gone once this
        // method returns.
        const auto method = action;
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this, method](engine::GameObject*) { (this->*method)(); });
    }
}

// No arguments leave the previous listing in place, while a first argument of another type clears
// it. auctionInfo is assigned before LotSize is called, because LotSize reads it.
void UIPersonalShopBuyItemPanel::OnShow() {
    if (args.empty()) return;
    const auto* listing = args[0].Get<pb::PBAuctionItemInfo>();
    if (!listing) {
        auctionInfo.reset();
        return;
    }
    auctionInfo = *listing;
    auctionId = listing->auction_id();
    price = listing->sale_price();
    count = LotSize();
    ShowGoods();
}

// The lot's size is read from the stored listing and is 0 without one.
std::int32_t UIPersonalShopBuyItemPanel::LotSize() const {
    return auctionInfo ? auctionInfo->props_info().item_base().item_num() : 0;
}

void UIPersonalShopBuyItemPanel::ShowGoods() {
    ShowItem();
    ShowNum(count);
    ShowPackageNum();
    ShowCost();
}

// Without a listing the template id is 0. An item with no config row, or a row without client
// data, gets an empty name, so the previous item's name does not linger.
void UIPersonalShopBuyItemPanel::ShowItem() {
    const std::int32_t tplId = auctionInfo ? auctionInfo->props_info().item_base().tpl_id() : 0;
    // Count 0: the slot shows no count, the lot is in the count field.
    if (UIItemNormalScr* slot = slot_.get()) PackItemHelpFunction::FreshUIPackNormalItem(slot, tplId, 0);
    const ConfItemBase* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
    SetText(name_.get(), row && row->item_client() ? row->item_client()->ui_name() : std::string());
}

void UIPersonalShopBuyItemPanel::ShowNum(std::int32_t value) {
    if (UIInput* input = count_.get()) input->set_value(std::to_string(value));
}

void UIPersonalShopBuyItemPanel::ShowPackageNum() {
    const std::int32_t tplId = auctionInfo ? auctionInfo->props_info().item_base().tpl_id() : 0;
    SetText(owned_.get(), std::to_string(Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(tplId)));
}

// The cast is on one factor, so the multiplication itself runs in 64 bits: 100000 pieces at 50000
// make 5000000000, while the 32-bit limit is 2147483647. Casting the finished product would come
// too late.
void UIPersonalShopBuyItemPanel::ShowCost() {
    // A lot's count times its price can pass the 32-bit range.
    SetText(cost_.get(), std::to_string(static_cast<std::int64_t>(count) * price));
}

// For a lot of 20, 0 becomes 1, 25 becomes 20 and 7 stays 7. Without a listing there is no upper
// bound to apply.
std::int32_t UIPersonalShopBuyItemPanel::CheckItemNum(std::int32_t n) const {
    if (n <= 0) return 1;
    if (!auctionInfo) return n;
    return n > LotSize() ? LotSize() : n;
}

// Clamps before drawing, so the number shown, the cost and the count sent by OnBuyClick agree.
void UIPersonalShopBuyItemPanel::SetCount(std::int32_t value) {
    count = CheckItemNum(value);
    ShowNum(count);
    ShowCost();
}

// A lot the server sent may hold any count; a step must not overflow.
void UIPersonalShopBuyItemPanel::OnItemNumReduce() { SetCount(count > INT32_MIN ? count - 1 : count); }
// At the full lot the step is undone by the clamp: 20 of 20 goes to 21 and back to 20.
void UIPersonalShopBuyItemPanel::OnItemNumIncrease() { SetCount(count < INT32_MAX ? count + 1 : count); }
void UIPersonalShopBuyItemPanel::OnItemNumMin() { SetCount(1); }
void UIPersonalShopBuyItemPanel::OnItemNumMax() { SetCount(LotSize()); }

void UIPersonalShopBuyItemPanel::OnBuyClick() {
    // Taken before closing: the dialog's state belongs to the next opening.
    const std::int32_t id = auctionId, wanted = count;
    OnCloseClick();
    PersonalShopMsgHandler::SendAuctionBuyRequest(id, wanted);
}

void UIPersonalShopBuyItemPanel::OnCloseClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
