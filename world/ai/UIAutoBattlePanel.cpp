/*
 * Shows the auto-battle settings and writes the player's choices to AutoBattleDataManager, which
 * holds the state both classes work on. Awake looks up the widgets, then OnShow fills the skill
 * rows and check marks from the manager. Clicks write back to it, and OnClose asks it to send.
 * ShowSkillItem builds the skillItems list that the confirm and default buttons walk, so both act
 * on the rows last shown. Changed skill choices are written before the user entity rebuilds its
 * auto-skill list from them.
 */
#include "world/ai/UIAutoBattlePanel.h"

#include <string>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "features/items/UseMedicineController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/WidgetOps.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIAutoBattleItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIAutoBattlePanel, UIPanelBase) {}

namespace {

AutoBattleDataManager* Choices() { return Singleton<AutoBattleDataManager>::GetInstance(); }

// Auto fight picks from the new choices at once.
void RebuildAutoSkills() {
    if (UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity()) user->SetAutoSkillList();
}

}  // namespace

// --- a skill row ---------------------------------------------------------------------------------

void UIAutoBattleItem::Awake() { Find(); }

// Both Awake and Init come here, and whichever runs first does the lookups.
void UIAutoBattleItem::Find() {
    if (found) return;
    // Set before the lookups, so a child missing now is not searched for again and its pointer
    // stays null.
    found = true;
    engine::GameObject* row = gameObject();
    checkButton = row;
    checkMark = ObjectCommon::GetChild(row, CheckMarkPath);
    nameLabel = ObjectCommon::GetChildUILabel(row, NamePath);
    icon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(row, IconPath);
    ZtUIEventListener::Get(row)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnBtnCheckClick(); });
}

// A null skill hides the row and returns early, leaving the previous skillData and isSelect in
// place. Init does not show a hidden row again; ShowSkillItem does that before the call.
void UIAutoBattleItem::Init(std::shared_ptr<SkillData> skill, bool select) {
    Find();
    if (!skill) {
        gameObject()->SetActive(false);
        return;
    }
    // The argument is empty after the move, so the lines below read the member.
    skillData = std::move(skill);
    if (UIRenderTextureAtlasIcon* shown = icon.get()) shown->SetIcon(skillData->GetIcon().value_or(std::string()));
    widgets::SetText(nameLabel, skillData->GetSkillName());
    SetSelect(select);
}

// Changes just the row's flag and mark. Callers that alter a choice must also pass it to
// SetAutoFightData; Init need not, because its value came from the manager.
void UIAutoBattleItem::SetSelect(bool value) {
    isSelect = value;
    widgets::SetActive(checkMark, value);
}

// A row without a mark ignores the click, since the change could not be shown. Otherwise a
// selected row turns to false, the manager receives false, and the user's list is rebuilt from
// that.
void UIAutoBattleItem::OnBtnCheckClick() {
    if (!checkMark) return;
    SetSelect(!isSelect);
    Choices()->SetDirty();
    Choices()->SetAutoFightData(skillData.get(), isSelect);
    RebuildAutoSkills();
}

// Lets go of the widgets and of the row's share in the skill; found stays true, so Find would not
// look them up again.
void UIAutoBattleItem::OnDestory() {
    checkButton = nullptr;
    checkMark = nullptr;
    nameLabel = nullptr;
    icon = nullptr;
    skillData.reset();
}

// --- the panel -----------------------------------------------------------------------------------

void UIAutoBattlePanel::Awake() {
    UIPanelBase::Awake();
    engine::GameObject* root = gameObject();
    // The order of the paths matters: ShowSkillItem derives the skill-bar slot from the index in
    // skillSlots.
    for (const char* path : SkillSlotPaths)
        if (engine::GameObject* row = ObjectCommon::GetChild(root, path)) skillSlots.emplace_back(row);
    playerMedicine = ObjectCommon::GetComponentAddIfNotExist<UseMedicineController>(ObjectCommon::GetChild(root, PlayerMedicinePath));
    if (playerMedicine) playerMedicine->SetIsUser(true);
    petMedicine = ObjectCommon::GetComponentAddIfNotExist<UseMedicineController>(ObjectCommon::GetChild(root, PetMedicinePath));
    if (petMedicine) petMedicine->SetIsUser(false);
    autoReliveButton = ObjectCommon::GetChild(root, AutoReliveBtnPath);
    if (autoReliveButton) autoReliveCheck = ObjectCommon::GetChild(autoReliveButton.get(), CheckMarkName);
    widgets::OnClick(root, AutoReliveBtnPath, this, &UIAutoBattlePanel::OnBtnIsAutoReliveClick);
    if (engine::GameObject* catchButton = ObjectCommon::GetChild(root, AutoCatchPetBtnPath))
        autoCatchPetCheck = ObjectCommon::GetChild(catchButton, CheckMarkName);
    widgets::OnClick(root, AutoCatchPetBtnPath, this, &UIAutoBattlePanel::OnClickIsAutoCatchPetBtn);
    closeButton = ObjectCommon::GetChild(root, CloseBtnPath);
    widgets::OnClick(root, CloseBtnPath, this, &UIAutoBattlePanel::OnBtnCloseClick);
    defaultButton = ObjectCommon::GetChild(root, DefaultBtnPath);
    widgets::OnClick(root, DefaultBtnPath, this, &UIAutoBattlePanel::OnBtnDefaultClick);
    medicineButton = ObjectCommon::GetChild(root, MedicineBtnPath);
    widgets::OnClick(root, MedicineBtnPath, this, &UIAutoBattlePanel::OnBtnMedCosumeClick);
}

void UIAutoBattlePanel::OnShow() {
    // A medicine row added in Awake finds its widgets only in its own Awake,
    // which may come after the panel's.
    if (playerMedicine) playerMedicine->SetIsUser(true);
    if (petMedicine) petMedicine->SetIsUser(false);
    // Read afresh on each show, so a skill bar changed since the last one is picked up.
    ShowSkillItem();
    ShowAutoRelive();
    ShowAutoCatchPet();
}

// However the panel closes, the choices marked since the last send go out.
void UIAutoBattlePanel::OnClose() { Choices()->SendAutoBattleData(); }

void UIAutoBattlePanel::ShowSkillItem() {
    // Without this a second show would list the rows twice, and the buttons would write each
    // choice twice.
    skillItems.clear();
    const int userId = Singleton<EntityManager>::GetInstance()->get_userEntityId();
    auto* skills = Singleton<SkillDataManager>::GetInstance();
    for (size_t i = 0; i < skillSlots.size(); ++i) {
        engine::GameObject* row = skillSlots[i].get();
        if (!row) continue;
        // The component stays on the row, so later shows reuse it.
        UIAutoBattleItem* item = ObjectCommon::GetComponentAddIfNotExist<UIAutoBattleItem>(row);
        // Slots count from 1: index 0 asks for slot 1 and index 5 for slot 6.
        SkillDataManager::SkillPtr skill = skills->GetSkillDataBySlot(userId, static_cast<int>(i + 1));
        // A hidden row does not enter skillItems, so confirming or restoring defaults leaves its
        // stored choice alone.
        if (!item || !skill || !skill->IsShowSkillIcon() || skill->GetSkillLevel() == 0) {
            row->SetActive(false);
            continue;
        }
        // An earlier show may have hidden the row.
        row->SetActive(true);
        item->Init(skill, Choices()->GetSelect(skill->GetServerSkillID()));
        skillItems.emplace_back(item);
    }
}

void UIAutoBattlePanel::ShowAutoRelive() { widgets::SetActive(autoReliveCheck, Choices()->IsAutoRelive()); }

void UIAutoBattlePanel::ShowAutoCatchPet() { widgets::SetActive(autoCatchPetCheck, Choices()->IsAutoCatchPet()); }

// The switches change only a saved record; the close marks it for sending.
void UIAutoBattlePanel::OnBtnIsAutoReliveClick() {
    // Without a record there is nothing to flip, and the mark keeps its state.
    pb::PBAutoBattleData* data = Choices()->GetAutoBattleData();
    if (!data) return;
    data->set_isautorevive(!data->isautorevive());
    ShowAutoRelive();
}

void UIAutoBattlePanel::OnClickIsAutoCatchPetBtn() {
    pb::PBAutoBattleData* data = Choices()->GetAutoBattleData();
    if (!data) return;
    data->set_isautocatchpet(!data->isautocatchpet());
    ShowAutoCatchPet();
}

// Closing by the button confirms; it does not discard the choices.
void UIAutoBattlePanel::OnBtnCloseClick() { OnBtnSureClick(); }

// Writes the shown rows once more, then rebuilds the user's list from them.
void UIAutoBattlePanel::OnBtnSureClick() {
    for (const engine::Ref<UIAutoBattleItem>& item : skillItems)
        if (item) Choices()->SetAutoFightData(item->GetSkillData().get(), item->IsSelect());
    RebuildAutoSkills();
    // Must come before the panel is hidden, because OnClose sends what has been marked.
    Choices()->SetDirty();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

// Puts the shown rows, both switches and both medicine rows back to their defaults; the panel
// stays open.
void UIAutoBattlePanel::OnBtnDefaultClick() {
    AutoBattleDataManager* choices = Choices();
    for (const engine::Ref<UIAutoBattleItem>& item : skillItems) {
        if (!item || !item->GetSkillData()) continue;
        item->SetSelect(choices->GetDefaultSelect(item->GetSkillData()->GetServerSkillID()));
        choices->SetAutoFightData(item->GetSkillData().get(), item->IsSelect());
    }
    // Stored before the redraw, since ShowAutoRelive reads the manager and not the value set here.
    // The pet switch below follows the same order.
    choices->SetAutoRelive(choices->GetDefaultAutoRelive());
    ShowAutoRelive();
    choices->SetAutoCatchPet(choices->GetDefaultAutoCatchPet());
    ShowAutoCatchPet();
    if (playerMedicine) playerMedicine->Reset();
    if (petMedicine) petMedicine->Reset();
    choices->SetDirty();
    // Comes after the loop so that the rebuilt list sees the default of every row handled there.
    RebuildAutoSkills();
}

void UIAutoBattlePanel::OnBtnMedCosumeClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(MedicineSettingPanel, true);
}

}  // namespace zt
