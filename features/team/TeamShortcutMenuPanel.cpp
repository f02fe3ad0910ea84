/*
 * Builds the action menu for a tapped member from configuration at each showing and takes it down
 * on closing. OnShow places the panel, listens for UI clicks and copies the button template for
 * each configured entry whose check passes in TeamQuickActionManager. Each copy keeps its click
 * name and runs it through the same operation table when tapped. The tapped role and position must
 * already be stored in TeamQuickActionManager when the panel is shown.
 */
#include "features/team/TeamShortcutMenuPanel.h"

#include "config/ConfClientSetting.h"
#include "config/ConfTeamHudFuncList.h"
#include "config/XmlConfigManager.h"
#include "core/services/ClientSettings.h"
#include "features/team/TeamQuickActionManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIGrid.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

ZT_SCRIPT(CTeamShortcutMenuButton, engine::MonoBehaviour) { t.Field("label", &CTeamShortcutMenuButton::label); }
ZT_SCRIPT(TeamShortcutMenuPanel, UIPanelBase) {
    t.Field("buttonTemplate", &TeamShortcutMenuPanel::buttonTemplate);
    t.Field("grid", &TeamShortcutMenuPanel::grid);
    t.Field("background", &TeamShortcutMenuPanel::background);
}

namespace {

TeamQuickActionManager* QuickActions() { return Singleton<TeamQuickActionManager>::GetInstance(); }

void CloseMenu() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeamQuickActionManager::ShortcutMenuPanelName, false); }

}  // namespace

// --- CTeamShortcutMenuButton ----------------------------------------------------------------

void CTeamShortcutMenuButton::Init(const std::string& labelText, const std::string& clickName) {
    // A label assigned beforehand is kept; the child is looked up only while the reference is
    // empty.
    if (!label) label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), LabelPath);
    if (UILabel* shown = label.get()) shown->set_text(labelText);
    clickFuncName = clickName;
    // A repeated Init refreshes the label and click name but stops here, since a second handler
    // could run the action twice per tap. The handler reads clickFuncName at the tap, so it
    // follows the latest Init.
    if (wired_) return;
    wired_ = true;
    if (UIButton* own = gameObject()->GetComponent<UIButton>())
        kit::EventDelegate::Add(own->onClick, kit::EventDelegate::Callback([this] { OnButtonClick(); }));
}

void CTeamShortcutMenuButton::OnButtonClick() {
    if (clickFuncName.empty()) return;
    // The operation runs before CloseMenu because closing leads to DestroyButtons, which destroys
    // this very button.
    if (!TeamQuickActionManager::Operations().Click(*QuickActions(), clickFuncName, "click_func_name")) return;
    CloseMenu();
}

// --- TeamShortcutMenuPanel ------------------------------------------------------------------

void TeamShortcutMenuPanel::FindParts() {
    engine::GameObject* go = gameObject();
    // Each part is searched for only while its reference is empty, so repeated calls cost little
    // and assigned parts stay.
    if (!buttonTemplate) buttonTemplate = ObjectCommon::GetChild(go, TemplatePath);
    if (!grid) grid = ObjectCommon::GetChildComponent<UIGrid>(go, GridPath);
    if (!background) background = ObjectCommon::GetChildComponent<UIWidget>(go, BackgroundPath);
}

void TeamShortcutMenuPanel::OnStart() { FindParts(); }

const std::vector<engine::Ref<CTeamShortcutMenuButton>>& TeamShortcutMenuPanel::Buttons() const {
    // Stands in before the first showing, so callers get a valid reference; it is static because
    // it must outlive the call.
    static const std::vector<engine::Ref<CTeamShortcutMenuButton>> none;
    return buttons ? *buttons : none;
}

void TeamShortcutMenuPanel::OnShow() {
    // Repeated here so that showing does not depend on OnStart having run.
    FindParts();
    transform()->SetLocalPosition(QuickActions()->ClickTrans);
    // Removed first, so a second showing without a close does not add the handler twice.
    const UICamera::VoidDelegate onClickUI(ZT_DELEGATE(this, &TeamShortcutMenuPanel::OnClickUI));
    UICamera::onClick -= onClickUI;
    UICamera::onClick += onClickUI;
    if (!buttons) buttons.emplace();
    // Clears what a showing without a close left behind. It comes before the early returns below,
    // so a missing configuration gives an empty menu instead of the previous member's buttons.
    DestroyButtons();

    const ConfTeamSetting* setting = services::ClientSettings().get_team_setting();
    if (!setting) return;
    const auto* list = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfTeamHudFuncList>(
        setting->team_hud_conf_name(), "TeamShortcutMenuPanel");
    if (!list || list->hud_button_list().empty()) return;
    TeamQuickActionManager* actions = QuickActions();
    // Without a grid the copies go directly under the panel.
    engine::Transform* under = grid ? grid->transform() : transform();
    for (const ConfTeamHudButtonInfo& info : list->hud_button_list()) {
        if (info.check_show_func_name().empty()) continue;
        // Compared with true, so anything but a definite yes leaves the button out.
        if (TeamQuickActionManager::Operations().Check(*actions, info.check_show_func_name(), "check_show_func_name") !=
            true)
            continue;
        if (!buttonTemplate) continue;
        engine::GameObject* copy = engine::Instantiate(buttonTemplate.get(), under);
        if (!copy) continue;
        // A copy takes over the template's active state, and the template may be kept inactive.
        copy->SetActive(true);
        CTeamShortcutMenuButton* button = copy->GetComponent<CTeamShortcutMenuButton>();
        if (!button) {
            // Hidden at once for the same reason as in DestroyButtons: the layout below must not
            // give it a cell.
            copy->SetActive(false);
            engine::Object::Destroy(copy);
            continue;
        }
        button->Init(info.button_label(), info.click_func_name());
        buttons->emplace_back(button);
    }
    if (UIGrid* layout = grid.get()) {
        // Set before Reposition so that this layout already resizes the background. With a cell
        // height of 50 and four buttons it becomes 50 * 4 + 29 = 229; a fractional cell height is
        // cut to a whole number first. The callback stays on the grid, so it fetches both widgets
        // anew and gives up if either is gone.
        layout->onReposition = UIGrid::OnReposition([this] {
            UIGrid* laidOut = grid.get();
            UIWidget* back = background.get();
            if (!laidOut || !back) return;
            back->set_height(static_cast<int>(laidOut->cellHeight) * static_cast<int>(Buttons().size()) +
                             BackgroundMargin);
        });
        layout->Reposition();
    }
}

void TeamShortcutMenuPanel::OnClickUI(engine::GameObject*) { StartCoroutine(CloseNextFrame()); }

engine::IEnumerator TeamShortcutMenuPanel::CloseNextFrame() {
    // Waits one frame; closing right away could destroy the tapped button before its own handler
    // has run.
    co_yield nullptr;
    CloseMenu();
}

void TeamShortcutMenuPanel::DestroyButtons() {
    // Nothing to do before the first showing has created the list.
    if (!buttons) return;
    for (const engine::Ref<CTeamShortcutMenuButton>& button : *buttons)
        if (CTeamShortcutMenuButton* b = button.get()) {
            // Inactive at once, so the grid lays out only the new buttons this frame.
            b->gameObject()->SetActive(false);
            engine::Object::Destroy(b->gameObject());
        }
    // Buttons().size() sets the background height, so destroyed entries must not stay in the list.
    buttons->clear();
}

void TeamShortcutMenuPanel::OnClose() {
    // A newly built delegate works here because it names the same object and method as the one
    // OnShow added.
    UICamera::onClick -= UICamera::VoidDelegate(ZT_DELEGATE(this, &TeamShortcutMenuPanel::OnClickUI));
    DestroyButtons();
}

void TeamShortcutMenuPanel::OnRemove() {
    // Covers removal without a close: UICamera::onClick is shared and would otherwise keep a
    // handler to a panel that is gone.
    UICamera::onClick -= UICamera::VoidDelegate(ZT_DELEGATE(this, &TeamShortcutMenuPanel::OnClickUI));
}

}  // namespace zt
