/*
 * Builders that tests use to fill the world and the skill protocol records with little typing.
 * AddUser registers the player with the EntityManager, while the other two append to a message or
 * field that the caller owns.
 */
#pragma once

#include "protocol/records/skill.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::skilltest {

// The player's entity, id 1, at the origin.
inline UserEntity* AddUser() {
    pb::PBEntity record;
    record.set_entity_id(1);
    record.set_entity_type(0);
    // Touching x marks the position as present in the record, even though its value is 0.
    record.mutable_position()->set_x(0);
    Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, record);
    return Singleton<EntityManager>::GetInstance()->get_userEntity();
}

inline void AddSkill(pb::PBSkillInfoList& list, int skillId, int slot, int level, int runeId = 0) {
    pb::PBUserSkillInfo* skill = list.add_skilllist();
    skill->set_secial_id(skillId);
    skill->set_slot(slot);
    skill->set_level(level);
    skill->set_equip_rune_id(runeId);
}

inline void AddRune(google::protobuf::RepeatedPtrField<pb::PBUserRuneInfo>* runes, int runeId, int level) {
    pb::PBUserRuneInfo* rune = runes->Add();
    rune->set_rune_id(runeId);
    rune->set_rune_level(level);
}

}  // namespace zt::skilltest
