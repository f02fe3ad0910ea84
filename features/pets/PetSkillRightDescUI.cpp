/*
 * Draws the ten pet skill slots as rows in two grids and answers clicks on unlocked slots that
 * hold no skill. The page destroys and clones its rows on each refresh, and each row keeps its own
 * copy of the slot message, which the click handler reads later. A row has to be initialized
 * before it is refreshed, because the refresh writes to the labels and slot names found there. The
 * page's own Initialization has to precede Show for the same reason.
 */
#include "features/pets/PetSkillRightDescUI.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/SkillManager.h"
#include "combat/ui/UISkillTipsItem.h"
#include "config/ConfPetSkill.h"
#include "core/ConfigTextFormat.h"
#include "features/pets/Pet.h"
#include "features/pets/PetWindowCommon.h"
#include "features/pets/UserPetMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UITable.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(PetSkillRightDescTemplate, engine::MonoBehaviour) {}
ZT_SCRIPT(PetSkillRightDescUI, engine::MonoBehaviour) {}

namespace {
using petwindow::Pets;
using petwindow::Text;
constexpr int SlotNameGroup = 19, DescGroup = 20, LevelGroup = 0;
}  // namespace

// Looks up the row's labels and loads the shared slot names. The list is cleared first, so a
// second call does not append the names again. Text keys count from 1 while the list counts from
// 0: slotNames[0] holds pet_skill_slot_name_1.
void PetSkillRightDescTemplate::Initialization() {
    engine::GameObject* go = gameObject();
    slotNameLabel = ObjectCommon::GetChildUILabel(go, SlotNamePath);
    skillNameLabel = ObjectCommon::GetChildUILabel(go, SkillNamePath);
    levelLabel = ObjectCommon::GetChildUILabel(go, LevelPath);
    tips = ObjectCommon::GetComponentAddIfNotExist<UISkillTipsItem>(go);
    slotNames.clear();
    for (int i = 0; i < slotNameCount; ++i) slotNames.push_back(Text(SlotNameGroup, FormatConfigText(SlotNameKeyFormat, i + 1)));
}

// Stores the slot before drawing, so a later click sees the same state as the row shows. A null
// slot clears the stored copy and still gets its slot name. An unlocked slot goes to
// RefreshSkillDesc, a locked or null one to RefreshSkillCondition.
void PetSkillRightDescTemplate::RefreshUI(int index, const pb::PBMsgPetSkillSlot* slot) {
    if (slot) pbSlot = *slot;
    else pbSlot.reset();
    // The two rows of five share their names.
    const int name = index > 4 ? index - 5 : index;
    // Index 7 becomes 2 and shows pet_skill_slot_name_3. An index outside the loaded names, such
    // as -1 or 10, leaves the label as it was.
    if (name >= 0 && name < static_cast<int>(slotNames.size()) && slotNameLabel) slotNameLabel->set_text(slotNames[name]);
    if (!slot || !slot->is_unlock()) {
        RefreshSkillCondition(slot);
        return;
    }
    RefreshSkillDesc(slot->skill_id(), slot->skill_level());
}

// Handles an unlocked slot. A skill id of 0 or less means that the slot is empty, so the level
// label is hidden and a fixed text takes the place of the name.
void PetSkillRightDescTemplate::RefreshSkillDesc(std::int32_t skillId, std::int32_t level) {
    if (!skillNameLabel || !levelLabel) return;
    if (skillId <= 0) {
        skillNameLabel->set_text(Text(DescGroup, EmptySlotKey));
        levelLabel->gameObject()->SetActive(false);
        return;
    }
    // The skill data is looked up by a group id made from skill and level, not by the plain skill
    // id. If the lookup fails, the labels keep their previous text.
    const int group = Singleton<SkillManager>::GetInstance()->GetGroupId(skillId, level, 0, 0, 0);
    auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataBySkillID(Pets()->get_currentPetEntityId(), group);
    if (!skill) return;
    skillNameLabel->set_text(skill->GetClassColorSkillName());
    levelLabel->set_text(FormatConfigText(Text(LevelGroup, LevelKey), level));
    levelLabel->gameObject()->SetActive(true);
    if (tips) tips->Init(skill);
}

// Shows which rank opens a locked slot. The level label is hidden before the null check, so a row
// without slot data shows no level either.
void PetSkillRightDescTemplate::RefreshSkillCondition(const pb::PBMsgPetSkillSlot* slot) {
    if (levelLabel) levelLabel->gameObject()->SetActive(false);
    if (!slot) return;
    const ConfPetSkillSlot* conf = Pets()->GetPetSkillSlot(slot->slot_id());
    Pet* pet = Pets()->get_userPet();
    if (!conf || !pet || !skillNameLabel) return;
    // The rank name is optional; when it is absent, an empty string fills the placeholder and the
    // rest of the text is still shown.
    skillNameLabel->set_text(
        FormatConfigText(Text(DescGroup, LockedSlotKey), pet->GetColoredJieName(conf->unlock_jie()).value_or(std::string())));
}

void PetSkillRightDescUI::Initialization() {
    engine::GameObject* go = gameObject();
    powerLabel = ObjectCommon::GetChildUILabel(go, PowerLabelPath);
    table = ObjectCommon::GetChildComponent<UITable>(go, TablePath);
    firstGrid = ObjectCommon::GetChildComponent<UIGrid>(go, FirstGridPath);
    secondGrid = ObjectCommon::GetChildComponent<UIGrid>(go, SecondGridPath);
    rowPrototype = ObjectCommon::AddChildComponent<PetSkillRightDescTemplate>(go, RowPrototypePath);
    if (rowPrototype) rowPrototype->gameObject()->SetActive(false);
}

void PetSkillRightDescUI::Show() {
    gameObject()->SetActive(true);
    RefreshUI();
}

void PetSkillRightDescUI::DestroyGridChild(UIGrid* grid) {
    if (!grid) return;
    for (engine::Transform* child : grid->GetChildList()) {
        // Hiding the row first takes it off the screen at once, whenever the destruction itself
        // takes effect, so old and new rows are not seen together.
        child->gameObject()->SetActive(false);
        engine::Object::Destroy(child->gameObject());
    }
}

// Rebuilds every row from the current slots. Without a pet the old rows stay untouched, and the
// power text is updated even when a grid, the table or the prototype is missing.
void PetSkillRightDescUI::RefreshUI() {
    UserPetMgr* pets = Pets();
    Pet* pet = pets->get_userPet();
    if (!pet) return;
    if (powerLabel) powerLabel->set_text(FormatConfigText(Text(DescGroup, PowerKey), pet->get_skillPower()));
    if (!firstGrid || !secondGrid || !rowPrototype || !table) return;
    DestroyGridChild(firstGrid);
    DestroyGridChild(secondGrid);
    for (int i = 0; i < 10; ++i) {
        UIGrid* grid = i <= 4 ? firstGrid : secondGrid;
        PetSkillRightDescTemplate* row = ObjectCommon::Instantiate(rowPrototype, grid->gameObject());
        if (!row) continue;
        row->gameObject()->SetActive(true);
        // The clone looks up its own child labels here; without this step RefreshUI would have no
        // labels to write to.
        row->Initialization();
        row->RefreshUI(i, pets->GetSkillBySlot(i));
        ZtUIEventListener::Get(row->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject* clicked) { OnSkillDescClicked(clicked); });
    }
    firstGrid->repositionNow = true;
    secondGrid->repositionNow = true;
    // The table holds both grids, so it is asked for a new layout along with them.
    table->repositionNow = true;
}

// Shows a message for a slot that is unlocked and empty. Clicks on a locked slot, on a filled one
// or on a row without slot data do nothing here.
void PetSkillRightDescUI::OnSkillDescClicked(engine::GameObject* go) {
    auto* row = go ? go->GetComponent<PetSkillRightDescTemplate>() : nullptr;
    const pb::PBMsgPetSkillSlot* slot = row ? row->get_pbSlot() : nullptr;
    if (!slot) return;
    if (slot->is_unlock() && slot->skill_id() <= 0)
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(EmptySlotClickedCode, runtime::BoxArray{});
}

}  // namespace zt
