/*
 * Runs puppets through death and revival on the live layer of their states manager. A test posts a
 * type with SetState, steps the machine by hand and reads the live state, the pending liveRequest
 * and what the puppet recorded. Type 25 leads to dying (request 1), 28 to dead (request 2) and 24
 * to rebirth (request 3); request 0 is what remains once alive. Time passes only through Step, so
 * the durations are counted in frames.
 */
#include <gtest/gtest.h>

#include "testing/TempDataRoot.h"
#include "world/movement/MoveAbility.h"
#include "world/states/tests/StateFixtures.h"

namespace zt {
namespace {

using testing::FsmRow;
using testing::Puppet;

// Like the user's entity, it forgets the death notice on entering alive or
// rebirth, so the next death notifies again.
class RevivingPuppet : public Puppet {
public:
    using Puppet::Puppet;
    // The base class handles the notice first, then the flag is cleared. Without the clearing, the
    // second death of the first test would not raise event 4 again.
    void DoEventNotify(int kind, int param) override {
        Puppet::DoEventNotify(kind, param);
        if (kind == 2 && (param == 0 || param == 3)) get_StatesCommand()->deathNotified = false;
    }
};

class LiveStatesTest : public testing::DataRootTest {
protected:
    // Members are built before the constructor body runs, so both the table and the user exist
    // when they are joined here.
    LiveStatesTest() { Use(user); }
    void Use(Puppet& c) {
        c.InitEntity();
        c.get_StatesCommand()->InitStateInfo(&fsm);
    }
    void Step(Puppet& c, float seconds = testing::FrameStepper::DefaultFrame) {
        testing::StepMachine(*c.get_StatesManager(), seconds);
    }
    static int Live(const Puppet& c) { return c.get_StatesManager()->GetCurrentStateId(StateConstants::LiveLayer); }

    ConfFSMInfo fsm = testing::MakeFsm({{24}, {25}, {28}, {5}});
    RevivingPuppet user{0};
};

TEST_F(LiveStatesTest, ADeathRunsDyingForTenSecondsThenDeadAndARebirthForOneAndAHalf) {
    BaseStateCommand* command = user.get_StatesCommand();
    command->SetState(25, true, 0, false, 0);
    EXPECT_EQ(command->liveRequest, 1);
    Step(user);
    EXPECT_EQ(Live(user), StateConstants::Dying);
    Step(user);  // dying's own first frame
    ASSERT_FALSE(user.actor->played.empty());
    EXPECT_EQ(user.actor->played.back(), "anim25");
    // 97 frames of 0.1 s, with the default frame before them, stay short of ten seconds; the four
    // that follow make 10.1 s and cross the limit.
    for (int i = 0; i < 97; ++i) Step(user, 0.1f);  // 9.7 s into dying, the clip still playing
    EXPECT_EQ(Live(user), StateConstants::Dying);
    for (int i = 0; i < 4; ++i) Step(user, 0.1f);
    EXPECT_EQ(Live(user), StateConstants::Dead) << "after ten seconds without a server word";
    // No SetState asked for dead here: running out of time in dying turns request 1 into 2.
    EXPECT_EQ(command->liveRequest, 2);
    Step(user);
    EXPECT_EQ(user.actor->played.back(), "anim28");
    EXPECT_EQ(user.Events(4), 1) << "the revive panel once for this death";

    command->SetState(24, true, 3, false, 0);
    Step(user);
    EXPECT_EQ(Live(user), StateConstants::Rebirth);
    Step(user);
    EXPECT_EQ(user.actor->played.back(), "anim24");
    // 14 frames of 0.1 s give 1.4 s, still inside the rebirth; the 0.2 s frame after them passes
    // 1.5 s.
    for (int i = 0; i < 14; ++i) Step(user, 0.1f);
    EXPECT_EQ(Live(user), StateConstants::Rebirth);
    Step(user, 0.2f);
    EXPECT_EQ(Live(user), StateConstants::Alive);
    EXPECT_EQ(command->liveRequest, 0);

    command->SetState(28, true, 0, false, 0);  // comes into view dead
    Step(user);
    Step(user);
    EXPECT_EQ(Live(user), StateConstants::Dead);
    EXPECT_EQ(user.Events(4), 2) << "and once for the next death, straight to dead";
}

TEST_F(LiveStatesTest, LiveRequestsWhileAliveAndDying) {
    struct Case {
        const char* what;
        int first;   // the type that starts it, or -1 to stay alive
        int second;  // what the server says next
        int live;    // the live state after two frames
        int request;
    };
    // The first row posts a single request; the others first step into dying or dead and then post
    // the second one over it. The last column shows that a dropped rebirth is also cleared, from 3
    // to 0, and does not wait for a later death.
    const Case cases[] = {
        {"a rebirth while alive is dropped", -1, 24, StateConstants::Alive, 0},
        {"dead while dying switches at once", 25, 28, StateConstants::Dead, 2},
        {"a rebirth while dying goes through the forced transfer", 25, 24, StateConstants::Rebirth, 3},
        {"a die request while dead goes back to dying, forced", 28, 25, StateConstants::Dying, 1},
    };
    for (const Case& c : cases) {
        // A new puppet for each row, so no state, request or recorded event carries over.
        Puppet npc(2);
        Use(npc);
        if (c.first != -1) {
            npc.get_StatesCommand()->SetState(c.first, true, 0, false, 0);
            Step(npc);
        }
        npc.get_StatesCommand()->SetState(c.second, true, 0, false, 0);
        Step(npc);
        Step(npc);
        EXPECT_EQ(Live(npc), c.live) << c.what;
        EXPECT_EQ(npc.get_StatesCommand()->liveRequest, c.request) << c.what;
        EXPECT_EQ(npc.Events(4), 0) << c.what << ": only the user asks for the revive panel";
    }
}

TEST_F(LiveStatesTest, AMonstersDieEffectRunsFromThreeTenthsToOnePointFourSeconds) {
    Puppet monster(2);
    Use(monster);
    monster.get_StatesCommand()->SetState(25, true, 0, false, 0);
    // Twenty frames reach past the end of the effect at 1.4 s. The recorded time counts from 0.3
    // s: the frame at 0.4 s gives 0.1 and the one at 1.3 s gives 1.0, which makes ten entries. The
    // flag is true just for the entry that starts the effect.
    for (int i = 0; i < 20; ++i) Step(monster, 0.1f);
    const auto& effects = monster.actor->dieEffects;
    ASSERT_FALSE(effects.empty());
    EXPECT_TRUE(effects.front().first);
    EXPECT_NEAR(effects.front().second, 0.1f, 1e-3f) << "the first frame past 0.3 s";
    for (std::size_t i = 1; i < effects.size(); ++i) EXPECT_FALSE(effects[i].first) << i;
    EXPECT_LT(effects.back().second, 1.1f);
    EXPECT_EQ(effects.size(), 10u) << "0.4 s to 1.3 s";
    EXPECT_EQ(Live(monster), StateConstants::Dying) << "the clip goes on";

    Puppet player(1);
    Use(player);
    player.get_StatesCommand()->SetState(25, true, 0, false, 0);
    for (int i = 0; i < 20; ++i) Step(player, 0.1f);
    EXPECT_TRUE(player.actor->dieEffects.empty()) << "monsters and NPCs only";
}

TEST_F(LiveStatesTest, ARevivedCharacterThatMovesIsAliveAtOnce) {
    user.get_StatesCommand()->SetState(28, true, 0, false, 0);
    Step(user);
    user.get_StatesCommand()->SetState(24, true, 3, false, 0);
    Step(user);
    ASSERT_EQ(Live(user), StateConstants::Rebirth);
    // Two default frames are far short of the 1.5 s a rebirth lasts, so it is the move that ends
    // it.
    user.get_MoveAbility()->ClientMarkEntity3DData(engine::Vector3(5, 0, 5), engine::Vector3(0, 0, 1), 3);
    Step(user);  // the stand state sees the move after the live layer ran
    Step(user);
    EXPECT_EQ(Live(user), StateConstants::Alive);
    EXPECT_EQ(user.get_StatesCommand()->liveRequest, 0);
}

TEST_F(LiveStatesTest, WithoutAConfigurationDyingStillEndsAfterTenSeconds) {
    Puppet bare(2);
    bare.InitEntity();
    ConfFSMInfo onlyDeath = testing::MakeFsm({{25}});
    bare.get_StatesCommand()->InitStateInfo(&onlyDeath);
    bare.get_StatesCommand()->SetState(25, true, 0, false, 0);
    // The request is posted while the row still exists and the row is removed before the first
    // frame, so dying is entered but finds no clip. The time limit must not depend on the clip: 50
    // frames make 5 s, still dying, and 52 more make 10.2 s.
    bare.get_StatesCommand()->stateInfos.erase(25);  // the model changed under it
    for (int i = 0; i < 50; ++i) Step(bare, 0.1f);
    EXPECT_EQ(Live(bare), StateConstants::Dying);
    EXPECT_TRUE(bare.actor->played.empty()) << "retried every frame, nothing to play";
    for (int i = 0; i < 52; ++i) Step(bare, 0.1f);
    EXPECT_EQ(Live(bare), StateConstants::Dead);
}

}  // namespace
}  // namespace zt
