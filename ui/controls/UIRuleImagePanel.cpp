/*
 * Fills a title and a picture from the rule passed as show parameter 0, which UIRulePanel::RuleOf
 * unpacks for this window as well. OnStart finds the widgets and OnShow writes into them, so
 * nothing is written unless the lookup has run. The exit button hides the panel through the UI
 * manager under the object's own name.
 */
#include "ui/controls/UIRuleImagePanel.h"

#include "config/ConfOpenFunctionConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UIRulePanel.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"

namespace zt {

ZT_SCRIPT(UIRuleImagePanel, UIPanelBase) {}

void UIRuleImagePanel::OnStart() { InitComponents(); }

void UIRuleImagePanel::InitComponents() {
    engine::GameObject* go = gameObject();
    titleLabel = ObjectCommon::AddChildComponent<UILabel>(go, TitlePath);
    ruleTexture = ObjectCommon::AddChildComponent<UITextureController>(go, TexturePath);
    exitButton = ObjectCommon::AddChildComponent<UIButton>(go, ExitPath);
    if (exitButton)
        ZtUIEventListener::Get(exitButton->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate(this, &UIRuleImagePanel::OnExitBtnClick);
}

void UIRuleImagePanel::OnShow() {
    // Shown without parameters, the panel keeps the title and picture it already had.
    if (args.empty()) return;
    ShowRuleInfo(UIRulePanel::RuleOf(args));
}

void UIRuleImagePanel::ShowRuleInfo(const ConfRuleInfo* rule) {
    if (!rule) return;
    if (titleLabel) titleLabel->set_text(rule->title());
    if (ruleTexture) ruleTexture->SetTextureRes(PictureFolder, rule->image());
}

void UIRuleImagePanel::OnExitBtnClick(engine::GameObject*) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(gameObject()->name(), false);
}

}  // namespace zt
