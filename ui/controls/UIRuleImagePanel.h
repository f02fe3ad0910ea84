#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfRuleInfo;
class UIButton;
class UILabel;
class UITextureController;

// The picture rule window (`CommonRuleManager::ImageRulePanelName`): the
// rule's title and the picture its `image` names, from the rule-picture folder.
class UIRuleImagePanel : public UIPanelBase {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* ExitPath = "ExitBtn";
    static constexpr const char* TexturePath = "RuleTexture";
    static constexpr const char* PictureFolder = "ruleimage";

    void OnStart() override;
    void OnShow() override;

    void InitComponents();
    void ShowRuleInfo(const ConfRuleInfo* rule);
    void OnExitBtnClick(engine::GameObject* = nullptr);

    engine::Ref<UILabel> titleLabel;
    engine::Ref<UIButton> exitButton;
    engine::Ref<UITextureController> ruleTexture;
};

}  // namespace zt
