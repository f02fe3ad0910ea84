/*
 * Fills a card for the rune whose id SkillDataManager holds as selected, so that id must be set
 * before the panel is shown. OnStart finds the slot and makes a click on the background close the
 * panel. Each show runs Flush, which takes the rune's config row and current level and writes the
 * slot's members from them.
 */
#include "combat/ui/UIRuneTipsPanel.h"

#include "combat/skills/SkillDataManager.h"
#include "combat/ui/UIRuneItem.h"
#include "config/ConfSkillIdList.h"
#include "core/ConditionCheckMgr.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIRuneTipsPanel, UIPanelBase) {}

void UIRuneTipsPanel::OnStart() {
    slotWidget = ObjectCommon::GetChildComponent<UIItemNormalScr>(gameObject(), SlotPath);
    blackBackground = ObjectCommon::GetChildComponent<UISprite>(gameObject(), BlackBgPath);
    if (blackBackground)
        ZtUIEventListener::Get(blackBackground->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickBlackBg(); });
}

void UIRuneTipsPanel::Flush() {
    SkillDataManager* skills = Singleton<SkillDataManager>::GetInstance();
    const std::int32_t runeId = skills->selectedRuneId;
    const ConfRuneInfo* row = UIRuneItem::RuneRow(runeId);
    // Without a config row or a slot the card is left as it was.
    if (!row || !slotWidget) return;
    StaticStringMgr* strings = Singleton<StaticStringMgr>::GetInstance();
    slotWidget->SetScrMemberInfo(Icon, true, row->icon(), false);
    slotWidget->SetScrMemberInfo(Name, true, row->runeName(), false);
    const std::int32_t level = skills->GetRuneLevel(runeId);
    if (level <= 0)
        slotWidget->SetScrMemberInfo(Level, false, std::string(), false);
    else
        slotWidget->SetScrMemberInfo(Level, true, runtime::Format(strings->GetStaticString(TextTable, LevelKey), level),
                                     false);
    slotWidget->SetScrMemberInfo(Element, true, row->rune_element(), false);
    const auto& levels = row->rune_level();
    const auto count = static_cast<std::int32_t>(levels.size());
    // Entries count from 0 and levels from 1, so level 3 reads entry 2. Level 0 has no entry of
    // its own and reads entry 0, the text of the first level.
    const std::int32_t current = level <= 0 ? 0 : level - 1;
    // Guards against a level that has no entry in the row's table.
    if (current < count)
        slotWidget->SetScrMemberInfo(CurrentDes, true, runtime::Format(LevelDesPattern, levels[current].des()), false);
    // The top is decided by max_level, not by the table's length. With max_level 5, level 5 shows
    // the top-level text, while level 2 shows entry 2, which describes level 3.
    if (level == row->max_level()) {
        slotWidget->SetScrMemberInfo(NextDes, true, strings->GetStaticString(TextTable, TopLevelKey), false);
    } else if (level >= 0 && level < count) {
        // Entry n is level n + 1, so a rune not yet activated previews the
        // level activating gives.
        slotWidget->SetScrMemberInfo(NextDes, true, runtime::Format(LevelDesPattern, levels[level].des()), false);
    }
    if (level == row->max_level()) slotWidget->SetScrMemberInfo(Requirement, false, std::string(), false);
    // A rune with max_level 0 is already at its top at level 0; the second test keeps its
    // requirement hidden, as the line above left it.
    if (level == 0 && row->max_level() != 0)
        slotWidget->SetScrMemberInfo(Requirement, true, GetRequireDes(row->active_condition()), false);
}

// Joins the condition's texts in their order with nothing between them; no result from the check
// gives an empty string.
std::string UIRuneTipsPanel::GetRequireDes(const std::string& condition) {
    std::string out;
    if (const auto texts = ConditionCheckMgr::GetAllCondtionOutputStr(condition))
        for (const std::string& text : *texts) out += text;
    return out;
}

// Closes through the panel manager by name; OnShow runs Flush again at the next show.
void UIRuneTipsPanel::OnClickBlackBg() { ZtUIManager::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
