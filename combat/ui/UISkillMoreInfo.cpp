/*
 * Fills two views of one skill's texts, and they differ in where the skill comes from. The detail
 * box reads the manager's current selection each time Flush is called, so its owner has to call
 * Flush again after the selection changes. The introduction panel takes the skill from its show
 * arguments and draws once per OnShow. Awake has to run before Flush, because the box finds its
 * labels by child path there.
 */
#include "combat/ui/UISkillMoreInfo.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/ui/UIRuneItem.h"
#include "combat/ui/UISkillRuneBoardPanel.h"
#include "config/ConfSkillIdList.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UISkillMoreInfo, engine::MonoBehaviour) {}
ZT_SCRIPT(UISkillIntroducePanel, UIPanelBase) {
    t.Field("nameLabel", &UISkillIntroducePanel::nameLabel);
    t.Field("levelLabel", &UISkillIntroducePanel::levelLabel);
    t.Field("extraLabel", &UISkillIntroducePanel::extraLabel);
    t.Field("mpCostLabel", &UISkillIntroducePanel::mpCostLabel);
    t.Field("cdLabel", &UISkillIntroducePanel::cdLabel);
    t.Field("simpleDesLabel", &UISkillIntroducePanel::simpleDesLabel);
    t.Field("desLabel", &UISkillIntroducePanel::desLabel);
    t.Field("nextDesLabel", &UISkillIntroducePanel::nextDesLabel);
    t.Method("OnClosePanel", &UISkillIntroducePanel::OnClosePanel);
}

namespace {
// A null label is skipped, so a layout without one of the children loses only that text.
void SetText(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->set_text(std::move(text));
}
}  // namespace

void UISkillMoreInfo::Awake() {
    engine::GameObject* root = gameObject();
    closeSprite = ObjectCommon::GetChildComponent<UISprite>(root, ClosePath);
    // Assigning onClick replaces an earlier handler, so a repeated Awake does not make one tap
    // close twice.
    if (closeSprite)
        ZtUIEventListener::Get(closeSprite->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClose(); });
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    levelLabel = ObjectCommon::GetChildComponent<UILabel>(root, LevelPath);
    runeElementLabel = ObjectCommon::GetChildComponent<UILabel>(root, RuneElementPath);
    cdLabel = ObjectCommon::GetChildComponent<UILabel>(root, CdPath);
    simpleDesLabel = ObjectCommon::GetChildComponent<UILabel>(root, SimpleDesPath);
    desLabel = ObjectCommon::GetChildComponent<UILabel>(root, DesPath);
    nextDesLabel = ObjectCommon::GetChildComponent<UILabel>(root, NextDesPath);
}

void UISkillMoreInfo::OnClose() { gameObject()->SetActive(false); }

void UISkillMoreInfo::Flush() {
    const auto skill = Singleton<SkillDataManager>::GetInstance()->selectedSkill;
    // With nothing selected the labels keep their previous texts.
    if (!skill) return;
    StaticStringMgr* strings = Singleton<StaticStringMgr>::GetInstance();
    SetText(nameLabel, skill->GetSkillName());
    // The board's level and cooldown formats.
    using Board = UISkillRuneBoardPanel;
    SetText(levelLabel,
            runtime::Format(strings->GetStaticString(Board::TextTable, Board::LevelFormatKey), skill->GetSkillLevel()));
    const ConfRuneInfo* rune = UIRuneItem::RuneRow(skill->GetEquipRuneID());
    // Without a rune row the label is blanked, or the element of the previously shown skill would
    // remain.
    SetText(runeElementLabel, rune ? rune->rune_element() : std::string());
    // The float divisor keeps the fraction: a stored 2500 is formatted as 2.5, not 2.
    SetText(cdLabel,
            runtime::Format(strings->GetStaticString(Board::TextTable, Board::CdFormatKey), skill->GetCDTime() / 1000.0f));
    SetText(simpleDesLabel, skill->GetSkillSimpleDes());
    SetText(desLabel, skill->GetSkillDes());
    SetText(nextDesLabel, skill->GetNextSkillDes());
}

void UISkillIntroducePanel::OnShow() {
    if (args.empty()) return;
    const auto* skill = args[0].Get<std::shared_ptr<SkillData>>();
    // Covers both a null result from Get and a shared pointer that holds no skill; the labels then
    // stay as they were.
    if (!skill || !*skill) return;
    const SkillData& data = **skill;
    SetText(nameLabel, data.GetSkillName());
    SetText(levelLabel, runtime::Format(LevelFormat, std::to_string(data.GetSkillLevel())));
    SetText(extraLabel, std::string());
    SetText(mpCostLabel, std::to_string(data.GetCostMp()));
    // Printed undivided, unlike in the detail box: 2500 stays 2500.
    SetText(cdLabel, runtime::ToString(data.GetCDTime()));
    SetText(simpleDesLabel, data.GetSkillSimpleDes());
    SetText(desLabel, data.GetSkillDes());
    SetText(nextDesLabel, data.GetNextSkillDes());
}

// Goes through the manager by panel name instead of deactivating the object directly, as the
// detail box does.
void UISkillIntroducePanel::OnClosePanel() { ZtUIManager::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
