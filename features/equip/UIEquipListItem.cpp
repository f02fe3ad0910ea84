/*
 * Draws one furnace candidate and moves it into or out of the furnace's selection on a click.
 * OnInitItem finds the entry by row index, keeps it in item and writes its marks into slot by
 * member number. The click handler works on that kept item, while the tips handler looks the entry
 * up afresh. The selection itself lives in FurnaceMgr and the row only mirrors it.
 */
#include "features/equip/UIEquipListItem.h"

#include "features/equip/FurnaceMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"

namespace zt {

ZT_SCRIPT(UIEquipListItem, UIListItem) {}

PackItemPtr UIEquipListItem::Entry() const {
    const PackItemList& list = FurnaceMgr::GetInstance()->get_EquipItemList();
    // The list is read on every call, so once it changes the same index may name another piece or,
    // past its end, none.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

void UIEquipListItem::OnInitItem() {
    PackItemPtr entry = Entry();
    if (!entry) return;
    item = entry;
    // Assigned and not added, so a row initialised again still has a single click handler.
    ZtUIEventListener::Get(gameObject())->onClick = ZtUIEventListener::VoidDelegate(this, &UIEquipListItem::OnItemClick);
    if (!slot) slot = gameObject()->GetComponent<UIItemNormalScr>();
    PackItemHelpFunction::FreshUIPackNormalItem(slot.get(), item, -1, false);
    if (!slot) return;
    FurnaceMgr* furnace = FurnaceMgr::GetInstance();
    const std::string level = runtime::Format(
        Singleton<StaticStringMgr>::GetInstance()->GetStaticString(LevelTextType, LevelKey), item->Lv());
    slot->SetScrMemberInfo(LevelMember, true, level, false);
    slot->SetScrMemberInfo(NameMember, true, item->ItemName(), false);
    // The sign alone counts: above zero lights the better mark, below zero the worse mark, and
    // zero turns both off.
    const std::int8_t better = FurnaceMgr::IsBetterThanEquiped(item);
    slot->SetScrMemberInfo(BetterMember, better > 0, "", false);
    slot->SetScrMemberInfo(WorseMember, better < 0, "", false);
    slot->SetScrMemberInfo(SelectedMember, furnace->SelectedItemDictContains(item), "", false);
    slot->SetScrMemberInfo(NormalBgMember, !ShouldCheckBgGray(), "", false);
    slot->SetScrMemberInfo(UnboundMember, !item->Bind(), "", false);
    // Looked up and wired once, then kept for later initialisations; if the button was not found,
    // the next one tries again.
    if (!tipsButton) {
        tipsButton = ObjectCommon::GetChildUIButton(slot->gameObject(), TipsButtonPath);
        if (tipsButton)
            ZtUIEventListener::Get(tipsButton->gameObject())->onClick =
                ZtUIEventListener::VoidDelegate(this, &UIEquipListItem::OnShowTips);
    }
}

bool UIEquipListItem::ShouldCheckBgGray() const {
    const FurnaceMgr* furnace = FurnaceMgr::GetInstance();
    // With 2 free places no row is grey. With 0 free, the selected pieces stay normal and the rest
    // turn grey.
    if (furnace->SelectedItemDictNullCount() != 0) return false;
    return !furnace->SelectedItemDictContains(item);
}

void UIEquipListItem::OnItemClick(engine::GameObject*) {
    if (!item) return;
    FurnaceMgr* furnace = FurnaceMgr::GetInstance();
    // Membership is tested before free places, so a selected piece can be taken out of a full
    // furnace. A click on an unselected piece does nothing when no place is free.
    if (furnace->SelectedItemDictContains(item)) {
        furnace->SelectedItemDictRemove(item);
        if (slot) slot->SetScrMemberInfo(SelectedMember, false, "", false);
    } else if (furnace->SelectedItemDictNullCount() > 0) {
        furnace->SelectedItemDictAdd(item);
        if (slot) slot->SetScrMemberInfo(SelectedMember, true, "", false);
    }
}

void UIEquipListItem::OnShowTips(engine::GameObject*) {
    PackItemPtr entry = Entry();
    if (!entry) return;
    Singleton<ItemTipsManager>::GetInstance()->ShowEquipMessagePanel(true, entry, FurnaceMgr::GetEquipedByPackItem(entry),
                                                                    false, false, false, false, false);
}

}  // namespace zt
