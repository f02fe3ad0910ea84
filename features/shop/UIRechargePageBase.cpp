/*
 * Finds the widgets of a recharge page and its rows, and fills a row from its record. Binding runs
 * in a fixed order: the record is copied, SetInfo derives progress and awards from it, the
 * subclass writes the labels, and SetAward fills the slots. The later steps read the fields
 * SetInfo leaves behind. The button reads those same fields when clicked, so caption and action
 * follow from one comparison of current with target.
 */
#include "features/shop/UIRechargePageBase.h"

#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/UserPetMgr.h"
#include "features/shop/ChargeManager.h"
#include "features/shop/RechargeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {
RechargeManager* Recharge() { return Singleton<RechargeManager>::GetInstance(); }
}  // namespace

std::string UIRechargeItemBase::Text(int group, const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(group, key);
}

void UIRechargePageBase::Initialization() {
    list_ = ObjectCommon::GetChildComponentAddIfNotExist<UIListView>(gameObject(), ListPath);
}

void UIRechargeItemBase::Awake() {
    engine::GameObject* root = gameObject();
    claimButton_ = ObjectCommon::GetChild(root, ClaimButtonPath);
    caption_ = ObjectCommon::GetChildUILabel(root, CaptionPath);
    description_ = ObjectCommon::GetChildUILabel(root, DescriptionPath());
    progress_ = ObjectCommon::GetChildUILabel(root, ProgressPath);
    claimed_ = ObjectCommon::GetChild(root, ClaimedPath);
    grid_ = ObjectCommon::GetChildComponent<UIGrid>(root, AwardGridPath);
    slotTemplate_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, AwardSlotPath);
    if (claimButton_)
        ZtUIEventListener::Get(claimButton_.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnAwardBtnClick(); });
}

void UIRechargeItemBase::OnInitItem() {
    const pb::PBChargeActiveInfo* bound = get_data().Get<pb::PBChargeActiveInfo>();
    // The row keeps its own copy; data of another type leaves the earlier item in place.
    if (bound) item = *bound;
    SetInfo();
    SetLabel();
    SetAward();
}

void UIRechargeItemBase::SetInfo() {
    const auto progress = RechargeManager::GetCurrentAndTargetRechargeValue(item ? &*item : nullptr);
    if (!progress) return;
    current = (*progress)[0];
    target = (*progress)[1];
    const pb::PBPropsList* props = RechargeManager::GetRechargeItemAwardByActiveId(&*item);
    awards = props ? std::optional<pb::PBPropsList>(*props) : std::nullopt;
}

void UIRechargeItemBase::SetAward() {
    if (!grid_) return;
    // Old slots go before the checks, so a reused row without awards shows none.
    UserPetMgr::DestroyChild(grid_.get());
    if (!item || !awards) return;
    for (const pb::PBPropsInfo& entry : awards->props_list()) {
        if (!slotTemplate_) continue;
        UIItemNormalScr* slot = ObjectCommon::Instantiate(slotTemplate_.get(), grid_->gameObject());
        PackItemHelpFunction::FreshUIPackNormalItem(slot, entry.tpl_id(), entry.item_num());
        grid_->AddChild(slot->transform());
    }
    grid_->Reposition();
}

void UIRechargeItemBase::SetProgressLabel() {
    // Reset ahead of the early returns, so a row without texts does not keep an earlier claimed
    // marker.
    ShowClaimState(false);
    const auto texts = Recharge()->GetItemDes(item ? &*item : nullptr);
    if (!description_ || !texts || texts->empty()) return;
    description_->set_text(texts->front());
    if (!progress_) return;
    // Integer division drops the rest: 299 of 300 shows as 29/30. The comparison below uses the
    // undivided values, so that row still leads to the charge shop.
    progress_->set_text(runtime::Format(ProgressFormat, current / 10, target / 10));
    if (current < target)
        SetCaption(Text(0, GoToChargeKey));
    else if (RechargeManager::CurrentItemAwardIsGet(&*item))
        ShowClaimState(true);
    else
        SetCaption(Text(0, ClaimKey));
}

// A row never bound has 0 and 0, passes the first test and stops at the missing item.
void UIRechargeItemBase::ChargeOrClaim(std::int32_t kind, const char* opener) {
    if (current < target) {
        ChargeManager::GotoChargePanel(opener);
        return;
    }
    if (!item || RechargeManager::CurrentItemAwardIsGet(&*item)) return;
    Recharge()->SendToGetActiveAwardGetRequest(kind, item->active_id());
}

void UIRechargeItemBase::ShowClaimState(bool claimed) {
    // Both objects are required, so button and marker switch together or not at all.
    if (claimButton_ && claimed_) {
        claimButton_->SetActive(!claimed);
        claimed_->SetActive(claimed);
    }
}

void UIRechargeItemBase::SetCaption(const std::string& text) {
    if (caption_) caption_->set_text(text);
}

}  // namespace zt
