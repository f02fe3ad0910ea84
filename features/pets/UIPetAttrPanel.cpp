/*
 * Shows the current pet's level, experience, property rows and skill slots. OnStart finds the
 * widgets and builds the rows and slots once; pet events later rewrite them in place from
 * UserPetMgr. Property rows are matched to the configuration by index, and skill slots by their
 * child position in the grid, so neither order may change after building. Table layout is left to
 * Update through a flag. Pressing a property row shows its tip, and clicking an empty unlocked
 * slot announces the slot number as a client event.
 */
#include "features/pets/UIPetAttrPanel.h"

#include <string>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfPetCommon.h"
#include "config/ConfPetSkill.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/UIUseItemListPanel.h"
#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/PetPropertyZizhiTemplate.h"
#include "features/pets/PetWindowCommon.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UITable.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPetAttrPanel, UIPanelBase) {}

namespace {

using petwindow::OnClick;
using petwindow::Pets;

}  // namespace

void UIPetAttrPanel::OnStart() {
    InitAttrPanel();
    InitSkillList();
}

void UIPetAttrPanel::InitAttrPanel() {
    engine::GameObject* go = gameObject();
    engine::GameObject* root = ObjectCommon::GetChild(go, AttrRootPath);
    // Without the root no attribute widget is set up, and the refresh methods skip the null
    // pointers. The skill list is still initialised by OnStart.
    if (!root) return;
    root->SetActive(true);
    levelLabel = ObjectCommon::GetChildComponent<UILabel>(go, LevelLabelPath);
    expLabel = ObjectCommon::GetChildComponent<UILabel>(go, ExpLabelPath);
    expBar = ObjectCommon::GetChildComponent<UIProgressBar>(go, ExpBarPath);
    table = ObjectCommon::GetChildComponent<UITable>(go, TablePath);
    grids[0] = ObjectCommon::GetChildComponent<UIGrid>(go, FirstGridPath);
    grids[1] = ObjectCommon::GetChildComponent<UIGrid>(go, SecondGridPath);
    grids[2] = ObjectCommon::GetChildComponent<UIGrid>(go, ThirdGridPath);
    if (engine::GameObject* row = ObjectCommon::GetChild(go, RowTemplatePath)) {
        // Must precede InitProps, which copies rows from this template and gives up when it is
        // null.
        rowTemplate = ObjectCommon::GetComponentAddIfNotExist<PetPropertyTabItem>(row);
        row->SetActive(false);
    }
    tipLabel = ObjectCommon::GetChildComponent<UILabel>(go, TipLabelPath);
    OnClick(ObjectCommon::GetChild(go, ExpButtonPath), [this] { OnExpItemClick(); });
    InitProps();
    // The tip is shown, hidden and moved through the label's parent, so everything under that
    // parent follows along with the text.
    if (tipLabel && tipLabel->transform()->parent()) {
        tipBox = tipLabel->transform()->parent()->gameObject();
        tipBox->SetActive(false);
    }
    OnClick(ObjectCommon::GetChild(go, HelpButtonPath), [this] { OnHelpClick(); });
}

void UIPetAttrPanel::InitSkillList() {
    engine::GameObject* go = gameObject();
    skillGrid = ObjectCommon::GetChildComponent<UIGrid>(go, SkillGridPath);
    engine::GameObject* slotTemplate = ObjectCommon::GetChild(go, SkillTemplatePath);
    if (!skillGrid || !slotTemplate) return;
    // One copy is made for each slot, and the copy's position under the grid serves as its slot
    // number in GetSlot. The template is hidden afterwards because it is not a slot itself.
    for (int i = 0; i < SlotCount; ++i) NGUITools::AddChild(skillGrid->gameObject(), slotTemplate)->SetActive(true);
    slotTemplate->SetActive(false);
}

void UIPetAttrPanel::InitProps() {
    Pet* pet = Pets()->get_userPet();
    // All three grids, the template, a pet and a non-empty property configuration are required. If
    // one is absent propertyItems stays unset, and RefreshBasePropertyUI and GetRow treat that as
    // having no rows.
    const ConfPetCommon* config = Pets()->get_petCommonConfig();
    if (!grids[0] || !grids[1] || !grids[2] || !rowTemplate || !pet || !config || config->show_property().empty())
        return;
    const auto& entries = config->show_property();
    // Sized in advance so that row i belongs to configuration entry i, whichever grid holds it.
    // RefreshBasePropertyUI relies on this pairing.
    propertyItems.emplace(entries.size(), nullptr);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        (*propertyItems)[i] = PetPropertyTabItem::AddSortedRow(
            grids, *rowTemplate, entries[i], pet, SecondGridKey,
            ZtUIEventListener::BoolDelegate([this](engine::GameObject* g, bool pressed) { OnPropertyPressed(g, pressed); }));
    }
    // The grids are arranged at once, while the table that is laid out after them waits for the
    // next Update.
    for (UIGrid* grid : grids) grid->Reposition();
    needReposition = true;
}

void UIPetAttrPanel::Update() {
    // The flag makes this a single pass; on other frames the method returns at once.
    if (!needReposition) return;
    needReposition = false;
    if (table) table->Reposition();
}

void UIPetAttrPanel::OnRegisterEvent() {
    // Pet data refreshes everything, whereas event 5009 takes the shorter path that leaves the
    // skill slots alone.
    RegisterEvent(2, UserPetMgr::EventPetData, EventDelegate([this](const ClientEvent&) { RefreshUI(); }));
    RegisterEvent(2, 5009, EventDelegate([this](const ClientEvent&) { FlushExpLevel(); }));
}

void UIPetAttrPanel::RefreshUI() {
    RefreshLvExpUI();
    RefreshBasePropertyUI();
    RefreshSkillUI();
}

void UIPetAttrPanel::FlushExpLevel() {
    RefreshLvExpUI();
    RefreshBasePropertyUI();
}

void UIPetAttrPanel::RefreshLvExpUI() {
    Pet* pet = Pets()->get_userPet();
    if (!pet) return;
    if (levelLabel) levelLabel->set_text(std::to_string(pet->get_level()));
    if (expLabel)
        expLabel->set_text(runtime::Format(PetPropertyZizhiTemplate::ValueFormat, pet->get_curExp(), pet->get_maxExp()));
    // The cast keeps the fraction: 250 of 1000 gives 0.25, where integer division would give 0. A
    // maximum of zero or less shows an empty bar instead of dividing.
    if (expBar)
        expBar->set_value(pet->get_maxExp() > 0
                              ? static_cast<float>(pet->get_curExp()) / static_cast<float>(pet->get_maxExp())
                              : 0.0f);
}

void UIPetAttrPanel::RefreshBasePropertyUI() {
    Pet* pet = Pets()->get_userPet();
    const ConfPetCommon* config = Pets()->get_petCommonConfig();
    if (!propertyItems || !pet || !config) return;
    const auto& entries = config->show_property();
    // Both sizes bound the loop, as the rows were counted when they were built: 12 entries against
    // 10 rows refreshes 10.
    for (std::size_t i = 0; i < entries.size() && i < propertyItems->size(); ++i)
        if (PetPropertyTabItem* row = (*propertyItems)[i]) row->RefreshUI(&entries[i], pet);
}

// Returns null for an index outside the grid's children or a child without the component, so
// callers must check the result.
UIItemNormalScr* UIPetAttrPanel::GetSlot(int slot) const {
    if (!skillGrid || slot < 0 || slot >= skillGrid->transform()->childCount()) return nullptr;
    return skillGrid->transform()->GetChild(slot)->gameObject()->GetComponent<UIItemNormalScr>();
}

void UIPetAttrPanel::RefreshSkillUI() {
    UserPetMgr* pets = Pets();
    Pet* pet = pets->get_userPet();
    if (!skillGrid || !pet) return;
    for (int slotId = 0; slotId < SlotCount; ++slotId) {
        const pb::PBMsgPetSkillSlot* slot = pet->GetSkillBySlot(slotId);
        UIItemNormalScr* widget = GetSlot(slotId);
        if (!slot || !widget) continue;
        // Stores the slot number on the widget, from which OnClickSkillItem later reads it back.
        // The existing template id is passed through unchanged.
        widget->SetID(slotId, widget->TplID());
        // This general fill comes first, so the members set below are applied on top of it.
        PackItemHelpFunction::FreshUISkillItem(widget, pets->get_currentPetEntityId(), slot->skill_id(),
                                               slot->skill_level(), true);
        auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(
            pets->get_currentPetEntityId(), slot->skill_id());
        // Members 17 and 22 exclude each other. With skill data, 17 shows the active or passive
        // skill sprite; without it, 22 shows a sprite chosen by the slot's type.
        widget->SetScrMemberInfo(17, skill != nullptr,
                                 skill && skill->GetSkillTypeFlag() == 1 ? ActiveSkillSprite : PassiveSkillSprite, false);
        widget->SetScrMemberInfo(22, skill == nullptr,
                                 slot->slot_type() == pb::PET_SKILL_SLOT_TYPE_PASSIVE ? PassiveSlotSprite
                                                                                       : OtherSlotSprite,
                                 false);
        widget->SetScrMemberInfo(10, !slot->is_unlock(), {}, false);
        // The level is visible from 1 upwards; a slot at level 0 shows none.
        widget->SetScrMemberInfo(0, slot->skill_level() > 0, std::to_string(slot->skill_level()), false);
        if (!slot->is_unlock()) {
            const ConfPetSkillSlot* conf = pets->GetPetSkillSlot(slotId);
            // Without its row the later slots keep what they showed.
            if (!conf) return;
            // A rank without a name becomes empty text, so the unlock line is still shown.
            const std::string rank = pet->GetColoredJieName(conf->unlock_jie()).value_or(std::string());
            widget->SetScrMemberInfo(
                7, true,
                FormatConfigText(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(TextGroup, UnlockTextKey),
                                 rank),
                false);
        } else {
            // Hides the unlock line that an earlier refresh may have set while the slot was
            // locked.
            widget->SetScrMemberInfo(7, false, {}, false);
        }
        // Never unbound: a slot once empty still leads to the skill tab after a skill is learned into it.
        if (slot->is_unlock() && slot->skill_level() <= 0) {
            // The object is captured rather than the slot number, so the handler reads the id the
            // widget carries when it is clicked.
            engine::GameObject* go = widget->gameObject();
            OnClick(go, [this, go] { OnClickSkillItem(go); });
        }
    }
}

void UIPetAttrPanel::OnPropertyPressed(engine::GameObject* row, bool pressed) {
    if (!tipLabel || !row || !tipBox) return;
    // Release is handled before the row's component is looked up, so hiding the tip does not
    // depend on it.
    if (!pressed) {
        tipBox->SetActive(false);
        return;
    }
    auto* item = row->GetComponent<PetPropertyTabItem>();
    if (!item) return;
    engine::Transform* box = tipBox->transform();
    // The box first takes the row's world position, because the two may have different parents.
    // Its local position is read only after that, so the offset is applied in the box's own parent
    // space; a positive TipOffsetX moves it left.
    box->SetPosition(row->transform()->position());
    engine::Vector3 local = box->localPosition();
    local.x -= TipOffsetX;
    box->SetLocalPosition(local);
    tipLabel->set_text(item->tipText());
    tipBox->SetActive(true);
}

// Passes ExpUseFlag as the list panel's argument, so that panel opens for this use.
void UIPetAttrPanel::OnExpItemClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIUseItemListPanel::PanelName, true, {},
                                                      runtime::MakeBoxArray(ExpUseFlag));
}

// Sends the slot number that RefreshSkillUI stored, so a click on slot 3 pushes 3. What follows is
// up to the event's listeners.
void UIPetAttrPanel::OnClickSkillItem(engine::GameObject* slot) {
    auto* widget = slot ? slot->GetComponent<UIItemNormalScr>() : nullptr;
    if (!widget) return;
    ClientEventManager::GetInstance()->PushEvent(EventSkillSlotChosen, false, 0.0f, widget->ID());
}

void UIPetAttrPanel::OnHelpClick() { Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(HelpRule); }

// Returns null when the rows have not been built, when the index is past the end, or when that
// entry holds no row.
PetPropertyTabItem* UIPetAttrPanel::GetRow(std::size_t index) const {
    return propertyItems && index < propertyItems->size() ? (*propertyItems)[index] : nullptr;
}

// Valid values are 0 to 2; others give null instead of reading outside the array.
UIGrid* UIPetAttrPanel::GetGrid(int which) const { return which >= 0 && which < 3 ? grids[which] : nullptr; }

}  // namespace zt
