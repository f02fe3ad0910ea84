/*
 * Runs the left side of the pet skill window: the pet's head, its innate skill and a row of skill
 * slot icons. PetSkillLeftUI clones the icons from a prototype, and RefreshUI makes each icon
 * redraw itself from the slot the pet manager holds for its index. A click, made by the user or
 * raised by a slot-chosen event after a short delay, goes through OnSkillIconClick, which moves
 * the selection and pushes an event or shows the lock message. Initialization must come before the
 * other calls, as it finds the widgets and registers the event.
 */
#include "features/pets/PetSkillLeftUI.h"

#include <memory>
#include <string>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfPetSkill.h"
#include "config/ConfSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "core/services/GameHost.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackMsgHandler.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/Pet.h"
#include "features/pets/PetWindowCommon.h"
#include "features/pets/UIPetSkillPanel.h"
#include "features/pets/UserPetMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/timer/vp_Timer.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(PetSkillLeftIconUI, engine::MonoBehaviour) {}
ZT_SCRIPT(PetSkillLeftUI, engine::MonoBehaviour) {}

namespace {

using petwindow::Pets;
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
MsgCodeManager* Codes() { return SingleBase<MsgCodeManager>::GetInstance(); }

// The alternative quality frame of a skill's UI row, when it has one.
void SetSkillFrame(UIItemNormalScr* item, const SkillData& skill) {
    const ConfSkillUI* ui = skill.GetConfSkillUI();
    if (!ui) return;
    std::string background;
    item->SetScrMemberInfo(PetSkillLeftIconUI::MemberFrame, true,
                           PackPredefine::GetClassNameByType(ui->class_type(), background, true), false);
}

}  // namespace

// The index given here ties the icon to its slot: RefreshUI asks the manager for it, and the learn
// effect event is matched against it.
void PetSkillLeftIconUI::Initialization(int index) {
    item = gameObject()->GetComponent<UIItemNormalScr>();
    learnEffect = ObjectCommon::GetChildComponent<UIParticleController>(gameObject(), LearnEffectPath);
    slotIndex = index;
    SetSelect(false);
}

void PetSkillLeftIconUI::SetSelect(bool selected) {
    if (item) item->SetScrMemberInfo(MemberSelect, selected, "", false);
}

void PetSkillLeftIconUI::OnEnable() {
    // Registering twice is ignored, so a re-enabled icon keeps one handler.
    Events()->RegisterEvent(UIPetSkillPanel::EventPlayLearnEffect,
                            EventDelegate(this, &PetSkillLeftIconUI::OnSkillLeftPlayLearnEffectEvent));
    // Whether a slot can be learned depends on CanLearnSkill, so the icon also listens for bag
    // changes.
    Events()->RegisterEvent(PackMsgHandler::FreshPackageEvent, EventDelegate(this, &PetSkillLeftIconUI::OnBagChanged));
}

void PetSkillLeftIconUI::OnDestroy() {
    // Tested first so that GetInstance is not called during teardown once the manager is gone.
    if (!MonoBehaviourSingle<ClientEventManager>::HasInstance()) return;
    Events()->UnRegisterEvent(UIPetSkillPanel::EventPlayLearnEffect,
                              EventDelegate(this, &PetSkillLeftIconUI::OnSkillLeftPlayLearnEffectEvent));
    Events()->UnRegisterEvent(PackMsgHandler::FreshPackageEvent, EventDelegate(this, &PetSkillLeftIconUI::OnBagChanged));
}

void PetSkillLeftIconUI::RefreshUI() {
    // Hidden before any early return, so each refresh also ends a learn effect that is still
    // showing.
    if (learnEffect) learnEffect->gameObject()->SetActive(false);
    if (!item) return;
    UserPetMgr* pets = Pets();
    const pb::PBMsgPetSkillSlot* slot = pets->GetSkillBySlot(slotIndex);
    if (!slot) return;
    // Stored on the icon because clicks and the learn effect come later and work from the icon,
    // not from this pointer.
    slotData = *slot;
    // A slot of any other type lights neither the active nor the passive marks.
    const bool active = slot->slot_type() == 1, passive = slot->slot_type() == 2;
    if (slot->skill_id() <= 0) {
        // The icon is reused for whatever its slot holds, so each branch switches off what the
        // other one switches on; otherwise marks of a forgotten skill would stay.
        for (int member : {MemberFrame, MemberIcon, MemberLevel}) item->SetScrMemberInfo(member, false, "", false);
        item->SetScrMemberInfo(MemberEmptyActive, active, "", false);
        item->SetScrMemberInfo(MemberEmptyPassive, passive, "", false);
        item->SetScrMemberInfo(MemberLearnedActive, false, "", false);
        item->SetScrMemberInfo(MemberLearnedPassive, false, "", false);
    } else {
        const int pet = pets->get_currentPetEntityId();
        // Drawn before SetSkillFrame, so that the alternative frame is the last one applied.
        PackItemHelpFunction::FreshUISkillItem(item, pet, slot->skill_id(), slot->skill_level(), false);
        if (auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(pet, slot->skill_id()))
            SetSkillFrame(item, *skill);
        item->SetScrMemberInfo(MemberEmptyActive, false, "", false);
        item->SetScrMemberInfo(MemberEmptyPassive, false, "", false);
        item->SetScrMemberInfo(MemberLearnedActive, active, "", false);
        item->SetScrMemberInfo(MemberLearnedPassive, passive, "", false);
    }
    // Empty here means open and without a skill. A locked slot with skill id 0 shows the lock, but
    // neither the empty mark nor the can-learn mark.
    const bool empty = slot->is_unlock() && slot->skill_id() <= 0;
    item->SetScrMemberInfo(MemberLock, !slot->is_unlock(), "", false);
    item->SetScrMemberInfo(MemberEmpty, empty, "", false);
    // The manager's current slot decides, so a refresh overrides whatever selection a click had
    // set on the icon.
    SetSelect(slot->slot_id() == pets->currentSlotId);
    item->SetScrMemberInfo(MemberCanLearn, empty && pets->CanLearnSkill(slot->slot_type()), "", false);
}

void PetSkillLeftIconUI::OnSkillLeftPlayLearnEffectEvent(const ClientEvent& ev) {
    int slot = -1;
    // The event reaches every registered icon, and the slot number picks the one that plays. An
    // icon without an effect also skips the message below.
    if (!ev.GetParameter(0, slot) || slot != slotIndex || !learnEffect) return;
    // RefreshUI leaves the effect object inactive, so it has to be switched on before it plays.
    learnEffect->gameObject()->SetActive(true);
    learnEffect->Play();
    const int pet = Pets()->get_currentPetEntityId();
    if (auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(pet, skillId()))
        Codes()->ParseMsg(LearnedCode, skill->GetClassColorSkillName());
}

void PetSkillLeftUI::Initialization(UIPetSkillPanel* owner) {
    ownerPanel = owner;
    // Straight on the event manager, so a slot chosen while the window is
    // hidden still reaches it.
    Events()->RegisterEvent(UIPetSkillPanel::EventSlotChosen, EventDelegate(this, &PetSkillLeftUI::OnSkillBookItemLearnEvent));
    // Tells OnDestroy that there is a registration to undo, for a window destroyed before it was
    // initialized.
    registered = true;
    engine::GameObject* go = gameObject();
    petHead = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, PetHeadPath);
    innateSkill = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, InnateSkillPath);
    if (engine::GameObject* head = ObjectCommon::GetChild(go, PetHeadPath))
        ZtUIEventListener::Get(head)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickPet(); });
    if (engine::GameObject* family = ObjectCommon::GetChild(go, FamilyBtnPath))
        ZtUIEventListener::Get(family)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnSkillFamilyButtonClicked(); });

    engine::GameObject* protoObj = ObjectCommon::GetChild(go, IconPrototypePath);
    if (!protoObj) return;
    auto* prototype = ObjectCommon::GetComponentAddIfNotExist<PetSkillLeftIconUI>(protoObj);
    // The prototype only serves for cloning and stays hidden; a clone is switched on once its
    // place is found.
    protoObj->SetActive(false);
    iconList.clear();
    for (int i = 0; i < SlotCount; ++i) {
        PetSkillLeftIconUI* icon = ObjectCommon::Instantiate(prototype, go);
        engine::GameObject* place = ObjectCommon::GetChild(go, FormatConfigText(IconPlaceFormat, i));
        // A clone without a place object is neither shown nor given a slot index, but it still
        // enters the list.
        if (icon && place) {
            icon->gameObject()->SetActive(true);
            icon->gameObject()->transform()->SetLocalPosition(place->transform()->localPosition());
            icon->Initialization(i);
        }
        if (icon)
            ZtUIEventListener::Get(icon->gameObject())->onClick =
                ZtUIEventListener::VoidDelegate([this](engine::GameObject* clicked) { OnSkillIconClick(clicked); });
        // Added even when null, so that the position in the list equals the slot index that
        // DelayExcuteOnSkillIconClick looks up. Users of the list must therefore test for null.
        iconList.push_back(icon);
    }
}

void PetSkillLeftUI::OnDestroy() {
    // Comes before the early return because the timer callback is bound to this object and must
    // not fire after it is destroyed.
    delayedClick.Cancel();
    if (!registered || !services::GameHost().running() || !MonoBehaviourSingle<ClientEventManager>::HasInstance())
        return;
    Events()->UnRegisterEvent(UIPetSkillPanel::EventSlotChosen, EventDelegate(this, &PetSkillLeftUI::OnSkillBookItemLearnEvent));
}

// Without a current pet the side keeps what it last showed, icons included.
void PetSkillLeftUI::RefreshUI() {
    UserPetMgr* pets = Pets();
    Pet* pet = pets->get_userPet();
    if (!pet) return;
    if (petHead) {
        const auto* sheet = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(
            pet->get_appearanceId(), "ConfCharacterSheet", true);
        if (sheet && sheet->clientinfo())
            petHead->SetScrMemberInfo(PetSkillLeftIconUI::MemberIcon, true, sheet->clientinfo()->headicon(), false);
    }
    if (const ConfPetSkin* skin = pet->get_confPetSkin(); skin && innateSkill) {
        for (const ConfPetInitSkill& init : skin->init_skill()) {
            // The loop does not stop at a match, so with several innate skills of this type the
            // last one stays on the item.
            if (init.skill_type() != InnateSkillType) continue;
            auto skill = std::make_shared<SkillData>();
            skill->Init(init.init_skill_id(), 1, -1, 0);
            PackItemHelpFunction::FreshUISkillItem(innateSkill, skill, true);
            SetSkillFrame(innateSkill, *skill);
        }
    }
    for (PetSkillLeftIconUI* icon : iconList)
        if (icon) icon->RefreshUI();
}

void PetSkillLeftUI::OnSkillIconClick(engine::GameObject* go) {
    PetSkillLeftIconUI* icon = go ? go->GetComponent<PetSkillLeftIconUI>() : nullptr;
    if (!icon) return;
    // The old mark is cleared before the new one is set, so clicking the selected icon again
    // leaves it selected. The mark moves to a locked slot too.
    if (selectedIcon) selectedIcon->SetSelect(false);
    selectedIcon = icon;
    icon->SetSelect(true);
    if (icon->has_slotData() && icon->unlock()) {
        // The event tells the listener which case applies: skill id 0 on an open slot pushes
        // EventEmptySlotClicked, and an id of 1 or more pushes EventLearnedSlotClicked. Both carry
        // the slot id.
        const int event = icon->skillId() < 1 ? UIPetSkillPanel::EventEmptySlotClicked : UIPetSkillPanel::EventLearnedSlotClicked;
        Events()->PushEvent(event, true, 0.0f, icon->GetSlotId());
        return;
    }
    // Reached for a locked slot or an icon with no slot data yet. The message is filled with the
    // configured unlock_jie, and no event is pushed.
    if (const ConfPetSkillSlot* slot = Pets()->GetPetSkillSlot(icon->GetSlotId()))
        Codes()->ParseMsg(LockedSlotCode, slot->unlock_jie());
}

void PetSkillLeftUI::OnSkillBookItemLearnEvent(const ClientEvent& ev) {
    // Read before the timer test so that a later choice replaces an earlier one: slot 2 and then
    // slot 4 within the delay give a single click on 4.
    ev.GetParameter(0, pendingSlotIndex);
    // Choices within the delay lead to one click, for the last of them, the
    // delay after the first.
    if (delayedClick.Active()) return;
    vp_Timer::In(DelayedClickSeconds, vp_Timer::Callback(this, &PetSkillLeftUI::DelayExcuteOnSkillIconClick),
                 &delayedClick);
}

void PetSkillLeftUI::DelayExcuteOnSkillIconClick() {
    // The index comes from an event, and the list is empty when the prototype was not found, so
    // both ends are checked.
    if (pendingSlotIndex < 0 || pendingSlotIndex >= static_cast<int>(iconList.size())) return;
    if (PetSkillLeftIconUI* icon = iconList[pendingSlotIndex]) OnSkillIconClick(icon->gameObject());
}

void PetSkillLeftUI::ClickPet() {
    if (!ownerPanel) return;
    // The slot and the page are reset before the panel refreshes, so that the refresh already sees
    // the new state. The page is set through a static accessor, not on this owner.
    Pets()->ResetCurrentSlotId();
    UIPetSkillPanel::rightUIType() = UIPetSkillPanel::PageDesc;
    ownerPanel->RefreshUI();
}

void PetSkillLeftUI::OnSkillFamilyButtonClicked() { Events()->PushEvent(UIPetSkillPanel::EventOpenFamily, true, 0.0f); }

}  // namespace zt
