/*
 * Runs the candy shop of the wedding march: a list of candy kinds, a count and a total price. The
 * selection lives in the marriage manager as a row and a type: clicks and arrows change the row,
 * and redrawing the rows derives the type from it. The price is then read for that type,
 * multiplied by the count and checked against the player's currency. Holding the add or reduce
 * button repeats the step from Update, which also closes the shop once the march is over.
 */
#include "features/social/UImarry_buy_candy.h"

#include <string>

#include "config/ConfItemBase.h"
#include "config/PBMarryConfig.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryPanelCommon.h"
#include "features/social/MarryMsgHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UISprite.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"

namespace zt {

ZT_SCRIPT(UImarry_buy_candy, UIPanelBase) {}
ZT_SCRIPT(UICandyItem, UIListItem) {}

namespace {

using marrypanel::Marry;
using marrypanel::OnClick;

const ConfItemBase* Item(std::int32_t id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(id, true);
}

// Prices here consist of one entry, so further ones are ignored. Text that yields no entry gives
// nullopt.
std::optional<ConsumeInfo> FirstEntry(const std::string& text) {
    const auto entries = ConsumeManager::GetConsumeInfoList(text);
    if (!entries || entries->empty()) return std::nullopt;
    return entries->front();
}

// The picture's "group:name", split only when it has both parts.
void ShowPicture(UITextureController* picture, const std::string& icon) {
    // The first colon splits, so "a:b:c" gives the group "a" and the name "b:c". Without a colon
    // the picture stays as it was.
    const auto colon = icon.find(':');
    if (picture && colon != std::string::npos) picture->SetTextureRes(icon.substr(0, colon), icon.substr(colon + 1));
}

}  // namespace

// --- the shop --------------------------------------------------------------------------------

void UImarry_buy_candy::OnStart() {
    engine::GameObject* root = gameObject();
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    if (engine::GameObject* row = ObjectCommon::GetChild(root, RowPath)) {
        // The component goes on before the row becomes the template, so the rows made from it
        // carry it.
        ObjectCommon::GetComponentAddIfNotExist<UICandyItem>(row);
        row->SetActive(false);
        if (list_) list_->itemTemplate = row;
    }
    countLabel_ = ObjectCommon::GetChildUILabel(root, CountPath);
    totalLabel_ = ObjectCommon::GetChildUILabel(root, TotalPath);
    currency_ = ObjectCommon::GetChildUISprite(root, CurrencyPath);
    bump_ = ObjectCommon::GetChildComponent<TweenScale>(root, CountPath);
    if (bump_) bump_->SetOnFinished([this] { TweenFinish(); });
    addBtn_ = ObjectCommon::GetChild(root, AddPath);
    engine::GameObject* reduce = ObjectCommon::GetChild(root, ReducePath);
    OnClick(addBtn_.get(), [this] { OnAddBtnClick(); });
    OnClick(reduce, [this] { OnReduceBtnClick(); });
    // Both buttons also have a click handler: a click steps once, while the press state drives the
    // repeat in Update.
    for (engine::GameObject* button : {addBtn_.get(), reduce})
        if (button) ZtUIEventListener::Get(button)->onPress = ZT_DELEGATE(this, &UImarry_buy_candy::OnPressBtn);
    OnClick(ObjectCommon::GetChild(root, LeftPath), [this] { OnClickLeftBtn(); });
    OnClick(ObjectCommon::GetChild(root, RightPath), [this] { OnClickRightBtn(); });
    OnClick(ObjectCommon::GetChild(root, BuyPath), [this] { OnClickBuyBtn(); });
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { CloseSelf(); });
}

void UImarry_buy_candy::OnRegisterEvent() {
    RegisterEvent(2, CandySelectEvent, ZT_DELEGATE(this, &UImarry_buy_candy::OnCandySelectChanged));
    RegisterEvent(2, MarchOverEvent, EventDelegate([this](const ClientEvent&) { CloseSelf(); }));
}

void UImarry_buy_candy::OnShow() {
    // Every opening starts again from the smallest count; the chosen candy is kept in the marriage
    // manager and is not reset here.
    count_ = MinCount;
    affordable_ = false;
    pressing_ = false;
    InitListView();
    InitItemPrice();
    FlushPrice();
    if (countLabel_) countLabel_->set_text(std::to_string(count_));
}

void UImarry_buy_candy::InitListView() {
    const auto* candies = MarryConfig::get_instance()->GetMarryCandyList();
    // Remembered as the upper bound for the right arrow, and set even when there is no list to
    // fill.
    candyKinds_ = candies ? static_cast<int>(candies->size()) : 0;
    if (!list_) return;
    list_->Clear();
    if (candies)
        for (const auto& candy : *candies) list_->AddDataItem<UICandyItem>(runtime::Box(candy));
}

void UImarry_buy_candy::InitItemPrice() {
    if (const auto* candy = MarryConfig::get_instance()->GetMarryCandy(Marry()->selectedCandyType))
        if (auto entry = FirstEntry(candy->consume_list())) unitPrice_ = entry;
}

void UImarry_buy_candy::FlushPrice() {
    if (!unitPrice_) return;
    // Widened before multiplying, so a large price times the count does not overflow 32 bits. A
    // unit price of 250 and a count of 4 give 1000.
    total_ = static_cast<std::int64_t>(unitPrice_->count) * count_;
    // Must come after the total and before the label: it checks total_ and sets both the
    // affordable_ flag that picks white or red and the icon name used below.
    CheckEnough();
    if (totalLabel_) {
        totalLabel_->set_color(affordable_ ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
        totalLabel_->set_text(std::to_string(total_));
    }
    if (currency_) currency_->set_spriteName(currencyIcon_);
}

void UImarry_buy_candy::CheckEnough() {
    const ConfItemBase* item = unitPrice_ ? Item(unitPrice_->itemId) : nullptr;
    if (!item || !item->item_basiscs()) return;
    if (item->item_client()) currencyIcon_ = item->item_client()->icon_atlas();
    // The price names an item, and that item's type tells which currency to compare with the
    // total.
    affordable_ = Singleton<CurrencyDataMgr>::GetInstance()->IsEnoughCurrencyByType(item->item_basiscs()->item_type(),
                                                                                   total_, false, true);
}

void UImarry_buy_candy::ChangeCount(int step) {
    const int next = count_ + step;
    // A step past either end leaves the count alone and plays the bump instead; at MaxCount,
    // adding one changes nothing but the animation.
    if (next < MinCount || next > MaxCount)
        PlayTween();
    else
        count_ = next;
    if (countLabel_) countLabel_->set_text(std::to_string(count_));
    FlushPrice();
}

void UImarry_buy_candy::OnAddBtnClick() { ChangeCount(1); }
void UImarry_buy_candy::OnReduceBtnClick() { ChangeCount(-1); }

void UImarry_buy_candy::PlayTween() {
    if (!bump_) return;
    bump_->SetEnabled(true);
    // While the animation runs it is not rewound, so holding a button at the limit does not
    // restart it with every repeat.
    if (bumpPlaying_) return;
    bump_->ResetToBeginning();
    bump_->PlayForward();
    bumpPlaying_ = true;
}

void UImarry_buy_candy::OnPressBtn(engine::GameObject* button, bool pressed) {
    pressing_ = pressed;
    if (pressed)
        pressedButton_ = button;
    else
        nextRepeat_ = -1.0f;
}

void UImarry_buy_candy::Update() {
    if (pressing_) {
        const float now = engine::Time::time();
        // The first frame of a press only schedules. Pressed at time 10, the first repeat comes at
        // 10 + FirstRepeatDelay, and later ones follow RepeatInterval after the frame that made
        // the last step, at most one per frame.
        if (nextRepeat_ < 0.0f) nextRepeat_ = now + FirstRepeatDelay;
        if (now >= nextRepeat_) {
            ChangeCount(pressedButton_.get() == addBtn_.get() ? 1 : -1);
            nextRepeat_ = now + RepeatInterval;
        }
    }
    ValidCheck();
}

// Asks about once a second whether the march still runs, which closes the shop even if the
// march-over event does not arrive.
void UImarry_buy_candy::ValidCheck() {
    accumulator_ += engine::Time::deltaTime();
    if (accumulator_ < 1.0f) return;
    accumulator_ -= 1.0f;
    if (!Marry()->IsInMarryMarch()) CloseSelf();
}

void UImarry_buy_candy::Refresh() {
    // The rows go first: the row at the selected position writes its candy type to the marriage
    // manager while being filled, and InitItemPrice reads that type. In the reverse order the
    // price would belong to the previous candy.
    if (list_) list_->ChangeAllItem();
    InitItemPrice();
    FlushPrice();
}

void UImarry_buy_candy::OnClickLeftBtn() {
    if (Marry()->selectedCandyRow > 0) --Marry()->selectedCandyRow;
    Refresh();
}

void UImarry_buy_candy::OnClickRightBtn() {
    // With 4 kinds the row stops at 3. With none the bound is -1, so the row does not move.
    if (Marry()->selectedCandyRow < candyKinds_ - 1) ++Marry()->selectedCandyRow;
    Refresh();
}

void UImarry_buy_candy::OnCandySelectChanged(const ClientEvent&) { Refresh(); }

void UImarry_buy_candy::OnClickBuyBtn() {
    if (!unitPrice_) return;
    // Uses the result of the last price check. When the currency falls short, the total is handed
    // to PayCurrency and the shop stays open; otherwise the request goes out and it closes.
    if (affordable_) {
        MarryMsgHandler::SendMarchBuyCandyRequest(Marry()->selectedCandyType, count_);
        CloseSelf();
        return;
    }
    Singleton<CurrencyDataMgr>::GetInstance()->PayCurrency(unitPrice_->itemId, total_, {}, true);
}

void UImarry_buy_candy::CloseSelf() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

// --- a candy row -----------------------------------------------------------------------------

void UICandyItem::Awake() {
    UIListItem::Awake();
    engine::GameObject* root = gameObject();
    picture_ = ObjectCommon::GetChildComponent<UITextureController>(root, PicturePath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    selected_ = ObjectCommon::GetChild(root, SelectedPath);
    currency_ = ObjectCommon::GetChildUISprite(root, CurrencyPath);
    price_ = ObjectCommon::GetChildUILabel(root, PricePath);
    OnClick(root, [this] { OnClickBtn(); });
}

void UICandyItem::OnInitItem() {
    const auto* candy = get_data().Get<ConfRuntime::PBMarryCandy>();
    if (!candy) return;
    type_ = candy->xitang_type();
    consume_ = candy->consume_list();
    ShowPicture(picture_, candy->icon());
    if (name_) name_->set_text(candy->name());
    FlushPrice();
    const bool chosen = index == Marry()->selectedCandyRow;
    // The selected row publishes its type here, which is how moving the row also changes the candy
    // that is priced and bought.
    if (chosen) Marry()->selectedCandyType = type_;
    SetSelect(chosen);
}

// Shows the price of a single candy; the chosen count affects just the shop's total.
void UICandyItem::FlushPrice() {
    const auto entry = FirstEntry(consume_);
    if (!entry) return;
    if (price_) price_->set_text(std::to_string(entry->count));
    const ConfItemBase* item = Item(entry->itemId);
    if (currency_ && item && item->item_client()) currency_->set_spriteName(item->item_client()->icon_atlas());
}

void UICandyItem::SetSelect(bool selected) {
    if (selected) selectIndex = index;
    if (engine::GameObject* mark = selected_.get()) mark->SetActive(selected);
}

void UICandyItem::OnClickBtn() {
    // Clicking the candy that is already chosen does nothing, which spares a full refresh.
    if (type_ == Marry()->selectedCandyType) return;
    // Only the row is set here. The event leads to the shop's Refresh, where the rows are refilled
    // and the type and price follow.
    Marry()->selectedCandyRow = index;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UImarry_buy_candy::CandySelectEvent, false, 0.0f);
}

}  // namespace zt
