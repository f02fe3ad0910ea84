/*
 * Drives the treasure controller through its server messages and checks the state it keeps: owned
 * treasures, fight treasure, energy and skill slots. The tests install the config tables and a
 * player with skills, then mostly begin with an enter-game message, which may be sent again to
 * replace what was there. Expected numbers rest on the shared tables, where the fight skill of D
 * costs 40 at level 1 and 50 at level 2, and that of A costs nothing.
 */
#include <gtest/gtest.h>

#include "config/ConfTreasure.h"
#include "features/growth/treasure/TreasureController.h"
#include "features/growth/treasure/tests/TreasureTestSupport.h"

// The treasure controller: display order and its neighbours, the energy
// percent and its events, the level records and the fight treasure's skill.
namespace zt {
namespace {

using namespace treasuretest;

class TreasureControllerTest : public testing::DataRootTest {
protected:
    // Called by each test itself instead of from SetUp, so that a test can add rows to extra
    // first; rows added after the tables are installed would come too late.
    void Start() {
        Tables(extra).Install();
        AddPlayerWithSkills();
    }
    // The message is a local passed by pointer, so it lives just for the length of the notify
    // call.
    static void Enter(std::vector<std::pair<int, int>> owned, int resonance, int fight) {
        const auto msg = EnterGame(std::move(owned), resonance, fight);
        Treasures()->EnterGameNotify(&msg);
    }
    testing::TreasureConfigBuilder extra;
};

TEST_F(TreasureControllerTest, DisplayOrderIsFightTopOwnedUnlockableLockedAndWrapsBothWays) {
    Start();
    // D leads as the fight treasure, C follows as the top one, then B as owned and A as
    // unlockable.
    Enter({{B, 2}, {D, 1}}, 3, D);
    EXPECT_EQ(Treasures()->get_resonanceLevel(), 3);
    EXPECT_EQ(Treasures()->get_curTreasureNum(), 2);
    EXPECT_EQ(Treasures()->get_maxTreasureNum(), 4);
    EXPECT_EQ(Treasures()->GetTreasure(B)->level, 2);
    EXPECT_EQ(SkillLevelOf(B), 2) << "the treasure's level is its skill's";

    Treasures()->SortTreasureGroup();
    EXPECT_EQ(Treasures()->get_sortTreasureList(), (std::vector<int>{D, C, B, A}));
    struct Case {
        int id, next, prev;
    };
    // Checked against D, C, B, A: after the last comes D again, before the first comes A, and an
    // id not in the list gives 0 both ways.
    for (const Case& c : {Case{D, C, A}, Case{A, D, B}, Case{C, B, D}, Case{99, 0, 0}}) {
        EXPECT_EQ(Treasures()->GetNextTreasureFromGroup(c.id), c.next) << c.id;
        EXPECT_EQ(Treasures()->GetPrevTreasureFromGroup(c.id), c.prev) << c.id;
    }

    // With no fight treasure D falls back among the owned, behind B. The list is sorted again by
    // hand after the new message.
    Enter({{B, 2}, {D, 1}}, 3, 0);
    Treasures()->SortTreasureGroup();
    EXPECT_EQ(Treasures()->get_sortTreasureList(), (std::vector<int>{C, B, D, A})) << "no fight treasure: top first";
}

TEST_F(TreasureControllerTest, EnergyPercentTruncatesInSinglePrecisionAndFullEnergyRaisesEveryTime) {
    Start();
    Enter({{D, 1}}, 0, D);
    ASSERT_EQ(Treasures()->get_equipMaxEnergy(), 40);
    Raised events({TreasureController::EnergyChangedEvent, TreasureController::EnergyFullEvent});
    struct Case {
        int energy, percent;
        bool full;
    };
    // The need is 40, so 39 is 97.5 percent and becomes 97, and 60 gives 150 because nothing caps
    // it. The repeated 60 shows that the full event does not depend on a change.
    for (const Case& c : {Case{0, 0, false}, Case{30, 75, false}, Case{39, 97, false}, Case{40, 100, true},
                          Case{60, 150, true}, Case{60, 150, true}}) {
        Treasures()->EnergyNotify(c.energy);
        EXPECT_EQ(Treasures()->get_energyPercent(), c.percent) << c.energy;
        const std::vector<std::string> expected =
            c.full ? std::vector<std::string>{"6953", "6956"} : std::vector<std::string>{"6953"};
        EXPECT_EQ(events.Take(), expected) << c.energy;
    }

    // A need of 0 must not be divided by: 500 energy still reads as 0 percent.
    Enter({{A, 1}}, 0, A);  // A's skill costs nothing
    ASSERT_EQ(Treasures()->get_equipMaxEnergy(), 0);
    Treasures()->EnergyNotify(500);
    EXPECT_EQ(Treasures()->get_energyPercent(), 0);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"6953"}) << "a need of 0 is never full";
}

TEST_F(TreasureControllerTest, UpgradingTheFightTreasureRefreshesTheEnergyItNeeds) {
    Start();
    Enter({{D, 1}}, 0, D);
    Treasures()->EnergyNotify(40);
    ASSERT_EQ(Treasures()->get_energyPercent(), 100);

    pb::PBMsgS2CTreasureUpgradeResponse resp;
    resp.set_id(D);
    resp.set_level(2);
    // No new energy message is sent, so the 40 already held is measured against the new need of
    // 50, which gives 80 percent.
    Treasures()->UpgradeTreasure(&resp);
    EXPECT_EQ(SkillLevelOf(D), 2);
    EXPECT_EQ(Treasures()->GetTreasure(D)->maxEnergy, 50) << "the cost of the skill's new level";
    EXPECT_EQ(Treasures()->get_equipMaxEnergy(), 50);
    EXPECT_EQ(Treasures()->get_energyPercent(), 80);

    resp.set_id(B);  // not owned: nothing changes
    Treasures()->UpgradeTreasure(&resp);
    EXPECT_EQ(Treasures()->get_curTreasureNum(), 1);
}

TEST_F(TreasureControllerTest, LevelRecordsAreFoundByLevelAndTheTopLevelCannotUpgrade) {
    // E tops out at 2 though a record for 3 exists; its records are listed out of order.
    constexpr int E = 5;
    // Has to come before Start, which installs the tables. The shuffled records show that lookup
    // goes by level and not by position.
    extra.UnlistedTreasure({.id = E, .name = "Eel", .maxLevel = 2,
                            .levels = {{3, "third"}, {1, "first"}, {2, "second"}}, .skillId = SkillOf(A)});
    Start();
    Treasures()->AddTreasure(E, 1);
    Treasure* e = Treasures()->GetTreasure(E);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetCurLevelConf()->name(), "first");
    EXPECT_EQ(e->GetNextLevelConf()->name(), "second");
    EXPECT_TRUE(e->CanUpgrade());

    // At the top the next level stays at 2 instead of moving on to the record for 3.
    e->UpgradeLevel(2);
    EXPECT_TRUE(e->IsMaxLevel());
    EXPECT_EQ(e->get_nextLevel(), 2);
    EXPECT_EQ(e->GetNextLevelConf()->name(), "second") << "the current record at the top";
    EXPECT_FALSE(e->CanUpgrade()) << "the record above the top does not count";

    Treasures()->AddTreasure(B, 1);
    EXPECT_FALSE(Treasures()->GetTreasure(B)->CanUpgrade()) << "level 2 costs an item not held";

    // An id without a config row is still added; its top level of 0 is what rules out an upgrade.
    Treasures()->AddTreasure(77, 4);  // no row
    EXPECT_EQ(Treasures()->GetTreasure(77)->maxLevel, 0);
    EXPECT_FALSE(Treasures()->GetTreasure(77)->CanUpgrade());
}

TEST_F(TreasureControllerTest, EnterGameAgainMovesTheTreasureSlotToTheNewFightSkill) {
    Start();
    Enter({{B, 1}, {D, 1}}, 0, D);
    EXPECT_EQ(SlotOf(D), SkillDataManager::TreasureSlot);
    EXPECT_EQ(SlotOf(B), -1);

    // The same two treasures are owned as before, so the move of the slot comes from the fight id
    // alone.
    Enter({{B, 1}, {D, 1}}, 0, B);  // a reconnection
    EXPECT_EQ(SlotOf(D), -1) << "the previous fight skill leaves the slot";
    EXPECT_EQ(SlotOf(B), SkillDataManager::TreasureSlot);

    Enter({{D, 1}}, 0, D);  // the fight treasure B is no longer listed
    EXPECT_EQ(SlotOf(B), -1) << "one skill in the treasure slot";
    EXPECT_EQ(SlotOf(D), SkillDataManager::TreasureSlot);

    // The fight id is taken over even though A is not owned, but no skill enters the slot for it.
    // A's own cost is 0, so the 40 can only be left from D.
    Enter({{B, 1}}, 0, A);  // a fight treasure not owned
    EXPECT_EQ(Treasures()->get_equipId(), A);
    EXPECT_EQ(SlotOf(A), -1);
    EXPECT_EQ(Treasures()->get_equipMaxEnergy(), 40) << "kept from the last fight treasure";
}

}  // namespace
}  // namespace zt
