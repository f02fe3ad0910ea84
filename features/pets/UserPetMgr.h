/*
 * Keeps the client's view of one pet, changes it as server messages arrive and answers the pet
 * windows' questions about it. Message handlers borrow protobuf records by const pointer, and the
 * Pet they concern is owned here through a unique_ptr. Queries hand out raw pointers and
 * references into that state, so a caller should fetch them again after an update instead of
 * storing them. Skill books and duan-dan choices are optional lists, which keeps "not built yet"
 * apart from "built but empty".
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "features/pets/Pet.h"
#include "features/pets/PetDuanDan.h"
#include "features/pets/PetSkillBook.h"
#include "protocol/messages/pet.pb.h"
#include "protocol/messages/pet_skill.pb.h"
#include "protocol/messages/scene_entity.pb.h"

namespace engine {
// Forward declarations are enough for types used here through pointers. Pet, PetSkillBook and
// PetDuanDan need their full definitions, because the inline setter destroys a Pet and the
// optional vectors hold their elements by value.
class Component;
}

namespace zt {

class ConfPetCommon;
class ConfPetCommonDuan;
class ConfPetSkill;
class ConfPetSkillSlot;
class ConfPetSkin;
class ConfPetSkinGroup;
class ConfPetSkinSuitGroup;
class UserPetEntity;

// The player's pet: the current Pet record, replaced by every pet notice,
// the notices and answers the pet messages pass on, the skin suits that
// could be activated now, the skin and skill-slot questions of the pet
// windows; and its cultivation side: the configuration caches, the skill
// books, the duan-dan choices of the current duan, the readiness checks and
// the pet red point.
class UserPetMgr : public Singleton<UserPetMgr> {
public:
    static constexpr const char* PetCommonConfigName = "ConfPetCommon";
    static constexpr const char* PetSkillConfigName = "ConfPetSkill";
    static constexpr const char* SkinGroupConfigName = "ConfPetSkinGroup";
    static constexpr const char* SkinSuitGroupConfigName = "ConfPetSkinSuitGroup";
    static constexpr const char* PetPanelName = "UIpet_panel";
    // The class colour code, then the name.
    static constexpr const char* ClassColorNameFormat = "{0}{1}[-]";
    // These ids are plain integers given to the shared ClientEventManager, so a new value must not
    // collide with an event of another manager.
    static constexpr int EventPetData = 5001;
    static constexpr int EventSkillChanged = 5018;
    static constexpr int EventRedPointChanged = 5026;
    static constexpr int EventRecomputeRedPoint = 5027;
    static constexpr int EventPetRenamed = 15;
    static constexpr int NoEnergyCode = 50533;
    static constexpr int LevelUpCode = 50541;
    static constexpr int SkillForgottenCode = 50529;

    void OnInit() override;
    void Clear() override;

    // --- the pet and its entity ---------------------------------------------------
    Pet* get_userPet() const { return userPet.get(); }
    // Destroys the previous Pet at once, so a pointer taken earlier from get_userPet dangles after
    // this call. Passing an empty pointer leaves the manager without a pet.
    void set_userPet(std::unique_ptr<Pet> pet) { userPet = std::move(pet); }
    // Gives 0 when there is no pet, so callers must treat 0 as "no entity" and not look it up.
    std::int32_t get_currentPetEntityId() const { return userPet ? userPet->get_entityId() : 0; }
    // The manager has no entity field of its own, only the id inside the Pet. The result is a
    // borrowed pointer, and an entity can leave the world while the Pet record remains.
    UserPetEntity* GetCurrentEntity(std::int32_t entityId) const;
    void OnlineNotifyPet(const pb::PBMsgS2CPetNotify* notice);
    void CreatePet(const pb::PBMsgS2CPetObtainNotify* notice);
    void OnPetMainDataBroadcastResponse(const pb::PBMsgS2CPetDataBroadcast* broadcast);

    // --- requests --------------------------------------------------------------------
    void SendPetFightRequest();
    // Both ids have the same integer type, so swapping pet and slot compiles without complaint.
    // The order here matches OnPetSkillForgetResponse.
    void SendPetSkillFogetRequest(std::int32_t petId, std::int32_t slotId);

    // --- updates from the messages ---------------------------------------------------
    void PetLevelUp(const pb::PBMsgS2CPetLevelUpNotify* notice);
    void SetCurEnergy(const pb::PBMsgS2CPetEnergyNotify* notice);
    void OnSwallowCountChange(const pb::PBMsgS2CPetSwallowCountNotify* notice);
    void UpdatePetPropertyNotify(const pb::PBMsgS2CPetAttrNotify* notice);
    void SetTrainZizhi(const pb::PBMsgS2CPetTrainZiZhiRes* answer);
    void SaveZizhi(const pb::PBMsgS2CPetSaveZiZhiRes* answer);
    void ModifyPetName(const pb::PBMsgS2CPetRenameRes* answer);
    // Takes three loose integers where its neighbours take a message, so the compiler can't catch
    // a wrong order: pet, then duan, then type.
    void OnPetPeiyangResponse(std::int32_t petId, std::int32_t curDuan, std::int32_t type);
    void OnPetEatExpResponse(std::int32_t /*petId*/, std::int32_t /*itemPos*/) {}
    void OnPetSkillForgetResponse(std::int32_t petId, std::int32_t slotId);
    void SetSkillSlotData(const pb::PBMsgPetSkillSlot* slot);

    // --- skill slots -----------------------------------------------------------------
    const pb::PBMsgPetSkillSlot* GetSkillBySlot(std::int32_t slotId) const;
    bool HasLearnSkill(std::int32_t skillId) const;
    void ResetCurrentSlotId() { currentSlotId = -1; }
    // Holds -1 while no slot is chosen, which ResetCurrentSlotId restores. It is public and can be
    // written directly, so check for -1 before using it as a slot id.
    std::int32_t currentSlotId = -1;

    // --- skins and suits ----------------------------------------------------------------
    const std::vector<std::int32_t>* get_unLockSkinList() const;
    std::int32_t get_unlockSkinNum() const;
    std::int32_t get_activeSuitNum() const;
    std::int32_t get_totalSkinNum();
    std::int32_t get_totalSuitNum();
    // Counts the stored list as it stands and doesn't recompute it. After a change to skins or
    // suits the number is current only once RefreshCanActiveSuitList has run.
    std::int32_t get_canAcitveSuitNum() const { return static_cast<std::int32_t>(canActiveSuitList.size()); }
    bool IsUnlockSkin(std::int32_t skinId) const;
    bool IsEquipedSkin(std::int32_t skinId) const;
    bool IsActiveSuit(std::int32_t suitId) const;
    bool CanActiveSuit(std::int32_t suitId) const;
    const ConfPetSkin* GetPetSkinInfo(std::int32_t skinId) const;
    std::string GetColoredPetSkinName(std::int32_t skinId) const;
    void SetUnLockSkin(const pb::PBMsgS2CPetUnlockSkinRes* answer);
    void SetActiveSkinSuit(const pb::PBMsgS2CPetUnlockSkinSuitRes* answer);
    void RefreshCanActiveSuitList();
    // The reference stays valid as long as the manager, but its contents change under the caller,
    // so don't refresh the list while iterating over it.
    const std::vector<std::int32_t>& get_canActiveSuitList() const { return canActiveSuitList; }

    // Destroys every child of the component's object; a windows' utility.
    static void DestroyChild(engine::Component* component);

    // --- configuration -------------------------------------------------------------------
    const ConfPetCommon* get_petCommonConfig();
    const ConfPetSkill* get_petSkillConfig();
    const ConfPetSkinGroup* get_confSkinGroup();
    const ConfPetSkinSuitGroup* get_confSkinSuitGroup();
    const std::vector<std::int32_t>* get_PetSkillBookIdList();
    // Null until the list has been built. The pointer leads into the optional, so resetting it
    // ends the pointer's life, and replacing the list invalidates pointers to single books.
    std::vector<PetSkillBook>* get_PetSkillBookList() { return PetSkillBookList ? &*PetSkillBookList : nullptr; }
    const ConfPetSkillSlot* GetPetSkillSlot(std::int32_t slotId);

    // --- skill slots and books -------------------------------------------------------------
    std::optional<std::vector<const pb::PBMsgPetSkillSlot*>> GetPBMsgPetSkillSlotListByType(std::int32_t type) const;
    // For type 0 the manager's own list.
    const std::vector<PetSkillBook>* GetPetSkillBookByType(std::int32_t type, std::vector<PetSkillBook>& filtered);
    bool CanLearnSkill(std::int32_t type);

    // --- duan and duan-dan ---------------------------------------------------------------------
    const ConfPetCommonDuan* GetConfPetCommonDuan(std::int32_t duan);
    std::int32_t get_maxDuan();
    float GetDuanGrowCoefficient(std::int32_t duan);
    // Run this before the lookups by type or item: they are const and can't build the list
    // themselves. Building it again invalidates PetDuanDan pointers obtained earlier.
    void InitPetDuanDanList();
    std::vector<PetDuanDan>* get_PetDuanDanList() { return PetDuanDanList ? &*PetDuanDanList : nullptr; }
    const PetDuanDan* GetPetDuanDanByType(std::int32_t type) const;
    const PetDuanDan* GetPetDuanDanByTid(std::int32_t itemTid) const;
    std::string GetPetDuanDanDesc(std::int32_t type);

    // --- checks --------------------------------------------------------------------------
    bool IsZiZhiFull() const;
    bool CanWash();
    bool CanTrain() const;
    bool CanUseJingYuanItem();
    bool CanUnlockSkin(std::int32_t skinId) const;
    bool CanUnlockSkin();
    // Needs no manager state. A result found in the list is valid only as long as that list is
    // alive and not resized.
    static const pb::PBEntityPropInfo* GetPropInfoByType(const std::vector<pb::PBEntityPropInfo>& list,
                                                         std::int32_t type);

    // --- red point -----------------------------------------------------------------------
    bool get_showPetIndicator() const { return showPetIndicator; }
    void set_showPetIndicator(bool value);
    // Has the signature of a ClientEventManager callback, so it can be registered as an event
    // delegate.
    void OnRefreshPetRedReminder(const ClientEvent& event);

private:
    std::vector<std::int32_t> canActiveSuitList;
    std::optional<std::vector<PetSkillBook>> PetSkillBookList;
    std::optional<std::vector<PetDuanDan>> PetDuanDanList;
    std::unique_ptr<Pet> userPet;
    // The four configuration pointers start null and are not owned: destroying the manager does
    // not free them. Read them through their getters, not directly.
    const ConfPetCommon* petCommonConfig = nullptr;
    const ConfPetSkill* petSkillConfig = nullptr;
    const ConfPetSkinGroup* confSkinGroup = nullptr;
    const ConfPetSkinSuitGroup* confSkinSuitGroup = nullptr;
    bool showPetIndicator = false;
};

}  // namespace zt
