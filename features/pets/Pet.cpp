/*
 * Keeps one pet's client record in step with the server and answers questions from its config
 * sheets. Initialization loads a whole record; later notices replace parts of it through smaller
 * updaters, and those that take a pointer leave the old state alone when it is null. Rank
 * questions go from the template row to its jie rows, while innate skills hang on the skin row of
 * appearanceId, so these ids must be set before aptitudes or skills are rebuilt. InitSkill and
 * SetSkillSlotData register the list with SkillDataManager and only then sum skillPower.
 */
#include "features/pets/Pet.h"

#include <algorithm>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfPet.h"
#include "config/ConfPetSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "features/pets/UserPetMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PetEntity.h"

namespace zt {

namespace {

SkillDataManager* Skills() { return Singleton<SkillDataManager>::GetInstance(); }

}  // namespace

// The plain fields come first for a reason: caps are looked up by templateId and curJie, innate
// skills by appearanceId, and registration uses entityId. SetLastTrainZizhi must follow InitZizhi,
// which resets each lastTrainValue to the current value.
void Pet::Initialization(const pb::PBMsgPetInfo* info) {
    if (!info) return;
    entityId = info->pet_entity_id();
    templateId = info->pet_tpl_id();
    name = info->name();
    curEnergy = info->energy();
    curJie = info->jie();
    appearanceId = info->skin_id();
    isFight = info->is_fighting();
    level = info->level();
    curExp = info->exp();
    maxExp = info->need_exp();
    curDuan = info->duan();
    curSwallowNum = info->swallow_count();
    maxSwallowNum = info->max_swallow_count();
    InitZizhi(&info->zi_zhi());
    SetLastTrainZizhi(&info->last_zi_zhi());
    InitSkill(&info->skill_slot());
    // A repeated id is kept once, at its first place: 3, 5, 3 becomes 3, 5. The target is cleared
    // first, so loading again replaces it.
    auto fillOnce = [](std::vector<std::int32_t>& into, const google::protobuf::RepeatedField<std::int32_t>& ids) {
        into.clear();
        for (std::int32_t id : ids)
            if (std::find(into.begin(), into.end(), id) == into.end()) into.push_back(id);
    };
    fillOnce(unlockSkin, info->unlock_skin_id());
    fillOnce(skinSuitList, info->unlock_skin_suit_id());
}

// --- aptitudes ---------------------------------------------------------------------------

PetZizhi* Pet::FindZizhi(std::int32_t type) {
    if (!zizhiList) return nullptr;
    for (PetZizhi& zizhi : *zizhiList)
        if (zizhi.propType == type) return &zizhi;
    return nullptr;
}

const PetZizhi* Pet::GetZizhi(std::int32_t type) const { return const_cast<Pet*>(this)->FindZizhi(type); }

// Rebuilds the list from scratch with caps for the present curJie. A type sent twice keeps its
// first place in the list but takes the later value.
void Pet::InitZizhi(const google::protobuf::RepeatedPtrField<pb::PBBasicProperty>* list) {
    if (!list) return;
    zizhiList.emplace();
    for (const pb::PBBasicProperty& entry : *list) {
        const PetZizhi zizhi{entry.property_type(), entry.property_value(),
                             GetMaxZizhiByJiePropType(curJie, entry.property_type()), entry.property_value()};
        if (PetZizhi* held = FindZizhi(entry.property_type()))
            *held = zizhi;
        else
            zizhiList->push_back(zizhi);
    }
}

// Types the pet does not hold are skipped, not added, so the list must already be built.
void Pet::SetLastTrainZizhi(const google::protobuf::RepeatedPtrField<pb::PBBasicProperty>* list) {
    if (!list || !zizhiList) return;
    for (const pb::PBBasicProperty& entry : *list)
        if (PetZizhi* zizhi = FindZizhi(entry.property_type())) zizhi->lastTrainValue = entry.property_value();
}

// Both values are set together, so no unsaved roll is left for the types in the list.
void Pet::UpdateCurZizhi(const google::protobuf::RepeatedPtrField<pb::PBBasicProperty>* list) {
    if (!list || !zizhiList) return;
    for (const pb::PBBasicProperty& entry : *list)
        if (PetZizhi* zizhi = FindZizhi(entry.property_type()))
            zizhi->curValue = zizhi->lastTrainValue = entry.property_value();
}

// Call this after curJie changes, since the stored caps were worked out for the earlier rank.
void Pet::UpdateCurZizhiMax() {
    if (!zizhiList) return;
    for (PetZizhi& zizhi : *zizhiList) zizhi.maxValue = GetMaxZizhiByJiePropType(curJie, zizhi.propType);
}

std::int32_t Pet::GetZizhiSum() const {
    if (!zizhiList) return 0;
    // Added as unsigned, where overflow is defined: 2147483647 plus 1 comes back as -2147483648.
    std::uint32_t sum = 0;
    for (const PetZizhi& zizhi : *zizhiList) sum += static_cast<std::uint32_t>(zizhi.curValue);
    return static_cast<std::int32_t>(sum);
}

// The first row of the type that has segments decides; a matching row without them is passed over
// and the search goes on. If its segments end at 100 and then 250, the cap is 250. Without a
// usable row the cap is 0.
std::int32_t Pet::GetMaxZizhiByJiePropType(std::int32_t jie, std::int32_t propertyType) {
    const std::vector<ConfZiZhiRand>* rows = GetConfZiZhiRandList(jie);
    if (!rows) return 0;
    for (const ConfZiZhiRand& row : *rows) {
        if (row.prop_type() != propertyType || !row.rand_fun() || row.rand_fun()->segment().empty()) continue;
        // The configuration's segment order: the last one is the highest.
        return row.rand_fun()->segment().back().max();
    }
    return 0;
}

// --- the template ---------------------------------------------------------------------

const ConfPet* Pet::get_petConf() {
    // A found row is kept for later calls. A failed lookup leaves null, so the next call tries
    // again.
    if (!petConf) petConf = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfPet>(templateId, "ConfPet");
    return petConf;
}

const std::vector<ConfPetJie>* Pet::get_ConfPetJieList() {
    const ConfPet* conf = get_petConf();
    return conf ? &conf->jie() : nullptr;
}

const ConfPetJie* Pet::GetConfPetJie(std::int32_t jie) {
    const std::vector<ConfPetJie>* list = get_ConfPetJieList();
    if (!list) return nullptr;
    for (const ConfPetJie& row : *list)
        if (row.jie_lv() == jie) return &row;
    return nullptr;
}

const std::vector<ConfZiZhiRand>* Pet::GetConfZiZhiRandList(std::int32_t jie) {
    const ConfPetJie* row = GetConfPetJie(jie);
    return row ? &row->zi_zhi_rand() : nullptr;
}

const std::vector<ConfBasicProperty>* Pet::GetConfBasicPropertyList(std::int32_t jie) {
    const ConfPetJie* row = GetConfPetJie(jie);
    return row ? &row->property_up() : nullptr;
}

// Reads the last row, so it relies on the sheet listing its ranks in rising order. 0 means no
// template or no rows.
std::int32_t Pet::get_maxJie() {
    const std::vector<ConfPetJie>* list = get_ConfPetJieList();
    return list && !list->empty() ? list->back().jie_lv() : 0;
}

// The colour follows the row's jie_class. With the colour text FFFFFF and a rank called Gold the
// result is [FFFFFF]Gold[-].
std::optional<std::string> Pet::GetColoredJieName(std::int32_t jie) {
    const ConfPetJie* row = GetConfPetJie(jie);
    if (!row) return std::nullopt;
    const std::string color = SkillDataManager::ColorToStr(SkillDataManager::GetColorByClass(row->jie_class()));
    return FormatConfigText(NameColorFormat, color, row->name());
}

// Unlike GetColoredJieName, this still gives a name when the rank has no row, in DefaultColorText.
std::string Pet::get_ColoredName() {
    std::string color = DefaultColorText;
    if (const ConfPetJie* row = GetConfPetJie(curJie))
        color = SkillDataManager::ColorToStr(SkillDataManager::GetColorByClass(row->jie_class()));
    return FormatConfigText(NameColorFormat, color, name);
}

const ConfPetSkin* Pet::get_confPetSkin() const {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfPetSkin>(appearanceId, "ConfPetSkin");
}

const std::vector<ConfPetInitSkill>* Pet::get_petConfSkill() const {
    const ConfPetSkin* skin = get_confPetSkin();
    return skin ? &skin->init_skill() : nullptr;
}

// A duan above the manager's maximum also counts as full.
bool Pet::get_IsCurDuanMax() const { return curDuan >= Singleton<UserPetMgr>::GetInstance()->get_maxDuan(); }

// --- skills -----------------------------------------------------------------------------

void Pet::RegisterSkills() { Skills()->InitPetSkill(&skillList, entityId); }

void Pet::InitSkill(const google::protobuf::RepeatedPtrField<pb::PBMsgPetSkillSlot>* list) {
    if (!list) return;
    // The caller may pass this pet's own list to rebuild it after a skin change; it is then used
    // in place, not copied onto itself.
    if (list != &skillList) skillList = *list;
    // Innate skills must be in the list before it is registered, and the power comes last because
    // it finds each skill through the manager.
    UpdateNormalSkill();
    RegisterSkills();
    CalculatSkillPower();
}

void Pet::SetCurSkinData(std::int32_t skinId) {
    appearanceId = skinId;
    InitSkill(&skillList);
}

// Swaps the previous skin's innate skills for those of the current one. Without a skin row it
// returns before removing anything, so the old ones stay.
void Pet::UpdateNormalSkill() {
    const std::vector<ConfPetInitSkill>* innate = get_petConfSkill();
    if (!innate) return;
    // Runs backwards because a deletion moves later entries down, and a forward loop would step
    // over the one that moved.
    for (int i = skillList.size() - 1; i >= 0; --i)
        if (skillList.Get(i).slot_id() == -1) skillList.DeleteSubrange(i, 1);
    for (const ConfPetInitSkill& skill : *innate) {
        pb::PBMsgPetSkillSlot* slot = skillList.Add();
        slot->set_is_unlock(true);
        slot->set_skill_id(skill.init_skill_id());
        slot->set_skill_level(1);
        // The -1 lets the next rebuild find and remove this entry and keeps it out of the skill
        // power.
        slot->set_slot_id(-1);
        slot->set_slot_type(pb::PET_SKILL_SLOT_TYPE_INVALID);
    }
}

void Pet::CalculatSkillPower() {
    std::uint32_t sum = 0;
    for (const pb::PBMsgPetSkillSlot& slot : skillList) {
        // Innate skills add no power, and neither does a skill the manager cannot find.
        if (slot.slot_id() < 0) continue;
        if (auto data = Skills()->GetSkillDataByServerSkillID(entityId, slot.skill_id()))
            sum += static_cast<std::uint32_t>(data->GetSkillPower(slot.skill_level()));
    }
    skillPower = static_cast<std::int32_t>(sum);
}

// Overwrites the first held slot with the same id. A slot id the pet does not hold is not added,
// though registration and power are still redone.
void Pet::SetSkillSlotData(const pb::PBMsgPetSkillSlot* slot) {
    if (!slot) return;
    for (pb::PBMsgPetSkillSlot& held : skillList)
        if (held.slot_id() == slot->slot_id()) {
            held = *slot;
            break;
        }
    RegisterSkills();
    CalculatSkillPower();
}

// Empties the slot but keeps it in the list, with its unlock flag and slot type unchanged.
void Pet::ResetSkillListBySlot(std::int32_t slotId) {
    for (pb::PBMsgPetSkillSlot& held : skillList)
        if (held.slot_id() == slotId) {
            held.set_skill_id(0);
            held.set_skill_level(0);
        }
}

void Pet::SlotUnlockNotify(const pb::PBMsgS2CPetUnlockSkillSlotNotify* notify) {
    if (!notify) return;
    for (const pb::PBMsgPetSkillSlot& slot : notify->skill_slot())
        for (pb::PBMsgPetSkillSlot& held : skillList)
            if (held.slot_id() == slot.slot_id()) {
                held = slot;
                break;
            }
    RegisterSkills();
}

const pb::PBMsgPetSkillSlot* Pet::GetSkillBySlot(std::int32_t slotId) const {
    for (const pb::PBMsgPetSkillSlot& held : skillList)
        if (held.slot_id() == slotId) return &held;
    return nullptr;
}

bool Pet::HasLearnSkill(std::int32_t skillId) const {
    // Emptied slots hold skill id 0, so without this check a question about 0 would find one of
    // them. Innate skills do count as learned.
    if (skillId <= 0) return false;
    for (const pb::PBMsgPetSkillSlot& held : skillList)
        if (held.skill_id() == skillId) return true;
    return false;
}

// --- attributes ----------------------------------------------------------------------------

const pb::PBEntityPropInfo* Pet::GetPetPropertyByType(std::int32_t type) const {
    for (const pb::PBEntityPropInfo& entry : propertyList)
        if (entry.type() == type) return &entry;
    return nullptr;
}

// An empty list clears the attributes here, while InitProp1Dict ignores an empty list and keeps
// what it had.
void Pet::InitProperty(const google::protobuf::RepeatedPtrField<pb::PBEntityPropInfo>* list) {
    if (!list) return;
    propertyList.assign(list->begin(), list->end());
}

void Pet::InitProp1Dict(const google::protobuf::RepeatedPtrField<pb::PBBasicProperty>* list) {
    if (!list || list->empty()) return;
    Property1Dict.emplace();
    for (const pb::PBBasicProperty& entry : *list) {
        auto held = std::find_if(Property1Dict->begin(), Property1Dict->end(), [&](const pb::PBBasicProperty& p) {
            return p.property_type() == entry.property_type();
        });
        if (held != Property1Dict->end())
            *held = entry;
        else
            Property1Dict->push_back(entry);
    }
}

void Pet::UpdatePropertyNotify(const pb::PBMsgS2CPetAttrNotify* notice) {
    if (!notice) return;
    InitProperty(&notice->attr());
    InitProp1Dict(&notice->pet_prop());
    power = notice->combat_power();
    skinTotalPower = notice->skin_combat_power();
    lastTrainPower = notice->trained_combat_power();
}

// The record is renamed even when the pet has no entity in the world; an entity that exists gets
// the new name too.
void Pet::ModifyName(const std::string* newName) {
    if (!newName) return;
    name = *newName;
    if (auto* entity = Singleton<EntityManager>::GetInstance()->GetEntity<PetEntity>(entityId))
        entity->ModifyName(*newName);
}

}  // namespace zt
