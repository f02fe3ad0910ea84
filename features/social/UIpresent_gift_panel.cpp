/*
 * Lets the player pick a gift, choose a count and send it, charging only for pieces the bag lacks.
 * OnShow fills the rows through SetData and then selects the first one. A chosen row reports
 * through a callback shared by all rows to SelectAction, which keeps a copy of its offer, and each
 * change of selection or count ends in FlushPrice and FreshCostLabel. OnPresentGift works the cost
 * out again and either sends the request or turns to payment. Holding a plus or minus button only
 * sets state that Update turns into repeated steps. OnStart has to find the widgets and the row
 * template before the list is filled.
 */
#include "features/social/UIpresent_gift_panel.h"

#include <algorithm>
#include <string>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/ConfShopItemGroupsExtend.h"
#include "features/shop/ShopDataManager.h"
#include "features/social/FriendMgr.h"
#include "features/social/PresentGiftInfo.h"
#include "features/social/PresentGiftMsgHandler.h"
#include "features/social/UIHeadIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/records/player.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIpresent_gift_panel, UIPanelBase) {}
ZT_SCRIPT(UIPresentGiftItem, UIListItem) {}

namespace {

std::string Text(const char* key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }

void SetText(UILabel* label, std::string text) {
    if (label) label->set_text(std::move(text));
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Takes widget components and switches the object they sit on. A plain GameObject pointer picks
// the overload above, because a non-template match is preferred. Null is accepted by both, so
// callers need not check for a child that was not found.
template <class Widget>
void SetActive(Widget* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

// Null when the sheet has no row for the id, so callers test the result before they read an icon
// or a name.
const ConfItemBaseClient* ItemClient(std::int32_t tplId) {
    const ConfItemBase* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
    return row ? row->item_client() : nullptr;
}

std::int32_t Owned(std::int32_t tplId) { return Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(tplId); }

void OnClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

// The goods' price and what one purchase drops, when it has both.
bool PriceOf(const std::optional<pb::PBMsgShopGoods>& goods, const pb::PBPropsInfo*& consume, const pb::PBPropsInfo*& drop) {
    // Only the first entry of each list counts. On success the two pointers point into the goods
    // passed in, so they must not be used after that optional is assigned again. On failure they
    // are left untouched.
    if (!goods || goods->consume().props_list_size() == 0 || goods->drop().props_list_size() == 0) return false;
    consume = &goods->consume().props_list(0);
    drop = &goods->drop().props_list(0);
    return true;
}

std::int64_t CostOf(std::int32_t count, const pb::PBPropsInfo& consume, const pb::PBPropsInfo& drop) {
    // Ownership is counted for the item the purchase drops, not for the currency it costs.
    return UIpresent_gift_panel::GiftCost(count, Owned(drop.tpl_id()), consume.item_num(), drop.item_num());
}

}  // namespace

std::int64_t UIpresent_gift_panel::GiftCost(std::int32_t count, std::int32_t owned, std::int32_t price,
                                            std::int32_t perPurchase) {
    // A drop of zero pieces counts as one, which keeps the division below from dividing by zero.
    if (perPurchase == 0) perPurchase = 1;
    // Widened to 64 bits before the subtraction, so the product below cannot overflow 32 bits. The
    // result goes negative when more is owned than is given.
    const std::int64_t missing = static_cast<std::int64_t>(count) - owned;
    // The price of one piece is rounded down before it is multiplied. For count 5, owned 2, price
    // 10 and 3 pieces a purchase, this gives 3 * (10 / 3) = 9, where multiplying first would give
    // 10. With 7 owned it gives -2 * 3 = -6.
    return missing * (static_cast<std::int64_t>(price) / perPurchase);
}

// --- the panel -------------------------------------------------------------------------------

void UIpresent_gift_panel::OnStart() {
    engine::GameObject* root = gameObject();
    head_ = ObjectCommon::GetChildComponent<UIHeadIcon>(root, HeadPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    caption_ = ObjectCommon::GetChildUILabel(root, CaptionPath);
    grid_ = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    power_ = ObjectCommon::GetChild(root, PowerPath);
    powerValue_ = ObjectCommon::GetChildUILabel(root, PowerValuePath);
    friendship_ = ObjectCommon::GetChild(root, FriendshipPath);
    friendshipValue_ = ObjectCommon::GetChildUILabel(root, FriendshipValuePath);
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    if (engine::GameObject* row = ObjectCommon::GetChild(root, RowPath)) {
        // The row component is put on the template before the list receives it, and the template
        // itself is switched off so that it does not show as a row.
        ObjectCommon::GetComponentAddIfNotExist<UIPresentGiftItem>(row);
        row->SetActive(false);
        if (list_) list_->itemTemplate = row;
    }
    cost_ = ObjectCommon::GetChild(root, CostPath);
    costLabel_ = ObjectCommon::GetChildUILabel(root, CostLabelPath);
    costIcon_ = ObjectCommon::GetChildUISprite(root, CostIconPath);
    costAmount_ = ObjectCommon::GetChildUILabel(root, CostAmountPath);
    countLabel_ = ObjectCommon::GetChildUILabel(root, CountPath);
    // The tween sits on the same object as the count label, so the number itself moves when a
    // limit is hit.
    shake_ = ObjectCommon::GetChildComponent<TweenPosition>(root, CountPath);
    reduceBtn_ = ObjectCommon::GetChild(root, ReducePath);
    addBtn_ = ObjectCommon::GetChild(root, AddPath);

    OnClick(reduceBtn_.get(), [this] { OnReduceCount(); });
    OnClick(addBtn_.get(), [this] { OnAddCount(); });
    // The two count buttons also report press and release, on top of their click. The click makes
    // a single step, while the press state drives the repeats in Update.
    for (engine::GameObject* button : {reduceBtn_.get(), addBtn_.get()})
        if (button) ZtUIEventListener::Get(button)->onPress = ZT_DELEGATE(this, &UIpresent_gift_panel::OnPressBtn);
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { OnClose(); });
    OnClick(ObjectCommon::GetChild(root, BackPath), [this] { OnClose(); });
    OnClick(ObjectCommon::GetChild(root, GivePath), [this] { OnPresentGift(); });
    OnClick(ObjectCommon::GetChild(root, MorePath), [this] { OnMoreGifts(); });
    OnClick(ObjectCommon::GetChild(root, LeftPath), [this] { OnMoveList(-1); });
    OnClick(ObjectCommon::GetChild(root, RightPath), [this] { OnMoveList(1); });
}

void UIpresent_gift_panel::OnRegisterEvent() {
    // A gift answer and a bag change both go through HandleEvent, which rebuilds the rows because
    // their owned counts may differ now. The last event below only redraws the price and leaves
    // rows and header alone.
    RegisterEvent(2, PresentGiftMsgHandler::GiftAnsweredEvent, ZT_DELEGATE(this, &UIpresent_gift_panel::HandleEvent));
    RegisterEvent(2, PackDataManager::BagChangedEvent, ZT_DELEGATE(this, &UIpresent_gift_panel::HandleEvent));
    RegisterEvent(2, 39, EventDelegate([this](const ClientEvent&) { FreshCostLabel(); }));
}

void UIpresent_gift_panel::OnShow() {
    ZtUIManager::showMain(true);
    // Reset before a row is selected, because selecting computes the price from the current count.
    count = MinCount;
    if (!args.empty()) {
        // The first argument may hold either record. The lookup for the type it does not hold
        // gives null, and SetData goes by whichever pointer is set.
        SetData(args[0].Get<pb::PBPlayerMainData>(), args[0].Get<pb::PBFriend>());
        if (list_) {
            list_->SetSelectByIndex(0);
            // Highlighting a row does not choose its gift. This call runs the row's own click
            // path, which reaches SelectAction and sets the goods and the price. An empty list has
            // no first row, so nothing is selected.
            if (auto* first = list_->GetInstance<UIPresentGiftItem>(0)) first->OnSelectPresentGiftItem();
        }
    }
    WriteCount();
}

void UIpresent_gift_panel::HandleEvent(const ClientEvent& event) {
    pb::PBPlayerMainData mainData;
    pb::PBFriend friendRecord;
    const bool isMain = event.GetParameter(0, mainData);
    const bool isFriend = event.GetParameter(0, friendRecord);
    // When the parameter is neither record, both pointers are null: the header and receiver stay
    // as they were and only the rows are rebuilt.
    SetData(isMain ? &mainData : nullptr, isFriend ? &friendRecord : nullptr);
    // The selection is kept across the rebuild, so its price is computed again against the new
    // owned count.
    FlushPrice();
}

// Main data wins if both records are given. The receiver's role id is set together with the
// header, so the name on display and the target of the gift request change as one.
void UIpresent_gift_panel::SetData(const pb::PBPlayerMainData* mainData, const pb::PBFriend* friendRecord) {
    const auto header = [this](const pb::PBPlayerMainData& data) {
        SetText(name_.get(), data.name());
        if (head_) head_->SetHeadIcon(data);
        SetText(caption_.get(), Text(CaptionKey));
        SetText(powerValue_.get(), std::to_string(data.user_cp()));
        receiverRoleId = data.role_id();
    };
    if (mainData) {
        header(*mainData);
        SetActive(friendship_.get(), false);
        // The grid is laid out again after the friendship entry is switched, so that the remaining
        // values close the gap or make room.
        RepositionGrid();
        if (const pb::PBFriend* known = Singleton<FriendMgr>::GetInstance()->GetFriendInfoByRoleId(mainData->role_id()))
            SetText(friendshipValue_.get(), std::to_string(known->relationship()));
    } else if (friendRecord) {
        header(friendRecord->role_info());
        SetText(friendshipValue_.get(), std::to_string(friendRecord->relationship()));
        SetActive(friendship_.get(), true);
        RepositionGrid();
    }
    // Rows call back through a handle: a row outliving the panel calls nothing.
    UIPresentGiftItem::selectCallback() = [self = engine::Ref<UIpresent_gift_panel>(this)](
                                              std::int32_t giftId, const std::optional<pb::PBMsgShopGoods>& goods, int index) {
        if (self) self->SelectAction(giftId, goods, index);
    };
    if (!list_) return;
    // Cleared first, since this also runs on events while the panel is open and would otherwise
    // add every gift a second time.
    list_->Clear();
    for (PresentGiftInfo& gift : PackDataManager::GetPresentInfoList())
        list_->AddDataItem<UIPresentGiftItem>(runtime::Box(std::move(gift)));
}

void UIpresent_gift_panel::RepositionGrid() {
    if (grid_) grid_->Reposition();
}

void UIpresent_gift_panel::SelectAction(std::int32_t giftId, const std::optional<pb::PBMsgShopGoods>& selected, int index) {
    // A copy, not a reference to the row's goods, so pricing and giving still work after the rows
    // are cleared and rebuilt.
    selectedGoods = selected;
    selectedGiftId = giftId;
    selectedIndex = index;
    if (list_) list_->SetSelectByIndex(index);
    FlushPrice();
}

void UIpresent_gift_panel::FlushPrice() {
    // Dropped first, so a gift without a price cannot keep the answer of the gift selected before
    // it.
    affordable = false;
    const pb::PBPropsInfo* consume = nullptr;
    const pb::PBPropsInfo* drop = nullptr;
    // The pointers serve only as a test here; FreshCostLabel fetches its own. Without a price the
    // cost widgets are hidden, which FreshCostLabel would not do, as it returns early in that
    // case.
    if (PriceOf(selectedGoods, consume, drop)) {
        FreshCostLabel();
        return;
    }
    SetActive(cost_.get(), false);
    SetActive(costIcon_.get(), false);
    SetActive(costAmount_.get(), false);
}

void UIpresent_gift_panel::FreshCostLabel() {
    const pb::PBPropsInfo* consume = nullptr;
    const pb::PBPropsInfo* drop = nullptr;
    if (!PriceOf(selectedGoods, consume, drop)) return;
    const std::int64_t cost = CostOf(count, *consume, *drop);
    // The cost shows only while pieces are missing: giving 3 with 1 owned shows the price of 2,
    // giving 3 with 3 or more owned hides it.
    const bool need = count - Owned(drop->tpl_id()) > 0;
    SetActive(cost_.get(), need);
    SetActive(costAmount_.get(), need);
    if (need) {
        affordable = Singleton<CurrencyDataMgr>::GetInstance()->IsEnoughCurrencyByPropsInfo(consume, cost, false);
        if (costAmount_) {
            costAmount_->set_text(std::to_string(cost));
            // White when the purse covers the cost, red when it does not.
            costAmount_->set_color(affordable ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
        }
    }
    SetActive(costIcon_.get(), need);
    if (need && costIcon_) {
        if (const ConfItemBaseClient* client = ItemClient(consume->tpl_id())) costIcon_->set_spriteName(client->icon_atlas());
        costIcon_->ResetAnchors();
        if (costLabel_) costLabel_->ResetAnchors();
    }
}

void UIpresent_gift_panel::OnPresentGift() {
    const pb::PBPropsInfo* consume = nullptr;
    const pb::PBPropsInfo* drop = nullptr;
    if (!PriceOf(selectedGoods, consume, drop)) return;
    // Enough pieces owned make the cost zero or less, which any purse covers.
    const std::int64_t cost = CostOf(count, *consume, *drop);
    CurrencyDataMgr* currencies = Singleton<CurrencyDataMgr>::GetInstance();
    // Checked again at the click instead of relying on the stored flag, which FreshCostLabel
    // updates only while pieces are missing. With 5 owned and 3 to give, the flag is still false
    // although nothing has to be paid.
    affordable = currencies->IsEnoughCurrencyByPropsInfo(consume, cost, false);
    // The request carries the receiver, the gift and the count but no cost. When the purse falls
    // short, no request is sent and the missing payment goes to the currency manager instead.
    if (affordable)
        PresentGiftMsgHandler::PresentGiftsRequest(receiverRoleId, selectedGiftId, count);
    else
        currencies->PayCurrency(consume->tpl_id(), cost, CurrencyDataMgr::PayCurrencyDelegate(), true);
}

// --- the count ----------------------------------------------------------------------------------

void UIpresent_gift_panel::WriteCount() { SetText(countLabel_.get(), std::to_string(count)); }

void UIpresent_gift_panel::OnAddCount() {
    if (count < MaxCount) {
        ++count;
    } else {
        // At 99 the number stays put and shakes. The price is still refreshed below, which changes
        // nothing but keeps both paths alike.
        count = MaxCount;
        PlayTween();
    }
    WriteCount();
    FlushPrice();
}

void UIpresent_gift_panel::OnReduceCount() {
    if (count > MinCount) {
        --count;
    } else {
        count = MinCount;
        PlayTween();
    }
    WriteCount();
    FlushPrice();
}

// Only records the state; the steps are made in Update. A release restores the starting interval
// and sets the next repeat to -1, which marks it as not scheduled, so the next hold waits the
// first delay again instead of continuing at the fast pace.
void UIpresent_gift_panel::OnPressBtn(engine::GameObject* button, bool pressed) {
    pressing = pressed;
    pressedButton = button;
    if (!pressed) {
        repeatInterval = FirstRepeatInterval;
        nextRepeat = -1.0f;
    }
}

// One step a frame at most; the interval shrinks by 20 frames' time a repeat
// but never below its floor, so a fast frame rate cannot step every frame.
void UIpresent_gift_panel::Update() {
    if (!pressing) return;
    const float now = engine::Time::time();
    // The first frame of a hold only schedules: the first repeated step comes 0.2 s later.
    if (nextRepeat < 0.0f) nextRepeat = now + FirstRepeatDelay;
    if (now < nextRepeat) return;
    if (pressedButton && pressedButton.get() == addBtn_.get())
        OnAddCount();
    else
        OnReduceCount();
    const float frame = engine::Time::deltaTime();
    // With frames of 0.01 s the interval runs 0.5, 0.3, 0.1 and then stays at 0.02, since 0.1 -
    // 0.2 falls below the floor.
    repeatInterval = repeatInterval - frame <= ShortestRepeatInterval
                         ? ShortestRepeatInterval
                         : std::max(ShortestRepeatInterval, repeatInterval - 20.0f * frame);
    // Counted from now and not from the time that was due, so a late frame is not followed by a
    // burst of steps.
    nextRepeat = now + repeatInterval;
}

void UIpresent_gift_panel::PlayTween() {
    if (!shake_) return;
    shake_->SetEnabled(true);
    // A shake under way is left to finish. Holding a button at the limit calls this again and
    // again, and restarting each time would pin the number at the start of its motion.
    if (tweenRunning) return;
    shake_->ResetToBeginning();
    shake_->PlayForward();
    tweenRunning = true;
    // Hooked once for the life of the panel, because callbacks are added and not replaced; hooking
    // on each shake would pile them up.
    if (!tweenHooked_) {
        tweenHooked_ = true;
        shake_->AddOnFinished(kit::EventDelegate::Callback([this] { TweenFinish(); }));
    }
}

void UIpresent_gift_panel::TweenFinish() {
    // Lets the next hit on a limit start a new shake; the reset then puts the number back at its
    // starting position.
    tweenRunning = false;
    if (shake_) shake_->ResetToBeginning();
}

// --- other buttons ------------------------------------------------------------------------------

void UIpresent_gift_panel::OnMoveList(int step) {
    if (!list_) return;
    list_->Move(step, false);
    // Scrolling does not change the choice: the index picked earlier is selected again, and goods
    // and price stay as they are.
    list_->SetSelectByIndex(selectedIndex);
}

void UIpresent_gift_panel::OnMoreGifts() {
    const std::vector<PresentGiftInfo> gifts = PackDataManager::GetPresentInfoList();
    // The shop is opened on the offer of the first gift in the list, whichever row is selected, so
    // an empty list has nothing to open. The same holds when that gift has no offer.
    if (gifts.empty()) return;
    // No shop asked for: the gift's default offer.
    if (const ConfShopItemInfo* offer = ConfShopItemGroupsExtend::GetConfShopItemInfo(gifts.front().node.drop_id(), 0))
        Singleton<ShopDataManager>::GetInstance()->OpenShopByConfShopType(GiftShopType, offer->shop_id(), offer->good_id(),
                                                                          PanelName);
}

void UIpresent_gift_panel::OnClose() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

// --- gift rows ----------------------------------------------------------------------------------

UIPresentGiftItem::SelectCallback& UIPresentGiftItem::selectCallback() {
    // One callback for all rows, empty until a panel first fills its list, which is why the rows
    // test it before calling.
    static SelectCallback callback;
    return callback;
}

void UIPresentGiftItem::Awake() {
    engine::GameObject* root = gameObject();
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    owned_ = ObjectCommon::GetChildUILabel(root, OwnedPath);
    selected_ = ObjectCommon::GetChild(root, SelectedPath);
    priceIcon_ = ObjectCommon::GetChildUISprite(root, PriceIconPath);
    price_ = ObjectCommon::GetChildUILabel(root, PricePath);
    OnClick(root, [this] { OnSelectPresentGiftItem(); });
}

void UIPresentGiftItem::OnInitItem() {
    const PresentGiftInfo* info = get_data().Get<PresentGiftInfo>();
    if (!info || !slot_) return;
    // Stored before the item lookup can return early, so a click on the row still passes on its
    // gift and offer.
    goods = info->goods;
    giftId = info->node.drop_id();
    PackItemHelpFunction::FreshUIPackNormalItem(slot_.get(), giftId, 0);
    const ConfItemBaseClient* client = ItemClient(giftId);
    if (!client) return;
    SetText(name_.get(), client->ui_name());
    const std::int32_t owned = Owned(giftId);
    if (owned_) {
        // The owned count and the price take turns. With an offer, 3 owned shows the count and 0
        // owned shows the price; without an offer the count shows even at 0, as there is no price
        // to take its place.
        owned_->gameObject()->SetActive(owned > 0 || !goods);
        owned_->set_text(runtime::Format(Text(UIpresent_gift_panel::OwnedKey), owned));
    }
    const ConfItemBaseClient* priceClient =
        goods && goods->consume().props_list_size() > 0 ? ItemClient(goods->consume().props_list(0).tpl_id()) : nullptr;
    if (priceClient) {
        SetActive(priceIcon_.get(), owned == 0);
        SetActive(price_.get(), owned == 0);
        if (priceIcon_) priceIcon_->set_spriteName(priceClient->icon_atlas());
        // The amount for one purchase as the offer states it, not divided by the pieces it drops
        // as the panel's cost is.
        SetText(price_.get(), std::to_string(goods->consume().props_list(0).item_num()));
    } else if (!goods) {
        SetActive(priceIcon_.get(), false);
        SetActive(price_.get(), false);
    }
}

void UIPresentGiftItem::OnSelectPresentGiftItem() {
    if (selectCallback()) selectCallback()(giftId, goods, index);
}

void UIPresentGiftItem::SetSelect(bool selected) {
    UIListItem::SetSelect(selected);
    SetActive(selected_.get(), selected);
}

}  // namespace zt
