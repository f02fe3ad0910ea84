/*
 * Fills a confirmation window with captions and a list of items from DialogBoxManager, rebuilt at
 * each showing. CreateList looks up the config row of an entry, sends money to the currency line
 * and copies a hidden template slot into the grid for other items. The consume and gain windows
 * share all of this and differ in two virtual steps, how a slot is filled and which trigger of the
 * manager gets the press. Closing clears the manager, so its data must stay in place until then.
 */
#include "ui/controls/UIConsumeConfirmPanel.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/ConsumeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "ui/controls/ItemSlots.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace zt {

ZT_SCRIPT(UIConsumeConfirmPanel, UIPanelBase) {
    t.Method("ClickCancel", &UIConsumeConfirmPanel::ClickCancel);
    t.Method("ClickOK", &UIConsumeConfirmPanel::ClickOK);
}
ZT_SCRIPT(UIGainConfirmPanel, UIConsumeConfirmPanel) {}

void UIConsumeConfirmPanel::Initialization() {
    engine::GameObject* go = gameObject();
    itemTemplate = ItemSlots().SlotOn(ObjectCommon::GetChild(go, TemplatePath));
    // The template itself stays hidden; only its copies in the grid are shown.
    if (engine::GameObject* slot = ItemSlots().ObjectOf(itemTemplate)) slot->SetActive(false);
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, GridPath);
    titleLabel = ObjectCommon::GetChildUILabel(go, "Title/Label");
    descLabel = ObjectCommon::GetChildUILabel(go, "Desc/Label");
    cancelButtonLabel = ObjectCommon::GetChildUILabel(go, "Cancel/Label");
    okButtonLabel = ObjectCommon::GetChildUILabel(go, "Ok/Label");
    // Icons are stored in the order of CurrencyIconPaths, which must match CurrencyTypes index by
    // index, because RefreshCurrencyType uses one index for both.
    for (std::size_t i = 0; i < CurrencyIconPaths.size(); ++i)
        currencyIcons[i] = ObjectCommon::GetChildUISprite(go, CurrencyIconPaths[i]);
    currencyAmount = ObjectCommon::GetChildUILabel(go, CurrencyAmountPath);
    auto wire = [go, this](const char* path, void (UIConsumeConfirmPanel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* button = ObjectCommon::GetChild(go, path))
            ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate(this, handler);
    };
    wire("Cancel", &UIConsumeConfirmPanel::ClickCancel);
    wire("Close", &UIConsumeConfirmPanel::ClickCancel);
    wire("Ok", &UIConsumeConfirmPanel::ClickOK);
}

void UIConsumeConfirmPanel::OnShow() {
    ShowDes();
    CreateList();
}

void UIConsumeConfirmPanel::OnClose() { DialogBoxManager::GetInstance()->Clear(); }

void UIConsumeConfirmPanel::ShowDes() {
    const DialogBoxManager* d = DialogBoxManager::GetInstance();
    auto set = [](const engine::Ref<UILabel>& label, const std::string& text) {
        if (label) label->set_text(text);
    };
    set(cancelButtonLabel, d->strCancelBtnText());
    set(okButtonLabel, d->strOkBtnText());
    set(titleLabel, d->strTitleText());
    set(descLabel, d->strCostDescText());
}

void UIConsumeConfirmPanel::CreateList() {
    if (!grid) return;
    // Removes the slots of the last showing. The template has its own path outside the grid and so
    // survives this.
    if (grid->gameObject()) ObjectCommon::DestoryChildren(grid->gameObject());
    // Done before the list is read, so a showing without money does not keep the amount of an
    // earlier one.
    HideCurrencyLine();
    const auto& entries = DialogBoxManager::GetInstance()->ConsumeConfirmItemList();
    // Without a list the window keeps an empty grid and no currency line.
    if (!entries) return;
    for (const ConsumeInfo& entry : *entries) {
        const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(entry.itemId, true);
        // An entry with no config row, or with either part of it missing, is left out without a
        // slot.
        if (!row || !row->item_basiscs() || !row->item_client()) continue;
        // Money is tried first, and an entry shown there gets no slot. A false result falls
        // through, so money with a count of 0, or in a prefab lacking one of the icons, is listed
        // as an ordinary slot.
        if (RefreshCurrencyType(row->item_basiscs()->item_type(), entry.count)) continue;
        engine::GameObject* slot = ItemSlots().ObjectOf(itemTemplate);
        if (!slot) continue;
        engine::GameObject* copy = NGUITools::AddChild(grid->gameObject(), slot);
        // The copy is made from an inactive template and is inactive itself until switched on.
        copy->SetActive(true);
        FillSlot(ItemSlots().SlotOn(copy), entry);
    }
    // One layout pass after the loop places all the copies together.
    grid->Reposition();
}

// All or nothing: the line counts as present only with all four icons and the amount label. The
// two methods below rely on this and use the parts without checking them again.
bool UIConsumeConfirmPanel::HasCurrencyLine() const {
    for (const auto& icon : currencyIcons)
        if (!icon) return false;
    return currencyAmount != nullptr;
}

void UIConsumeConfirmPanel::HideCurrencyLine() {
    if (!HasCurrencyLine()) return;
    for (const auto& icon : currencyIcons) icon->gameObject()->SetActive(false);
    currencyAmount->gameObject()->SetActive(false);
}

bool UIConsumeConfirmPanel::RefreshCurrencyType(std::int32_t itemType, std::int64_t count) {
    if (!HasCurrencyLine() || count <= 0) return false;
    // The position of the type picks the icon: type 203 is at index 2, so "Currency/YuanBao"
    // lights up, and a count of 500 is written as "500".
    for (std::size_t i = 0; i < CurrencyTypes.size(); ++i) {
        if (CurrencyTypes[i] != itemType) continue;
        // Only another money entry replaces the one shown; an item listed
        // after the money must not hide it.
        HideCurrencyLine();
        currencyIcons[i]->gameObject()->SetActive(true);
        currencyAmount->gameObject()->SetActive(true);
        currencyAmount->set_text(std::to_string(count));
        return true;
    }
    return false;
}

void UIConsumeConfirmPanel::FillSlot(const engine::Ref<UIItemNormalScr>& slot, const ConsumeInfo& entry) {
    ItemSlots().ShowCost(slot, entry);
}

// A gain needs just the item and its count, while the consume version hands over the whole entry.
void UIGainConfirmPanel::FillSlot(const engine::Ref<UIItemNormalScr>& slot, const ConsumeInfo& entry) {
    ItemSlots().ShowItem(slot, entry.itemId, entry.count);
}

void UIConsumeConfirmPanel::ClickCancel(engine::GameObject*) { Trigger(DialogBoxManager::ConfirmCancel); }
void UIConsumeConfirmPanel::ClickOK(engine::GameObject*) { Trigger(DialogBoxManager::ConfirmOk); }

// The press is only passed on; the panel does not close itself here.
void UIConsumeConfirmPanel::Trigger(int kind) { DialogBoxManager::GetInstance()->TriggerConsumeConfirmFun(kind); }

// Takes the same cancel and confirm kinds as the consume version but goes to the manager's
// separate gain trigger.
void UIGainConfirmPanel::Trigger(int kind) { DialogBoxManager::GetInstance()->TriggerGainConfirmFun(kind); }

}  // namespace zt
