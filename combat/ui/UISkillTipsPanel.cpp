/*
 * Fills one reusable card widget with the data of a single skill. OnStart finds the card, the dark
 * background and the class sprite by path, OnShow takes the skill from the open arguments and
 * keeps it, and Flush writes it to the card. A tap on the background hides the panel but leaves
 * the stored skill in place.
 */
#include "combat/ui/UISkillTipsPanel.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/ui/UIRuneItem.h"
#include "config/ConfSkillIdList.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UISkillTipsPanel, UIPanelBase) {}

void UISkillTipsPanel::OnStart() {
    itemScr = ObjectCommon::GetChildComponent<UIItemNormalScr>(gameObject(), SlotPath);
    blackBg = ObjectCommon::GetChildComponent<UISprite>(gameObject(), BlackBgPath);
    classSprite = ObjectCommon::GetChildComponent<UISprite>(gameObject(), ClassSpritePath);
    if (blackBg)
        ZtUIEventListener::Get(blackBg->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate(ZT_DELEGATE(this, &UISkillTipsPanel::OnClickBlackBg));
}

void UISkillTipsPanel::OnShow() {
    if (args.empty()) return;
    // Callers outside the skill screens open it too: a wrong argument keeps
    // the previous card instead of reading a skill that is not there.
    const auto* skill = args[0].Get<std::shared_ptr<SkillData>>();
    if (!skill) {
        engine::Debug::LogError(std::string("UISkillTipsPanel: the first argument is a ") + args[0].TypeName() +
                                ", not a skill");
        return;
    }
    // The panel takes its own share of the skill, so it outlives the open arguments. A null
    // pointer of the right type gets this far too; Flush then returns before touching the card.
    skillData = *skill;
    Flush();
}

void UISkillTipsPanel::Flush() {
    if (!skillData || !itemScr) return;
    const SkillData& skill = *skillData;
    StaticStringMgr* strings = Singleton<StaticStringMgr>::GetInstance();
    UIItemNormalScr& card = *itemScr;
    // The card is reused for one skill after another, so optional members are also written when
    // they are to be hidden.
    card.SetScrMemberInfo(Icon, true, skill.GetIcon().value_or(std::string()), false);
    card.SetScrMemberInfo(Name, true, skill.GetClassColorSkillName(), false);
    card.SetScrMemberInfo(Level, skill.GetSkillLevel() > 0,
                          runtime::Format(strings->GetStaticString(0, LevelKey), skill.GetSkillLevel()), false);
    if (const ConfSkillUI* ui = skill.GetConfSkillUI()) {
        // Only the returned name is used; this string just satisfies the output parameter.
        std::string background;
        card.SetScrMemberInfo(Frame, true, PackPredefine::GetClassNameByType(ui->class_type(), background, false), false);
        if (classSprite) classSprite->set_color(SkillDataManager::GetColorByClass(ui->class_type()));
    }
    // Rune id 0 means none is fitted. An id without a config row still shows the member, with
    // empty text.
    if (skill.GetEquipRuneID() != 0) {
        const ConfRuneInfo* rune = UIRuneItem::RuneRow(skill.GetEquipRuneID());
        card.SetScrMemberInfo(RuneElement, true, rune ? rune->rune_element() : std::string(), false);
    } else {
        card.SetScrMemberInfo(RuneElement, false, std::string(), false);
    }
    // The cooldown is in milliseconds: 1500 is shown as 1.5, and anything that truncates to 0
    // hides the member.
    const float cd = skill.GetCDTime();
    if (static_cast<int>(cd) != 0)
        card.SetScrMemberInfo(Cd, true, runtime::Format(strings->GetStaticString(17, CdKey), cd / 1000.0f), false);
    else
        card.SetScrMemberInfo(Cd, false, std::string(), false);
    card.SetScrMemberInfo(SimpleDes, true, skill.GetSkillSimpleDes(), false);
    const std::string des = skill.GetSkillDes();
    card.SetScrMemberInfo(Des, !des.empty(), des, false);
    const std::string next = skill.GetNextSkillDes();
    card.SetScrMemberInfo(NextDes, true, next.empty() ? strings->GetStaticString(20, TopLevelKey) : next, false);
    // Hidden first, so a flag outside 0 to 2, which would also overrun TypeTexts, leaves no type
    // text.
    card.SetScrMemberInfo(Type, false, std::string(), false);
    const int flag = skill.GetSkillTypeFlag();
    if (flag >= 0 && flag <= 2) card.SetScrMemberInfo(Type, true, TypeTexts[flag], false);
    // Deactivating and reactivating reruns whatever reacts to the card being enabled, so it has to
    // follow the last write.
    card.gameObject()->SetActive(false);
    card.gameObject()->SetActive(true);
}

void UISkillTipsPanel::OnClickBlackBg(engine::GameObject*) { ZtUIManager::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
