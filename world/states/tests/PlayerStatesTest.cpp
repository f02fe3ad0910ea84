/*
 * Steps a player's layered state machine by hand and checks which state each layer holds and which
 * clips the scripted body was told to play. The fixture loads a state table into its player; a
 * case then makes requests through the state command, the move ability or the mount, and steps the
 * machine to see them take effect. The body's list of played clips is the main evidence, so its
 * length and last entry are compared around a step. A clip counts as playing until another one
 * starts or the test clears it, which is how a test ends a cast.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pets/MountAbility.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/movement/MoveAbility.h"
#include "world/states/PlayerStatesManager.h"
#include "world/states/tests/StateFixtures.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::FsmRow;

// A player-like character on the players' machine, with or without tactics.
class PlayerPuppet : public testing::Puppet {
public:
    PlayerPuppet(int type, bool tactics) : Puppet(type), tactics(tactics) {}
    void InitEntity() override {
        auto machine = std::make_unique<PlayerStatesManager>(this, tactics);
        // Fetched before the move: afterwards machine is null, and the order in which the
        // arguments of one call are evaluated is not fixed, so reading it inside the call below
        // could dereference null.
        BaseStateCommand* command = machine->get_StatesCommand();
        SetStatesManager(std::move(machine), command);
    }
    // The cast is unchecked. It holds because InitEntity installs a PlayerStatesManager, so call
    // this only after InitEntity.
    PlayerStatesManager* Machine() { return static_cast<PlayerStatesManager*>(get_StatesManager()); }
    // InitEntity hands this to the machine it builds, so it has to be set before that call.
    bool tactics;
};

// Standing, moving and mounted types; skill 40 hands back to standing.
class PlayerStatesTest : public testing::DataRootTest {
protected:
    // The mount sheet and the model's bone are in place before the entity is initialised. The
    // table comes last because the command it goes into is only attached in InitEntity.
    PlayerStatesTest() {
        testing::CompanionConfigBuilder().MountSheet({101, 1, "mount_horse", "Saddle", "Hips", 3, 0, 0, 0, {}}).Install();
        testing::RegisterModelBones("mount_horse", {"Root/Saddle"});
        player.InitEntity();
        command()->InitStateInfo(&fsm);
    }
    BaseStateCommand* command() { return player.get_StatesCommand(); }
    // Advances the manual clock and then runs exactly one update, so a test can say in which frame
    // something happened.
    void Step(float seconds = testing::FrameStepper::DefaultFrame) {
        testing::StepMachine(*player.get_StatesManager(), seconds);
    }
    int Layer(int layer) { return player.get_StatesManager()->GetCurrentStateId(layer); }
    std::size_t Plays() const { return player.actor->played.size(); }
    // Needs at least one played clip, since back() on an empty vector is undefined; the tests step
    // the machine before they use it.
    const std::string& Last() const { return player.actor->played.back(); }
    // Both vectors are the same in every call, so two calls differ in speed alone. That lets a
    // test pin a replay on the speed change.
    void ServerMove(float speed) { player.get_MoveAbility()->ServerMarkEntity3DData(Vector3(5, 0, 0), Vector3(1, 0, 0), speed); }
    // The walk or run type the free state shows for the current speed.
    std::string MovingAnim(int mountedType = 0) const {
        // A mounted type other than 0 names the expected clip directly: 201 gives "anim201". On
        // foot, MovingState 1 selects type 3 and any other value type 1.
        if (mountedType) return "anim" + std::to_string(mountedType);
        return player.get_MoveAbility()->MovingState == 1 ? "anim3" : "anim1";
    }

    // Omitted row fields take the FsmRow defaults. {40, 2, 0, 5} is type 40 with level type 2,
    // level 0 and next type 5, while {113} has next type -1. The command is given this table's
    // address; being declared before player, the table is destroyed after it.
    ConfFSMInfo fsm = testing::MakeFsm({{0}, {1}, {3}, {5}, {201}, {205}, {40, 2, 0, 5}, {113}});
    PlayerPuppet player{1, false};
};

TEST_F(PlayerStatesTest, TheFreeStateReplaysOnSpeedChangesAndAppliesAPendingRideAloneInItsFrame) {
    Step();
    EXPECT_EQ(Layer(StateConstants::ActionLayer), StateConstants::Free);
    EXPECT_EQ(Last(), "anim5") << "standing";

    ServerMove(2.0f);
    Step();
    EXPECT_EQ(Layer(StateConstants::MovementLayer), StateConstants::Move);
    EXPECT_EQ(Last(), MovingAnim()) << "the movement layer ran first in the same frame";
    Step();
    Step();
    // Taken after two further steps, so that anything still following from the start of the move
    // is already in the count.
    const std::size_t settled = Plays();
    Step();
    EXPECT_EQ(Plays(), settled) << "nothing changed, nothing replays";

    // Only the speed changes, from 2 to 2.5, and exactly one more play is expected.
    ServerMove(2.5f);
    Step();
    EXPECT_EQ(Plays(), settled + 1) << "the speed is part of what the free state showed";
    EXPECT_EQ(Last(), MovingAnim());

    // The request is only noted in pendingRide here. The next step uses its whole frame to apply
    // it, and the step after that shows type 201.
    player.SetRiding(101);
    ASSERT_EQ(command()->pendingRide, 101);
    const std::size_t beforeRide = Plays();
    Step();
    EXPECT_EQ(command()->pendingRide, 0);
    EXPECT_EQ(player.get_Mount()->get_mountId(), 101) << "applied on the first free frame";
    EXPECT_EQ(Plays(), beforeRide) << "and nothing else happened in that frame";
    ASSERT_TRUE(player.get_Mount()->get_riding());
    Step();
    EXPECT_EQ(Last(), MovingAnim(201)) << "moving while mounted";
}

// The body's mount goes with a death and comes back with the revival, which
// then ends at once: its shown type is a stand, not the revival's.
TEST_F(PlayerStatesTest, AMountedRevivalShowsTheMountAndEndsAtOnce) {
    // Replaces the fixture's table: 40 and 113 are gone, and 24, 25 and 28, which sort into the
    // live layer, are added.
    const ConfFSMInfo withLife = testing::MakeFsm({{0}, {1}, {3}, {5}, {201}, {205}, {24}, {25}, {28}});
    command()->InitStateInfo(&withLife);
    player.SetRiding(101);
    Step();
    ASSERT_TRUE(player.get_Mount()->get_riding());

    command()->SetState(28, true, 0, false, 0);
    Step();
    ASSERT_EQ(Layer(StateConstants::LiveLayer), StateConstants::Dead);
    EXPECT_FALSE(player.get_Mount()->get_riding()) << "a corpse lies without its mount";
    // Death drops the riding flag but keeps the mount's id. After the revival the flag is set
    // again without another SetRiding call.
    EXPECT_EQ(player.get_Mount()->get_mountId(), 101);

    command()->SetState(24, true, 3, false, 0);
    // Two updates are allowed for the revival to be taken and to end; by then the layer is back at
    // Alive and liveRequest is 0.
    Step();
    Step();
    EXPECT_EQ(Layer(StateConstants::LiveLayer), StateConstants::Alive);
    EXPECT_EQ(command()->liveRequest, 0);
    EXPECT_TRUE(player.get_Mount()->get_riding()) << "the mount is back";
    EXPECT_EQ(std::find(player.actor->played.begin(), player.actor->played.end(), "anim24"), player.actor->played.end())
        << "no revival clip for a rider";
}

TEST_F(PlayerStatesTest, ARidingChangeWaitsWhileASkillIsCast) {
    Step();
    command()->SetState(40, false, 3, false, 0);
    Step();
    ASSERT_EQ(Layer(StateConstants::ActionLayer), StateConstants::CastingSkill);
    EXPECT_EQ(Last(), "anim40");
    player.SetRiding(101);
    // Five updates pass with the clip still playing, so the request is seen to be held over time
    // and not just for one frame.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(command()->pendingRide, 101) << "held back while casting";
    EXPECT_EQ(player.get_Mount()->get_mountId(), 0);

    player.actor->playing.clear();  // the skill's clip ends
    // The condition runs the machine itself before it looks at pendingRide, so each check sees the
    // state after a fresh update.
    ASSERT_TRUE(testing::FrameStepper().StepUntil(
        [&] {
            player.get_StatesManager()->DoUpdate(engine::Time::time());
            return command()->pendingRide == 0;
        },
        10));
    EXPECT_EQ(Layer(StateConstants::ActionLayer), StateConstants::Free);
    EXPECT_EQ(player.get_Mount()->get_mountId(), 101);
}

// Each row gets its own caster, so no cast, move or show time carries over. The test never stops
// the skill's clip, so a cast that ends here was ended by the move and not by the clip running
// out.
TEST_F(PlayerStatesTest, MovingCancelsACastUnlessTheMoveIsForced) {
    struct Case {
        const char* what;
        bool passive;
        float showMs;  // the skill's client show time still to run
        // The action layer's state expected after the first update that sees the move.
        int action;
    };
    const Case cases[] = {
        {"a server move after the show time", false, 0, StateConstants::Free},
        {"a server move within the show time", false, 500, StateConstants::CastingSkill},
        {"a forced push", true, 0, StateConstants::CastingSkill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPuppet caster(1, false);
        caster.InitEntity();
        caster.get_StatesCommand()->InitStateInfo(&fsm);
        testing::StepMachine(*caster.get_StatesManager());
        caster.get_StatesCommand()->SetState(40, false, 3, false, 0);
        testing::StepMachine(*caster.get_StatesManager());
        ASSERT_EQ(caster.get_StatesManager()->GetCurrentStateId(StateConstants::ActionLayer), StateConstants::CastingSkill);
        // Set before the move is marked, because the next update already decides whether the move
        // cancels the cast.
        if (c.showMs > 0) caster.get_SkillExt()->SetClientShowCD(40, c.showMs);
        if (c.passive)
            caster.get_MoveAbility()->ServerForceMove(Vector3(3, 0, 0), 1.0f);
        else
            caster.get_MoveAbility()->ServerMarkEntity3DData(Vector3(5, 0, 0), Vector3(1, 0, 0), 2.0f);
        testing::StepMachine(*caster.get_StatesManager());
        EXPECT_EQ(caster.get_StatesManager()->GetCurrentStateId(StateConstants::MovementLayer), StateConstants::Move);
        EXPECT_EQ(caster.get_StatesManager()->GetCurrentStateId(StateConstants::ActionLayer), c.action);
        if (c.showMs > 0) {
            // The limit of 100 steps keeps a show time that never ends from hanging the test; the
            // assertion below reports it instead. For the row with 500 ms the cast first survives
            // the move, then gives way to it once this time has run out.
            for (int i = 0; i < 100 && caster.get_SkillExt()->IsInClientShowCD(); ++i)
                testing::StepMachine(*caster.get_StatesManager());
            ASSERT_FALSE(caster.get_SkillExt()->IsInClientShowCD());
            EXPECT_EQ(caster.get_StatesManager()->GetCurrentStateId(StateConstants::MovementLayer), StateConstants::Move);
            EXPECT_EQ(caster.get_StatesManager()->GetCurrentStateId(StateConstants::ActionLayer), StateConstants::Free)
                << "the move cancels the cast once the show time is over";
        }
    }
}

// The own player is type 0 with tactics, the fixture's player type 1 without. The first two checks
// run before any update, so these layers hold their initial states as soon as InitEntity returns.
TEST_F(PlayerStatesTest, TheOwnPlayerHasTacticAndTeamFollowLayersAndOthersNone) {
    PlayerPuppet own(0, true);
    own.InitEntity();
    EXPECT_EQ(own.get_StatesManager()->GetCurrentStateId(StateConstants::TacticLayer), StateConstants::TacticMain);
    EXPECT_EQ(own.get_StatesManager()->GetCurrentStateId(StateConstants::TeamFollowLayer), StateConstants::TeamFollowIdle);
    for (int id : {18, 21, 23, 24, 25, 26})
        EXPECT_TRUE(own.get_StatesManager()->IsStateInLayer(id, StateConstants::TacticLayer)) << id;
    for (int id : {27, 28, 29, 30})
        EXPECT_TRUE(own.get_StatesManager()->IsStateInLayer(id, StateConstants::TeamFollowLayer)) << id;
    testing::StepMachine(*own.get_StatesManager());
    EXPECT_EQ(own.get_StatesManager()->GetCurrentStateId(StateConstants::TacticLayer), StateConstants::TacticMain);

    // A layer the machine does not have reports NoState, so asking for it is no error.
    EXPECT_EQ(Layer(StateConstants::TacticLayer), StateConstants::NoState);
    EXPECT_EQ(Layer(StateConstants::TeamFollowLayer), StateConstants::NoState);
    EXPECT_FALSE(player.get_StatesManager()->IsStateInLayer(StateConstants::MountShow, StateConstants::ActionLayer))
        << "the mount show is served by the story state";
}

TEST_F(PlayerStatesTest, TheShownTypeAndThePermissionFollowTheActionLayer) {
    // Being in an initial state does not count as showing something: the value is -1 until the
    // first update plays the standing type 5.
    EXPECT_EQ(player.Machine()->CurrentActionState(), -1) << "nothing shown yet";
    // The type must be a row of the loaded table. 40 is one and 999 is not, so 999 is refused even
    // while nothing is shown.
    EXPECT_TRUE(player.Machine()->CheckActionPermission(40)) << "nothing shown lets any configured type in";
    EXPECT_FALSE(player.Machine()->CheckActionPermission(999)) << "an unconfigured type never";
    Step();
    EXPECT_EQ(player.Machine()->CurrentActionState(), 5);
    command()->SetState(113, false, 3, false, 0);
    Step();
    // Without a server record there is no hold state 5: cultivation ends at once.
    EXPECT_EQ(Layer(StateConstants::ActionLayer), StateConstants::Free);
    // The layer already reads Free again, so the list of played clips is what proves that 113 was
    // shown at all.
    EXPECT_NE(std::find(player.actor->played.begin(), player.actor->played.end(), "anim113"), player.actor->played.end());
}

// Skill 40 gives way to an equal level, 43 to none; 41 and 44 are the next skills.
TEST_F(PlayerStatesTest, ASecondSkillRestartsTheCastInPlaceAndARefusedOneWaitsWithoutLooping) {
    // All four skills have level 0, so the level type makes the difference: 2 for 40 and 41, 0 for
    // 43 and 44.
    ConfFSMInfo skills = testing::MakeFsm({{5}, {1}, {3}, {40, 2, 0, 5}, {41, 2, 0, 5}, {43, 0, 0, 5}, {44, 0, 0, 5}});
    command()->InitStateInfo(&skills);
    Step();
    command()->SetState(40, false, 3, false, 0);
    Step();
    ASSERT_EQ(Layer(StateConstants::ActionLayer), StateConstants::CastingSkill);
    command()->SetState(41, false, 3, false, 0);
    Step();
    EXPECT_EQ(Last(), "anim41") << "the new skill at once";
    EXPECT_EQ(Layer(StateConstants::ActionLayer), StateConstants::CastingSkill) << "without passing through free";

    // 43 still gets in at once, because the running 41 is the one that gives way. From here on 43
    // runs and refuses 44.
    command()->SetState(43, false, 3, false, 0);
    Step();
    ASSERT_EQ(Last(), "anim43");
    command()->SetState(44, false, 3, false, 0);
    // Counted after the request but before any step, so each replay caused by the waiting skill
    // falls into the difference.
    const std::size_t before = Plays();
    std::vector<std::size_t> counts;
    for (int i = 0; i < 6; ++i) {
        Step();
        counts.push_back(Plays());
    }
    // A switch restarts the running cast at most once per waiting skill, never every frame.
    EXPECT_LE(Plays(), before + 2) << ::testing::PrintToString(counts);
    // counts[2] is the total after the third step. If the sixth step still shows the same number,
    // the last three steps played nothing.
    EXPECT_EQ(counts.back(), counts[2]) << "no restart loop while 44 waits: " << ::testing::PrintToString(counts);
    EXPECT_EQ(command()->pendingStateType, 44);

    player.actor->playing.clear();  // the cast ends: the waiting skill comes
    Step();
    EXPECT_EQ(Last(), "anim44");
    EXPECT_EQ(Layer(StateConstants::ActionLayer), StateConstants::CastingSkill);
}

// Only type 110 is ever requested. The change to 111 and back comes from the character starting
// and stopping to move, and the action layer needs no second request for it.
TEST_F(PlayerStatesTest, AHugFollowsTheMovement) {
    ConfFSMInfo hugs = testing::MakeFsm({{5}, {1}, {3}, {110}, {111}});
    command()->InitStateInfo(&hugs);
    Step();
    command()->SetState(110, false, 3, false, 0);
    Step();
    ASSERT_EQ(Layer(StateConstants::ActionLayer), StateConstants::Hug);
    EXPECT_EQ(Last(), "anim110");
    ServerMove(2.0f);
    Step();
    EXPECT_EQ(Last(), "anim111") << "holding while moving";
    player.get_MoveAbility()->Stand();
    // Two updates are allowed after the stop before the standing hug has to be back.
    Step();
    Step();
    EXPECT_EQ(Last(), "anim110");
}

}  // namespace
}  // namespace zt
