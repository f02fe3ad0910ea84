/*
 * Drives fight reports through the replay and checks what the action handlers leave on the
 * entities: HP, texts, effects, hate, positions and skill stops. Receive takes a report in, which
 * already records pending HP, and Frame or Run then lets the actions play, so checks between the
 * two see the recorded but not yet shown state. The hate test calls the damage handler's static
 * method directly instead. The fixture gives every test a player with id 1 and two monsters of 100
 * HP.
 */
#include <gtest/gtest.h>

#include "combat/effects/SkillExpressManager.h"
#include "combat/fight/DAMAGE_Handler.h"
#include "combat/fight/tests/FightFixture.h"
#include "features/pets/Pet.h"
#include "features/pets/UserPetMgr.h"
#include "world/entities/PetEntity.h"

namespace zt {
namespace {

using fighttest::FightFixture;
// Ids of the two monsters and the pet; they stay clear of 1, the player's id in these tests.
constexpr int Mob = 50, Other = 51, PetId = 9;

class ActionHandlersTest : public FightFixture {
protected:
    void SetUp() override {
        // Logic row 8101 leads to show row 900, whose hit effect is 930. A hit that follows
        // APPLY_SKILL 8101 can therefore find an effect even when its own effect parameter is 0.
        testing::CombatConfigBuilder tables;
        tables.Character({.id = 7000, .creatureType = 1})
            .Logic({.id = 8101, .skillId = 300, .skillShowId = 900})
            .Express({.id = 900, .hitFx = 930});
        tables.Install();
        Connect();
        user = skilltest::AddUser();
        Monster(Mob, 3, 100);
        Monster(Other, 5, 100);
        Frame();
    }
    // The pet needs both a world entity and a Pet in UserPetMgr, joined by the same id. It gets 50
    // HP because a dead pet collects no hate.
    void AddPet() {
        pb::PBEntity record;
        record.set_entity_id(PetId);
        record.set_entity_type(9);
        record.mutable_position()->set_x(1);
        Singleton<EntityManager>::GetInstance()->AddEntity(PetId, 9, record);
        auto pet = std::make_unique<Pet>();
        pet->set_entityId(PetId);
        Singleton<UserPetMgr>::GetInstance()->set_userPet(std::move(pet));
        Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(PetId)->get_Attributes()->set_maxHp(50);
        Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(PetId)->get_Attributes()->SetCurrentHp(50, true);
    }
    static CharacterEntity* Entity(int id) {
        return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(id);
    }
    UserEntity* user = nullptr;
};

// What one hit shows on a target of 100 HP (0 for a dead one), with the
// server's HP still pending from an earlier hit so the step itself shows.
TEST_F(ActionHandlersTest, EachDamageKindShowsItsTextAndStepsTheHp) {
    // The fx value goes into the action's seventh parameter: 0 asks for the skill's configured
    // effect, -1 for the HP step alone.
    struct Row {
        const char* name;
        int startHp, type, value, fx;
        int hp;
        bool text, effect;
    };
    const Row rows[] = {
        {"normal", 100, pb::DAMAGE_NORAML, 30, 0, 70, true, true},
        {"miss: text only", 100, pb::DAMAGE_MISS, 30, 0, 100, true, false},
        {"immune: text only", 100, pb::DAMAGE_IMMUNE, 30, 0, 100, true, false},
        {"-1: hp only", 100, pb::DAMAGE_NORAML, 50, -1, 50, false, false},
        {"heal on a dead target", 0, pb::DAMAGE_HEAL, 30, 0, 30, true, true},
        {"damage on a dead target", 0, pb::DAMAGE_NORAML, 30, 0, 0, true, true},
        {"a heal of 0 shows no text", 100, pb::DAMAGE_HEAL, 0, 0, 100, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CharacterEntity* mob = Entity(Mob);
        mob->get_Attributes()->SetCurrentHp(row.startHp, true);
        // This extra pending value outlives the hit's own release. Without it the shown HP would
        // jump to the 1 sent as HP after the hit, instead of showing the step from 100 to 70.
        mob->get_Attributes()->SetCurActualHp(row.startHp);  // an earlier hit still on its way
        // Texts and effects pile up over the rows, so each row compares against the counts taken
        // just before its own report.
        const std::size_t texts = Texts().size();
        const std::size_t effects = Singleton<SkillExpressManager>::GetInstance()->get_pendingFxInfos().size();
        // The skill action comes first so that the damage after it belongs to a skill. The HP
        // after the hit is 1, not 0, so no row records a kill.
        Receive(Report({Action(pb::APPLY_SKILL, 1, {8101}),
                        Action(pb::DAMAGE, 1, {Mob, row.type, row.value, 1, 0, 0, row.fx})}));
        Frame();
        EXPECT_EQ(Hp(Mob), row.hp);
        EXPECT_EQ(Texts().size(), texts + (row.text ? 1 : 0));
        EXPECT_EQ(Singleton<SkillExpressManager>::GetInstance()->get_pendingFxInfos().size(),
                  effects + (row.effect ? 1 : 0))
            << "the skill's hit effect";
        // Gives back the pending value this row added itself, so the next row starts without a
        // leftover.
        mob->get_Attributes()->RevertCurActualHp();
    }
}

TEST_F(ActionHandlersTest, TwoHitsStepTheShownHpAndEndOnTheServersValue) {
    // The steps alone would give 100 - 30 - 30 = 40, while the server's last value is 45, so the
    // final check can tell the two apart.
    Receive(Report({Action(pb::DAMAGE, 1, {Mob, 0, 30, 60}), Action(pb::DAMAGE, Other, {Mob, 0, 30, 45})}));
    EXPECT_EQ(Hp(Mob), 100) << "recorded, not shown";
    auto& pending = Replay()->pendingActions;
    // Moves the second hit 0.1 s ahead, so the next frame plays only the first one; the later run
    // of 0.25 s covers the second.
    pending[1]->hitTime = engine::Time::time() + 0.1f;
    Frame();
    EXPECT_EQ(Hp(Mob), 70) << "the first step; the server's value waits for the last hit";
    Run(0.25f);
    EXPECT_EQ(Hp(Mob), 45) << "the server says 45 although the steps made 40";
}

TEST_F(ActionHandlersTest, AKillIsRecordedOnlyWhenTheServerSentAnHpOfZero) {
    struct Row {
        const char* name;
        std::vector<int> params;
        bool dead;
    };
    // Each hit takes the whole 100 HP locally, yet only a sent 0 is a kill: a missing fourth
    // parameter leaves hpAfter at 0 as well, and hasHpAfter separates the two.
    const Row rows[] = {
        {"hp after 0", {Mob, 0, 100, 0}, true},
        {"no hp after", {Mob, 0, 100}, false},
        {"no hp after, hp only", {Mob, 0, 100}, false},
        {"hp after 10", {Mob, 0, 100, 10}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new monster for each row, as a killer id recorded by one row would spoil the next; it
        // is removed again at the end of the row.
        Monster(Other + 10, 4, 100);
        pb::PBFightAction action = Action(pb::DAMAGE, 1, {});
        for (int p : row.params) action.add_param(p);
        // The rows name Mob as target, and this redirects the hit to the new monster.
        action.set_param(0, Other + 10);
        Receive(Report({action}));
        Frame();
        EXPECT_EQ(Entity(Other + 10)->get_killerId(), row.dead ? 1 : 0);
        Singleton<EntityManager>::GetInstance()->RemoveEntity(Other + 10);
    }
}

TEST_F(ActionHandlersTest, ThePetsHateFollowsWhoHitWhom) {
    AddPet();
    struct Row {
        const char* name;
        int attacker, target, value;
        int against, hate, kind;
    };
    // The rows build on each other and must keep their order. Mob gets 1 from the pet's hit, then
    // 37 * 10 = 370 from the player's, making 371; Other gets 0, then 7, then max(0, 1) * 10,
    // making 17. The last row adds nothing, since the entry already has priority 2 and the pet's
    // own hit brings only 1.
    const Row rows[] = {
        {"the pet's own hit", PetId, Mob, 500, Mob, 1, 1},
        {"the pet is hit: listed with nothing added", Other, PetId, 9, Other, 0, 1},
        {"the player is hit", Other, 1, 7, Other, 0 + 7, 1},
        {"the player hits", 1, Mob, 37, Mob, 1 + 370, 2},
        {"a blocked 0 counts as 1", 1, Other, 0, Other, 7 + 10, 2},
        {"a lower priority leaves the player's target alone", PetId, Mob, 500, Mob, 371, 2},
    };
    auto* pet = Singleton<EntityManager>::GetInstance()->get_userPetEntity();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DAMAGE_Handler::FlushPetHateValue(row.attacker, row.target, row.value, false);
        const CHatridData* entry = pet->get_hatredManager()->FindHatedDataByDatasetID(row.against);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->totalHate, row.hate);
        EXPECT_EQ(entry->priority, row.kind);
    }
    // From here on CanAddHateValue refuses, so the player's hit of 5, otherwise worth 50, leaves
    // Mob at 371.
    pet->SetCannotAddHataValueTime();
    DAMAGE_Handler::FlushPetHateValue(1, Mob, 5, false);
    EXPECT_EQ(pet->get_hatredManager()->FindHatedDataByDatasetID(Mob)->totalHate, 371)
        << "nothing while the pet's hate cools down";
}

TEST_F(ActionHandlersTest, MovesPlaceOrSlideWithTheRightHeight) {
    CharacterEntity* mob = Entity(Mob);
    // The starting height of 2 differs from the 900 sent below, which shows whose height was used.
    // Positions arrive in hundredths: 500 and 700 become x 5 and z 7.
    mob->SetPosition(engine::Vector3(3, 2, 0));
    // Duration 0 places at once and stands; 1000 ms slides over one second.
    Receive(Report({Action(pb::CHANGE_POSITION, Other, {Mob, 500, 900, 700, 0})}));
    Frame();
    EXPECT_EQ(mob->get_position(), engine::Vector3(5, 2, 7)) << "the entity in p0, its own height";
    Receive(Report({Action(pb::BLINK, Mob, {100, 900, 200, 0})}));
    Frame();
    EXPECT_EQ(mob->get_position(), engine::Vector3(1, 9, 2)) << "a blink takes the server's height";
    Receive(Report({Action(pb::CHARGE, Mob, {400, 900, 200, 1000})}));
    Frame();
    EXPECT_TRUE(mob->get_MoveAbility()->IsPassiveMove()) << "a charge of 1 s is a forced move";
    EXPECT_NE(mob->get_position(), engine::Vector3(4, 9, 2));
    Run(1.5f);
    EXPECT_EQ(mob->get_position().x, 4.0f);
    EXPECT_EQ(mob->get_position().y, 9.0f) << "a charge keeps the current height";
}

TEST_F(ActionHandlersTest, HpHandlersReleaseWhatTheyRecordedAndIgnoreShortActions) {
    // curActualHpRef counts the pending HP values, so it must return to 0 once every recorded
    // action has played.
    CharacterEntity* mob = Entity(Mob);
    PropertyManager* props = mob->get_Attributes()->get_PropertyMgr();
    mob->get_Attributes()->SetCurrentHp(80, true);
    Receive(Report({Action(pb::HP_RESTORE, Mob, {0, 80})}));
    EXPECT_EQ(props->get_curActualHpRef(), 1);
    Frame();
    EXPECT_EQ(props->get_curActualHpRef(), 0) << "equal HP: no change, the pending HP still released";
    EXPECT_EQ(Hp(Mob), 80);

    // Each action is one parameter short of the form used elsewhere in this test: medicine takes
    // three, restore and change two.
    Receive(Report({Action(pb::TAKE_MADICINE, Mob, {0, 15}), Action(pb::HP_RESTORE, Mob, {5}),
                    Action(pb::HP_CHANGE, Mob, {20})}));
    EXPECT_EQ(props->get_curActualHpRef(), 0) << "too few parameters: nothing recorded";
    Frame();
    EXPECT_EQ(Hp(Mob), 80) << "and nothing changed";

    const std::size_t texts = Texts().size();
    Receive(Report({Action(pb::TAKE_MADICINE, Mob, {0, 15, 95})}));
    Frame();
    EXPECT_EQ(Hp(Mob), 95);
    EXPECT_EQ(Texts().size(), texts + 1);
    EXPECT_EQ(Texts().back().kind, pb::DAMAGE_HEAL);
    // The first parameter is the HP and the second the maximum. The maximum applies on receipt,
    // while the HP waits for the frame.
    Receive(Report({Action(pb::HP_CHANGE, Mob, {40, 200})}));
    EXPECT_EQ(mob->get_Attributes()->get_maxHp(), 200) << "the maximum at once";
    Frame();
    EXPECT_EQ(Hp(Mob), 40);
    EXPECT_EQ(props->get_curActualHpRef(), 0);
}

TEST_F(ActionHandlersTest, AbortStopsOnlyTheSkillBeingCastOrAny) {
    auto* express = Singleton<SkillExpressManager>::GetInstance();
    // Only the increase is compared, so stops recorded earlier do not matter. Nothing was cast in
    // this test before the abort, and its 0 still yields a stop.
    const std::size_t stops = express->stopped.size();
    Receive(Report({Action(pb::ABORT_SKILL, Mob, {0}), Action(pb::SING_SKILL, Mob, {8101, 500})}));
    Frame();
    EXPECT_EQ(express->stopped.size(), stops + 2) << "the abort and the sing's own stop";
}

}  // namespace
}  // namespace zt
