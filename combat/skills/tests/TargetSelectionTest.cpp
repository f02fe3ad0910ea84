/*
 * Checks how a skill stage picks its targets: which entities pass its masks, which of them comes
 * first, when a current target is kept, what each area type collects and how far an attack
 * reaches. The tests place entities at chosen distances from the player at the origin and ask the
 * TargetManager singleton, which reads the stage rows and the EntityManager. A last, separate test
 * covers the skill list a transform buff brings, its slots and the reuse of its records.
 */
#include <gtest/gtest.h>

#include "combat/fight/BuffExt.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillManager.h"
#include "combat/skills/TargetManager.h"
#include "combat/skills/TransformBuffManager.h"
#include "combat/skills/tests/CastFixture.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "config/XmlSheetConfigManager.h"
#include "world/entities/PetEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {
namespace {

// Template ids of two monster rows that differ in whether they can be attacked.
constexpr int Hostile = 7000, Protected = 7001;

// Stage rows: 8001 takes hostile living monsters (relation 100, type 2,
// creature 1); 8002 takes anything alive of types 1 to 3; 8003 takes only
// the user's own type (0); 8004 carries one area entry per area type.
testing::CombatConfigBuilder Tables(bool withWarnings) {
    testing::CombatConfigBuilder b;
    // A mask is read as binary digits with bit 0 on the right, and the bit number is the value it
    // accepts: entity type mask 100 sets bit 2 and takes type 2, while 1110 sets bits 1 to 3 and
    // takes types 1 to 3.
    b.Logic({.id = 8001, .skillId = 302, .relationMask = "100", .statusMask = "10", .entityTypeMask = "100",
             .creatureTypeMask = "10"})
        .Logic({.id = 8002, .skillId = 303, .relationMask = "111", .statusMask = "10", .entityTypeMask = "1110",
                .creatureTypeMask = "10"})
        .Logic({.id = 8003, .skillId = 304, .relationMask = "111", .statusMask = "11", .entityTypeMask = "1",
                .creatureTypeMask = "1"});
    b.Character({.id = Hostile, .creatureType = 1}).Character({.id = Protected, .creatureType = 1, .attackable = false});
    // Without this row there is no lock distance, so a current target is not held.
    if (withWarnings) b.Warning({.radius = 20, .changeTargetRadius = 6, .lockBossDis = 9, .lockPlayerDis = 7});
    return b;
}

class TargetSelectionTest : public skilltest::CastFixture {
protected:
    void Install(bool withWarnings) {
        Tables(withWarnings).Install();
        user = skilltest::AddUser();
    }
    static const ConfSkillLogic* Stage(int id) {
        return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfSkillLogic>(id, true);
    }
    static TargetManager* targets() { return Singleton<TargetManager>::GetInstance(); }
    // Gives 0 when the search fails, which cannot be mistaken for a target because the tests use
    // ids from 1 up.
    int Target(int stage) {
        int id = -1;
        return targets()->TryGetTargetListBySkill(1, Stage(stage), id) ? id : 0;
    }
    // T has to fit the type number, as the entity is fetched back as a T: 1 goes with
    // PlayerEntity, 2 with NPCEntity and 3 with PetEntity. The kill fight mode is what makes an
    // entity hostile to the user here.
    template <class T>
    static T* Add(int id, int type, float x, float z = 0, int sheet = Hostile, bool hostile = false) {
        pb::PBEntity record;
        record.set_entity_id(id);
        record.set_entity_type(type);
        record.set_template_id(static_cast<std::uint32_t>(sheet));
        if (hostile) record.set_fight_mode(pb::FIGHT_MODE_KILL);
        record.mutable_position()->set_x(x);
        record.mutable_position()->set_z(z);
        Singleton<EntityManager>::GetInstance()->AddEntity(id, type, record);
        return Singleton<EntityManager>::GetInstance()->GetEntity<T>(id);
    }

    // Null until Install has run, so each test calls that first.
    UserEntity* user = nullptr;
};

TEST_F(TargetSelectionTest, MasksTestRelationStatusTypeAndTheBuffsOfAHostile) {
    Install(false);
    auto* friendly = Add<NPCEntity>(10, 2, 3);
    // Differs from entity 10 in its template, which cannot be attacked, and therefore fails both
    // relation masks.
    Add<NPCEntity>(11, 2, 2, 0, Protected);
    auto* hostile = Add<NPCEntity>(12, 2, 4, 0, Hostile, true);
    auto* invincible = Add<NPCEntity>(13, 2, 1, 0, Hostile, true);
    google::protobuf::RepeatedField<int32_t> effects;
    effects.Add(BuffExt::Invincible);
    invincible->get_BufferState()->SetBuffEffect(effects);
    // Entity 10 passes 101 but not 100, so its relation is bit 0. Entity 12 passes both through
    // bit 2.
    const std::int32_t m101 = 0b101, m100 = 0b100;
    struct Case {
        int id;
        bool with101, with100;
    } cases[] = {{10, true, false}, {11, false, false}, {12, true, true}, {13, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(targets()->CheckRelationMask(m101, c.id), c.with101) << c.id;
        EXPECT_EQ(targets()->CheckRelationMask(m100, c.id), c.with100) << c.id;
    }
    EXPECT_FALSE(targets()->EntityCanAttacked(user, invincible));
    EXPECT_TRUE(targets()->EntityCanAttacked(user, hostile));
    EXPECT_FALSE(targets()->EntityCanAttacked(user, friendly));

    // By distance the order is 13, 11, 10, 12. The friendly 10 drops out as well, because the
    // stage asks for relation 100.
    EXPECT_EQ(Target(8001), 12) << "the nearer invincible and protected ones fail";
    // State 1 no longer counts as living, and 12 was the last candidate, so the search comes back
    // empty.
    hostile->SetEntityState(1);
    EXPECT_FALSE(targets()->CheckStatusMask(0b10, 12)) << "status 10 takes the living only";
    EXPECT_EQ(Target(8001), 0);
    // The stage accepts type 0 alone, and the caster is the one entity of that type.
    EXPECT_EQ(Target(8003), 0) << "the caster never targets itself";
    EXPECT_EQ(targets()->GetEntityByEntityTypeMask(0b100, nullptr), std::nullopt);
}

TEST_F(TargetSelectionTest, TheUserPutsANearPlayerBeforeAPetAndOrdersByItsPreference) {
    Install(false);
    Add<PetEntity>(20, 3, 2);
    Add<PlayerEntity>(21, 1, 3);
    Add<NPCEntity>(22, 2, 4);
    Add<PlayerEntity>(23, 1, 5);
    Add<PlayerEntity>(24, 1, 8);
    EXPECT_EQ(Target(8002), 22) << "others first";
    // The monster at 4 wins although the pet at 2 and a player at 3 are nearer.
    user->set_IsAttackPlayerFirst(true);
    EXPECT_EQ(Target(8002), 21) << "people first: the near player overtook the pet";
}

TEST_F(TargetSelectionTest, NearBossesGoFirstAmongTheOthers) {
    Install(false);
    Add<NPCEntity>(30, 2, 4);
    Add<NPCEntity>(31, 2, 5);
    auto* boss = Add<NPCEntity>(32, 2, 10);
    boss->logicType = 51;
    // The boss at 10 is too far to be moved ahead, so the nearest monster, at 4, stays first.
    EXPECT_EQ(Target(8002), 30) << "a far boss is appended";
    boss->SetPosition(engine::Vector3(3, 0, 0));
    // At 5.5 this one is farther than the boss at 3 and both plain monsters, so it can win only by
    // being put in front as a near boss.
    auto* second = Add<NPCEntity>(33, 2, 5.5f);
    second->logicType = 52;
    EXPECT_EQ(Target(8002), 33) << "both bosses are near; the later one goes in front";
}

TEST_F(TargetSelectionTest, ACurrentTargetIsKeptInsideItsLockDistanceUntilThePreferenceChanges) {
    Install(true);
    Add<NPCEntity>(40, 2, 2, 0, Hostile, true);
    Add<NPCEntity>(41, 2, 5, 0, Hostile, true);
    // This is the current target that the search tries to keep. 41 stands at 5, inside the 6 of
    // changeTargetRadius.
    user->get_StatesCommand()->set_TargetId(41);
    EXPECT_EQ(Target(8001), 41) << "kept although 40 is nearer";
    user->set_IsAttackPlayerFirst(true);
    EXPECT_EQ(Target(8001), 40) << "a changed preference searches afresh once";
    // The search that returned 40 left the target id of the command at 41, so with the preference
    // unchanged 41 is kept again.
    EXPECT_EQ(Target(8001), 41);
    // 6.5 is still below the 7 and 9 set for players and bosses, so the result shows that a
    // monster is measured against 6.
    Singleton<EntityManager>::GetInstance()->GetEntity(41)->SetPosition(engine::Vector3(6.5f, 0, 0));
    EXPECT_EQ(Target(8001), 40) << "outside the lock distance of 6";
}

TEST_F(TargetSelectionTest, WithoutSettingsNothingIsKeptAndAutoFightSearchesTheWholeView) {
    Install(false);
    Add<NPCEntity>(40, 2, 2, 0, Hostile, true);
    Add<NPCEntity>(41, 2, 30, 0, Hostile, true);
    user->get_StatesCommand()->set_TargetId(41);
    EXPECT_EQ(Target(8001), 40) << "lock distance 0";
    Singleton<EntityManager>::GetInstance()->RemoveEntity(40);
    EXPECT_EQ(Target(8001), 0) << "30 is outside the 20 of the warning range";
    // Auto fight lifts the range limit, so the monster at 30 is found.
    user->set_IsAutoFight(true);
    EXPECT_EQ(Target(8001), 41);
}

TEST_F(TargetSelectionTest, EachAreaTypeAsksItsOwnQuery) {
    Install(false);
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    Add<NPCEntity>(50, 2, 0, 4);  // the target, straight ahead
    Add<NPCEntity>(51, 2, 0, 6);
    Add<NPCEntity>(52, 2, 3, 0);
    // The direction from the caster at the origin to target 50 at z 4, which the rectangles
    // follow.
    const engine::Vector3 ahead(0, 0, 1);
    using Ids = std::optional<std::vector<int>>;
    // Types 1, 4 and 7 are measured from the target, types 2, 3, 8 and 9 from the caster. Type 9
    // ends at the target: its length is the distance 4, not the 10 in the row. A type without a
    // query gives no value, which differs from the empty list of type 5.
    struct Case {
        testing::SkillAreaSpec area;
        Ids expected;
    } cases[] = {
        {{1, 2.5f}, entities->GetEntityInRange(50, 2.5f)},
        {{2, 3.5f}, entities->GetEntityInRange(1, 3.5f)},
        {{3, 5, 0, 60}, entities->GetEntityInSector(1, 5, 60, 0)},
        {{4, 5, 0, 60}, entities->GetEntityInSector(50, 5, 60, 0)},
        {{5}, std::vector<int>{}},
        {{6}, std::vector<int>{50}},
        {{7, 3, 1}, entities->GetEntityDirLine_Rect(50, 3, ahead, 1, 0, 0)},
        {{8, 10, 1}, entities->GetEntityDirLine_Rect(1, 10, ahead, 1, 0, 0)},
        {{9, 10, 1}, entities->GetEntityDirLine_Rect(1, 4, ahead, 1, 0, 0)},
        {{0}, std::nullopt},
        {{10}, std::nullopt},
    };
    // Rows are numbered in case order, 9001 to 9011, and the combined row becomes 9012. The loop
    // that checks them has to start from the same number.
    int row = 9000;
    testing::CombatConfigBuilder b = Tables(false);
    for (const Case& c : cases) b.Logic({.id = ++row, .areas = {c.area}});
    // Two areas in one stage: their results are joined in this order, so target 50 from the second
    // area ends the list.
    b.Logic({.id = ++row, .areas = {{2, 3.5f}, {6}}});
    b.Install();
    row = 9000;
    for (const Case& c : cases)
        EXPECT_EQ(targets()->GetTargetListByAreaInfo(user, 50, Stage(++row), false), c.expected) << c.area.type;
    // The last argument asks for the caster to be added, but the circle around the caster already
    // contains it.
    const Ids both = targets()->GetTargetListByAreaInfo(user, 50, Stage(++row), true);
    ASSERT_TRUE(both);
    EXPECT_EQ(std::count(both->begin(), both->end(), 1), 1) << "the caster is not added twice";
    EXPECT_EQ(both->back(), 50);
    // Row 9007 is the type 7 rectangle, and no entity has id 77.
    EXPECT_EQ(targets()->GetTargetListByAreaInfo(user, 77, Stage(9007), false), std::nullopt)
        << "a rectangle needs its target in view";
}

TEST_F(TargetSelectionTest, RangeIsReachPlusBodyPlusTheBuffBonusAndTheStandOffPointIsInside) {
    Install(false);
    auto* monster = Add<NPCEntity>(60, 2, 0, 0);
    const ConfSkillLogic* stage = Stage(8001);
    const float body = monster->get_Attributes()->get_Radius();
    // Stage 8001 sets no reach, so the body radius of the monster is all that is left.
    EXPECT_FLOAT_EQ(targets()->GetCanAttackRange(stage, user, monster), body);
    // The bonus is stored by skill id, and 302 is the skill of stage 8001.
    user->get_BufferState()->AddSkillModifyRange(302, 2);
    EXPECT_FLOAT_EQ(targets()->GetCanAttackRange(stage, user, monster), body + 2);
    // Exactly at the range still counts as inside, while a quarter more, further down, does not.
    monster->SetPosition(engine::Vector3(body + 2, 9, 0));
    EXPECT_TRUE(targets()->IsValidRange(1, stage, 60)) << "the height does not count";
    monster->SetPosition(engine::Vector3(body + 2.25f, 0, 0));
    EXPECT_FALSE(targets()->IsValidRange(1, stage, 60));
    // The point lies on the line towards x 10, at a distance of 2.85 from it, so 0.15 inside the
    // range of 3.
    const engine::Vector3 p = TargetManager::GetTargetPositionByRange({0, 0, 0}, {10, 0, 0}, 3);
    EXPECT_FLOAT_EQ(p.x, 7.15f);
}

TEST(TransformBuffManagerTest, TheNormalAttackTakesSlotZeroAndRecordsArePooled) {
    // The data root has to exist before the tables are installed.
    testing::TempDataRoot root;
    testing::CombatConfigBuilder b;
    b.SkillId({.groupId = 5001, .skillId = 11, .minLvl = 1, .maxLvl = 9})
        .SkillId({.groupId = 5002, .skillId = 12, .minLvl = 1, .maxLvl = 9})
        .SkillId({.groupId = 5003, .skillId = 13, .minLvl = 1, .maxLvl = 9})
        .Skill({.id = 5001, .serverSkillId = 11, .skillType = 0})
        .Skill({.id = 5002, .serverSkillId = 12, .skillType = 1})
        .Skill({.id = 5003, .serverSkillId = 13, .skillType = 0});
    b.Install();
    auto list = [](std::vector<int> ids) {
        ConfBuffSkillList rows;
        for (int id : ids) {
            ConfBuffSkill row;
            row.set_skillid(id);
            row.set_skilllv(1);
            rows.mutable_skill()->push_back(row);
        }
        return rows;
    };
    auto ids = [](const std::vector<std::shared_ptr<SkillData>>& skills) {
        std::vector<int> out;
        // An empty slot holds a null record and shows up as 0.
        for (const auto& s : skills) out.push_back(s ? s->get_SkillId() : 0);
        return out;
    };
    TransformBuffManager* transform = TransformBuffManager::get_instance();
    const ConfBuffSkillList anb = list({11, 12, 13});
    transform->AddSkill(&anb);
    // 12 has skill type 1 and moves to the front, while 11 and 13 keep their order behind it.
    EXPECT_EQ(ids(transform->GetSkillList()), (std::vector<int>{12, 11, 13}));
    EXPECT_TRUE(transform->IsHasTransformBuffSkill());
    // The copy keeps the records alive, so an equal pointer later on means a reused record and not
    // a new one at the same address.
    const std::vector<std::shared_ptr<SkillData>> first = transform->GetSkillList();

    const ConfBuffSkillList ab = list({11, 13});
    transform->AddSkill(&ab);
    // With no skill of type 1 in the list, the front place stays empty and the others do not move
    // up.
    EXPECT_EQ(ids(transform->GetSkillList()), (std::vector<int>{0, 11, 13}));
    EXPECT_EQ(transform->GetSkillList()[1], first[0]) << "records come back from the pool in order";
    EXPECT_EQ(transform->GetSkillDataBySlot(-1), nullptr);
    EXPECT_EQ(transform->GetSkillDataBySlot(3), nullptr);
    // The slot a record reports is not its index: 13 stands at index 2 and reports slot 1.
    EXPECT_EQ(transform->GetSkillDataBySkillId(13)->GetSlot(), 1);

    // The extra skill replaces the ordinary list, and of 11 and 13 the first is taken.
    transform->AddExtraSkill(&ab);
    EXPECT_FALSE(transform->IsHasTransformBuffSkill());
    EXPECT_TRUE(transform->IsHasExtraSkill());
    EXPECT_EQ(transform->GetExtraSkill()->get_SkillId(), 11);
    EXPECT_EQ(transform->GetExtraSkill()->GetSlot(), TransformBuffManager::ExtraSkillSlot);
    EXPECT_TRUE(transform->GetSkillList().empty());
}

}  // namespace
}  // namespace zt
