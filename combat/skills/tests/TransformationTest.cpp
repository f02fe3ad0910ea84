/*
 * Follows one timed shape change of the player from its start to its end, frame by frame, and
 * checks the effect state it requests from the player's state command.
 */
#include <gtest/gtest.h>

#include "combat/skills/TransformtionExt.h"
#include "combat/skills/tests/CastFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "world/states/BaseStateCommand.h"

namespace zt {
namespace {

class TransformationTest : public skilltest::CastFixture {};

TEST_F(TransformationTest, TheShapeShowsWithItsAttachSetAndEndsOnTheFirstFrameAfterItsTime) {
    testing::CombatConfigBuilder tables;
    // Row 40 names effect set 950, whose state type 12 is what the requests must carry.
    tables.FxSet({.id = 950, .stateType = 12}).Transformation({.id = 40, .attachFx = 950});
    tables.Install();
    UserEntity* user = skilltest::AddUser();
    BaseStateCommand* command = user->get_StatesCommand();
    // Counted first, so that the start can be shown to add exactly one request.
    const std::size_t before = command->requests.size();
    ASSERT_TRUE(user->Transformation(40, 5));
    TransformtionExt* shape = user->get_transformationExt();
    ASSERT_TRUE(shape->get_Active());
    ASSERT_EQ(command->requests.size(), before + 1);
    EXPECT_EQ(command->requests.back().state, 12) << "the attach set at the start";
    // The time must be exceeded, not just reached: after 5 s the shape is still active, and one
    // more frame ends it and resets its id to -1.
    Run(5.0f, Tick);
    EXPECT_TRUE(shape->get_Active()) << "still at exactly 5 s";
    Frame(Tick);
    EXPECT_FALSE(shape->get_Active());
    EXPECT_EQ(shape->get_transformationId(), -1);
    EXPECT_EQ(command->requests.back().state, 12) << "the attach set at the end";
    EXPECT_FALSE(user->Transformation(41, 5)) << "no such row";
}

}  // namespace
}  // namespace zt
