#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/Component.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/messages/pet.pb.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIItemNormalScr;
class UIParticleController;
class UIPetSkillPanel;

// One of the ten skill-slot icons of the pet skill window.
class PetSkillLeftIconUI : public engine::MonoBehaviour {
public:
    static constexpr const char* LearnEffectPath = "LearnEffect";
    // Item slot members.
    static constexpr int MemberIcon = 1, MemberFrame = 2, MemberLevel = 4, MemberSelect = 6, MemberLock = 10,
                         MemberEmpty = 14, MemberCanLearn = 15, MemberLearnedActive = 17, MemberLearnedPassive = 22,
                         MemberEmptyActive = 23, MemberEmptyPassive = 24;
    static constexpr int LearnedCode = 50530;

    void Initialization(int index);
    void SetSelect(bool selected);
    void RefreshUI();
    void OnSkillLeftPlayLearnEffectEvent(const ClientEvent& ev);
    void OnBagChanged(const ClientEvent&) { RefreshUI(); }
    void OnEnable() override;
    void OnDestroy() override;

    int GetSlotId() const { return slotIndex; }
    bool has_slotData() const { return slotData.has_value(); }
    std::int32_t skillId() const { return slotData ? slotData->skill_id() : 0; }
    bool unlock() const { return slotData && slotData->is_unlock(); }
    UIItemNormalScr* get_item() const { return item; }
    UIParticleController* get_learnEffect() const { return learnEffect; }

private:
    UIItemNormalScr* item = nullptr;
    UIParticleController* learnEffect = nullptr;
    int slotIndex = 0;
    std::optional<pb::PBMsgPetSkillSlot> slotData;
};

// The left side of the pet skill window: the pet's head, the innate skill of
// its skin, the skill-family button and the ten slot icons.
class PetSkillLeftUI : public engine::MonoBehaviour {
public:
    static constexpr const char* PetHeadPath = "PetHead";
    static constexpr const char* FamilyBtnPath = "FamilyBtn";
    static constexpr const char* InnateSkillPath = "InnateSkill";
    static constexpr const char* IconPrototypePath = "IconPrototype";
    // Where icon i sits: an empty child named with the index.
    static constexpr const char* IconPlaceFormat = "Places/Place{0}";
    static constexpr int SlotCount = 10;
    static constexpr int InnateSkillType = 2;
    static constexpr int LockedSlotCode = 50523;
    static constexpr float DelayedClickSeconds = 0.2f;

    void Initialization(UIPetSkillPanel* owner);
    void RefreshUI();
    void OnSkillIconClick(engine::GameObject* go);
    void OnSkillBookItemLearnEvent(const ClientEvent& ev);
    void DelayExcuteOnSkillIconClick();
    void ClickPet();
    void OnSkillFamilyButtonClicked();
    void OnDestroy() override;

    const std::vector<PetSkillLeftIconUI*>& get_iconList() const { return iconList; }
    PetSkillLeftIconUI* get_selectedIcon() const { return selectedIcon; }
    int get_pendingSlotIndex() const { return pendingSlotIndex; }
    UIItemNormalScr* get_petHead() const { return petHead; }
    UIItemNormalScr* get_innateSkill() const { return innateSkill; }

private:
    UIPetSkillPanel* ownerPanel = nullptr;
    UIItemNormalScr* petHead = nullptr;
    UIItemNormalScr* innateSkill = nullptr;
    std::vector<PetSkillLeftIconUI*> iconList;
    PetSkillLeftIconUI* selectedIcon = nullptr;
    int pendingSlotIndex = -1;
    bool registered = false;
    // The one delayed click: later choices within the delay change its slot.
    vp_Timer::Handle delayedClick;
};

}  // namespace zt
