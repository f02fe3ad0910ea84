/*
 * Drives a small action machine with requests and frames and checks what it plays. SetState writes
 * a request to an actor's command, a step lets the machine act on it, and the clips the puppet
 * recorded and the command's fields show the outcome. InitStateInfo has to come before the first
 * request, because types are looked up in the table it is given. The tests cover levels,
 * follow-ups, forced stands, replays, ride and fight forms, random follow-ups and the hold on
 * movement.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "testing/TempDataRoot.h"
#include "world/states/BaseActionState.h"
#include "world/states/FStateUtils.h"
#include "world/states/tests/StateFixtures.h"

namespace zt {
namespace {

using testing::FsmRow;
using testing::Puppet;

// An action state whose own frame plays the type the board says, as the
// characters' action states do.
class PlayingState : public BaseActionState {
public:
    using BaseActionState::BaseActionState;
    void OnFrame(float, float, float) override {
        // IsAniPlayed keeps the clip from restarting each frame, and -1 means that the command
        // names no type yet.
        if (!IsAniPlayed && command->currentStateType != -1) PlayAction(command->currentStateType, -1, false, 0);
    }
};

// The live and moving states with an action layer of free, casting and story.
class ActionMachine : public BaseStatesManager {
public:
    explicit ActionMachine(CharacterEntity* owner)
        : BaseStatesManager(owner),
          base(owner, this),
          free(owner, this, StateConstants::Free, BaseActionState::ActionFree),
          cast(owner, this, StateConstants::CastingSkill, BaseActionState::ActionCastingSkill),
          story(owner, this, StateConstants::Story, BaseActionState::ActionStory),
          action(owner, this) {}
    void InitStates() override {
        base.Register(*this);
        for (IState* state : {static_cast<IState*>(&free), static_cast<IState*>(&cast), static_cast<IState*>(&story)})
            RegState(state);
        RegStateLayer(&action);
    }

    BaseStateSet base;
    // One class serves all three and only id and base action differ, so the state a test finds on
    // the layer reflects how the request was routed.
    PlayingState free, cast, story;
    BaseActionLayer action;
};

class Actor : public Puppet {
public:
    // Type 2 is not the user's own type, 0, so the action does not hold back this actor's moves.
    explicit Actor(int type = 2) : Puppet(type) {
        auto machine = std::make_unique<ActionMachine>(this);
        // Fetched before the move below, which leaves machine empty.
        BaseStateCommand* command = machine->get_StatesCommand();
        SetStatesManager(std::move(machine), command);
    }
    void Step() { testing::StepMachine(*get_StatesManager()); }
    int Action() const { return get_StatesManager()->GetCurrentStateId(StateConstants::ActionLayer); }
    // Needs at least one played clip, since back() on an empty vector is undefined.
    const std::string& Last() const { return actor->played.back(); }
    // The clip ends.
    void Stop() { actor->playing.clear(); }
};

// Skills (base action casting) with level type 2 unless said otherwise.
const ConfFSMInfo& Table() {
    // A row holds type, level type, level, follow-up and allow-move, then the weight and list of
    // random follow-ups and the ride clips; short rows leave the rest at their defaults. {43, 2,
    // 9, 44} is type 43 of level type 2 and level 9, followed by 44. The table is static because
    // commands are given its address.
    static const ConfFSMInfo table = testing::MakeFsm({
        {5, 1, 0},  {1, 1, 0},  {2, 1, 0},  {3, 1, 0},  {4, 1, 0},  {6, 1, 0},         {201, 1, 0},
        {205, 1, 0}, {16, 2, 5, 5},                                                      // a story
        {40, 2, 5, 5}, {41, 2, 3, 5}, {42, 2, 5, 5}, {45, 2, 5, 5},                       // skills
        {43, 2, 9, 44}, {44, 1, 5, 5}, {46, 2, 9, 47}, {47, 2, 5, 5},                     // follow-ups
        {60, 2, 0, 5, 4}, {61, 2, 0, 5, 0},                                               // allow-move
        {25}, {28},                                                                       // death
    });
    return table;
}

class ActionResolutionTest : public testing::DataRootTest {
protected:
    Actor& Make(int type = 2) {
        // Held by pointer, so a reference returned earlier stays valid when the vector grows.
        actors.push_back(std::make_unique<Actor>(type));
        actors.back()->get_StatesCommand()->InitStateInfo(&Table());
        return *actors.back();
    }
    // Requests a type and runs the frame that starts it.
    static void Start(Actor& a, int type) {
        // Not forced, with allow-move 4, which lets a skill take its configured value, and without
        // a replay of the current type.
        a.get_StatesCommand()->SetState(type, false, 4, false, 0);
        a.Step();
    }
    std::vector<std::unique_ptr<Actor>> actors;
};

TEST_F(ActionResolutionTest, ARequestStartsInTheStateThatServesIt) {
    Actor& a = Make();
    Start(a, 40);
    EXPECT_EQ(a.Action(), StateConstants::CastingSkill);
    EXPECT_EQ(a.Last(), "anim40") << "played in the frame of the hand-over";
    EXPECT_EQ(a.get_StatesCommand()->currentStateType, 40);
    // The request is used up once its action has started.
    EXPECT_EQ(a.get_StatesCommand()->pendingStateType, -1);

    a.get_StatesCommand()->SetState(16, false, 4, false, 0);  // a story breaks in at an equal level
    a.Step();
    EXPECT_EQ(a.Action(), StateConstants::Story);
    EXPECT_EQ(a.Last(), "anim16");
}

TEST_F(ActionResolutionTest, ALowerLevelWaitsAndAnEqualOneInterruptsALevelTypeTwoAction) {
    Actor& a = Make();
    Start(a, 40);
    a.get_StatesCommand()->SetState(41, false, 4, false, 0);
    a.Step();
    // The second frame shows that the request really waits and is not merely one frame late.
    a.Step();
    EXPECT_EQ(a.Last(), "anim40") << "level 3 waits for level 5";
    a.Stop();
    // With 40 over, the pending 41 of level 3 goes ahead of the follow-up 5, whose level is 0.
    a.Step();
    EXPECT_EQ(a.Last(), "anim41") << "taken at the end, before the stand follow-up";

    a.get_StatesCommand()->SetState(42, false, 4, false, 0);  // 5 over 3
    a.Step();
    EXPECT_EQ(a.Last(), "anim42");
    // Level type 2 gives way to an equal level, so 5 replaces 5.
    a.get_StatesCommand()->SetState(40, false, 4, false, 0);  // 5 over 5
    a.Step();
    EXPECT_EQ(a.Last(), "anim40");
}

TEST_F(ActionResolutionTest, AtItsEndAnEqualRequestWaitsOnlyForALevelTypeOneFollowUp) {
    struct Case {
        int start;
        const char* played;
        int pending;
    };
    // Both starting actions have level 9, so 45 with its level 5 stays pending until the clip
    // ends. It is then measured against the follow-up: 44 has level 5 and level type 1, so 44
    // plays and 45 goes on waiting; 47 has level 5 and level type 2, so 45 plays and pending
    // returns to -1.
    const Case cases[] = {
        {43, "anim44", 45},  // the follow-up 44 is of level type 1: level 5 does not pass level 5
        {46, "anim45", -1},  // the follow-up 47 is of level type 2: it does
    };
    for (const Case& c : cases) {
        Actor& a = Make();
        Start(a, c.start);
        a.get_StatesCommand()->SetState(45, false, 4, false, 0);
        a.Step();
        // Asserted, because the rest of the case means nothing if 45 broke in early.
        ASSERT_EQ(a.Last(), "anim" + std::to_string(c.start)) << "5 waits for 9";
        a.Stop();
        a.Step();
        EXPECT_EQ(a.Last(), c.played) << c.start;
        EXPECT_EQ(a.get_StatesCommand()->pendingStateType, c.pending) << c.start;
    }
}

TEST_F(ActionResolutionTest, WithNothingPendingTheActionEndsInStandThroughTheFreeState) {
    Actor& a = Make();
    Start(a, 40);
    // Nothing is pending, so the follow-up 5 from the row of 40 decides, and type 5 belongs to the
    // free state.
    a.Stop();
    a.Step();
    EXPECT_EQ(a.Action(), StateConstants::Free);
    EXPECT_EQ(a.get_StatesCommand()->currentStateType, 5);
    EXPECT_EQ(a.get_StatesCommand()->requestedAction, BaseActionState::ActionFree);
    EXPECT_EQ(a.Last(), "anim5");

    a.get_StatesCommand()->SetState(5, true, 4, false, 0);  // a forced stand drops a running action
    Start(a, 41);
    a.get_StatesCommand()->SetState(5, true, 4, false, 0);
    a.Step();
    EXPECT_EQ(a.Action(), StateConstants::Free);
    // The flag is used up by the frame that served it, so it cannot drop a later action.
    EXPECT_FALSE(a.get_StatesCommand()->forceStand);
}

TEST_F(ActionResolutionTest, ALiveRequestDropsThePendingActionAndQuietsTheActionLayer) {
    Actor& a = Make();
    // Both requests come before any frame: 40 is still pending when the forced death type 25
    // arrives and clears it.
    a.get_StatesCommand()->SetState(40, false, 4, false, 0);
    a.get_StatesCommand()->SetState(25, true, 0, false, 0);
    EXPECT_EQ(a.get_StatesCommand()->pendingStateType, -1);
    a.Step();
    // A further frame gives a wrongly kept request the chance to show itself.
    a.Step();
    EXPECT_EQ(a.Action(), StateConstants::Free);
    // Emptiness is tested first because Last needs a clip.
    EXPECT_TRUE(a.actor->played.empty() || a.Last() != "anim40");
}

TEST_F(ActionResolutionTest, TheCurrentTypeReplaysOnlyWhenAsked) {
    Actor& a = Make();
    Start(a, 40);
    // Plays are counted because a replay adds the same name, which Last could not tell apart.
    const std::size_t plays = a.actor->played.size();
    a.get_StatesCommand()->SetState(40, false, 4, false, 0);
    a.Step();
    EXPECT_EQ(a.actor->played.size(), plays) << "the current type again is nothing";
    // The fourth argument asks for the replay.
    a.get_StatesCommand()->SetState(40, false, 4, true, 0);
    a.Step();
    EXPECT_EQ(a.actor->played.size(), plays + 1);
    EXPECT_EQ(a.Last(), "anim40");
    // One request gives one replay; a further frame adds none.
    a.Step();
    EXPECT_EQ(a.actor->played.size(), plays + 1) << "once";
}

TEST_F(ActionResolutionTest, UnknownTypesAreIgnoredAndSkillsTakeTheirConfiguredAllowMove) {
    struct Case {
        int type;
        int allowMove;
        int pending;
        int pendingAllowMove;
    };
    // A refused type leaves the command as it was, with pending -1 and allow-move 3. An accepted
    // one stores the value passed, except that 4 on a skill asks the table: 61 is configured with
    // 0 and gets 0, while the story 16 keeps its 4.
    const Case cases[] = {
        {60, 4, 60, 3},   // configured 4 reads as 3
        {61, 4, 61, 0},
        {61, 1, 61, 1},   // only 4 asks the table
        {16, 4, 16, 4},   // not a skill
        {99, 4, -1, 3},   // not in the table
        {-1, 4, -1, 3},
    };
    for (const Case& c : cases) {
        // A fresh actor for each case, so a refused request shows the starting values and not
        // those of the case before.
        BaseStateCommand* command = Make().get_StatesCommand();
        command->SetState(c.type, false, c.allowMove, false, 0);
        EXPECT_EQ(command->pendingStateType, c.pending) << c.type;
        EXPECT_EQ(command->pendingAllowMove, c.pendingAllowMove) << c.type << " " << c.allowMove;
    }
}

TEST_F(ActionResolutionTest, MountedAndFightingTypesPlayTheirForms) {
    // stand, walk and run in and out of fight, mounted or not
    struct Case {
        int type;
        bool fight;
        bool mounted;
        int shown;
    };
    // Being mounted outranks fighting: 1 to 4 become 201, and 5 and 6 become 205. On foot a fight
    // picks the even one of each pair and peace the odd one, so 3 turns into 4 in fight and 4 into
    // 3 out of it. Types 0, 7 and 201 pass unchanged.
    const Case cases[] = {
        {1, false, true, 201}, {2, true, true, 201}, {3, false, true, 201}, {4, false, true, 201},
        {5, false, true, 205}, {6, true, true, 205}, {7, false, true, 7},   {0, true, true, 0},
        {1, true, false, 2},   {3, true, false, 4},  {5, true, false, 6},   {2, true, false, 2},
        {2, false, false, 1},  {4, false, false, 3}, {6, false, false, 5},  {7, true, false, 7},
        {201, false, false, 201},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FStateUtils::ModifyStateId(c.type, c.fight, c.mounted), c.shown)
            << c.type << (c.fight ? " in fight" : "") << (c.mounted ? " mounted" : "");

    Actor& rider = Make();
    // Set before the skill starts, so that its follow-up 5 is shown as 205 when the clip ends.
    rider.get_StatesCommand()->set_IsMounting(1);
    Start(rider, 40);
    rider.Stop();
    rider.Step();
    EXPECT_EQ(rider.Last(), "anim205") << "the stand after the skill, riding";

    Actor& fighter = Make();
    // Status 2 counts as fighting here, which turns the follow-up 5 into 6.
    fighter.get_StatesCommand()->set_FightStatus(2);
    Start(fighter, 40);
    fighter.Stop();
    fighter.Step();
    EXPECT_EQ(fighter.Last(), "anim6") << "the stand after the skill, in fight";
}

// A ride index the row holds picks that ride clip (and the mount's clip)
// without a cross-fade; any other index plays the row's own clip, faded by
// its configured time.
TEST_F(ActionResolutionTest, APlayTakesTheRideClipOfItsIndexOrItsOwnFadedClip) {
    // Row 70 has ride clips at index 0 and 1, so index 2 falls back to its own clip. Row 71 has
    // none and no fade time, so index 0 gives anim71 with fade 0. The table is declared ahead of
    // the actors and outlives them.
    ConfFSMInfo table = testing::MakeFsm({{70, 2, 0, 5, 3, 0, {}, {"ride70a", "ride70b"}}, {71}});
    (*table.mutable_statelist())[0].set_crossfadetime(200);
    struct Case {
        int type;
        int rideIndex;
        const char* clip;
        int fade;
    };
    const Case cases[] = {
        {70, -1, "anim70", 200}, {70, 0, "ride70a", 0}, {70, 1, "ride70b", 0}, {70, 2, "anim70", 200}, {71, 0, "anim71", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " at ride index " << c.rideIndex);
        Actor a;
        a.get_StatesCommand()->InitStateInfo(&table);
        // Taken straight from the layer, so PlayAction is tried without a request or a frame in
        // between.
        auto* state = dynamic_cast<BaseAniSupportState*>(a.get_StatesManager()->GetCurrentState(StateConstants::ActionLayer));
        ASSERT_NE(state, nullptr);
        const bool played = state->PlayAction(c.type, c.rideIndex, false, 0);
        ASSERT_FALSE(a.actor->played.empty());
        EXPECT_EQ(a.Last(), c.clip);
        EXPECT_EQ(a.actor->crossFades.back(), c.fade);
        // A ride clip needs the mount's body too; this one has none.
        const bool riding = c.clip[0] == 'r';
        EXPECT_EQ(played, !riding);
        EXPECT_EQ(state->get_IsAniPlayed(), !riding);
        // A play that fails has still recorded its clip on the puppet, but it leaves the current
        // type at -1.
        EXPECT_EQ(a.get_StatesCommand()->currentStateType, riding ? -1 : c.type);
    }
}

// r runs over [0, 100) and the follow-up fires on r <= weight: one percent
// above the weight, and never for weight 0.
TEST_F(ActionResolutionTest, ARandomFollowUpFiresWhenTheDrawIsAtOrBelowItsWeight) {
    // A fixed seed makes the draws, and so the counts below, repeat from run to run.
    engine::Random::InitState(94);
    for (int weight : {0, 1, 99, 100}) {
        const ConfFSMInfo table =
            testing::MakeFsm({{5, 1, 0}, {50, 2, 5, 5, 3, weight, {51}}, {51, 2, 5, 5}});
        int fired = 0;
        const int trials = 300;
        for (int i = 0; i < trials; ++i) {
            Actor a;
            a.get_StatesCommand()->InitStateInfo(&table);
            Start(a, 50);
            a.Stop();
            // The frame is advanced apart from the machine's update, which leaves room to look at
            // the next draw in between.
            testing::FrameStepper().Step();
            // Draws a number and puts the generator back, so the update's own draw yields the same
            // r. This holds only while the follow-up's draw is the first one the update makes.
            const engine::Random::State before = engine::Random::GetState();
            const int r = engine::Random::Range(0, 100);
            engine::Random::SetState(before);
            a.get_StatesManager()->DoUpdate(engine::Time::time());
            const bool optional = a.Last() == "anim51";
            EXPECT_EQ(optional, r <= weight) << "weight " << weight << ", r " << r;
            EXPECT_EQ(a.Last(), optional ? "anim51" : "anim5");
            fired += optional;
        }
        // Every draw from 0 to 99 is within weight 99, so it fires in all trials just as 100 does.
        // Weight 1 is marked -1 because its count depends on the draws: only 0 and 1 fire, about 6
        // times in 300, so the test just bounds it.
        const int always = weight == 0 ? 0 : weight >= 99 ? trials : -1;
        if (always >= 0) {
            EXPECT_EQ(fired, always) << "weight " << weight;
        } else {
            EXPECT_GT(fired, 0) << "the seed must reach r <= 1";
            EXPECT_LT(fired, trials);
        }
    }
}

TEST_F(ActionResolutionTest, OnlyTheUsersMovesAreHeldBackByItsAction) {
    struct Case {
        int entityType;
        int allowMove;
        int liveRequest;
        int kind;
        bool allowed;
    };
    // Only entity type 0 is refused anything. For it, allow-move 0 refuses kind 1 and 1 permits
    // it, while 2 refuses kind 2 and 3 permits it. A live request of 2 refuses the move even with
    // allow-move 3, yet type 2 passes with the same request and allow-move 0.
    const Case cases[] = {
        {0, 0, 0, 1, false}, {0, 1, 0, 1, true},  {0, 2, 0, 2, false}, {0, 3, 0, 2, true},
        {0, 3, 2, 1, false}, {2, 0, 2, 1, true},  {1, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        BaseStateCommand* command = Make(c.entityType).get_StatesCommand();
        // The fields are set directly, so the rule is tested without running an action.
        command->currentAllowMove = c.allowMove;
        command->liveRequest = c.liveRequest;
        EXPECT_EQ(command->CurrentAllowMove(c.kind), c.allowed)
            << "type " << c.entityType << " allow " << c.allowMove << " live " << c.liveRequest;
    }
}

}  // namespace
}  // namespace zt
