/*
 * Fills the resonance window from the treasure controller in two independent halves: the resonance
 * level with its attribute rows, and the fight treasure with its skill. OnStart finds the widgets
 * once, and each showing runs RefreshUI, which reads the controller afresh and keeps no state of
 * its own. For each attribute the panel boxes the current and the next value together, and the row
 * item turns that pair into its line of text.
 */
#include "features/growth/treasure/UITreasureResonancePanel.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfExpAdd.h"
#include "config/ConfTreasure.h"
#include "features/growth/treasure/TreasureController.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UITreasureResonancePanel, UIPanelBase) {}

void UITreasureResonancePanel::OnStart() { Initialization(); }

void UITreasureResonancePanel::Initialization() {
    engine::GameObject* go = gameObject();
    level = ObjectCommon::GetChildComponent<UILabel>(go, "Level");
    count = ObjectCommon::GetChildComponent<UILabel>(go, "Count");
    listView = ObjectCommon::GetChildComponent<UIListView>(go, "List");
    // Template and parent are stored in the list, so both wait for it to be found. The template
    // itself is hidden and serves as the pattern for the rows.
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "List/Row"); row && listView) {
        row->SetActive(false);
        listView->itemTemplate = row;
    }
    if (engine::GameObject* grid = ObjectCommon::GetChild(go, "List/Grid"); grid && listView)
        listView->itemParent = grid->transform();
    namePlate.Find(ObjectCommon::GetChild(go, "Name"));
    levelName = ObjectCommon::GetChildComponent<UILabel>(go, "LevelName");
    skillDesc = ObjectCommon::GetChildComponent<UILabel>(go, "SkillDesc");
    skillSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "SkillSlot");
    if (engine::GameObject* close = ObjectCommon::GetChild(go, "CloseBtn"))
        UIEventListener::Get(close)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnCloseButtonClicked(); });
}

// An early return in the first half, say for a missing list, does not stop the second from being
// drawn.
void UITreasureResonancePanel::RefreshUI() {
    RefreshResonanLevelUI();
    RefreshTreasureUI();
}

void UITreasureResonancePanel::RefreshResonanLevelUI() {
    TreasureController* treasures = SingleBase<TreasureController>::GetInstance();
    if (level) level->set_text(std::to_string(treasures->get_resonanceLevel()));
    if (count)
        count->set_text(runtime::Format(CountPattern, treasures->get_curTreasureNum(), treasures->get_maxTreasureNum()));
    if (!listView) return;
    listView->Clear();
    const std::int32_t cur = treasures->get_resonanceLevel();
    // At the top level next equals cur, so the rows stay and show an increase of 0. With a maximum
    // of 5, level 3 is compared with 4, and level 5 with itself.
    const std::int32_t next = std::min(cur + 1, treasures->get_maxResonanceLevel());
    const ConfTreasureResonanceLevel* curRecord = treasures->GetTreasureResonanceLevelConfig(cur);
    const ConfTreasureResonanceLevel* nextRecord = treasures->GetTreasureResonanceLevelConfig(next);
    // The list has been cleared by now, so a missing record means that no rows are added.
    if (!curRecord || !nextRecord) return;
    // Pairs the two records by property type, in the order of the current one. A type found in one
    // record only gets no row: with A=10, B=5 now and B=8, C=4 next, the single row is B with 5
    // and 8.
    for (const ConfBasicProperty& p : curRecord->attr_up())
        for (const ConfBasicProperty& q : nextRecord->attr_up())
            if (q.property_type() == p.property_type())
                listView->AddDataItem<TreasureResonancePropListviewItem>(runtime::Box(
                    TreasureResonancePropertyData{p.property_type(), p.property_value(), q.property_value()}));
    listView->ChangeAllItem();
}

void UITreasureResonancePanel::RefreshTreasureUI() {
    TreasureController* treasures = SingleBase<TreasureController>::GetInstance();
    const Treasure* fight = treasures->GetTreasure(treasures->get_equipId());
    // Without an owned fight treasure this half returns before touching a widget, so its labels
    // are not cleared.
    if (!fight) return;
    RefreshName(fight->name);
    const ConfTreasureLevel* record = fight->GetCurLevelConf();
    if (levelName) levelName->set_text(record ? record->name() : "");
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // The level record decides more than the name: without it the level name is blank and the
    // skill is not refreshed either.
    if (!record || !user) return;
    const auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(user->get_entityId(),
                                                                                            fight->secialId);
    // A skill that is not found leaves both description and slot as they were. The description
    // call takes no level, while the slot is given the treasure's.
    if (!skill) return;
    if (skillDesc) skillDesc->set_text(skill->GetSkillDes());
    if (skillSlot) PackItemHelpFunction::FreshUISkillItem(skillSlot, user->get_entityId(), fight->secialId, fight->level, false);
}

void UITreasureResonancePanel::OnCloseButtonClicked() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

void TreasureResonancePropListviewItem::Awake() {
    label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Label");
}

void TreasureResonancePropListviewItem::OnInitItem() {
    const auto* data = get_data().Get<TreasureResonancePropertyData>();
    if (!label || !data) return;
    // The validity test comes before the cast and the name lookup, since protobuf gives an empty
    // name for a number outside the enum. Such a type is looked up by its decimal digits instead.
    const std::string key = pb::EPropertyType_IsValid(data->propertyType)
                                ? pb::EPropertyType_Name(static_cast<pb::EPropertyType>(data->propertyType))
                                : std::to_string(data->propertyType);
    const std::string name = StaticStringMgr::GetInstance()->GetStaticString(PropertyNameTable, key);
    // The third value is the difference, not the next value: 100 now and 130 next reads "100
    // (+30)" after the name. Widening to 64 bits first keeps the subtraction from overflowing when
    // the two values lie far apart.
    label->set_text(runtime::Format(RowPattern, name, data->curValue,
                                    static_cast<std::int64_t>(data->nextValue) - data->curValue));
}

}  // namespace zt
