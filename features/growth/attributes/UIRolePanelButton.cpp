/*
 * Shows one configured button and passes its click and red-point check, both by name, to the role
 * window. SetRolePanel has to come before SetData, because the red-point check that SetData ends
 * with does nothing without a panel. SetData copies what it needs from the entry and may run many
 * times.
 */
#include "features/growth/attributes/UIRolePanelButton.h"

#include "config/ConfHeadInfoConfig.h"
#include "features/growth/attributes/UIrole_panel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIRolePanelButton, engine::MonoBehaviour) {}

void UIRolePanelButton::Awake() {
    icon_ = ObjectCommon::GetChildComponent<UISprite>(gameObject(), IconPath);
    redPoint_ = ObjectCommon::GetChild(gameObject(), RedPointPath);
    label_ = ObjectCommon::GetChildComponent<UILabel>(gameObject(), LabelPath);
}

void UIRolePanelButton::SetData(const ConfHudButtonInfo* entry) {
    if (!entry) return;
    buttonType_ = entry->button_type();
    clickFuncName_ = entry->click_func_name();
    checkShowFuncName_ = entry->check_show_func_name();
    if (UISprite* icon = icon_.get()) icon->set_spriteName(entry->button_icon());
    if (UILabel* label = label_.get()) label->set_text(entry->button_content());
    CheckRedPoint();
    // SetData runs again on each refresh; without this flag every run would append another handler
    // and one click would run the operation several times.
    if (clickBound_) return;
    if (UIButton* button = ObjectCommon::GetComponentAddIfNotExist<UIButton>(gameObject())) {
        button->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnButtonClick(); }));
        clickBound_ = true;
    }
}

void UIRolePanelButton::CheckRedPoint() {
    if (!redPoint_ || !panel_) return;
    SetRedPoint(UIrole_panel::InvokeCheck(checkShowFuncName_));
}

void UIRolePanelButton::SetRedPoint(bool show) {
    if (engine::GameObject* point = redPoint_.get()) point->SetActive(show);
}

// The red point goes out on click whatever the operation did, until the next check sets it again.
void UIRolePanelButton::OnButtonClick() {
    if (UIrole_panel* panel = panel_.get()) panel->InvokeClick(clickFuncName_);
    SetRedPoint(false);
}

}  // namespace zt
