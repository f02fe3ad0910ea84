/*
 * Shows the summed title bonuses as a list of rows, with the title power above them. On show, the
 * panel turns the manager's totals into "name:sum" texts, and the row class splits them again into
 * two labels. The power text is refreshed separately, on show and whenever the power event
 * arrives, so it can change without the list being rebuilt.
 */
#include "features/fashion/UITitleAddPowerPanel.h"

#include <string>
#include <vector>

#include "core/ConfigTextFormat.h"
#include "features/fashion/TitleManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"

namespace zt {

ZT_SCRIPT(UITitleAddPowerPanel, UIPanelBase) {}

void TitleAddPowerItem::Awake() {
    if (initialized_) return;
    initialized_ = true;
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Name");
    valueLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Value");
}

void TitleAddPowerItem::OnInitItem() {
    const std::string* text = get_data().Get<std::string>();
    if (!text || text->empty()) return;
    const std::size_t colon = text->find(':');
    // Exactly one colon is required: "Attack:120" gives "Attack" and "120", while "Attack" or
    // "A:B:120" leaves both labels unchanged.
    if (colon == std::string::npos || text->find(':', colon + 1) != std::string::npos) return;
    if (nameLabel) nameLabel->set_text(text->substr(0, colon));
    if (valueLabel) valueLabel->set_text(text->substr(colon + 1));
}

void UITitleAddPowerPanel::OnStart() {
    engine::GameObject* go = gameObject();
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Power");
    list = ObjectCommon::GetChildComponent<UIListView>(go, "List");
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "List/Row"); row && list) {
        // The row in the hierarchy serves as the list's template, so it is hidden to keep it from
        // showing up as an entry of its own.
        row->SetActive(false);
        list->itemTemplate = row;
    }
    if (engine::GameObject* grid = ObjectCommon::GetChild(go, "List/Grid"); grid && list)
        list->itemParent = grid->transform();
    background = ObjectCommon::GetChildComponent<UISprite>(go, "Bg");
    if (background)
        UIEventListener::Get(background->gameObject())->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnBackGroundCallBack(); });
}

void UITitleAddPowerPanel::OnShow() {
    // Without a user entity nothing is refreshed, neither the rows nor the power text.
    if (!Singleton<EntityManager>::GetInstance()->get_userEntity()) return;
    if (list) {
        // Cleared before the totals are looked at, so having no bonuses gives an empty list, not
        // the rows of the last showing.
        list->Clear();
        if (auto totals = Singleton<TitleManager>::GetInstance()->GetTitleTotalProperty(); totals && !totals->empty()) {
            // The text format is a contract with TitleAddPowerItem::OnInitItem: a name that holds
            // a colon itself would make the row reject the text.
            for (const auto& [name, sum] : *totals)
                list->AddDataItem<TitleAddPowerItem>(runtime::Box(name + ":" + std::to_string(sum)));
            list->ChangeAllItem();
        }
    }
    RefreshPropertyPower();
}

void UITitleAddPowerPanel::OnRegisterEvent() {
    // The event updates the power label alone; the bonus rows are rebuilt only by OnShow.
    RegisterEvent(2, TitlePowerChangedEvent, EventDelegate([this](const ClientEvent&) { RefreshPropertyPower(); }));
}

// Reads the power afresh on each call and puts it into the configured text, so callers need not
// pass a value. Without the label it does nothing.
void UITitleAddPowerPanel::RefreshPropertyPower() {
    if (!powerLabel) return;
    const std::int64_t power = CurrencyDataMgr::GetInstance()->PropertyPower();
    powerLabel->set_text(FormatConfigText(StaticStringMgr::GetInstance()->GetStaticString(0, PowerKey), power));
}

void UITitleAddPowerPanel::OnBackGroundCallBack() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

}  // namespace zt
