/*
 * Checks how the player's own pet reports its moves, gathers and loses hatred, announces its level
 * and behaves when dead. The fixture hands each test a built user and pet and a connected loopback
 * server. The tests call the pet directly, step frames of an eighth of a second, and read either
 * the pet's state or the reports the server received.
 */
#include <vector>

#include <gtest/gtest.h>

#include "combat/fight/DAMAGE_Handler.h"
#include "platform/engine/Time.h"
#include "world/entities/tests/UserPetFixture.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/IStatesManager.h"
#include "world/states/StateConstants.h"

namespace zt {
namespace {

using engine::Vector3;

class UserPetEntityTest : public testing::UserPetFixture {
protected:
    // One frame of a walk along `dir`, as the pet's own states step it.
    void Walk(const Vector3& dir, int count) {
        for (int i = 0; i < count; ++i) {
            // A call asks for one frame's step, so the target is worked out again from the current
            // position each time. `dir` must have unit length for the step to be 4 x 0.125 = 0.5.
            pet->MoveToPosition(pet->get_position() + dir * (Speed * Frame), dir, Speed);
            frames.Step(Frame);
        }
    }
};

TEST_F(UserPetEntityTest, MoveReportsComeAtStartStopTurnsAndEveryTwoUnits) {
    // The test walks the pet itself, without its idle wandering.
    pet->get_StatesManager()->GetStateLayer(StateConstants::TacticLayer)->Lock();
    // On whole half units, so each step sums exactly.
    pet->SetPosition(Vector3(2, 0, 0));
    // Standing for half a second lets any report caused by the new position go out before the
    // counting starts.
    pet->get_MoveAbility()->Stand();
    frames.Run(0.5f, Frame);
    // The user reports its moves over the same connection, so the pet's are picked out by entity
    // id.
    auto own = [&] {
        std::vector<pb::PBMSGC2SMoveRequest> mine;
        for (const auto& r : ReportsSoFar())
            if (r.entity_id() == PetId) mine.push_back(r);
        return mine;
    };
    std::vector<pb::PBMSGC2SMoveRequest> reports = own();
    ASSERT_FALSE(reports.empty()) << "the first stand is told";
    EXPECT_EQ(reports.back().speed(), 0.0f);
    // The build and the placement may already have sent reports, so later counts are taken
    // relative to this one.
    const size_t standing = reports.size();
    frames.Run(1.0f, Frame);
    ASSERT_EQ(own().size(), standing) << "a standing pet sends nothing";

    // The pet goes from x = 2 to 6.5. Reports are due at 2.5 for the start, then at 4.5 and 6.5.
    Walk({1, 0, 0}, 9);  // 4.5 units along x
    reports = own();
    ASSERT_EQ(reports.size(), standing + 3);
    // Points into `reports`, so it is used only until the vector is assigned again below.
    const auto* start = &reports[standing];
    EXPECT_FLOAT_EQ(start[0].speed(), Speed) << "the start";
    EXPECT_NEAR(start[0].angle(), 0.0f, 1e-4f) << "radians from +x toward +z";
    EXPECT_NEAR(start[1].position().x() - start[0].position().x(), 2.0f, 1e-4f);
    EXPECT_NEAR(start[2].position().x() - start[1].position().x(), 2.0f, 1e-4f);

    Walk({0, 0, 1}, 1);
    reports = own();
    ASSERT_EQ(reports.size(), standing + 4) << "a turn is told at once";
    EXPECT_NEAR(reports.back().angle(), 1.5707964f, 1e-4f);

    pet->get_MoveAbility()->Stand();
    frames.Run(1.0f, Frame);
    reports = own();
    ASSERT_EQ(reports.size(), standing + 5) << "one for the stop, then nothing";
    EXPECT_EQ(reports.back().speed(), 0.0f);
}

TEST_F(UserPetEntityTest, TheFightReplayFeedsHatredExceptAgainstTheUserOrThePet) {
    AddMonster(50);
    AddMonster(51);
    // The amounts are not taken over as given: the user's 5 against monster 50 ends as 50 hatred,
    // the pet's own 80 against 51 as 1. Monster 50 therefore leads and becomes the attack target.
    DAMAGE_Handler::FlushPetHateValue(UserId, 50, 5, false);
    DAMAGE_Handler::FlushPetHateValue(PetId, 51, 80, false);
    const CHatridData* a = pet->get_hatredManager()->FindHatedDataByDatasetID(50);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->totalHate, 50);
    EXPECT_EQ(a->priority, 2);
    EXPECT_EQ(pet->get_hatredManager()->FindHatedDataByDatasetID(51)->totalHate, 1);
    EXPECT_EQ(pet->GetAttackTargetId(), 50);

    // Goes past the fight replay straight to the pet, which must itself refuse hatred against its
    // owner and itself, however large.
    pet->AddHateValue(UserId, 1000, 2);
    pet->AddHateValue(PetId, 1000, 2);
    EXPECT_FALSE(pet->IfHateEntityByDatasetID(UserId));
    EXPECT_FALSE(pet->IfHateEntityByDatasetID(PetId));

    // The pet's own frames age the list: eight seconds unfed, then gone.
    frames.Run(8.0f, Frame);
    EXPECT_TRUE(pet->IfHateEntityByDatasetID(50)) << "run out, dropped on the next frame";
    frames.Step(Frame);
    EXPECT_FALSE(pet->IfHateEntityByDatasetID(50));
    EXPECT_EQ(pet->GetAttackTargetId(), 0);
}

TEST_F(UserPetEntityTest, NoHatredIsTakenForFiveSecondsOfGameTimeAfterTheCooldownStarts) {
    // Gives the clock a frame before the cooldown is started.
    frames.Step(Frame);
    ASSERT_TRUE(pet->CanAddHateValue());
    pet->SetCannotAddHataValueTime();
    const float start = engine::Time::time();
    // Elapsed time is checked at 0, 0.125 and so on. The small margin ends the loop at the limit
    // even if the sum of frames falls slightly short, and the extra frame after it moves the check
    // clear of the exact boundary.
    while (engine::Time::time() - start < UserPetEntity::HateCooldown - 1e-3f) {
        ASSERT_FALSE(pet->CanAddHateValue()) << engine::Time::time() - start << " s in";
        frames.Step(Frame);
    }
    frames.Step(Frame);
    EXPECT_TRUE(pet->CanAddHateValue());
}

TEST_F(UserPetEntityTest, TheLevelEventComesOnceWithTheBuildAndOnEveryRiseUntilCleared) {
    testing::EventLog events({UserPetEntity::EventLevelChanged});
    // The fixture's own build ran before the log existed, so the pet is cleared and built again
    // for its event to be seen.
    pet->Clear();
    pet->BuildEntityInternal();
    frames.Step(Frame);
    EXPECT_EQ(events.Count(UserPetEntity::EventLevelChanged), 1) << "before any level change";
    pet->get_Attributes()->UpdateLevel1(pet->get_Attributes()->get_level() + 1);
    EXPECT_EQ(events.Count(UserPetEntity::EventLevelChanged), 2);
    pet->Clear();
    pet->get_Attributes()->UpdateLevel1(pet->get_Attributes()->get_level() + 1);
    EXPECT_EQ(events.Count(UserPetEntity::EventLevelChanged), 2) << "no longer subscribed";
}

TEST_F(UserPetEntityTest, ADeadPetNeitherWalksNorIsMovedByForce) {
    const Vector3 start = pet->get_position();
    pet->SetEntityState(1);
    // Counted after the state change, which may ask for states of its own; what matters is that
    // the refused walk adds none.
    const size_t asked = pet->get_StatesCommand()->requests.size();
    EXPECT_FALSE(pet->MoveToPosition(start + Vector3(1, 0, 0), {1, 0, 0}, Speed));
    EXPECT_EQ(pet->get_StatesCommand()->requests.size(), asked) << "no run asked";
    pet->ForceMoveToPosition(start + Vector3(3, 0, 0), 0);
    frames.Run(0.5f, Frame);
    EXPECT_EQ(pet->get_position().x, start.x);
    EXPECT_FALSE(pet->IsCanManualMove(false));
}

}  // namespace
}  // namespace zt
