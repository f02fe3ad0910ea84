/*
 * Sets the price and count for selling a bag item, or the price for relisting an existing auction,
 * and sends the matching request. OnShow copies six arguments into members, asks the server for
 * the item's price limits and draws the dialog without waiting for them. The answer arrives in
 * OnUpdateGuidePrice, which stores the limits and clamps the current price. Typing and the step
 * buttons meet in SetPrice and SetCount, which clamp first and redraw afterwards. The auction id
 * decides which buttons are offered: -1 stands for an item still in the bag.
 */
#include "features/shop/UIPersonalShopSellItemPanel.h"

#include <limits>
#include <string>

#include "config/ConfEquip.h"
#include "config/ConfItemBase.h"
#include "config/ConfItemDigit.h"
#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/items/PackItem.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/PersonalShopMsgHandler.h"
#include "features/shop/ShopPredefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIInput.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPersonalShopSellItemPanel, UIPanelBase) {}

namespace {

using Limits = std::numeric_limits<std::int32_t>;

// Does nothing for a missing object, so a button absent from the prefab simply stays unwired.
void OnClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Text that is no number reads 0.
std::int32_t ReadNumber(const UIInput* input) {
    std::int32_t value = 0;
    if (!input || !runtime::Int32::TryParse(input->value(), value)) return 0;
    return value;
}

// One step up or down that cannot overflow at the ends of the range.
std::int32_t Step(std::int32_t value, int by) {
    if (by > 0) return value == Limits::max() ? value : value + 1;
    return value == Limits::min() ? value : value - 1;
}

}  // namespace

void UIPersonalShopSellItemPanel::OnStart() { InitComponents(); }

void UIPersonalShopSellItemPanel::InitComponents() {
    engine::GameObject* root = gameObject();
    priceInput_ = ObjectCommon::GetChildUIInput(root, PriceInputPath);
    countInput_ = ObjectCommon::GetChildUIInput(root, CountInputPath);
    // Keeps the object around the input, so InitUI can hide the count field as a whole and not
    // just its text.
    if (UIInput* input = countInput_.get())
        if (engine::Transform* parent = input->transform()->parent()) countField_ = parent->gameObject();
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    guidePrice_ = ObjectCommon::GetChildUILabel(root, GuidePricePath);
    noGuide_ = ObjectCommon::GetChild(root, NoGuidePath);
    total_ = ObjectCommon::GetChildUILabel(root, TotalPath);
    cost_ = ObjectCommon::GetChildUILabel(root, CostPath);
    endTime_ = ObjectCommon::GetChildUILabel(root, EndTimePath);
    tradeBtn_ = ObjectCommon::GetChild(root, TradePath);
    reTradeBtn_ = ObjectCommon::GetChild(root, ReTradePath);
    soldOutBtn_ = ObjectCommon::GetChild(root, SoldOutPath);
    countAddBtn_ = ObjectCommon::GetChild(root, CountAddPath);
    countReduceBtn_ = ObjectCommon::GetChild(root, CountReducePath);
    if (UIInput* input = priceInput_.get())
        input->onChange.emplace_back(kit::EventDelegate::Callback([this] { OnPriceInputChange(); }));
    if (UIInput* input = countInput_.get())
        input->onChange.emplace_back(kit::EventDelegate::Callback([this] { OnItemNumInputChange(); }));
    // The button references used from here on must already have been looked up above; a null one
    // would be skipped silently.
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { OnCloseClick(); });
    OnClick(reTradeBtn_.get(), [this] { OnReTrade(); });
    OnClick(soldOutBtn_.get(), [this] { OnItemSoldOut(); });
    OnClick(tradeBtn_.get(), [this] { OnTradeItem(); });
    OnClick(ObjectCommon::GetChild(root, PriceAddPath), [this] { OnPriceIncrease(); });
    OnClick(ObjectCommon::GetChild(root, PriceReducePath), [this] { OnPriceReduce(); });
    OnClick(countAddBtn_.get(), [this] { OnItemNumIncrease(); });
    OnClick(countReduceBtn_.get(), [this] { OnItemNumReduce(); });
}

void UIPersonalShopSellItemPanel::OnRegisterEvent() {
    RegisterEvent(2, PersonalShopMsgHandler::PriceEvent, ZT_DELEGATE(this, &UIPersonalShopSellItemPanel::OnUpdateGuidePrice));
}

// Needs all six arguments, the first being the item itself. Otherwise the stored item is cleared
// and nothing is redrawn.
void UIPersonalShopSellItemPanel::OnShow() {
    const pb::PBItem* shown = args.size() >= 6 ? args[0].Get<pb::PBItem>() : nullptr;
    if (!shown) {
        item.reset();
        return;
    }
    item = *shown;
    tplId = item->item_base().tpl_id();
    // An argument of another type yields the fallback. The index needs no check here, since at
    // least six arguments were confirmed above.
    const auto intArg = [this](std::size_t at, std::int32_t fallback) {
        const auto* value = args[at].Get<std::int32_t>();
        return value ? *value : fallback;
    };
    price = intArg(1, -1);
    // The stack's size is both the starting count and the upper limit CheckItemNum applies later.
    count = maxCount = item->item_base().item_num();
    bagPosition = intArg(2, -1);
    auctionId = intArg(3, -1);
    saleTime = intArg(4, -1);
    const auto* status = args[5].Get<pb::EItemStatus>();
    // Without a readable status the dialog shows no end time, because ShowSoldOutTime accepts just
    // the two sale states.
    itemStatus = status ? *status : pb::EStatus_None;
    InquireItemPrice(tplId);
    InitUI();
    ShowItemIcon();
    ShowItemName();
    // Comes before the total and the cost are drawn, because it may change price itself and not
    // just its text.
    ShowItemPrice();
    ShowItemNum();
    ShowSumNum();
    ShowSoldOutTime();
    ShowCostNum();
}

void UIPersonalShopSellItemPanel::InquireItemPrice(std::int32_t tplId) { PersonalShopMsgHandler::SendAuctionPriceRequest(tplId); }

// With a stack of 30, 0 becomes 1, 45 becomes 30 and 12 stays 12.
std::int32_t UIPersonalShopSellItemPanel::CheckItemNum(std::int32_t value) const {
    if (value <= 0) return 1;
    if (value > maxCount) return maxCount;
    return value;
}

// Uses the limits from the latest price answer. Typed and stepped prices pass through here, and so
// does the current price when new limits arrive.
std::int32_t UIPersonalShopSellItemPanel::CheckItemPrice(std::int32_t value) const {
    return PersonalShopMsgHandler::ClampSalePrice(value, minPrice, maxPrice);
}

void UIPersonalShopSellItemPanel::InitUI() {
    SetText(guidePrice_.get(), PricePlaceholder);
    // OnShow also falls back to -1 when the auction id cannot be read. A bag item gets the trade
    // button and the count controls; an existing auction gets the relist and take-down buttons,
    // and its count cannot be edited.
    const bool bagItem = auctionId == -1;
    for (engine::GameObject* object : {countAddBtn_.get(), countReduceBtn_.get(), tradeBtn_.get(), countField_.get()})
        SetActive(object, bagItem);
    SetActive(reTradeBtn_.get(), !bagItem);
    SetActive(soldOutBtn_.get(), !bagItem);
}

void UIPersonalShopSellItemPanel::ShowItemIcon() {
    UIItemNormalScr* slot = slot_.get();
    if (!slot) return;
    PackItemHelpFunction::FreshUIPackNormalItem(slot, tplId, count);
    // The cast gives null for a missing row and for rows that are not equipment, so those skip the
    // comparison below.
    const auto* equip = dynamic_cast<const ConfEquip*>(ShopPredefine::ItemRow(tplId));
    bool better = false;
    std::string arrow;
    if (equip && equip->equip_basics()) {
        const PackItemPtr worn =
            Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(equip->equip_basics()->equipment_slot());
        // An empty slot counts as an improvement. Otherwise the worn piece must be strictly
        // weaker: 1200 worn against 1500 offered shows the arrow, 1500 against 1500 does not.
        better = !worn || !worn->get_PBItem() || worn->get_CombatPower() < PackItem::GetCombatPower(item ? &*item : nullptr, 0);
        const ConfItemClass* classes = PackPredefine::GetConfItemClass();
        if (classes && classes->item_icon_info()) arrow = classes->item_icon_info()->green_arrow();
    }
    const bool shown = better && !arrow.empty();
    // Called for items without an arrow too, which switches off one left from the item shown
    // before.
    slot->SetScrMemberInfo(ArrowMember, shown, shown ? arrow : std::string(), false);
}

void UIPersonalShopSellItemPanel::ShowItemName() {
    const ConfItemBase* row = ShopPredefine::ItemRow(tplId);
    SetText(name_.get(), row && row->item_client() ? row->item_client()->ui_name() : std::string());
}

// A price of 0 or less means none has been set: the field shows the placeholder while price
// becomes 1, so later steps start from a valid number. From -1, an increase therefore asks for 2,
// not 0.
void UIPersonalShopSellItemPanel::ShowItemPrice() {
    UIInput* input = priceInput_.get();
    if (price <= 0) {
        price = 1;
        if (input) input->set_value(PricePlaceholder);
        return;
    }
    if (input) input->set_value(std::to_string(price));
}

void UIPersonalShopSellItemPanel::ShowItemNum() {
    if (UIInput* input = countInput_.get()) input->set_value(std::to_string(count));
}

void UIPersonalShopSellItemPanel::ShowSumNum() { SetText(total_.get(), std::to_string(Total())); }

void UIPersonalShopSellItemPanel::ShowCostNum() { SetText(cost_.get(), std::to_string(Cost())); }

// The remaining time applies to items on sale or on sale again; for other states the label is
// emptied, so no earlier time stays visible.
void UIPersonalShopSellItemPanel::ShowSoldOutTime() {
    if (itemStatus != pb::EStatus_Sale && itemStatus != pb::EStatus_ReSale) {
        SetText(endTime_.get(), "");
        return;
    }
    const std::string format = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(TextGroup, EndTimeTextKey);
    SetText(endTime_.get(), runtime::Format(format, TimeManager::GetSurplusTimeFormat(saleTime)));
}

// The price label and the notice for a missing guide price exclude each other: an advised price of
// 500 shows the label, 0 shows the notice.
void UIPersonalShopSellItemPanel::ShowGuidePrice(std::int32_t advised) {
    SetActive(noGuide_.get(), advised <= 0);
    if (UILabel* label = guidePrice_.get()) {
        label->gameObject()->SetActive(advised > 0);
        if (advised > 0) label->set_text(std::to_string(advised));
    }
}

// Parameters 0 and 1 are the limits and 2 is the advised price. The limits must be stored before
// CheckItemPrice runs, or the price would be clamped to the previous ones.
void UIPersonalShopSellItemPanel::OnUpdateGuidePrice(const ClientEvent& event) {
    minPrice = event.GetParameter<std::int32_t>(0);
    maxPrice = event.GetParameter<std::int32_t>(1);
    ShowGuidePrice(event.GetParameter<std::int32_t>(2));
    price = CheckItemPrice(price);
    ShowItemPrice();
}

// The clamped value is written back to the input, so a typed price outside the limits is replaced
// by the one that will be sent.
void UIPersonalShopSellItemPanel::SetPrice(std::int32_t value) {
    price = CheckItemPrice(value);
    ShowItemPrice();
    ShowSumNum();
    ShowCostNum();
}

void UIPersonalShopSellItemPanel::SetCount(std::int32_t value) {
    count = CheckItemNum(value);
    ShowItemNum();
    ShowSumNum();
    ShowCostNum();
}

void UIPersonalShopSellItemPanel::OnPriceInputChange() { SetPrice(ReadNumber(priceInput_.get())); }
// Text that is no number reads as 0, which CheckItemNum raises to 1.
void UIPersonalShopSellItemPanel::OnItemNumInputChange() { SetCount(ReadNumber(countInput_.get())); }
void UIPersonalShopSellItemPanel::OnPriceIncrease() { SetPrice(Step(price, 1)); }
void UIPersonalShopSellItemPanel::OnPriceReduce() { SetPrice(Step(price, -1)); }
// At the full stack the step has no effect: 30 of 30 becomes 31 and is clamped back to 30.
void UIPersonalShopSellItemPanel::OnItemNumIncrease() { SetCount(Step(count, 1)); }
void UIPersonalShopSellItemPanel::OnItemNumReduce() { SetCount(Step(count, -1)); }

// Selling from the bag names the item by its bag position and carries the count; the two requests
// below name the auction by its id and carry no count.
void UIPersonalShopSellItemPanel::OnTradeItem() {
    PersonalShopMsgHandler::SendAuctionSaleRequest(bagPosition, count, price);
    Close();
}

void UIPersonalShopSellItemPanel::OnReTrade() {
    PersonalShopMsgHandler::SendAuctionReSaleRequest(auctionId, price);
    Close();
}

void UIPersonalShopSellItemPanel::OnItemSoldOut() {
    PersonalShopMsgHandler::SendAuctionCancelRequest(auctionId);
    Close();
}

void UIPersonalShopSellItemPanel::OnCloseClick() { Close(); }

void UIPersonalShopSellItemPanel::Close() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
