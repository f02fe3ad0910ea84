#pragma once

#include <vector>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfRuleInfo;
class ConfRuleItem;
class UIButton;
class UILabel;
class UIRuleItem;
class UIScrollView;

// The rule help window (`CommonRuleManager::RulePanelName`): the rule's title
// and one item per rule entry in a scroll view, opened with the
// `const ConfRuleInfo*` as show parameter 0. Items are built at each showing
// and destroyed at closing.
class UIRulePanel : public UIPanelBase {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* ExitPath = "ExitBtn";
    static constexpr const char* ScrollViewPath = "ScrollView";
    static constexpr const char* TemplatePath = "ItemTemplate";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

    void InitComponents();
    void ShowRuleInfo(const ConfRuleInfo* rule);
    void AddRule(const ConfRuleItem& ruleItem);
    UIRuleItem* CreateRuleItem(engine::Transform* parent);
    void OnExitBtnClick(engine::GameObject* = nullptr);

    // The rule of show parameter 0: none without parameters or for a null
    // one; another type throws InvalidCastException (the panel base logs it).
    static const ConfRuleInfo* RuleOf(const runtime::BoxArray& args);

    engine::Ref<UILabel> titleLabel;
    engine::Ref<UIButton> exitButton;
    engine::Ref<UIScrollView> ruleScrollView;
    engine::Ref<UIRuleItem> itemTemplate;
    engine::Ref<engine::Transform> itemParent;
    std::vector<engine::Ref<UIRuleItem>> itemList;
};

}  // namespace zt
