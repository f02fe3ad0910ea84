/*
 * Tests the state command without running a single frame: how a type number sorts into a layer and
 * a base action, and how the command treats its target, its state table, its record of requests
 * and a reset. The sorting functions are called without an object; the other tests use the command
 * of a puppet initialised by the fixture.
 */
#include <gtest/gtest.h>

#include "testing/TempDataRoot.h"
#include "world/states/tests/StateFixtures.h"

namespace zt {
namespace {

using testing::Puppet;

TEST(StateCommandTablesTest, TypesSortIntoLayersAndBaseActions) {
    struct Case {
        int type;
        int layer;
        int baseAction;
    };
    // Neighbouring types mark where the sorting changes: 15 gives layer 1 and base action 1, 16
    // gives layer 2 and base action 6. Types such as 9997 and -5 land in layer 1 with base action
    // 1.
    const Case cases[] = {
        {0, 1, 0},    {5, 1, 0},    {6, 1, 0},   {7, 1, 4},    {8, 1, 4},    {9, 1, 3},    {10, 1, 2},
        {15, 1, 1},   {16, 2, 6},   {20, 2, 6},  {21, 1, 1},   {23, 1, 1},   {24, 0, 1},   {25, 0, 1},
        {26, 2, 1},   {28, 0, 1},   {104, 2, 1}, {105, 1, 1},  {109, 1, 1},  {110, 2, 8},  {112, 2, 9},
        {113, 2, 11}, {114, 2, 0},  {115, 2, 0}, {116, 1, 1},  {200, 1, 1},  {201, 1, 1},  {212, 1, 1},
        {213, 1, 1},  {500, 2, 7},  {501, 1, 1}, {9997, 1, 1}, {-5, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseStateCommand::GetStateLayer(c.type), c.layer) << c.type;
        EXPECT_EQ(BaseStateCommand::GetActionState(c.type), c.baseAction) << c.type;
    }
}

class StateCommandTest : public testing::DataRootTest {
protected:
    StateCommandTest() { puppet.InitEntity(); }
    BaseStateCommand* Command() { return puppet.get_StatesCommand(); }
    Puppet puppet{2};
};

// Setting 31 twice notifies once. Each of the two resets notifies again, although the second finds
// the target already at 0, which makes 3.
TEST_F(StateCommandTest, TheTargetTellsItsOwnerOnlyOfChangesButAResetAlways) {
    Command()->set_TargetId(31);
    Command()->set_TargetId(31);
    EXPECT_EQ(puppet.targetChanges, 1);
    Command()->ResetTargetId();
    Command()->ResetTargetId();
    EXPECT_EQ(puppet.targetChanges, 3);
    EXPECT_EQ(Command()->get_TargetId(), 0);
}

TEST_F(StateCommandTest, ANewTableReplacesTheOldAndItsLaterEntriesWin) {
    ConfFSMInfo first = testing::MakeFsm({{40}, {41}});
    ConfFSMInfo second = testing::MakeFsm({{40, 2, 1}, {40, 2, 7}});
    Command()->InitStateInfo(&first);
    // Cleared by hand, so that the null call can be seen to leave the flag alone and the second
    // table to set it.
    Command()->stateInfoReloaded = false;
    Command()->InitStateInfo(nullptr);
    EXPECT_TRUE(Command()->IfHasState(41)) << "none keeps the table";
    EXPECT_FALSE(Command()->stateInfoReloaded);
    Command()->InitStateInfo(&second);
    EXPECT_FALSE(Command()->IfHasState(41));
    ASSERT_TRUE(Command()->IfHasState(40));
    EXPECT_EQ(Command()->GetStateInfo(40)->level(), 7);
    EXPECT_TRUE(Command()->stateInfoReloaded);
    EXPECT_EQ(Command()->GetStateInfo(-1), nullptr);
}

TEST_F(StateCommandTest, TheRecordOfAsksKeepsOnlyTheLatestOnes) {
    for (int i = 0; i < 10000; ++i) Command()->SetState(-1, false, 0, false, static_cast<float>(i));
    ASSERT_LE(Command()->requests.size(), BaseStateCommand::KeptRequests);
    ASSERT_FALSE(Command()->requests.empty());
    // Times run from 0 to 9999, and a float holds such whole numbers exactly, so plain equality is
    // enough.
    EXPECT_EQ(Command()->requests.back().time, 9999.0f);
}

TEST_F(StateCommandTest, ResetClearsTheRequestedActionFightStatusKillerAndRide) {
    Command()->requestedAction = 4;
    Command()->set_FightStatus(3);
    Command()->killerId = 12;
    Command()->set_MountId(7);
    Command()->liveRequest = 2;
    // The reset goes through the machine, which passes it on to the command.
    puppet.get_StatesManager()->Reset();
    EXPECT_EQ(Command()->requestedAction, 0);
    EXPECT_EQ(Command()->get_FightStatus(), 0);
    EXPECT_EQ(Command()->killerId, 0);
    EXPECT_EQ(Command()->get_MountId(), 0);
    EXPECT_EQ(Command()->liveRequest, 2) << "not the live request";
}

}  // namespace
}  // namespace zt
