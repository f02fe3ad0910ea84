/*
 * Switches the right side of the skill window between its pages and redraws the left side as
 * events arrive. OnStart binds all the views up front, and ShowRightUI then makes one page visible
 * at a time. The chosen page and slot live outside the panel, in rightUIType() and the pet
 * manager's currentSlotId, so RefreshUI can bring back the same view after a pet data event or a
 * reopening.
 */
#include "features/pets/UIPetSkillPanel.h"

#include "features/pets/PetSkillLeftUI.h"
#include "features/pets/PetSkillRightAtlasUI.h"
#include "features/pets/PetSkillRightDescUI.h"
#include "features/pets/PetSkillRightLearnUI.h"
#include "features/pets/PetSkillRightUpdateUI.h"
#include "features/pets/PetWindowCommon.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIPetSkillPanel, UIPanelBase) {}

namespace {
using petwindow::Pets;

// Prepares a right-hand page and leaves it inactive until ShowRightUI picks it. The description
// page doesn't go through here, so OnStart itself doesn't hide it.
template <class T>
void InitHidden(T* view) {
    if (!view) return;
    view->Initialization();
    view->gameObject()->SetActive(false);
}
}  // namespace

void UIPetSkillPanel::OnStart() {
    engine::GameObject* go = gameObject();
    leftUI = ObjectCommon::AddChildComponent<PetSkillLeftUI>(go, LeftPath);
    descUI = ObjectCommon::AddChildComponent<PetSkillRightDescUI>(go, DescPath);
    atlasUI = ObjectCommon::AddChildComponent<PetSkillRightAtlasUI>(go, AtlasPath);
    learnUI = ObjectCommon::AddChildComponent<PetSkillRightLearnUI>(go, LearnPath);
    updateUI = ObjectCommon::AddChildComponent<PetSkillRightUpdateUI>(go, UpdatePath);
    if (leftUI) leftUI->Initialization(this);
    if (descUI) descUI->Initialization();
    InitHidden(atlasUI);
    InitHidden(learnUI);
    InitHidden(updateUI);
    if (engine::GameObject* help = ObjectCommon::GetChild(go, HelpBtnPath))
        ZtUIEventListener::Get(help)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnHelpClick(); });
}

// The slot events must carry the slot id as an int in their first parameter.
int UIPetSkillPanel::SlotOf(const ClientEvent& ev) { return ev.GetParameter<int>(0); }

void UIPetSkillPanel::OnRegisterEvent() {
    RegisterEvent(2, UserPetMgr::EventPetData, EventDelegate([this](const ClientEvent&) { RefreshUI(); }));
    // Opening a skill family keeps the current slot, whereas the three slot events below bring
    // their own.
    RegisterEvent(2, EventOpenFamily,
                  EventDelegate([this](const ClientEvent&) { ShowRightUI(PageAtlas, Pets()->currentSlotId); }));
    RegisterEvent(2, EventSlotChosen, EventDelegate([this](const ClientEvent& ev) { ShowRightUI(PageLearn, SlotOf(ev)); }));
    RegisterEvent(2, EventEmptySlotClicked,
                  EventDelegate([this](const ClientEvent& ev) { ShowRightUI(PageLearn, SlotOf(ev)); }));
    RegisterEvent(2, EventLearnedSlotClicked,
                  EventDelegate([this](const ClientEvent& ev) { ShowRightUI(PageUpdate, SlotOf(ev)); }));
    // Goes to the update page whichever page is showing; it doesn't switch the right side.
    RegisterEvent(2, UserPetMgr::EventSkillChanged, EventDelegate([this](const ClientEvent&) {
                      if (updateUI) updateUI->OnTabUpgradeClicked();
                  }));
    RegisterEvent(2, EventLeftRefresh, EventDelegate([this](const ClientEvent&) {
                      if (leftUI) leftUI->RefreshUI();
                  }));
}

// The window counts as ready only once the learn page is ready too; without a learn page the base
// check decides alone.
bool UIPetSkillPanel::IsInit() {
    if (!UIPanelBase::IsInit()) return false;
    return learnUI ? learnUI->UIIsReady() : true;
}

void UIPetSkillPanel::RefreshUI() {
    if (leftUI) leftUI->RefreshUI();
    ShowRightUI(rightUIType(), Pets()->currentSlotId);
}

// Records the page and slot before looking at the views, so the choice survives for the next
// RefreshUI even if a view is absent. A click on empty slot 3, for example, arrives as (PageLearn,
// 3) and ends in learnUI->Show().
void UIPetSkillPanel::ShowRightUI(int type, int slotId) {
    rightUIType() = type;
    Pets()->currentSlotId = slotId;
    if (!descUI || !atlasUI || !learnUI || !updateUI) return;
    // Every page is deactivated first, the chosen one included, so becoming visible again is left
    // to its Show(). A type outside the four pages leaves the right side blank.
    for (engine::MonoBehaviour* view : {static_cast<engine::MonoBehaviour*>(descUI), static_cast<engine::MonoBehaviour*>(atlasUI),
                                        static_cast<engine::MonoBehaviour*>(learnUI), static_cast<engine::MonoBehaviour*>(updateUI)})
        view->gameObject()->SetActive(false);
    switch (type) {
        case PageDesc: descUI->Show(); break;
        case PageAtlas: atlasUI->Show(); break;
        case PageLearn: learnUI->Show(); break;
        case PageUpdate: updateUI->Show(); break;
        default: break;
    }
}

void UIPetSkillPanel::OnHelpClick() {
    if (gameObject()) Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(HelpRuleId);
}

}  // namespace zt
