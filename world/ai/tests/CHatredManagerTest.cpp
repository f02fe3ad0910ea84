/*
 * Checks how the hate list picks an attack target and how its entries age, add up and disappear.
 * The fixture registers three entities and holds one manager; each test feeds it by entity id,
 * moves time on by hand and then asks for the target. Choosing a target also changes the list,
 * because entries of dead or vanished entities go at that moment, so the order of feeds, updates
 * and choices matters in every test.
 */
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "testing/TempDataRoot.h"
#include "world/ai/CHatredManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt {
namespace {

constexpr int A = 701, B = 702, C = 703;

class CHatredManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::WriteEntitySheets();
        // The ids must belong to registered entities, since choosing a target drops an id whose
        // entity is gone.
        for (int id : {A, B, C}) Entities()->AddEntity(id, 2, testing::EntityRecord(id, 2, 0, 0, 501));
    }
    static EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
    // Ages the list in half-second frames.
    void Age(float seconds) {
        // Half a second is exact in binary, so no rounding error builds up: Age(5) runs ten
        // frames. A length between two steps is rounded up to the next one.
        for (float t = 0; t < seconds; t += 0.5f) hatred.UpdateHatedList(0.5f);
    }
    CHatredManager hatred;
};

TEST_F(CHatredManagerTest, ThePetAttacksTheHighestPriorityThenTheHighestTotalThenTheEarlier) {
    struct Feed {
        int id, value, priority;
    };
    struct Case {
        const char* what;
        std::vector<Feed> feeds;
        int target;
    };
    // Priority is compared before the total, so A with 50 at priority 2 beats C with 300 at
    // priority 1. In the last case A's two feeds make 60 and pass B's 50. The expected 0 means no
    // target.
    const Case cases[] = {
        {"nothing hated", {}, 0},
        {"the player's target over the pet's", {{A, 50, 2}, {B, 1, 1}}, A},
        {"the player's bigger hit, whichever came first", {{A, 50, 2}, {B, 70, 2}}, B},
        {"who hit the player does not take over the player's target", {{A, 50, 2}, {C, 300, 1}}, A},
        {"equal priority and total: the earlier", {{B, 5, 1}, {A, 5, 1}}, B},
        {"a priority-0 entry wins through its total alone", {{C, 0, 0}}, C},
        {"hatred sums per entity", {{A, 30, 1}, {B, 50, 1}, {A, 30, 1}}, A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share the fixture's manager, so without this the feeds of one case would add
        // to the totals of the next.
        hatred.ClearHateValue();
        for (const Feed& feed : c.feeds) hatred.AddHateValue(feed.id, feed.value, feed.priority);
        EXPECT_EQ(hatred.GetAttackTargetId(), c.target);
    }
}

// A feed starts the timer at 8 seconds. Five seconds later 3 are left, and the weaker feed changes
// neither that nor the total, so the next equal feed gives 50 + 7 = 57.
TEST_F(CHatredManagerTest, ALowerPriorityFeedLeavesTheEntryAndItsTimerAlone) {
    hatred.AddHateValue(A, 50, 2);
    Age(5);
    hatred.AddHateValue(A, 30, 1);
    const CHatridData* entry = hatred.FindHatedDataByDatasetID(A);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->totalHate, 50);
    EXPECT_EQ(entry->priority, 2);
    EXPECT_FLOAT_EQ(entry->timeLeft, 3.0f) << "not refreshed";

    hatred.AddHateValue(A, 7, 2);
    // The entry is looked up again, so the test doesn't rely on the earlier pointer surviving a
    // feed.
    entry = hatred.FindHatedDataByDatasetID(A);
    EXPECT_EQ(entry->totalHate, 57) << "an equal priority adds";
    EXPECT_FLOAT_EQ(entry->timeLeft, 8.0f) << "and refreshes";
}

TEST_F(CHatredManagerTest, AnEntryFadesOnTheFirstUpdateAfterEightSecondsUnfed) {
    hatred.AddHateValue(A, 50, 2);
    hatred.AddHateValue(C, 30, 1);
    // C passes A's 50 with its second feed, yet A stays the target through its higher priority
    // until its entry goes. Feeding C each second keeps its own timer from running out.
    for (int second = 0; second < 8; ++second) {
        Age(1);
        hatred.AddHateValue(C, 30, 1);
        EXPECT_EQ(hatred.GetAttackTargetId(), A) << "after " << second + 1 << " s";
    }
    EXPECT_TRUE(hatred.IfHateEntityByDatasetID(A)) << "run out, still listed until the next update";
    EXPECT_FALSE(hatred.FindHatedDataByDatasetID(A)->IsValid());
    // The size of this step is unimportant: the entry already has no time left, and any update may
    // now remove it.
    hatred.UpdateHatedList(0.01f);
    EXPECT_FALSE(hatred.IfHateEntityByDatasetID(A));
    EXPECT_EQ(hatred.GetAttackTargetId(), C) << "the one still fed";
}

TEST_F(CHatredManagerTest, ADeadOrVanishedTargetIsDroppedOnTheNextChoice) {
    hatred.AddHateValue(A, 90, 2);
    hatred.AddHateValue(B, 60, 2);
    hatred.AddHateValue(C, 30, 2);
    ASSERT_EQ(hatred.GetAttackTargetId(), A);

    Entities()->GetEntity<CharacterEntity>(A)->SetEntityState(1);
    EXPECT_TRUE(hatred.IfHateEntityByDatasetID(A)) << "nothing notices before the choice";
    EXPECT_EQ(hatred.GetAttackTargetId(), B);
    EXPECT_FALSE(hatred.IfHateEntityByDatasetID(A));

    Entities()->RemoveEntity(B);
    EXPECT_EQ(hatred.GetAttackTargetId(), C);
    // Both A and B have left the list itself; they aren't merely skipped in the choice.
    EXPECT_EQ(hatred.get_hatredList().size(), 1u);
}

}  // namespace
}  // namespace zt
