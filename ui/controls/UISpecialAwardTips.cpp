/*
 * Lists special awards in a pop-up: SetData boxes each AwardTipData into the list view, whose rows
 * unbox it in OnInitItem and draw it in the item slot that Awake stored. The close button only
 * hides the pop-up; its rows stay until the next SetData clears them.
 */
#include "ui/controls/UISpecialAwardTips.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/controls/ItemSlots.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UISpecialAwardItem, UIListItem) {}
ZT_SCRIPT(UISpecialAwardTips, engine::MonoBehaviour) { t.Field("listView", &UISpecialAwardTips::listView); }

void UISpecialAwardItem::Awake() { itemSlot = ItemSlots().SlotOn(gameObject()); }

void UISpecialAwardItem::OnInitItem() {
    const AwardTipData* award = get_data().Get<AwardTipData>();
    // Data that is no AwardTipData leaves the slot unchanged.
    if (!award) return;
    ItemSlots().ShowItem(itemSlot, award->id, award->count);
}

void UISpecialAwardTips::Awake() {
    if (engine::GameObject* close = ObjectCommon::GetChild(gameObject(), "Close"))
        UIEventListener::Get(close)->onClick = UIEventListener::VoidDelegate(this, &UISpecialAwardTips::OnCloseDialog);
}

void UISpecialAwardTips::SetData(std::vector<AwardTipData>& list) {
    gameObject()->SetActive(true);
    if (listView) {
        listView->Clear();
        for (const AwardTipData& entry : list) listView->AddDataItem<UISpecialAwardItem>(runtime::Box(entry), false);
    }
    // The queue is emptied even without a list view, so the same awards are not shown by a later
    // call.
    list.clear();
}

void UISpecialAwardTips::OnCloseDialog(engine::GameObject*) { gameObject()->SetActive(false); }

}  // namespace zt
