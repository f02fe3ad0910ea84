// The level-up and role-window steps of the demo: the rows of the level the
// task's hand-in raised the player, and the window opened by name showing
// the player's card, whose rows and currency bar the log lists.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "features/growth/attributes/LevelUpPropertyChangePanel.h"
#include "features/growth/attributes/PropertyChangeItem.h"
#include "features/growth/attributes/UIrole_panel.h"
#include "features/items/CCurrencyTopPanel.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/UserEntity.h"

namespace zt::app {

namespace {

ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }

// Finds the window by name and reads the label at the path below it. A missing window, a missing
// label and a label without text all give an empty string, so a condition can poll this with
// empty() but cannot tell the three apart. Visibility is not tested here.
std::string RoleText(const std::string& path) {
    UIPanelBase* window = Ui()->GetPanel(UIrole_panel::PanelName);
    const UILabel* label = window ? ObjectCommon::GetChildUILabel(window->gameObject(), path) : nullptr;
    return label ? label->text() : std::string();
}

// The currency bar's four amounts, as the window shows them.
std::string CurrencyText() {
    // The cast gives null both when there is no such panel and when the panel has another type;
    // either way the text is "none".
    auto* window = dynamic_cast<UIrole_panel*>(Ui()->GetPanel(UIrole_panel::PanelName));
    CCurrencyTopPanel* bar = window ? window->currencyBar() : nullptr;
    if (!bar) return "none";
    std::string text;
    // The index serves both as the Currency value and as the position in CurrencyPaths, so the
    // enum and the path table must keep the same order, starting at 0. Entry 0 gets no separator
    // and the later ones are preceded by a comma. A missing label prints "?", so its currency
    // still has an entry.
    for (int i = 0; i < CCurrencyTopPanel::CurrencyCount; ++i) {
        const UILabel* amount = bar->amount(static_cast<CCurrencyTopPanel::Currency>(i));
        text += (i ? ", " : "");
        text += CCurrencyTopPanel::CurrencyPaths[i];
        text += ' ';
        text += amount ? amount->text() : std::string("?");
    }
    return text;
}

}  // namespace

void Autoplay::AddLevelUpSteps(std::vector<Step>& steps) {
    // Handing in the task raised the player a level: the panel lists the
    // properties the update after the rise changed.
    steps.push_back({"the level-up shows the changed properties",
                     [] {
                         auto* panel = dynamic_cast<LevelUpPropertyChangePanel*>(
                             Ui()->GetPanel(LevelUpPropertyChangePanel::PanelName));
                         // Waits until the panel has stopped playing as well as filled its items,
                         // so the rows are read when the panel has come to rest. The null test
                         // comes first because the cast fails while the panel does not exist.
                         return panel && panel->isStarted() && !panel->isPlaying() && !panel->items().empty();
                     },
                     [] {
                         auto* panel = dynamic_cast<LevelUpPropertyChangePanel*>(
                             Ui()->GetPanel(LevelUpPropertyChangePanel::PanelName));
                         std::string rows;
                         for (const auto& ref : panel->items()) {
                             // An item's reference can be empty, and such an item is skipped. The
                             // separator depends on whether rows already holds text and not on an
                             // index, so a skipped first item leaves no leading comma.
                             const PropertyChangeItem* row = ref.get();
                             if (!row) continue;
                             rows += rows.empty() ? "" : ", ";
                             rows += (row->nameLabel ? row->nameLabel->text() : std::string("?"));
                             rows += ' ';
                             rows += (row->valueLabel ? row->valueLabel->text() : std::string("?"));
                         }
                         // The level comes from the user entity's attributes and the rows from the
                         // panel's labels, so the line sets the player's data beside what is
                         // displayed.
                         engine::Debug::Log("autoplay: level " +
                                            std::to_string(Singleton<EntityManager>::GetInstance()
                                                               ->get_userEntity()
                                                               ->get_Attributes()
                                                               ->get_level()) +
                                            " reached; the level-up rows show " + rows);
                         // Hidden only after the rows have been read from its labels.
                         Ui()->ShowPanel(LevelUpPropertyChangePanel::PanelName, false);
                     },
                     10.0f});
}

// The first step only asks for the window, once the user entity exists. The second polls until the
// window has started and filled its rows, then reads and hides it. Reading the labels in the first
// action would not wait for either.
void Autoplay::AddRoleSteps(std::vector<Step>& steps) {
    steps.push_back({"the role window opens",
                     [] { return Singleton<EntityManager>::GetInstance()->get_userEntity() != nullptr; },
                     [] {
                         engine::Debug::Log("autoplay: opening the role window");
                         Ui()->ShowPanel(UIrole_panel::PanelName, true);
                     },
                     10.0f});
    steps.push_back({"the role window shows the player's card",
                     [] {
                         UIPanelBase* window = Ui()->GetPanel(UIrole_panel::PanelName);
                         // Row 6, the kill points, is a number once the window has shown the player;
                         // the currency bar starts a frame after the window.
                         auto* role = dynamic_cast<UIrole_panel*>(window);
                         // A window that is missing or of another type makes role null, which
                         // makes bar null too, so the condition below simply stays false.
                         CCurrencyTopPanel* bar = role ? role->currencyBar() : nullptr;
                         // Combines several kinds of readiness: the window is visible and started,
                         // a value row has text, and the currency bar has started. The row test
                         // goes through RoleText, so a label that cannot be found yet counts as
                         // not ready instead of failing.
                         return Ui()->IsPanelVisible(UIrole_panel::PanelName) && window && window->isStarted() &&
                                !RoleText(runtime::Format(UIRolePanelInfo::ValuePathFormat, 6)).empty() && bar &&
                                bar->isStarted();
                     },
                     [] {
                         std::string rows;
                         // Both formats get the same index, so each caption is paired with the
                         // value of its own row. Index 0 adds "name = value" and index 1 adds ";
                         // name = value". The parentheses around the conditional are needed,
                         // because + binds tighter than ?: and the separator would otherwise
                         // replace the text of the later rows.
                         for (int i = 0; i < RolePanelLabelCount; ++i)
                             rows += (i ? "; " : "") + RoleText(runtime::Format(UIRolePanelInfo::NamePathFormat, i)) +
                                     " = " + RoleText(runtime::Format(UIRolePanelInfo::ValuePathFormat, i));
                         engine::Debug::Log("autoplay: the role window shows " + RoleText(UIrole_panel::NamePath) + " (" +
                                            RoleText(UIrole_panel::RoleIdPath) + "), star sign '" +
                                            RoleText(UIrole_panel::StarSignPath) + "', go home '" +
                                            RoleText(UIrole_panel::GoHomeLabelPath) + "'; rows: " + rows +
                                            "; currency bar: " + CurrencyText());
                         Ui()->ShowPanel(UIrole_panel::PanelName, false);
                     },
                     10.0f});
}

}  // namespace zt::app
