#include "ui/controls/UIConsumeConfirmPanel.h"

#include "features/items/ConsumeManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIConsumeConfirmItem, UIListItem) {}
ZT_SCRIPT(UIConsumeConfirmPanel, UIPanelBase) {
    t.Method("OnCancelBtnClick", &UIConsumeConfirmPanel::OnCancelBtnClick);
    t.Method("OnOkBtnClick", &UIConsumeConfirmPanel::OnOkBtnClick);
}
ZT_SCRIPT(UIGainConfirmPanel, UIConsumeConfirmPanel) {}

void UIConsumeConfirmItem::Awake() { itemSlot = gameObject()->GetComponent<UIItemNormalScr>(); }

void UIConsumeConfirmItem::OnInitItem() {
    const ConsumeInfo* entry = get_data().Get<ConsumeInfo>();
    if (!entry) return;
    PackItemHelpFunction::FreshUIPackNormalItem(itemSlot.get(), entry->itemId, entry->count);
}

void UIConsumeConfirmPanel::OnStart() {
    engine::GameObject* go = gameObject();
    titleLabel = ObjectCommon::GetChildUILabel(go, "Title/Label");
    descLabel = ObjectCommon::GetChildUILabel(go, "Desc/Label");
    cancelButtonLabel = ObjectCommon::GetChildUILabel(go, "Cancel/Label");
    okButtonLabel = ObjectCommon::GetChildUILabel(go, "Ok/Label");
    itemList = ObjectCommon::GetChildComponent<UIListView>(go, "Items");
    auto wire = [go, this](const char* path, void (UIConsumeConfirmPanel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* button = ObjectCommon::GetChild(go, path))
            ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate(this, handler);
    };
    wire("Cancel", &UIConsumeConfirmPanel::OnCancelBtnClick);
    wire("Ok", &UIConsumeConfirmPanel::OnOkBtnClick);
}

void UIConsumeConfirmPanel::OnShow() {
    const DialogBoxManager* d = DialogBoxManager::GetInstance();
    auto set = [](const engine::Ref<UILabel>& label, const std::string& text) {
        if (label) label->set_text(text);
    };
    set(titleLabel, d->strTitleText());
    set(descLabel, d->strCostDescText());
    set(cancelButtonLabel, d->strCancelBtnText());
    set(okButtonLabel, d->strOkBtnText());
    if (!itemList) return;
    itemList->Clear();
    if (const auto& items = d->ConsumeConfirmItemList())
        for (const ConsumeInfo& entry : *items) itemList->AddDataItem<UIConsumeConfirmItem>(runtime::Box(entry), false);
}

void UIConsumeConfirmPanel::OnCancelBtnClick(engine::GameObject*) { Trigger(DialogBoxManager::ConfirmCancel); }
void UIConsumeConfirmPanel::OnOkBtnClick(engine::GameObject*) { Trigger(DialogBoxManager::ConfirmOk); }

void UIConsumeConfirmPanel::Trigger(int kind) { DialogBoxManager::GetInstance()->TriggerConsumeConfirmFun(kind); }

void UIGainConfirmPanel::Trigger(int kind) { DialogBoxManager::GetInstance()->TriggerGainConfirmFun(kind); }

}  // namespace zt
