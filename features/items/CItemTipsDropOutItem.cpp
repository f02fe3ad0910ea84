/*
 * Shows one obtain path as a list row and, on a click, runs it through ItemTipsManager and then
 * hides whichever of the two tips panels is visible.
 */
#include "features/items/CItemTipsDropOutItem.h"

#include "features/items/ItemTipsManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CItemTipsDropOutItem, UIListItem) {}

void CItemTipsDropOutItem::Awake() {
    ZtUIEventListener::Get(gameObject())->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickMe(); });
    label_ = ObjectCommon::GetChildUILabel(gameObject(), "Label");
}

void CItemTipsDropOutItem::OnInitItem() {
    // Cleared first, so a row whose data does not yield an entry cannot act on the path it held
    // before.
    entry_ = nullptr;
    get_data().TryGet(entry_);
    if (entry_ && label_) label_->set_text(entry_->des());
}

void CItemTipsDropOutItem::ClickMe() {
    Singleton<ItemTipsManager>::GetInstance()->Execute(entry_);
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    for (const char* panel : {ItemTipsManager::ItemPathsPanelName, ItemTipsManager::ItemTipsPanelName})
        if (ui->IsPanelVisible(panel)) ui->ShowPanel(panel, false);
}

}  // namespace zt
