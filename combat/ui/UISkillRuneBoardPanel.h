#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class TweenPosition;
class UIButton;
class UIItemNormalScr;
class UILabel;
class UISprite;

// The board beside the skill page's carousel: the selected skill (name,
// level, descriptions, cooldown, the equipped rune's element, what the next
// level needs, learn or level-up) or, with a rune selected, the rune (level,
// current and next effect, what its activation or next advance needs,
// activate or advance, equip or unequip). It reads the selection of
// SkillDataManager, which sends every request; the skill page reopens it on
// every selection and answer.
class UISkillRuneBoardPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UISkillRuneBoardPanel";
    static constexpr const char* SkillTipsPanelName = "UISkillTipsPanel";
    static constexpr const char* RuneTipsPanelName = "UIRuneTipsPanel";
    static constexpr const char* SmallTipsPanelName = "UISmallTipsPanel";
    static constexpr int BoardRedrawEvent = 1612, PacksChangedEvent = 41, PromptEvent = 107;
    static constexpr int SilverType = 206, ExpType = 208;

    // Child paths under the content object.
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* SkillRootPath = "Skill";
    static constexpr const char* RuneRootPath = "Rune";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* DesPath = "Des";
    static constexpr const char* NextDesPath = "NextDes";
    static constexpr const char* ExpIconPath = "Skill/ExpIcon";
    static constexpr const char* ExpCostPath = "Skill/ExpCost";
    static constexpr const char* MoneyCostPath = "Skill/MoneyCost";
    static constexpr const char* RequireLevelPath = "Skill/RequireLevel";
    static constexpr const char* ActionButtonPath = "Skill/Action";
    static constexpr const char* ActionLabelPath = "Skill/Action/Label";
    static constexpr const char* SkillMoreInfoPath = "Skill/MoreInfo";
    static constexpr const char* RuneElementPath = "Skill/RuneElement";
    static constexpr const char* CdPath = "Skill/Cd";
    static constexpr const char* RuneActionButtonPath = "Rune/Action";
    static constexpr const char* RuneActionLabelPath = "Rune/Action/Label";
    static constexpr const char* EquipButtonPath = "Rune/Equip";
    static constexpr const char* EquipLabelPath = "Rune/Equip/Label";
    static constexpr const char* CostCaptionPath = "Rune/CostCaption";
    static constexpr const char* RequirePath = "Rune/Require";
    static constexpr const char* RuneMoreInfoPath = "Rune/MoreInfo";
    static constexpr const char* RuneCostRootPath = "Rune/Cost";
    static constexpr const char* RuneCostCountPath = "Rune/Cost/Count";
    static constexpr const char* RuneCostItemPath = "Rune/Cost/Item";
    static constexpr const char* RuneCostOwnedPath = "Rune/Cost/Owned";

    // Static texts of table 17.
    static constexpr int TextTable = 17;
    static constexpr const char* LevelFormatKey = "skill_level_format";
    static constexpr const char* CdFormatKey = "skill_cd_format";
    static constexpr const char* LearnKey = "skill_learn";
    static constexpr const char* LevelUpKey = "skill_level_up";
    static constexpr const char* ShortageKey = "skill_cost_short";
    // Confirmations: only the silver, only the experience, or both need their fallback purse.
    static constexpr const char* ConfirmKeyA = "skill_confirm_silver";
    static constexpr const char* ConfirmKeyB = "skill_confirm_exp";
    static constexpr const char* ConfirmKeyC = "skill_confirm_both";
    static constexpr const char* RuneLevelKey = "rune_level_format";
    static constexpr const char* MaxLevelKey = "rune_max_level";
    static constexpr const char* ActivateKey = "rune_activate";
    static constexpr const char* AdvanceKey = "rune_advance";
    static constexpr const char* ActivateCostKey = "rune_activate_cost";
    static constexpr const char* AdvanceCostKey = "rune_advance_cost";
    static constexpr const char* EquipKey = "rune_equip";
    static constexpr const char* UnequipKey = "rune_unequip";
    static constexpr const char* SkillExpTipKey = "skill_exp_tip";
    static constexpr const char* RoleExpTipKey = "role_exp_tip";
    static constexpr const char* MoneyTipKey = "skill_money_tip";
    static constexpr const char* RuneEffectFormat = "{0}";
    // The sprites naming the experience that pays: skill experience, then the character's.
    static constexpr const char* SkillExpSprite = "icon_skill_exp";
    static constexpr const char* RoleExpSprite = "icon_role_exp";

    void OnStart() override;
    void OnShow() override;
    bool IsInit() override { return ready; }
    void OnRegisterEvent() override;
    void OnClose() override {}
    void OnRemove() override {}
    // Keeps the registrations while hidden, unlike other panels: a redraw
    // request shows the board again.
    void OnDisable() override;
    void OnPlayTweenFinished() { ready = true; }

    void InitUI();
    void Show();
    void ShowSkill();
    void ShowRune();
    std::string GetRequireDes(const std::string& condition);
    void SetRuneCost(const std::string& consume);
    void SetRuneEquipBtn();

    void OnBtnLearnClick();
    void OnBtnUpdateClick();
    void OnSkillLevelUp();
    void ShowConfirmDialog(const char* key);
    void ShowHintAndShop();
    void OnRefuseReinforce() { ShowHintAndShop(); }
    void OnBtnRuneStartClick();
    void OnBtnRuneLevelUpClick();
    void OnBtnRuneEquipClick();
    void OnBtnRuneUnEquipClick();
    void OnPressLblCostExp(engine::GameObject* go, bool pressed);
    void OnPressLblCostMoney(engine::GameObject* go, bool pressed);
    void OnBtnSkillMoreInfoClick();
    void OnBtnRuneMoreInfoClick();

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> skillRoot, runeRoot, runeCostRoot;
    engine::Ref<UILabel> nameLabel, levelLabel, desLabel, nextDesLabel;
    engine::Ref<UISprite> expIcon;
    engine::Ref<UILabel> expCostLabel, moneyCostLabel, requireLevelLabel, actionLabel;
    engine::Ref<UIButton> actionButton, skillMoreInfoButton;
    engine::Ref<UILabel> runeElementLabel, cdLabel;
    engine::Ref<UIButton> runeActionButton, equipButton, runeMoreInfoButton;
    engine::Ref<UILabel> runeActionLabel, equipLabel, costCaptionLabel, requireLabel;
    engine::Ref<UILabel> runeCostCountLabel, runeCostOwnedLabel;
    engine::Ref<UIItemNormalScr> runeCostItem;
    engine::Ref<TweenPosition> slideTween;

    std::string runeConsume;
    std::string runeCondition;

private:
    void SmallTips(engine::GameObject* go, bool pressed, const std::string& text);
    bool ready = false;
};

}  // namespace zt
