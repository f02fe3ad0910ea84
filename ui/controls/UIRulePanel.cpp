/*
 * Builds the rule window's rows from a template: OnShow unpacks the rule, ShowRuleInfo sets the
 * title and restarts the shared row offset, and AddRule clones, fills and records a row for every
 * entry. OnClose destroys the recorded rows, so itemList has to hold every clone that was made.
 * OnStart must come first, since it finds the template and the scroll view.
 */
#include "ui/controls/UIRulePanel.h"

#include "config/ConfOpenFunctionConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/Exceptions.h"
#include "ui/controls/UIRuleItem.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

ZT_SCRIPT(UIRulePanel, UIPanelBase) {}

const ConfRuleInfo* UIRulePanel::RuleOf(const runtime::BoxArray& args) {
    if (args.empty() || args[0].IsNull()) return nullptr;
    const auto* rule = args[0].Get<const ConfRuleInfo*>();
    if (!rule) throw runtime::InvalidCastException();
    return *rule;
}

void UIRulePanel::OnStart() { InitComponents(); }

void UIRulePanel::InitComponents() {
    engine::GameObject* go = gameObject();
    ruleScrollView = ObjectCommon::AddChildComponent<UIScrollView>(go, ScrollViewPath);
    if (ruleScrollView) itemParent = ruleScrollView->transform();
    itemTemplate = ObjectCommon::AddChildComponent<UIRuleItem>(go, TemplatePath);
    // The template only lends its look.
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);
    titleLabel = ObjectCommon::AddChildComponent<UILabel>(go, TitlePath);
    exitButton = ObjectCommon::AddChildComponent<UIButton>(go, ExitPath);
    if (exitButton)
        ZtUIEventListener::Get(exitButton->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate(this, &UIRulePanel::OnExitBtnClick);
}

void UIRulePanel::OnShow() {
    if (args.empty()) return;
    ShowRuleInfo(RuleOf(args));
}

void UIRulePanel::ShowRuleInfo(const ConfRuleInfo* rule) {
    if (!rule) return;
    if (titleLabel) titleLabel->set_text(rule->title());
    // The offset still holds the end of the last list built; without this the first row would
    // start below it.
    UIRuleItem::nextOffset = 0.0f;
    for (const ConfRuleItem& item : rule->rule_item()) AddRule(item);
    if (ruleScrollView) ruleScrollView->ResetPosition();
}

void UIRulePanel::AddRule(const ConfRuleItem& ruleItem) {
    UIRuleItem* item = CreateRuleItem(itemParent.get());
    if (!item) return;
    item->SetRuleItem(&ruleItem);
    itemList.emplace_back(item);
}

UIRuleItem* UIRulePanel::CreateRuleItem(engine::Transform* parent) {
    if (!itemTemplate) return nullptr;
    UIRuleItem* copy = engine::Instantiate(itemTemplate.get());
    if (!copy) return nullptr;
    // The clone inherits the template's inactive state. Activating it lets Awake find the labels
    // before SetRuleItem writes to them.
    copy->gameObject()->SetActive(true);
    // False keeps the local transform instead of the world one, so the row takes its place from
    // the new parent.
    copy->transform()->SetParent(parent, false);
    copy->transform()->SetLocalScale(engine::Vector3::one());
    return copy;
}

void UIRulePanel::OnClose() {
    for (const auto& item : itemList)
        if (item) engine::Object::DestroyImmediate(item->gameObject());
    // ShowRuleInfo only appends, so the next showing relies on this list being empty.
    itemList.clear();
}

void UIRulePanel::OnExitBtnClick(engine::GameObject*) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(gameObject()->name(), false);
}

}  // namespace zt
