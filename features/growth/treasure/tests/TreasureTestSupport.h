/*
 * Supplies the treasure tests with shared tables, a player, an enter-game message and an event
 * recorder. Tables builds the configuration without installing it, so a test can add rows before
 * it calls Install. AddPlayerWithSkills comes after Install, because the treasure skill entries it
 * brings about are made from the installed tables. SlotOf and SkillLevelOf then read those entries
 * back for entity 1, and EnterGame builds the message that sets which treasures are held.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "core/ClientEventManager.h"
#include "features/growth/treasure/TreasureController.h"
#include "protocol/records/skill.pb.h"
#include "protocol/messages/treasure.pb.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/TreasureConfigBuilder.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::treasuretest {

// Group [A, B, C, D]: C is listed first as a top treasure and cannot be
// unlocked (level condition), A can (no condition, no price), B and D cost an
// item (7001) nobody holds at first. Each treasure's skill has the treasure's
// id + 1100 as both skill and server id; D's skill costs 40 energy at level 1
// and 50 from level 2.
constexpr int A = 1, B = 2, C = 3, D = 4;
constexpr int Stone = 7001;
inline int SkillOf(int treasure) { return 1100 + treasure; }

// Level 1 carries no price, since a treasure is at level 1 once unlocked and the unlock has its
// own price field. Levels(3, "7001,1") gives L1 without a price and L2 and L3 at one 7001 each.
inline std::vector<testing::TreasureLevelSpec> Levels(int count, const std::string& consume) {
    std::vector<testing::TreasureLevelSpec> levels;
    for (int level = 1; level <= count; ++level)
        levels.push_back({level, "L" + std::to_string(level), level == 1 ? "" : consume, "q" + std::to_string(level)});
    return levels;
}

// The four standard treasures are appended to the builder passed in, so a test's own treasures and
// resonance rows stay in place.
inline testing::CombatConfigBuilder Tables(testing::TreasureConfigBuilder treasures = {}) {
    testing::CombatConfigBuilder b;
    // One skill row covers levels up to 9 here. B, for example, gets skill 1102 in group 5002 with
    // stage 8002.
    for (int t : {A, B, C}) {
        b.SkillId({.groupId = 5000 + t, .skillId = SkillOf(t), .maxLvl = 9});
        b.Skill({.id = 5000 + t, .serverSkillId = SkillOf(t), .stages = {8000 + t}});
        b.Logic({.id = 8000 + t});
    }
    // D's skill is split by level: level 1 uses group 5004 with stage 8004 and cost 40, and levels
    // 2 to 9 use 5014 with 8014 and cost 50. The ranges must not overlap, so that a level finds a
    // single row.
    b.SkillId({.groupId = 5004, .skillId = SkillOf(D), .maxLvl = 1});
    b.SkillId({.groupId = 5014, .skillId = SkillOf(D), .minLvl = 2, .maxLvl = 9});
    b.Skill({.id = 5004, .serverSkillId = SkillOf(D), .stages = {8004}});
    b.Skill({.id = 5014, .serverSkillId = SkillOf(D), .stages = {8014}});
    b.Logic({.id = 8004, .costAp = 40});
    b.Logic({.id = 8014, .costAp = 50});
    b.Item(Stone, 100);
    // These codes get a text here because the tests provoke them: -7 as a refused answer, -50504
    // for a price that is not held and 51000 for an unmet condition.
    b.NoticeCode(-50504, "not enough");
    b.NoticeCode(-7, "refused");
    b.NoticeCode(51000, "conditions not met");
    treasures.Treasure({.id = A, .name = "Ava", .maxLevel = 3, .levels = Levels(3, "7001,1"), .skillId = SkillOf(A)})
        .Treasure({.id = B, .name = "Bell", .maxLevel = 3, .levels = Levels(3, "7001,1"), .skillId = SkillOf(B)})
        .Treasure({.id = C, .name = "Cup", .maxLevel = 3, .unlockCond = "ROLE_LV_CHECKER,50,0,0,0", .isTop = 1,
                   .levels = Levels(3, ""), .skillId = SkillOf(C)})
        .Treasure({.id = D, .name = "Drum", .maxLevel = 3, .unlockConsume = "7001,1", .levels = Levels(3, "7001,1"),
                   .skillId = SkillOf(D)});
    treasures.AddTo(b);
    return b;
}

// The player (entity 1) with one ordinary skill in slot 1, to which the
// treasure group adds one level-1 entry per treasure.
inline void AddPlayerWithSkills() {
    // The entity is added under id 1 first; the skill look-ups in this header ask for that same
    // id.
    pb::PBEntity record;
    record.set_entity_id(1);
    record.mutable_position()->set_x(0);
    Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, record);
    pb::PBSkillInfoList list;
    pb::PBUserSkillInfo* skill = list.add_skilllist();
    skill->set_secial_id(1000);
    skill->set_slot(1);
    skill->set_level(1);
    Singleton<SkillDataManager>::GetInstance()->InitConfig(&list);
}

// Tells two cases apart: -1 comes from an entry that holds no slot, while -99 means there is no
// entry for this skill.
inline int SlotOf(int treasure) {
    const auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(1, SkillOf(treasure));
    return skill ? skill->GetSlot() : -99;
}
// Reads the level of the skill entry, not of the treasure, so a test can check that the two move
// together. A missing entry gives -99.
inline int SkillLevelOf(int treasure) {
    const auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(1, SkillOf(treasure));
    return skill ? skill->GetSkillLevel() : -99;
}

// Nothing checks that the fight treasure is among the owned ones. A resonance level of 0 is used
// for a player without resonance.
inline pb::PBMsgS2CTreasureEnterGameNotify EnterGame(std::vector<std::pair<int, int>> owned, int resonance,
                                                     int fight) {
    pb::PBMsgS2CTreasureEnterGameNotify msg;
    for (auto [id, level] : owned) {
        pb::PBMsgTreasure* t = msg.add_treasure();
        t->set_id(id);
        t->set_level(level);
    }
    msg.set_resonance_level(resonance);
    msg.set_fight_treasure_id(fight);
    return msg;
}

// Client events in the order they were raised.
class Raised {
public:
    // The delegates keep a pointer to this object, so it must stay at its address and outlive the
    // events it listens to. It is held as a fixture member or a local and is not copied.
    explicit Raised(std::vector<int> ids) {
        for (int id : ids)
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                id, EventDelegate([this](const ClientEvent& e) {
                    // An entry is the event id followed by its int and string arguments, joined by
                    // colons, such as "6951:4:3". Arguments of another type are left out.
                    std::string text = std::to_string(e.eventId());
                    for (const runtime::Box& arm : e.arms())
                        if (const int* i = arm.Get<int>()) text += ":" + std::to_string(*i);
                        else if (const std::string* s = arm.Get<std::string>()) text += ":" + *s;
                    log.push_back(std::move(text));
                }));
    }
    // Hands over the log and empties it, so the next call returns just what was raised in between.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

inline TreasureController* Treasures() { return SingleBase<TreasureController>::GetInstance(); }

}  // namespace zt::treasuretest
