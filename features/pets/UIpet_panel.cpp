/*
 * Runs the tabbed pet window: an open argument or a tab click picks a tab, and ShowTab records it
 * and opens or closes the sub-panels to match. Those panels belong to the panel manager and are
 * reached by name, so closing this window has to close them too. A chosen skill slot arrives as an
 * event and leads to the skill tab, while bag changes refresh the red points.
 */
#include "features/pets/UIpet_panel.h"

#include <cstdint>
#include <string>

#include "config/ConfCommonTips.h"
#include "core/IntText.h"
#include "features/pets/PetWindowCommon.h"
#include "features/pets/UIPetSkillPanel.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIpet_panel, UIPanelBase) {}

namespace {

ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }

using petwindow::OnClick;

// The first open argument as a tab: a member name or a number, as text, or
// the value itself. False when it names nothing.
bool ReadTabType(const runtime::Box& arg, int& value) {
    std::int32_t number = 0;
    if (const FunctionBtnType* type = arg.Get<FunctionBtnType>()) {
        value = static_cast<int>(*type);
        return true;
    }
    if (const int* plain = arg.Get<int>()) {
        value = *plain;
        return true;
    }
    std::string text;
    if (const std::string* s = arg.Get<std::string>())
        text = *s;
    else
        return false;
    // Member names are tried before numbers. The text "7" names no member, so it is parsed and
    // gives 7, the wash tab. On failure `value` is left untouched, which OnShow relies on to keep
    // its last tab.
    if (FunctionBtnTypeFromName(text, number)) {
        value = number;
        return true;
    }
    if (std::optional<int> parsed = ParseIntText(text)) {
        value = *parsed;
        return true;
    }
    return false;
}

void SetRed(engine::GameObject* red, bool show) {
    if (red) red->SetActive(show);
}

}  // namespace

void UIpet_panel::OnStart() {
    engine::GameObject* go = gameObject();
    OnClick(ObjectCommon::GetChild(go, CloseButtonPath), [this] { OnCloseButtonClicked(); });
    tabGroup = ObjectCommon::GetChildComponent<UITabGroup>(go, TabGroupPath);
    // Without the group no tab is bound. The tab pointers stay null, which the later methods check
    // for.
    if (!tabGroup) return;
    // Created in the group's order: property, growth, cultivation, skill.
    auto bind = [&](const char* path, UITab*& tab, void (UIpet_panel::*handler)()) {
        tab = ObjectCommon::GetChildComponent<UITab>(go, path);
        if (!tab) return;
        tab->set_tabGroup(tabGroup);
        tabGroup->AddTab(tab);
        // The click callback outlives this call, so it copies `this` and the handler. The outer
        // lambda may capture by reference because it is used only within OnStart.
        OnClick(tab->gameObject(), [this, handler] { (this->*handler)(); });
    };
    bind(PropertyTabPath, propertyTab, &UIpet_panel::OnTabPropertyClick);
    bind(WashTabPath, washTab, &UIpet_panel::OnTabWashClick);
    bind(TrainTabPath, trainTab, &UIpet_panel::OnTabTrainClick);
    bind(SkillTabPath, skillTab, &UIpet_panel::OnTabSkillClick);
    washRed = ObjectCommon::GetChild(go, WashRedPath);
    trainRed = ObjectCommon::GetChild(go, TrainRedPath);
    skillRed = ObjectCommon::GetChild(go, SkillRedPath);
}

void UIpet_panel::OnShow() {
    // An argument that names no tab leaves the last one shown.
    if (!args.empty()) ReadTabType(args[0], curTabType);
    auto select = [](UITab* tab) {
        if (tab) tab->set_selected(true);
    };
    switch (curTabType) {
        case TabTrain:
            select(trainTab);
            OnTabTrainClick();
            break;
        case TabWash:
            select(washTab);
            OnTabWashClick();
            break;
        case TabSkill:
            select(skillTab);
            OnTabSkillClick();
            break;
        // Also takes numbers that match no tab, since ReadTabType does not check the range. An
        // argument of 42 ends here, and ShowTab then sets curTabType back to 5.
        default:
            select(propertyTab);
            OnTabPropertyClick();
            break;
    }
    FlushRed();
}

void UIpet_panel::OnTabPropertyClick() { ShowTab(TabProperty); }
void UIpet_panel::OnTabTrainClick() { ShowTab(TabTrain); }
void UIpet_panel::OnTabWashClick() { ShowTab(TabWash); }
void UIpet_panel::OnTabSkillClick() { ShowTab(TabSkill); }

void UIpet_panel::ShowTab(int tabType) {
    // Kept so that a later OnShow without a usable argument returns to this tab.
    curTabType = tabType;
    // The information panel stays open across three tabs. Going from wash to cultivation leaves it
    // alone, closes the wash panel and opens the train panel; going to the skill tab closes it as
    // well.
    ShowSubPanel(InfoPanelName, tabType != TabSkill);
    ShowSubPanel(AttrPanelName, tabType == TabProperty);
    ShowSubPanel(WashPanelName, tabType == TabWash);
    ShowSubPanel(TrainPanelName, tabType == TabTrain);
    ShowSubPanel(SkillPanelName, tabType == TabSkill);
}

void UIpet_panel::ShowSubPanel(const std::string& name, bool show) {
    ZtUIManager* panels = Panels();
    const bool visible = panels->IsPanelVisible(name);
    if (show && !visible)
        panels->ShowPanel(name, true, {}, {});
    else if (!show && visible)
        panels->ShowPanel(name, false, {}, {});
}

void UIpet_panel::FlushRed() {
    UserPetMgr* pets = Singleton<UserPetMgr>::GetInstance();
    SetRed(washRed, pets->CanWash());
    SetRed(trainRed, pets->CanTrain());
    // Type 0 asks about skill slots of every type.
    SetRed(skillRed, pets->CanLearnSkill(0));
}

void UIpet_panel::OnRegisterEvent() {
    RegisterEvent(2, EventSkillSlotChosen,
                  EventDelegate([this](const ClientEvent& ev) { OnSkillBookItemLearnEvent(ev); }));
    RegisterEvent(2, EventSkillSlotLevelUp,
                  EventDelegate([this](const ClientEvent& ev) { OnSkillBookItemLevelUpEvent(ev); }));
    // The red points depend on what the player can pay for and which books they hold, so a bag
    // change can alter them while the window is open.
    RegisterEvent(2, EventBagChanged, EventDelegate([this](const ClientEvent&) { FlushRed(); }));
}

void UIpet_panel::OnSkillBookItemLearnEvent(const ClientEvent& ev) { OnSkillSlotEvent(ev); }
void UIpet_panel::OnSkillBookItemLevelUpEvent(const ClientEvent& ev) { OnSkillSlotEvent(ev); }

void UIpet_panel::OnSkillSlotEvent(const ClientEvent& ev) {
    const int slotId = ev.GetParameter<int>(0);
    // Slot ids run from 0 to 9, the same range UserPetMgr walks when it lists slots.
    if (!skillTab || slotId < 0 || slotId > 9) return;
    // The skill window takes the slot from this event only once it exists,
    // and the first tap is what opens it: it finds the page it would settle
    // on, for this slot, when it shows.
    UserPetMgr* pets = Singleton<UserPetMgr>::GetInstance();
    const pb::PBMsgPetSkillSlot* slot = pets->GetSkillBySlot(slotId);
    // A slot holding a skill opens the update page; an empty or unknown slot opens the learn page.
    // The page and currentSlotId must both be set before OnTabSkillClick, which may open the skill
    // panel that reads them.
    UIPetSkillPanel::rightUIType() = slot && slot->skill_id() > 0 ? UIPetSkillPanel::PageUpdate : UIPetSkillPanel::PageLearn;
    pets->currentSlotId = slotId;
    skillTab->set_selected(true);
    OnTabSkillClick();
}

void UIpet_panel::OnClose() {
    // Panels that are already hidden are skipped, so this works whichever tab was showing.
    for (const char* name : {InfoPanelName, AttrPanelName, WashPanelName, TrainPanelName, SkillPanelName})
        ShowSubPanel(name, false);
}

void UIpet_panel::OnCloseButtonClicked() { Panels()->ShowPanel(UserPetMgr::PetPanelName, false, {}, {}); }

}  // namespace zt
