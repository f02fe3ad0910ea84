/*
 * Lists the levels of one treasure and draws its skill as it stands at the chosen level. OnShow
 * takes the id from the panel's arguments, RefreshUI looks up the config and fills the list, and
 * RefreshSkill draws from the confTreasure that RefreshUI has stored, so that has to be set first.
 * A clicked row does not call the panel: it pushes an event with its level and index, and the
 * panel's handler moves skill and selection together.
 */
#include "features/growth/treasure/UITreasurePrivewPanel.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfTreasure.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/growth/treasure/TreasureController.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UITreasurePrivewPanel, UIPanelBase) {}

void UITreasurePrivewPanel::OnStart() {
    engine::GameObject* go = gameObject();
    namePlate.Find(ObjectCommon::GetChild(go, "Name"));
    listView = ObjectCommon::GetChildComponent<UIListView>(go, "List");
    // The list has to be found before this, because the template and the parent are stored in it.
    // The template row is switched off so that it does not show as a row of its own.
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "List/Row"); row && listView) {
        row->SetActive(false);
        listView->itemTemplate = row;
    }
    if (engine::GameObject* grid = ObjectCommon::GetChild(go, "List/Grid"); grid && listView)
        listView->itemParent = grid->transform();
    skillSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "SkillSlot");
    skillDesc = ObjectCommon::GetChildComponent<UILabel>(go, "SkillDesc");
    if (engine::GameObject* close = ObjectCommon::GetChild(go, "CloseBtn"))
        UIEventListener::Get(close)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnCloseButtonClicked(); });
}

void UITreasurePrivewPanel::OnShow() {
    // Anything but exactly one int argument is logged, and the panel keeps what it last showed.
    const int* id = args.size() == 1 ? args[0].Get<int>() : nullptr;
    if (!id) {
        engine::Debug::LogError("UITreasurePrivewPanel: opened without a treasure id");
        return;
    }
    RefreshUI(*id);
}

void UITreasurePrivewPanel::OnRegisterEvent() {
    RegisterEvent(2, LevelClickedEvent, EventDelegate([this](const ClientEvent& event) { OnPriviewItemClicked(event); }));
}

// Level picks the config record and index picks the row. They are separate numbers: with records
// in level order, level 3 sits at index 2. An event lacking either one changes nothing.
void UITreasurePrivewPanel::OnPriviewItemClicked(const ClientEvent& event) {
    std::int32_t level = 0, index = 0;
    if (!event.GetParameter(0, level) || !event.GetParameter(1, index)) return;
    RefreshSkill(level);
    if (listView) listView->SetSelectByIndex(index);
}

void UITreasurePrivewPanel::RefreshUI(std::int32_t id) {
    curTreasureId = id;
    confTreasure = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTreasure>(id, true);
    // An unknown id stops here with confTreasure null; a treasure without levels stops after its
    // name. In both cases the list and the skill are not refreshed.
    if (!confTreasure) return;
    RefreshName(confTreasure->name());
    if (confTreasure->conf_level().empty() || !listView) return;
    listView->Clear();
    // The box holds the record's address, not a copy, so the config must outlive the rows, and a
    // row must read it back as the same pointer type.
    for (const ConfTreasureLevel& record : confTreasure->conf_level())
        listView->AddDataItem<TreasurePreviewListviewItem>(runtime::Box(&record));
    listView->ChangeAllItem();
    // The row is chosen by position but the skill by level, so the two agree when level 1 is the
    // first record.
    listView->SetSelectByIndex(0);
    RefreshSkill(1);
}

void UITreasurePrivewPanel::RefreshSkill(std::int32_t level) {
    const ConfTreasureLevel* record = TreasureController::GetConfTreasureLevel(confTreasure, level);
    if (!record) return;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    if (skillSlot) {
        skillSlot->SetScrMemberInfo(0, true, record->quality(), false);
        PackItemHelpFunction::FreshUISkillItem(skillSlot, user->get_entityId(), confTreasure->skill_id(), level, false);
    }
    // The slot is already filled even if this lookup finds no skill. A skill without text for the
    // level blanks the label, so the previous level's words do not stay.
    const auto skill =
        Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(user->get_entityId(), confTreasure->skill_id());
    if (skill && skillDesc) skillDesc->set_text(skill->GetSkillDesByLevel(level, false).value_or(""));
}

void UITreasurePrivewPanel::OnCloseButtonClicked() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

void TreasurePreviewListviewItem::Awake() {
    // A repeated call ends here, so the lookups and the click handler are set up once.
    if (initialized_) return;
    initialized_ = true;
    label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Label");
    select = ObjectCommon::GetChildComponent<UISprite>(gameObject(), "Select");
    UIEventListener::Get(gameObject())->onClick =
        UIEventListener::VoidDelegate([this](engine::GameObject*) { OnItemClicked(); });
}

void TreasurePreviewListviewItem::OnInitItem() {
    // Get returns a pointer to the boxed value, which is a pointer itself, hence the two null
    // checks.
    const ConfTreasureLevel* const* record = get_data().Get<const ConfTreasureLevel*>();
    if (record && *record && label) label->set_text((*record)->name());
}

void TreasurePreviewListviewItem::SetSelect(bool selected) {
    if (select) select->gameObject()->SetActive(selected);
}

void TreasurePreviewListviewItem::OnItemClicked() {
    const ConfTreasureLevel* const* record = get_data().Get<const ConfTreasureLevel*>();
    if (!record || !*record) return;
    // Level goes first and index second, the order in which OnPriviewItemClicked reads them.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UITreasurePrivewPanel::LevelClickedEvent, true,
                                                                      0.0f, (*record)->level(), index);
}

}  // namespace zt
