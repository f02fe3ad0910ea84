/*
 * Loads the charge page, builds a row for each charge product and passes a buy click on to
 * ChargeManager. ChargePanelToAdd fetches the page and makes sure it carries the UICharge_panel
 * script. Showing the page only sends the request; the rows are built when the manager's list
 * event arrives. Each GoodsItem then fetches its product from the manager by row index, so row
 * order follows the manager's list.
 */
#include "features/shop/UICharge_panel.h"

#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/ChargeHandler.h"
#include "features/shop/ChargeManager.h"
#include "features/shop/ShopPredefine.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIResourceManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(ChargePanelToAdd, engine::MonoBehaviour) {}
ZT_SCRIPT(UICharge_panel, UIPanelBase) {}
ZT_SCRIPT(GoodsItem, UIListItem) {}

namespace {
ChargeManager* Charges() { return ChargeManager::GetInstance(); }
}  // namespace

void ChargePanelToAdd::Start() {
    // The page may come after this loader is gone: the callback checks through a handle.
    UIResourceManager::GetInstance()->LoadPanel(
        ChargePanelName,
        [self = engine::Ref<ChargePanelToAdd>(this)](const std::string& name, engine::GameObject* object) {
            if (self) self->OnPanelLoaded(name, object);
        },
        false);
}

void ChargePanelToAdd::OnPanelLoaded(const std::string&, engine::GameObject* object) {
    if (!object) return;
    // The parent comes first because local scale and position count from it; the resets then place
    // the page squarely on its new parent.
    object->transform()->SetParent(transform(), false);
    object->transform()->SetLocalScale(engine::Vector3::one());
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    object->SetActive(true);
    // A page that already carries the script keeps that one. A second copy would register for the
    // list event and send the request again.
    if (!object->GetComponent<UICharge_panel>()) object->AddComponent<UICharge_panel>();
}

void UICharge_panel::Init() {
    list_ = ObjectCommon::GetChildUIListView(gameObject(), ListPath);
    // A page without the reward button still works, as only the click hookup is skipped.
    if (engine::GameObject* reward = ObjectCommon::GetChild(gameObject(), RewardPath))
        ZtUIEventListener::Get(reward)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnBtnChargeReward(); });
}

void UICharge_panel::OnRegisterEvent() {
    RegisterEvent(2, ChargeManager::ChargeListEvent, ZT_DELEGATE(this, &UICharge_panel::RefreshGoodsItem));
}

// Nothing is cleared here, so rows from an earlier showing stay up until the list event replaces
// them.
void UICharge_panel::OnShow() { ChargeHandler::GetGoodsRequest(); }

void UICharge_panel::InitGoodsItems() {
    if (!list_) return;
    // Without the client's own list the platform offers the products.
    if (!Charges()->userUi() || !Charges()->ChargeList) return;
    // Clearing comes after the checks, so a missing list leaves the old rows in place. Without it,
    // a second event for 6 products would add 6 more rows to the first 6.
    list_->Clear();
    list_->AddItem<GoodsItem>(static_cast<int>(Charges()->ChargeList->size()), false);
}

void UICharge_panel::OnBtnChargeReward() {
    // The click only shows the message for this code; it sends no request and opens no page.
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(RewardCode, runtime::BoxArray());
}

// Finds the row's widgets once, for use at each later filling. ExtraPath is looked up as two
// things: the object that is shown or hidden, and the slot script that draws the item.
void GoodsItem::Awake() {
    engine::GameObject* root = gameObject();
    title_ = ObjectCommon::GetChildUILabel(root, TitlePath);
    amountGroup_ = ObjectCommon::GetChild(root, AmountPath);
    amount_ = ObjectCommon::GetChildUILabel(root, AmountLabelPath);
    price_ = ObjectCommon::GetChildUILabel(root, PricePath);
    icon_ = ObjectCommon::GetChildUISprite(root, IconPath);
    extraGroup_ = ObjectCommon::GetChild(root, ExtraPath);
    extraSlot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, ExtraPath);
    limitGroup_ = ObjectCommon::GetChild(root, LimitPath);
    limit_ = ObjectCommon::GetChildUILabel(root, LimitLabelPath);
    // Child order is digit order, the first child being the leftmost digit. A child without a
    // sprite still takes a place as a null entry, so the digits after it do not shift.
    if (engine::GameObject* digits = ObjectCommon::GetChild(root, DigitsPath))
        for (engine::Transform* child : digits->transform()->children())
            digits_.emplace_back(child->gameObject()->GetComponent<UISprite>());
    if (engine::GameObject* buy = ObjectCommon::GetChild(root, BuyPath))
        ZtUIEventListener::Get(buy)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnSaleBtnClick(); });
}

void GoodsItem::OnInitItem() {
    const pb::PBClientChargeItem* item = Charges()->GetChargeInfoByIndex(index);
    // With no product for this index the row keeps what it had, including chargeId.
    if (!item) return;
    chargeId = item->charge_id();
    const bool ordinary = item->show_type() == 0;
    if (amountGroup_) amountGroup_->SetActive(ordinary);
    if (ordinary) {
        // A row may have shown a titled product before, so the old title is blanked. The other way
        // round, hiding the amount group is enough.
        if (title_) title_->set_text("");
        if (amount_) amount_->set_text(std::to_string(item->amount()));
    } else if (title_) {
        title_->set_text(item->title_info());
    }
    const auto show = [](engine::GameObject* group, bool visible) {
        if (group) group->SetActive(visible);
    };
    // These two types show neither a daily limit nor an extra item, whatever counts the product
    // carries.
    if (item->show_type() == ChargeManager::GrowthFundType || item->show_type() == ChargeManager::ForeverCardType) {
        show(limitGroup_.get(), false);
        show(extraGroup_.get(), false);
    } else {
        // Widened before subtracting, so the result cannot overflow 32 bits. A limit of 3 with 1
        // bought leaves 2 and shows both groups; 3 of 3 leaves 0 and hides them, as does a limit
        // of 0.
        const std::int64_t left = static_cast<std::int64_t>(item->daily_limit_cnt()) - item->daily_charge_times();
        show(limitGroup_.get(), left >= 1);
        show(extraGroup_.get(), left >= 1);
        if (left >= 1) {
            if (limit_)
                limit_->set_text(runtime::Format(
                    Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, Charges()->limitTextKey), left));
            // The slot keeps its picture for an item without a row; the count shows anyway.
            if (ShopPredefine::ItemRow(item->item_id()))
                PackItemHelpFunction::FreshShopGoodIcon(extraSlot_.get(), item->item_id(), 0);
            RefreshExtra(item->item_num());
        }
    }
    if (icon_) icon_->set_spriteName(item->icon_name());
    if (price_) price_->set_text(item->price_info());
}

void GoodsItem::RefreshExtra(std::int32_t count) {
    // A zero or negative count is not drawn, which also keeps a minus sign from being used as a
    // sprite name.
    if (digits_.empty() || count <= 0) return;
    const std::string text = std::to_string(count);
    // Sprites are named after the digits themselves: 45 sets the first to "4" and the second to
    // "5". The loop is bounded by both lengths, so neither is read past its end.
    for (size_t k = 0; k < text.size() && k < digits_.size(); ++k)
        if (digits_[k]) digits_[k]->set_spriteName(std::string(1, text[k]));
}

// Pays by the id stored when the row was filled, not by its index, so the click concerns the
// product on show even if the manager's list has changed since.
void GoodsItem::OnSaleBtnClick() { Charges()->Payment(chargeId); }

}  // namespace zt
