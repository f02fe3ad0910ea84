/*
 * Checks the action layer of the NPC state machine: casting, story actions and requests it has no
 * state for. A test posts a request through the command or marks a server movement, steps one or
 * more frames, and compares the current action state with the last clip the actor played. The
 * fixture has already stepped one frame, so tests begin with a machine that is running.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/TempDataRoot.h"
#include "world/movement/MoveAbility.h"
#include "world/states/NpcStatesManager.h"
#include "world/states/tests/StateFixtures.h"

namespace zt {
namespace {

using engine::Vector3;

// A monster on the NPCs' machine.
class NpcPuppet : public testing::Puppet {
public:
    NpcPuppet() : Puppet(2) {}
    // The command is fetched before the machine is moved, because the local pointer is empty
    // afterwards.
    void InitEntity() override {
        auto machine = std::make_unique<NpcStatesManager>(this);
        BaseStateCommand* command = machine->get_StatesCommand();
        SetStatesManager(std::move(machine), command);
    }
};

// Skills 41 and 42 do not give way to each other by level; 16 is a story
// action, 500 a transfer no NPC state serves.
class NpcStatesTest : public testing::DataRootTest {
protected:
    NpcStatesTest() {
        npc.InitEntity();
        command()->InitStateInfo(&fsm);
        Step();
    }
    BaseStateCommand* command() { return npc.get_StatesCommand(); }
    void Step() { testing::StepMachine(*npc.get_StatesManager()); }
    int Action() { return npc.get_StatesManager()->GetCurrentStateId(StateConstants::ActionLayer); }
    // The skill is handed over before its type is requested, so both are in place when the next
    // frame runs.
    void Cast(int type) {
        npc.get_Skill()->CastSkill(type, 0);
        command()->SetState(type, false, 3, false, 0);
    }
    // Reads the movement type at the moment of the call, so call it after the step that handled
    // the move. It spares the tests from fixing which speed counts as a walk and which as a run.
    std::string MovingAnim() const { return npc.get_MoveAbility()->MovingState == 1 ? "anim3" : "anim1"; }

    ConfFSMInfo fsm = testing::MakeFsm({{0}, {1}, {3}, {5}, {16}, {41, 0, 0, 5}, {42, 0, 0, 5}, {500}});
    NpcPuppet npc;
};

TEST_F(NpcStatesTest, ACastingNpcRestartsOnANewSkillWithoutLeavingTheCast) {
    Cast(41);
    Step();
    ASSERT_EQ(Action(), StateConstants::CastingSkill);
    EXPECT_EQ(npc.actor->played.back(), "anim41");

    Cast(42);
    std::vector<int> seen;
    // The state is sampled after each frame, since a single frame spent in the free state would
    // not show in the end result.
    for (int i = 0; i < 3; ++i) {
        Step();
        seen.push_back(Action());
    }
    EXPECT_EQ(seen, std::vector<int>(3, StateConstants::CastingSkill)) << "never through the free state";
    EXPECT_EQ(npc.actor->played.back(), "anim42");

    // Its own movement does not cancel the cast.
    npc.get_MoveAbility()->ServerMarkEntity3DData(Vector3(4, 0, 0), Vector3(1, 0, 0), 2.0f);
    Step();
    EXPECT_EQ(Action(), StateConstants::CastingSkill);
}

TEST_F(NpcStatesTest, AStoryActionEndsInTheFrameTheServerMovesTheNpc) {
    command()->SetState(16, false, 3, false, 0);
    Step();
    ASSERT_EQ(Action(), StateConstants::Story);
    EXPECT_EQ(npc.actor->played.back(), "anim16");
    Step();
    EXPECT_EQ(Action(), StateConstants::Story) << "stays while the NPC stands";

    npc.get_MoveAbility()->ServerMarkEntity3DData(Vector3(4, 0, 0), Vector3(1, 0, 0), 2.0f);
    Step();
    EXPECT_EQ(Action(), StateConstants::Free);
    EXPECT_EQ(npc.actor->played.back(), MovingAnim()) << "and shows its walk or run at once";

    // Two quiet frames let the clips of the transition finish before they are counted, so the one
    // clip added later belongs to the change of speed from 2.0 to 2.6.
    const std::size_t before = npc.actor->played.size();
    Step();
    Step();
    const std::size_t settled = npc.actor->played.size();
    npc.get_MoveAbility()->ServerMarkEntity3DData(Vector3(6, 0, 0), Vector3(1, 0, 0), 2.6f);
    Step();
    EXPECT_GE(settled, before);
    EXPECT_EQ(npc.actor->played.size(), settled + 1) << "a speed change replays the movement type";
}

TEST_F(NpcStatesTest, ARequestNoNpcStateServesKeepsTheNpcFree) {
    // Type 500 has a row in the table but no state behind it. The machine must clear the request
    // and leave the free state active; a free state that was left and not entered again would stop
    // choosing clips.
    command()->SetState(500, false, 3, false, 0);
    Step();
    EXPECT_EQ(Action(), StateConstants::Free);
    EXPECT_TRUE(npc.get_StatesManager()->GetCurrentState(StateConstants::ActionLayer)->get_Active());
    EXPECT_EQ(command()->requestedAction, 0);
    npc.actor->played.clear();
    npc.get_MoveAbility()->ServerMarkEntity3DData(Vector3(4, 0, 0), Vector3(1, 0, 0), 2.0f);
    Step();
    ASSERT_FALSE(npc.actor->played.empty()) << "its animations go on";
    EXPECT_EQ(npc.actor->played.back(), MovingAnim());
}

}  // namespace
}  // namespace zt
