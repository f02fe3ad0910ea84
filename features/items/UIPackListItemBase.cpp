/*
 * Binds one bag cell to the current pack and forwards its click to PackHandleManager. Awake finds
 * the child widgets, OnInitItem then draws whatever the pack holds at the cell's index, and the
 * click passes the id stored in the slot rather than that index.
 */
#include "features/items/UIPackListItemBase.h"

#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"

namespace zt {

ZT_SCRIPT(UIPackListItemBase, UIListItem) {}

void UIPackListItemBase::Awake() {
    engine::GameObject* go = gameObject();
    newMark_ = ObjectCommon::GetChild(go, NewMarkPath);
    button_ = ObjectCommon::GetChildComponent<UIButton>(go, SlotPath);
    if (button_) button_->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClick(); }));
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, SlotPath);
    if (slot_) slot_->Reset();
}

void UIPackListItemBase::OnInitItem() {
    // Cleared before any return, so a reused cell does not keep the mark of its former item.
    if (newMark_) newMark_->SetActive(false);
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    const PackBase* pack = bag->GetCurPack();
    if (!pack) {
        // Without a current pack the first 80 cells are still drawn as empty ones.
        if (index >= 0 && index < DefaultGridCount) PackItemHelpFunction::FreshPackageItemIcon(slot_.get(), nullptr, -1);
        return;
    }
    if (index < 0 || index > pack->get_MaxGridCount()) return;
    const PackItemList& items = pack->GetPackItems();
    // With 12 items and a grid count of 30, cells 0 to 11 show items, 12 to 29 are drawn empty,
    // and cell 30 onwards is left undrawn.
    if (index >= static_cast<int>(items.size())) {
        if (index < pack->get_MaxGridCount()) PackItemHelpFunction::FreshPackageItemIcon(slot_.get(), nullptr, -1);
        return;
    }
    const PackItemPtr& item = items[static_cast<std::size_t>(index)];
    PackItemHelpFunction::FreshPackageItemIcon(slot_.get(), item, item->get_Position());
    if (slot_ && item->Bind()) slot_->SetScrMemberInfo(10, true, std::string(), false);
    // New items are tracked by pack position, which can differ from the cell's index in the list.
    if (newMark_ && bag->IsNew(item->get_Position())) newMark_->SetActive(true);
}

void UIPackListItemBase::SetSelect(bool selected) {
    selectIndex = selected ? index : -1;
    // Switches the highlight only; the empty value leaves the part's image alone.
    if (slot_) slot_->SetScrMemberInfo(8, selected, std::string(), false);
}

void UIPackListItemBase::OnClick() {
    if (!slot_) return;
    Singleton<PackHandleManager>::GetInstance()->ClickPackageItem(slot_->ID());
}

}  // namespace zt
