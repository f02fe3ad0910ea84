/*
 * Runs the dialog that buys a goods entry or presents it to a friend, the friend rows inside it,
 * and an advertisement window that asks the server about one goods entry. Showing the dialog
 * copies the goods record from its arguments, picks a starting count, then fills in labels and
 * price. Each count control changes the count, writes it back to the label and input, and
 * reprices. The chosen friend's role id lives in ShopDataManager, where rows and dialog both read
 * it, so it must be stored before either is refreshed. Buying goes through the currency check
 * first, presenting through a confirmation box, and both outlive the dialog.
 */
#include "features/shop/UIshop_goods_panel.h"

#include <algorithm>
#include <charconv>

#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/ShopDataManager.h"
#include "features/shop/ShopMsgHandler.h"
#include "features/shop/ShopPredefine.h"
#include "features/social/FriendMgr.h"
#include "features/social/UIHeadIcon.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIInput.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/DialogBoxManager.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UIToggleColor.h"

namespace zt {

ZT_SCRIPT(UIshop_goods_panel, UIPanelBase) {}
ZT_SCRIPT(UIShopTargetItem, UIListItem) {}
ZT_SCRIPT(UIshop_ad_panel, UIPanelBase) {}

namespace {

ShopDataManager* Shops() { return Singleton<ShopDataManager>::GetInstance(); }
FriendMgr* Friends() { return Singleton<FriendMgr>::GetInstance(); }

void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray()); }
template <class T>
void ShowCode(int code, T argument) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, argument);
}

void SetText(UILabel* label, std::string text) {
    if (label) label->set_text(std::move(text));
}

const pb::PBFriend* FriendOf(std::int32_t roleId) { return Friends()->GetFriendInfoByRoleId(roleId); }

// The handler is assigned, not added, so an object has one click action at a time. A missing
// object is skipped, which lets callers pass lookups straight in.
void OnClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

}  // namespace

// --- the dialog -------------------------------------------------------------------------

void UIshop_goods_panel::OnStart() {
    engine::GameObject* root = gameObject();
    info_ = ObjectCommon::GetChild(root, InfoPath);
    friends_ = ObjectCommon::GetChild(root, FriendsPath);
    icon_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, IconPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    owner_ = ObjectCommon::GetChildUILabel(root, OwnerPath);
    limit_ = ObjectCommon::GetChildUILabel(root, LimitPath);
    input_ = ObjectCommon::GetChildUIInput(root, InputPath);
    countLabel_ = ObjectCommon::GetChildUILabel(root, CountLabelPath);
    // The shake tween sits on the same object as the count label, just as the colour toggle below
    // shares the price label's object.
    shake_ = ObjectCommon::GetChildComponent<TweenPosition>(root, CountLabelPath);
    price_ = ObjectCommon::GetChildUILabel(root, PricePath);
    priceColour_ = ObjectCommon::GetChildComponent<UIToggleColor>(root, PricePath);
    priceIcon_ = ObjectCommon::GetChildUISprite(root, PriceIconPath);
    buyLabel_ = ObjectCommon::GetChildUILabel(root, BuyLabelPath);
    friendTitle_ = ObjectCommon::GetChildUILabel(root, FriendTitlePath);
    friendTip_ = ObjectCommon::GetChildUILabel(root, FriendTipPath);
    friendList_ = ObjectCommon::GetChildUIListView(root, FriendListPath);
    reduceBtn_ = ObjectCommon::GetChild(root, ReducePath);
    addBtn_ = ObjectCommon::GetChild(root, AddPath);
    // The rows call back through a handle: a row outliving the dialog calls nothing.
    UIShopTargetItem::selectCallback() = [self = engine::Ref<UIshop_goods_panel>(this)](std::int32_t roleId) {
        // There is one callback slot for all rows, so the dialog started last receives their
        // clicks.
        if (self) self->OnSelectFriend(roleId);
    };
    InitButtons();
}

void UIshop_goods_panel::InitButtons() {
    engine::GameObject* root = gameObject();
    OnClick(reduceBtn_.get(), [this] { OnReduceCount(); });
    OnClick(addBtn_.get(), [this] { OnAddCount(); });
    OnClick(ObjectCommon::GetChild(root, MinPath), [this] { OnMinCount(); });
    OnClick(ObjectCommon::GetChild(root, MaxPath), [this] { OnMaxCount(); });
    OnClick(ObjectCommon::GetChild(root, BuyPath), [this] { OnBuyGoodOrSendPresnet(); });
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { OnClosePanel(); });
    OnClick(ObjectCommon::GetChild(root, MaskPath), [this] { OnClosePanel(); });
    // The minus and plus buttons carry both a click and a press handler: a tap steps once through
    // onClick, while holding repeats through Update.
    if (reduceBtn_) ZtUIEventListener::Get(reduceBtn_.get())->onPress = ZT_DELEGATE(this, &UIshop_goods_panel::OnPressReduceCount);
    if (addBtn_) ZtUIEventListener::Get(addBtn_.get())->onPress = ZT_DELEGATE(this, &UIshop_goods_panel::OnPressAddCount);
    if (input_) kit::EventDelegate::Add(input_->onSubmit, kit::EventDelegate::Callback([this] { OnInputSubmit(); }));
}

void UIshop_goods_panel::OnRegisterEvent() {
    RegisterEvent(1, ShopDataManager::GoodsBoughtEvent, ZT_DELEGATE(this, &UIshop_goods_panel::OnFreshPanel));
}

void UIshop_goods_panel::OnShow() {
    // The same panel can be shown again, so mode and goods are cleared first. Expected arguments
    // are the goods record, then the gift flag; without a record goods stays empty and the count
    // and buy handlers return at once.
    giftMode = false;
    goods.reset();
    if (args.size() >= 2) {
        if (const auto* record = args[0].Get<pb::PBMsgShopGoods>()) goods = *record;
        if (const bool* gift = args[1].Get<bool>()) giftMode = *gift;
    }
    SetShowPanelInfo(giftMode);
    // Preselects the first friend. This has to come before the two refreshes below, because the
    // rows' selected mark and the receiver line both read this id. With no friends the earlier id
    // stays.
    if (const pb::PBFriend* first = Friends()->GetFriendInfoByIndex(0)) Shops()->SelectGiftRoleId = first->role_info().role_id();
    FreshGiftPanel();
    FreshPanel(goods ? &*goods : nullptr, giftMode);
    if (goods) {
        // This limit is asked for without the cost, unlike the one in OnMaxCount. A limit of 5
        // starts the count at 1, a limit of 0 leaves it at 0.
        count = ShopDataManager::GetBuyLimitNumWithoutCurrencyLimit(goods->buy_limit());
        if (input_) {
            // One to start with, or none when nothing may be bought.
            if (count >= 2) count = 1;
            ChangeInputLabelCount(count);
        }
    }
    // Comes last because the total is built from count.
    SetPrice();
}

void UIshop_goods_panel::SetShowPanelInfo(bool gift) {
    if (info_) {
        info_->SetActive(true);
        // In gift mode the info block moves to x = 280 while the friend list is visible. The
        // position is set on every show, so a plain purchase after a gift returns it to the
        // origin.
        info_->transform()->SetLocalPosition(gift ? engine::Vector3(280, 0, 0) : engine::Vector3::zero());
    }
    if (friends_) friends_->SetActive(gift);
}

void UIshop_goods_panel::FreshGiftPanel() {
    SetText(friendTitle_.get(), ShopPredefine::GetText(ShopStaticType::FriendAreaTitle));
    SetText(friendTip_.get(), ShopPredefine::GetText(ShopStaticType::FriendAreaTip));
    if (!friendList_) return;
    // Emptied first so that showing the dialog again does not stack a second set of rows. Each new
    // row then looks up its own friend by index.
    friendList_->Clear();
    friendList_->AddItem<UIShopTargetItem>(Friends()->GetFriendsCount(), false);
}

// Fills everything except count and price, so it can run again after a friend is picked or the
// record changes without disturbing the chosen count.
void UIshop_goods_panel::FreshPanel(const pb::PBMsgShopGoods* shown, bool gift) {
    if (!shown) return;
    if (shown->drop().props_list_size() > 0) {
        const pb::PBPropsInfo& drop = shown->drop().props_list(0);
        ShopPredefine::FreshGoodsIcon(icon_.get(), drop);
        if (const ConfItemBase* item = ShopPredefine::ItemRow(drop.tpl_id()); item && item->item_client())
            SetText(name_.get(), ShopPredefine::ColouredItemName(item));
    }
    const std::int32_t dropItem = shown->drop().props_list_size() > 0 ? shown->drop().props_list(0).tpl_id() : 0;
    if (owner_) {
        if (gift) {
            const pb::PBFriend* receiver = FriendOf(Shops()->SelectGiftRoleId);
            // The receiver line is hidden when the selected id matches nobody in the friend list.
            owner_->gameObject()->SetActive(receiver != nullptr);
            if (receiver)
                owner_->set_text(runtime::Format(ShopPredefine::GetText(ShopStaticType::PresentTarget), receiver->role_info().name()));
        } else {
            owner_->gameObject()->SetActive(true);
            owner_->set_text(runtime::Format(ShopPredefine::GetText(ShopStaticType::OwnedCount),
                                             Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(dropItem)));
        }
    }
    if (limit_) {
        // A buy limit of -1 hides the line. Otherwise it shows what is left, with the cost taken
        // into the calculation, in red at 0 and green above.
        limit_->gameObject()->SetActive(shown->buy_limit() != -1);
        const int left = Shops()->GetBuyLimitNum(shown->buy_limit(), &shown->consume());
        limit_->set_text(runtime::Format(ShopPredefine::GetText(ShopStaticType::BuyLimitLeft), left));
        limit_->set_color(left == 0 ? engine::Color(245 / 255.0f, 62 / 255.0f, 97 / 255.0f, 1.0f)
                                    : engine::Color(14 / 255.0f, 131 / 255.0f, 25 / 255.0f, 1.0f));
    }
    SetText(buyLabel_.get(), ShopPredefine::GetText(gift ? ShopStaticType::PresentButton : ShopStaticType::BuyButton));
}

// Besides showing the total, this sets firstCost, which the buy button later hands to the payment
// check. It has to run whenever count changes.
void UIshop_goods_panel::SetPrice() {
    if (!price_ || !goods || goods->consume().props_list_size() == 0) return;
    firstCost = goods->consume().props_list(0);
    // As the goods row does: count times the first cost entry (the server charges).
    const std::int64_t total = static_cast<std::int64_t>(count) * firstCost->item_num();
    // The product is worked out in 64 bits: 3 pieces at 1,000,000,000 each give 3,000,000,000,
    // more than a 32-bit integer holds.
    price_->set_text(std::to_string(total));
    // The toggle is on when the currency does not cover the total, hence the negation.
    if (priceColour_)
        priceColour_->set_Toggle(!Singleton<CurrencyDataMgr>::GetInstance()->IsEnoughCurrencyByPropsInfo(&*firstCost, total, false));
    if (priceIcon_) {
        if (const ConfItemBase* item = ShopPredefine::ItemRow(firstCost->tpl_id()); item && item->item_client())
            priceIcon_->set_spriteName(item->item_client()->icon_atlas());
        priceIcon_->ResetAnchors();
    }
}

// Label and input must show the same number, because OnInputSubmit reads the typed value back from
// the label.
void UIshop_goods_panel::ChangeInputLabelCount(std::int32_t value) {
    SetText(countLabel_.get(), std::to_string(value));
    if (input_) input_->set_value(std::to_string(value));
}

void UIshop_goods_panel::PlayTween() {
    if (!shake_) return;
    shake_->SetEnabled(true);
    // A shake already running is left to finish; repeated presses at the limit do not restart it.
    if (tweenPlaying) return;
    shake_->ResetToBeginning();
    shake_->PlayForward();
    tweenPlaying = true;
    // The finish callback is registered on the first play only, otherwise each play would register
    // another.
    if (!tweenHooked_) {
        tweenHooked_ = true;
        shake_->AddOnFinished(kit::EventDelegate::Callback([this] { TweenFinish(); }));
    }
}

void UIshop_goods_panel::TweenFinish() {
    // Clearing the flag is what allows the next shake to start.
    tweenPlaying = false;
    if (shake_) shake_->ResetToBeginning();
}

// --- the count ------------------------------------------------------------------------------

void UIshop_goods_panel::OnReduceCount() {
    if (!goods) return;
    // The minus button stops at 1: from 3 it goes to 2, from 1 it shakes and names the limit 1. A
    // count of 0 means nothing may be bought and gets its own message.
    if (count - 1 < 1) {
        PlayTween();
        if (count != 0)
            ShowCode(ReduceLimitCode, 1);
        else
            ShowCode(NothingCode);
    } else {
        --count;
    }
    ChangeInputLabelCount(count);
    SetPrice();
}

void UIshop_goods_panel::OnAddCount() {
    if (!goods) return;
    const int limit = ShopDataManager::GetBuyLimitNumWithoutCurrencyLimit(goods->buy_limit());
    // With a limit of 5, a count of 4 becomes 5, and at 5 the label shakes and the message names
    // 5. Funds are not part of this check; the price colour shows when they fall short.
    if (limit < count + 1) {
        PlayTween();
        if (limit != 0)
            ShowCode(AddLimitCode, limit);
        else
            ShowCode(NothingCode);
    } else {
        ++count;
    }
    ChangeInputLabelCount(count);
    SetPrice();
}

void UIshop_goods_panel::OnMinCount() {
    if (!goods) return;
    // The minimum is 1, or 0 when the limit is 0.
    count = ShopDataManager::GetBuyLimitNumWithoutCurrencyLimit(goods->buy_limit()) != 0 ? 1 : 0;
    ChangeInputLabelCount(count);
    SetPrice();
}

void UIshop_goods_panel::OnMaxCount() {
    if (!goods) return;
    // Here the cost goes into the limit too. A result of 7 sets 7, while 0 still sets 1, so the
    // price of a single piece is shown.
    const int most = Shops()->GetBuyLimitNum(goods->buy_limit(), &goods->consume());
    count = most > 0 ? most : 1;
    ChangeInputLabelCount(count);
    SetPrice();
}

void UIshop_goods_panel::OnInputSubmit() {
    if (!goods) return;
    const int limit = ShopDataManager::GetBuyLimitNumWithoutCurrencyLimit(goods->buy_limit());
    std::int32_t typed = 0;
    // With a limit of 10, "12" becomes 10 and "-3" becomes 0. Text that does not parse also
    // becomes the limit, and a missing label gives 0.
    if (!countLabel_) {
        typed = 0;
    } else if (!runtime::Int32::TryParse(countLabel_->text(), typed) || typed > limit) {
        typed = limit;
    } else if (typed < 0) {
        typed = 0;
    }
    count = typed;
    ChangeInputLabelCount(count);
    SetPrice();
}

void UIshop_goods_panel::OnPressReduceCount(engine::GameObject* button, bool pressed) {
    pressedButton = button;
    pressing = pressed;
    // A negative timer marks a press not yet timed. Release also arrives here with pressed false,
    // which stops the repeat in Update.
    pressTimer = -1.0f;
}

void UIshop_goods_panel::OnPressAddCount(engine::GameObject* button, bool pressed) {
    pressedButton = button;
    pressing = pressed;
    pressTimer = -1.0f;
}

// Runs at most one step a frame; the interval shrinks by 20 frames' time a
// repeat and never below its floor, whatever the frame rate.
void UIshop_goods_panel::Update() {
    if (!pressing) return;
    const float now = engine::Time::time();
    // The first frame of a press only sets the deadline, so a short tap makes no step here and
    // leaves the single step to onClick.
    if (pressTimer < 0.0f) {
        pressTimer = now + FirstRepeatDelay;
        return;
    }
    if (now < pressTimer) return;
    // The held button decides the direction; whatever is not the plus button counts down.
    if (pressedButton && pressedButton.get() == addBtn_.get())
        OnAddCount();
    else
        OnReduceCount();
    // With a frame time of 0.01 s a repeat takes 0.2 s off the interval, until the floor is
    // reached.
    repeatInterval = std::max(ShortestRepeatInterval, repeatInterval - 20.0f * engine::Time::deltaTime());
    // The next deadline counts from now, not from the old deadline, so a long frame is not
    // followed by a burst of catch-up steps.
    pressTimer = now + repeatInterval;
}

// --- buying and presenting -----------------------------------------------------------------

void UIshop_goods_panel::OnBuyGoodOrSendPresnet() {
    if (!goods) return;
    // Id and count are copied because the callbacks below run after the dialog has closed and must
    // not read its members.
    const std::int32_t goodsId = goods->goods_id();
    const std::int32_t chosen = count;
    // The visible friend area, set by SetShowPanelInfo, decides between presenting and buying.
    if (friends_ && friends_->activeSelf()) {
        if (Friends()->GetFriendsCount() > 0) {
            const pb::PBFriend* receiver = FriendOf(Shops()->SelectGiftRoleId);
            // If the selected friend is not in the list, nothing is sent and the dialog stays
            // open, so another can be picked.
            if (!receiver) return;
            const std::string text = runtime::Format(
                Singleton<StaticStringMgr>::GetInstance()->GetStaticString(ShopPredefine::TextGroup, ShopPredefine::PresentConfirmKey),
                receiver->role_info().name());
            Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
                0, text, "", DialogBoxManager::ParamDelegate(),
                DialogBoxManager::ParamDelegate([goodsId, chosen](const runtime::Box&) { Shops()->PresentToFriend(goodsId, chosen); }));
        } else {
            ShowCode(NoFriendCode);
        }
        Close();
        return;
    }
    // Every limit but 0 goes on to payment, -1 included, provided SetPrice has found a cost. A
    // limit of 0 only shows the message.
    if (goods->buy_limit() != 0 && firstCost) {
        // The payment check's callback may come after a confirmation, when this dialog is long gone
        // or shows other goods: it carries the purchase that was asked for.
        Singleton<CurrencyDataMgr>::GetInstance()->PayCurrency(
            &*firstCost, chosen, CurrencyDataMgr::PayCurrencyDelegate([goodsId, chosen] { BuyGoods(goodsId, chosen); }), true);
    } else if (goods->buy_limit() == 0) {
        ShowCode(NothingCode);
    }
    Close();
}

// Called from a callback that does not hold the dialog, so it may use nothing but its arguments.
void UIshop_goods_panel::BuyGoods(std::int32_t goodsId, std::int32_t chosen) { Shops()->BuyGood(goodsId, chosen); }

void UIshop_goods_panel::OnClosePanel() { Close(); }

void UIshop_goods_panel::Close() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShopDataManager::GoodsPanelName, false);
}

void UIshop_goods_panel::OnSelectFriend(std::int32_t roleId) {
    // Stored before the refreshes, since the rows compare their own id with it and the receiver
    // line looks the friend up by it.
    Shops()->SelectGiftRoleId = roleId;
    if (friendList_) friendList_->ChangeAllItem();
    FreshPanel(goods ? &*goods : nullptr, giftMode);
}

void UIshop_goods_panel::OnFreshPanel(const ClientEvent& event) {
    pb::PBMsgShopGoods updated;
    if (!event.GetParameter(0, updated)) return;
    // Replaces the copy taken on show, so the count buttons check against the new limit from here
    // on. An event without a goods record changes nothing.
    goods = updated;
    FreshPanel(&*goods, giftMode);
    if (friendList_) friendList_->ChangeAllItem();
}

// --- friend rows ------------------------------------------------------------------------------

std::function<void(std::int32_t)>& UIShopTargetItem::selectCallback() {
    static std::function<void(std::int32_t)> callback;
    return callback;
}

void UIShopTargetItem::Awake() {
    engine::GameObject* root = gameObject();
    head_ = ObjectCommon::GetChildComponent<UIHeadIcon>(root, HeadPath);
    selected_ = ObjectCommon::GetChild(root, SelectedPath);
    extra_ = ObjectCommon::GetChild(root, ExtraPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    relation_ = ObjectCommon::GetChildUILabel(root, RelationPath);
    // The whole row is the click target.
    OnClick(root, [this] { OnSelectFriend(); });
}

void UIShopTargetItem::OnInitItem() {
    const pb::PBFriend* shown = Friends()->GetFriendInfoByIndex(index);
    if (!shown) return;
    // Kept for the click, which reports this id rather than the row's index.
    roleId = shown->role_info().role_id();
    if (head_) head_->SetHeadIcon(shown->role_info());
    if (selected_) selected_->SetActive(roleId == Shops()->SelectGiftRoleId);
    SetText(name_.get(), shown->role_info().name());
    SetText(relation_.get(), runtime::Format(ShopPredefine::GetText(ShopStaticType::Relationship), shown->relationship()));
    if (extra_) extra_->SetActive(false);
}

void UIShopTargetItem::OnSelectFriend() {
    // The slot is empty until a dialog has started, and calling an empty std::function would
    // throw.
    if (selectCallback()) selectCallback()(roleId);
}

// --- the advertisement -------------------------------------------------------------------------

void UIshop_ad_panel::OnStart() {
    OnClick(ObjectCommon::GetChild(gameObject(), BuyPath), [this] { OnBuyBtn(); });
    OnClick(ObjectCommon::GetChild(gameObject(), ClosePath), [this] { OnClickClosePanel(); });
}

void UIshop_ad_panel::OnShow() {
    // Expects image id, shop id and goods id in that order. With fewer the earlier values stay; an
    // argument of another type falls back to an empty string or 0.
    if (args.size() < 3) return;
    imageId = args[0].Get<std::string>() ? *args[0].Get<std::string>() : "";
    shopId = args[1].Get<int>() ? *args[1].Get<int>() : 0;
    goodsId = args[2].Get<int>() ? *args[2].Get<int>() : 0;
    if (auto* image = ObjectCommon::GetRenderTextureAtlasIcon(gameObject(), ImagePath)) image->SetIcon(imageId);
}

void UIshop_ad_panel::OnBuyBtn() {
    // Buys nothing itself: it requests the information for this one goods entry and closes without
    // waiting for the answer.
    ShopMsgHandler::QueryGoodsInfoRequest(shopId, {goodsId}, 0);
    OnClickClosePanel();
}

void UIshop_ad_panel::OnClickClosePanel() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShopDataManager::AdPanelName, false);
}

}  // namespace zt
