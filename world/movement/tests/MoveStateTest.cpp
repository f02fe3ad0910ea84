#include <gtest/gtest.h>

#include "testing/TempDataRoot.h"
#include "world/movement/MoveAbility.h"
#include "world/movement/MoveState.h"
#include "world/states/tests/StateFixtures.h"

namespace zt {
namespace {

using engine::Vector3;

TEST(MoveStateTest, TheMovementLayerFollowsWhetherAMoveRuns) {
    testing::TempDataRoot root;
    testing::Puppet body(2);
    body.InitEntity();
    IStatesManager& machine = *body.get_StatesManager();
    auto movement = [&] { return machine.GetCurrentStateId(StateConstants::MovementLayer); };
    testing::StepMachine(machine);
    EXPECT_EQ(movement(), StateConstants::Stand);

    body.get_MoveAbility()->ServerMarkEntity3DData(Vector3(3, 0, 0), Vector3(1, 0, 0), 2.0f);
    testing::StepMachine(machine);
    EXPECT_EQ(movement(), StateConstants::Move);
    testing::StepMachine(machine);
    EXPECT_EQ(movement(), StateConstants::Move) << "stays while the move runs";

    body.get_MoveAbility()->Stand();
    testing::StepMachine(machine);
    EXPECT_EQ(movement(), StateConstants::Stand) << "no move left";
}

}  // namespace
}  // namespace zt
