/*
 * Declares a pet's record and the aptitude entry it holds. Messages are copied in through the
 * Init, Set and Update methods, and other features read the result through getters that hand out
 * references or pointers into the record, so those last only until the next rebuild. The plain
 * setters store a value and nothing more: whatever depends on it, such as caps or innate skills,
 * has to be refreshed by a separate call. Template rows are fetched on demand and belong to the
 * config manager.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/messages/pet.pb.h"
#include "protocol/messages/pet_skill.pb.h"
#include "protocol/records/bag.pb.h"
#include "protocol/records/entity.pb.h"

namespace zt {

class ConfBasicProperty;
class ConfPet;
class ConfPetInitSkill;
class ConfPetJie;
class ConfPetSkin;
class ConfZiZhiRand;

// One aptitude of a pet: the saved value, the cap at the pet's rank and the
// value rolled by the last training that is not saved yet.
struct PetZizhi {
    std::int32_t propType = 0;
    std::int32_t curValue = 0;
    // Worked out from the template, not sent by the server; 0 when the rank has no usable row for
    // this type.
    std::int32_t maxValue = 0;
    // Equals curValue after InitZizhi or UpdateCurZizhi, so a difference between the two means a
    // roll is waiting to be saved.
    std::int32_t lastTrainValue = 0;
};

// The client's record of one pet as the server describes it (a pet info):
// identity, level and experience, rank (jie), duan, energy, aptitudes, skill
// slots (with the current skin's innate skills in slot -1), skins, suits,
// attributes and powers; and the rank questions its template answers.
class Pet {
public:
    static constexpr const char* DefaultColorText = "FFFFFF";
    // The colour text, then the name.
    static constexpr const char* NameColorFormat = "[{0}]{1}[-]";

    void Initialization(const pb::PBMsgPetInfo* info);
    void InitZizhi(const google::protobuf::RepeatedPtrField<pb::PBBasicProperty>* list);
    void SetLastTrainZizhi(const google::protobuf::RepeatedPtrField<pb::PBBasicProperty>* list);
    void UpdateCurZizhi(const google::protobuf::RepeatedPtrField<pb::PBBasicProperty>* list);
    void UpdateCurZizhiMax();
    // Takes a copy: the record never points into a decoded message.
    void InitSkill(const google::protobuf::RepeatedPtrField<pb::PBMsgPetSkillSlot>* list);
    // Changes the skin and rebuilds innate skills, registration and skill power in one step, which
    // set_appearanceId alone does not do.
    void SetCurSkinData(std::int32_t skinId);
    void UpdateNormalSkill();
    void CalculatSkillPower();
    void SetSkillSlotData(const pb::PBMsgPetSkillSlot* slot);
    void ResetSkillListBySlot(std::int32_t slotId);
    void SlotUnlockNotify(const pb::PBMsgS2CPetUnlockSkillSlotNotify* notify);
    void InitProperty(const google::protobuf::RepeatedPtrField<pb::PBEntityPropInfo>* list);
    void InitProp1Dict(const google::protobuf::RepeatedPtrField<pb::PBBasicProperty>* list);
    void UpdatePropertyNotify(const pb::PBMsgS2CPetAttrNotify* notice);
    void ModifyName(const std::string* newName);

    // Points into skillList, so do not keep it across InitSkill or a skin change. Null when no
    // slot has the id.
    const pb::PBMsgPetSkillSlot* GetSkillBySlot(std::int32_t slotId) const;
    bool HasLearnSkill(std::int32_t skillId) const;
    // Points into propertyList and goes stale when InitProperty runs.
    const pb::PBEntityPropInfo* GetPetPropertyByType(std::int32_t type) const;
    // As a 32-bit int sum wraps; 0 without aptitudes.
    std::int32_t GetZizhiSum() const;
    // Not const, like the other rank questions, because the first one asked may fill petConf.
    const ConfPetJie* GetConfPetJie(std::int32_t jie);
    const std::vector<ConfZiZhiRand>* GetConfZiZhiRandList(std::int32_t jie);
    const std::vector<ConfBasicProperty>* GetConfBasicPropertyList(std::int32_t jie);
    std::int32_t GetMaxZizhiByJiePropType(std::int32_t jie, std::int32_t propertyType);
    // Null (nullopt) without the rank's row.
    std::optional<std::string> GetColoredJieName(std::int32_t jie);
    std::string get_ColoredName();
    const ConfPet* get_petConf();
    const std::vector<ConfPetJie>* get_ConfPetJieList();
    std::int32_t get_maxJie();
    // Looked up by appearanceId on each call, so it follows a skin change at once.
    const ConfPetSkin* get_confPetSkin() const;
    const std::vector<ConfPetInitSkill>* get_petConfSkill() const;
    bool get_IsCurDuanMax() const;
    // Null for an unknown type or before the aptitudes are loaded.
    const PetZizhi* GetZizhi(std::int32_t type) const;

    // --- fields with their setters, as the other features read them --------------
    std::int32_t get_entityId() const { return entityId; }
    void set_entityId(std::int32_t v) { entityId = v; }
    std::int32_t get_templateId() const { return templateId; }
    void set_templateId(std::int32_t v) { templateId = v; }
    const std::string& get_name() const { return name; }
    void set_name(std::string v) { name = std::move(v); }
    std::int32_t get_curEnergy() const { return curEnergy; }
    void set_curEnergy(std::int32_t v) { curEnergy = v; }
    std::int64_t get_power() const { return power; }
    void set_power(std::int64_t v) { power = v; }
    std::int32_t get_curJie() const { return curJie; }
    // Leaves the aptitude caps at the old rank; UpdateCurZizhiMax brings them up to date.
    void set_curJie(std::int32_t v) { curJie = v; }
    std::int32_t get_appearanceId() const { return appearanceId; }
    // Follow this with InitSkill on the pet's own list, or the innate skills stay those of the
    // previous skin.
    void set_appearanceId(std::int32_t v) { appearanceId = v; }
    bool get_isFight() const { return isFight; }
    void set_isFight(bool v) { isFight = v; }
    std::int32_t get_level() const { return level; }
    void set_level(std::int32_t v) { level = v; }
    std::int32_t get_curExp() const { return curExp; }
    void set_curExp(std::int32_t v) { curExp = v; }
    std::int32_t get_maxExp() const { return maxExp; }
    void set_maxExp(std::int32_t v) { maxExp = v; }
    std::int32_t get_curDuan() const { return curDuan; }
    void set_curDuan(std::int32_t v) { curDuan = v; }
    std::int32_t get_curSwallowNum() const { return curSwallowNum; }
    void set_curSwallowNum(std::int32_t v) { curSwallowNum = v; }
    std::int32_t get_maxSwallowNum() const { return maxSwallowNum; }
    void set_maxSwallowNum(std::int32_t v) { maxSwallowNum = v; }
    std::int64_t get_lastTrainPower() const { return lastTrainPower; }
    void set_lastTrainPower(std::int64_t v) { lastTrainPower = v; }
    std::int32_t get_skillPower() const { return skillPower; }
    void set_skillPower(std::int32_t v) { skillPower = v; }
    std::int64_t get_nextJiePower() const { return nextJiePower; }
    void set_nextJiePower(std::int64_t v) { nextJiePower = v; }
    std::int64_t get_skinTotalPower() const { return skinTotalPower; }
    void set_skinTotalPower(std::int64_t v) { skinTotalPower = v; }
    // Empty optional until the first list with entries arrives.
    const std::optional<std::vector<pb::PBBasicProperty>>& get_Property1Dict() const { return Property1Dict; }
    // No value means the aptitudes were never loaded, while an empty vector means the server sent
    // none.
    const std::optional<std::vector<PetZizhi>>& get_zizhiList() const { return zizhiList; }
    void set_zizhiList(std::optional<std::vector<PetZizhi>> v) { zizhiList = std::move(v); }
    const google::protobuf::RepeatedPtrField<pb::PBMsgPetSkillSlot>& get_skillList() const { return skillList; }
    const std::vector<pb::PBEntityPropInfo>& get_propertyList() const { return propertyList; }
    const std::vector<std::int32_t>& get_unlockSkin() const { return unlockSkin; }
    // Writes here bypass the duplicate check made in Initialization, so the caller has to keep the
    // ids unique.
    std::vector<std::int32_t>& mutable_unlockSkin() { return unlockSkin; }
    const std::vector<std::int32_t>& get_skinSuitList() const { return skinSuitList; }
    std::vector<std::int32_t>& mutable_skinSuitList() { return skinSuitList; }

private:
    PetZizhi* FindZizhi(std::int32_t type);
    void RegisterSkills();

    // The record's own copy. Innate skills are appended behind the server's slots each time they
    // are rebuilt.
    google::protobuf::RepeatedPtrField<pb::PBMsgPetSkillSlot> skillList;
    std::int32_t entityId = 0;
    std::int32_t templateId = 0;
    std::string name;
    std::int32_t curEnergy = 0;
    // Comes with the attribute notice, not with the pet info, so it stays 0 until one arrives or
    // the setter is used.
    std::int64_t power = 0;
    std::int32_t curJie = 0;
    std::int32_t appearanceId = 0;
    bool isFight = false;
    std::int32_t level = 0;
    std::int32_t curExp = 0;
    std::int32_t maxExp = 0;
    std::int32_t curDuan = 0;
    std::int32_t curSwallowNum = 0;
    std::int32_t maxSwallowNum = 0;
    std::int64_t lastTrainPower = 0;
    // Computed on the client by CalculatSkillPower, in 32 bits, unlike the 64-bit powers the
    // server sends.
    std::int32_t skillPower = 0;
    // Filled from outside through its setter; no method of this class computes it.
    std::int64_t nextJiePower = 0;
    // Keyed by property type, in the order the types came.
    std::optional<std::vector<pb::PBBasicProperty>> Property1Dict;
    // Kept as received: a type sent twice stays twice, and GetPetPropertyByType returns the first.
    std::vector<pb::PBEntityPropInfo> propertyList;
    std::optional<std::vector<PetZizhi>> zizhiList;
    std::vector<std::int32_t> unlockSkin;
    std::vector<std::int32_t> skinSuitList;
    std::int64_t skinTotalPower = 0;
    // Not owned. It is filled by the first successful lookup and then kept, so templateId must be
    // set before the first rank question.
    const ConfPet* petConf = nullptr;
};

}  // namespace zt
