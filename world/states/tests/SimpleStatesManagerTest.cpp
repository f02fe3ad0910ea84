/*
 * Checks the state machine of a character that installs none of its own: the states it registers,
 * where it starts, what remains after disposal, and how a client move takes it from standing to
 * moving. The machine is created by InitEntity, so each test calls that before it asks for states
 * or runs an update.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "testing/TempDataRoot.h"
#include "world/entities/CharacterEntity.h"
#include "world/states/SimpleStatesManager.h"
#include "world/states/StandState.h"

namespace zt {
namespace {

using engine::Vector3;

// The smallest character: it keeps the default state machine.
class Walker : public CharacterEntity {
public:
    int get_EntityType() const override { return 2; }
    pb::ERelationType GetRelation() override { return pb::RELATION_NETURAL; }
    void StartMove() { get_MoveAbility()->ClientMarkEntity3DData(Vector3(5, 0, 5), Vector3(0, 0, 1), 3); }
};

// Gives -1 for a layer without a current state, so that a missing state shows up as a failed
// comparison and not as a null dereference.
int Current(const CharacterEntity& c, int layer) {
    const IState* state = c.get_StatesManager()->GetCurrentState(layer);
    return state ? state->get_StateId() : -1;
}

class SimpleStatesManagerTest : public testing::DataRootTest {};

TEST_F(SimpleStatesManagerTest, RegistersTheLiveAndMovingStatesAndStartsAliveAndStanding) {
    Walker walker;
    walker.InitEntity();
    auto* machine = dynamic_cast<SimpleStatesManager*>(walker.get_StatesManager());
    ASSERT_NE(machine, nullptr);
    // Collected as layer and state id in ascending id order: ids 0 to 3 belong to layer 0, ids 4
    // and 5 to layer 1.
    std::vector<std::pair<int, int>> states;
    for (int id = 0; id < StateConstants::StateCount; ++id)
        if (const IState* state = machine->GetState(id)) states.emplace_back(state->get_LayerId(), state->get_StateId());
    EXPECT_EQ(states, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}, {1, 5}}));
    EXPECT_NE(dynamic_cast<StandState*>(machine->GetState(4)), nullptr);
    EXPECT_EQ(Current(walker, 0), 0) << "alive";
    EXPECT_EQ(Current(walker, 1), StandState::Id);

    // Dispose empties the machine without destroying the object, which is why it can still be
    // queried below.
    machine->Dispose();
    EXPECT_EQ(machine->get_Entity(), nullptr);
    for (int id = 0; id < StateConstants::StateCount; ++id) EXPECT_EQ(machine->GetState(id), nullptr) << id;
}

// A client move switches a standing character to moving in the same frame:
// in its first frame as in any later one (the initial state is taken
// without entering it).
TEST_F(SimpleStatesManagerTest, StandingHandsOverToMovingWhenAClientMoveRuns) {
    Walker early;
    // The move starts before the machine exists, so the very first update already finds it
    // running.
    early.StartMove();
    early.InitEntity();
    early.get_StatesManager()->DoUpdate(0);
    EXPECT_EQ(Current(early, 1), MoveState::Id) << "in the first frame";

    Walker later;
    later.InitEntity();
    later.get_StatesManager()->DoUpdate(0);
    EXPECT_EQ(Current(later, 1), StandState::Id) << "no move, still standing";
    later.StartMove();
    // The time passed is 0 as in the update before, so the switch comes from the move alone and
    // needs no time to pass.
    later.get_StatesManager()->DoUpdate(0);
    EXPECT_EQ(Current(later, 1), MoveState::Id);
}

}  // namespace
}  // namespace zt
