/*
 * Runs a small hand-built machine whose states, together with their entity, write each life-cycle
 * call into one shared trace, so the tests can compare the exact order of calls. An update visits
 * the layers by ascending id, and each unlocked layer runs its current state's PrepareFrame and
 * then its OnFrame. Changes go through ChangeState, which returns a result code; an ordinary
 * change exits the old state, tells the entity and enters the new state. The fixture calls Init in
 * its constructor, and tests clear the trace so that only the calls in question remain.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/entities/CharacterEntity.h"
#include "world/states/AbstractStateLayer.h"
#include "world/states/BaseStatesManager.h"

namespace zt {
namespace {

using Trace = std::vector<std::string>;

// A character that writes the state events it is told of into the trace.
class Body : public CharacterEntity {
public:
    explicit Body(Trace* trace) : trace(trace) {}
    int get_EntityType() const override { return 2; }
    pb::ERelationType GetRelation() override { return pb::RELATION_NETURAL; }
    // In the traces kind 3 carries the state being left and kind 2 the one being entered: a change
    // from 4 to 5 gives "event 3 4" and then "event 2 5".
    void DoEventNotify(int kind, int stateId) override {
        trace->push_back("event " + std::to_string(kind) + " " + std::to_string(stateId));
    }
    Trace* trace;
};

// A state that writes its life cycle into the trace and refuses the ids it
// is told to; an optional hook runs in its PrepareFrame.
class Probe : public AbstractState {
public:
    Probe(CharacterEntity* owner, AbstractStatesManager* manager, int layer, int id, Trace* trace)
        : AbstractState(owner, manager, layer, id), trace(trace) {}
    // Asked of the state being left, with the id of the target: with stand.refused = {5}, an
    // unforced change from 4 to 5 is refused. A forced change goes ahead regardless.
    bool Transitable(int toId) override {
        for (int id : refused)
            if (id == toId) return false;
        return true;
    }
    void Enter(float) override { Log("enter"); }
    void Exit(float) override { Log("exit"); }
    // Logs before it runs the hook, so whatever the hook causes appears after "prepare" in the
    // trace.
    void PrepareFrame(float, float deltaTime, float) override {
        Log("prepare");
        lastDelta = deltaTime;
        if (onPrepare) onPrepare(*this);
    }
    void OnFrame(float, float, float) override { Log("frame"); }
    void Log(const std::string& what) { trace->push_back(what + " " + std::to_string(get_StateId())); }

    Trace* trace;
    std::vector<int> refused;
    std::function<void(Probe&)> onPrepare;
    // Starts at -1 so that a state never prepared can be told from one prepared with a delta of 0.
    float lastDelta = -1;
};

// Live layer with state 0, movement layer with 4 and 5, action layer with 6
// and 7; no tactic or team-follow layer.
class ProbeMachine : public BaseStatesManager {
public:
    // The two numbers given to each probe are its layer and its state id. States and layers are
    // members, so the pointers registered in InitStates stay valid as long as the machine itself.
    ProbeMachine(CharacterEntity* owner, Trace* trace)
        : BaseStatesManager(owner),
          alive(owner, this, 0, 0, trace),
          stand(owner, this, 1, 4, trace),
          move(owner, this, 1, 5, trace),
          free(owner, this, 2, 6, trace),
          cast(owner, this, 2, 7, trace),
          live(owner, this),
          movement(owner, this),
          action(owner, this) {}
    // The action layer is registered first, yet the traces run 0, 1, 2: the order of an update
    // follows the layer ids and not the order of registration.
    void InitStates() override {
        for (Probe* state : {&alive, &stand, &move, &free, &cast}) RegState(state);
        RegStateLayer(&action);
        RegStateLayer(&live);
        RegStateLayer(&movement);
    }

    Probe alive, stand, move, free, cast;
    BaseLiveLayer live;
    BaseMovementLayer movement;
    BaseActionLayer action;
};

class StateLayerTest : public testing::DataRootTest {
protected:
    // The trace is declared before body and machine, because both keep its address and must not
    // outlive it.
    StateLayerTest() : body(&trace), machine(&body, &trace) { machine.Init(); }
    void Frame(float seconds = testing::FrameStepper::DefaultFrame) {
        frames.Step(seconds);
        machine.DoUpdate(engine::Time::time());
    }
    IStateLayer* Movement() { return machine.GetStateLayer(1); }

    Trace trace;
    Body body;
    ProbeMachine machine;
    testing::FrameStepper frames;
};

TEST_F(StateLayerTest, InitTakesTheInitialStatesSilentlyAndUpdatesRunTheLayersInOrder) {
    EXPECT_TRUE(trace.empty()) << "no enter, exit or event on the initial states";
    EXPECT_EQ(machine.GetCurrentStateId(0), 0);
    EXPECT_EQ(machine.GetCurrentStateId(1), 4);
    EXPECT_EQ(machine.GetCurrentStateId(2), 6);
    EXPECT_EQ(machine.GetCurrentStateId(3), StateConstants::NoState) << "no tactic layer";
    // The initial state was never changed into, so there is no state it came from.
    EXPECT_EQ(machine.GetCurrentStateFromId(1), -1);
    EXPECT_TRUE(machine.stand.get_Active());

    Frame(0.25f);
    EXPECT_EQ(trace, (Trace{"prepare 0", "frame 0", "prepare 4", "frame 4", "prepare 6", "frame 6"}));
    EXPECT_NEAR(machine.stand.lastDelta, 0.25f, 1e-5f) << "the first delta is measured from Init";
    EXPECT_NEAR(machine.stand.get_KeepTime(), engine::Time::time(), 1e-5f) << "never entered: kept since zero";
    EXPECT_EQ(machine.get_FrameTick(), 1);
}

TEST_F(StateLayerTest, AMachineNotReadyRunsNoStates) {
    // Init is left out on purpose of the case: the update runs no state and does not count a frame
    // either.
    ProbeMachine unready(&body, &trace);
    unready.DoUpdate(1.0f);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(unready.get_FrameTick(), 0);
    EXPECT_FALSE(unready.get_IsReady());
}

// Each row starts from a fresh machine standing in its first frame.
TEST_F(StateLayerTest, TransitionResults) {
    struct Case {
        const char* what;
        // May be empty, which leaves the fresh machine as it is.
        std::function<void(ProbeMachine&)> setup;
        int to;
        bool force;
        int result;
        // The movement layer's state after the attempt; 4 means it stayed where it was.
        int current;
    };
    // Force overrides a refusal and a locked target, but not an id that does not belong to the
    // layer. Locks are counted: two locks and one unlock leave one, so the target stays locked.
    const Case cases[] = {
        {"the current state, even forced", nullptr, 4, true, StateTransitResult::Success, 4},
        {"a plain change", nullptr, 5, false, StateTransitResult::Success, 5},
        {"an action state", nullptr, 6, false, StateTransitResult::NotInLayer, 4},
        {"an id nobody registered", nullptr, 9, false, StateTransitResult::NotInLayer, 4},
        {"a negative id", nullptr, -1, false, StateTransitResult::NotInLayer, 4},
        {"refused", [](ProbeMachine& m) { m.stand.refused = {5}; }, 5, false, StateTransitResult::Refused, 4},
        {"refused, forced", [](ProbeMachine& m) { m.stand.refused = {5}; }, 5, true, StateTransitResult::Success, 5},
        {"a locked target", [](ProbeMachine& m) { m.move.Lock(); }, 5, false, StateTransitResult::TargetLocked, 4},
        {"a locked target, forced", [](ProbeMachine& m) { m.move.Lock(); }, 5, true, StateTransitResult::Success, 5},
        {"a lock taken twice and given back once", [](ProbeMachine& m) { m.move.Lock(), m.move.Lock(), m.move.Unlock(); },
         5, false, StateTransitResult::TargetLocked, 4},
    };
    for (const Case& c : cases) {
        Trace rowTrace;
        Body rowBody(&rowTrace);
        ProbeMachine m(&rowBody, &rowTrace);
        m.Init();
        // Calling an empty std::function throws, so rows without a setup are skipped here.
        if (c.setup) c.setup(m);
        m.DoUpdate(engine::Time::time());
        // Drops what the first update logged, so the trace holds only what ChangeState causes. A
        // row that ends in state 4 must leave it empty, and that includes the successful change to
        // the current state.
        rowTrace.clear();
        EXPECT_EQ(m.GetStateLayer(1)->ChangeState(c.to, c.force), c.result) << c.what;
        EXPECT_EQ(m.GetCurrentStateId(1), c.current) << c.what;
        if (c.current == 4) {
            EXPECT_TRUE(rowTrace.empty()) << c.what << ": nothing ran";
        }
    }
}

TEST_F(StateLayerTest, ChangesExitThenEnterAndTellTheEntity) {
    Frame();
    trace.clear();
    EXPECT_EQ(Movement()->ChangeState(5, false), StateTransitResult::Success);
    EXPECT_EQ(trace, (Trace{"exit 4", "event 3 4", "event 2 5", "enter 5"}));
    EXPECT_FALSE(machine.stand.get_Active());
    EXPECT_TRUE(machine.move.get_Active());
    EXPECT_EQ(machine.move.get_StateFromId(), 4);
    EXPECT_EQ(machine.stand.get_StateToId(), -1) << "only set while exiting";
    // One update has run, so the frame tick recorded on entering is 1.
    EXPECT_EQ(machine.move.get_EnterFrameTick(), 1);
}

// State 5 is entered from 4 during tick 1, so an unforced way back to 4 is turned down within that
// tick. The next update raises the tick and the same request succeeds.
TEST_F(StateLayerTest, AStateEnteredThisFrameCannotBounceBackUntilTheNextUpdate) {
    Frame();
    ASSERT_EQ(Movement()->ChangeState(5, false), StateTransitResult::Success);
    EXPECT_EQ(Movement()->ChangeState(4, false), StateTransitResult::SameFrameBounce);
    EXPECT_EQ(machine.GetCurrentStateId(1), 5);
    Frame();
    EXPECT_EQ(Movement()->ChangeState(4, false), StateTransitResult::Success);
    EXPECT_EQ(machine.GetCurrentStateId(1), 4);
    EXPECT_EQ(machine.GetCurrentStateFromId(1), 5);
}

TEST_F(StateLayerTest, AChangeInPrepareFrameRunsTheNewStatesFrameAtOnce) {
    machine.stand.onPrepare = [](Probe& self) {
        self.ChangeState(5);
        self.IgnoreCurrentFrame();  // the old state's, it does not stop the new one
    };
    Frame();
    // State 4 gets no "frame" entry because it was left during its preparation. State 5 gets
    // "frame" without "prepare", since the preparation of this frame was already spent on the old
    // state.
    EXPECT_EQ(trace, (Trace{"prepare 0", "frame 0", "prepare 4", "exit 4", "event 3 4", "event 2 5", "enter 5",
                            "frame 5", "prepare 6", "frame 6"}));
}

TEST_F(StateLayerTest, AStateAskingForItselfChangesNothingWhileAnotherStateOfItsLayerMayAskForIt) {
    Frame();
    trace.clear();
    // Even a forced request for the current state reports success without exiting and entering
    // again.
    EXPECT_EQ(machine.stand.ChangeState(4, true), StateTransitResult::Success);
    EXPECT_TRUE(trace.empty());
    // The request is made on a state that is not current, and it still moves the layer from 4 to
    // 5.
    EXPECT_EQ(machine.move.ChangeState(5), StateTransitResult::Success) << "not yet current";
    EXPECT_EQ(machine.GetCurrentStateId(1), 5);
    EXPECT_EQ(trace, (Trace{"exit 4", "event 3 4", "event 2 5", "enter 5"}));
}

// The machine runs its layers from its own copy of their states and locks; a
// layer another machine runs already goes through the layer's own update.
TEST_F(StateLayerTest, ALayerTwoMachinesRegisteredFollowsItsChangesInBoth) {
    BaseStatesManager other(&body);
    other.Init();
    // The second machine registers no states of its own; it only shares the layer, whose states
    // belong to the first machine.
    other.RegStateLayer(&machine.movement);
    ASSERT_EQ(other.GetStateLayer(1), &machine.movement);
    Frame();
    ASSERT_EQ(machine.stand.ChangeState(5), StateTransitResult::Success);
    trace.clear();
    Frame();
    other.DoUpdate(engine::Time::time());
    // State 5 is prepared and run twice, first by the machine's own update and then by the other
    // machine's.
    EXPECT_EQ(trace, (Trace{"prepare 0", "frame 0", "prepare 5", "frame 5", "prepare 6", "frame 6", "prepare 5",
                            "frame 5"}));
    EXPECT_EQ(other.GetCurrentState(1), &machine.move);
    EXPECT_EQ(other.GetCurrentStateFromId(1), 4);
    machine.movement.Lock();
    trace.clear();
    Frame();
    other.DoUpdate(engine::Time::time());
    // With the layer locked, both machines skip it, so the second update adds nothing to the
    // trace.
    EXPECT_EQ(trace, (Trace{"prepare 0", "frame 0", "prepare 6", "frame 6"}));
}

TEST_F(StateLayerTest, AForcedChangeToAMissingStateStopsTheFramesButNotThePreparation) {
    Frame();
    // Forcing passes over the check that the target exists, so the call reports success although
    // no state 9 is registered. State 4 is exited and nothing is entered; the layer keeps 4 as its
    // state, but inactive, and therefore prepares it without running its frame.
    EXPECT_EQ(Movement()->ChangeState(9, true), StateTransitResult::Success);
    EXPECT_EQ(machine.GetCurrentStateId(1), 4) << "left, but still the layer's state";
    EXPECT_FALSE(machine.stand.get_Active());
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (Trace{"prepare 0", "frame 0", "prepare 4", "prepare 6", "frame 6"}));
    EXPECT_EQ(Movement()->ChangeState(5, false), StateTransitResult::Success) << "the next change works";
}

TEST_F(StateLayerTest, LockingStopsALayerAndUnlockingForcesItsInitialState) {
    Frame();
    ASSERT_EQ(Movement()->ChangeState(5, false), StateTransitResult::Success);
    // Makes state 5 refuse the way back to 4, so the return on unlocking can only come from a
    // forced change.
    machine.move.refused = {4};
    Movement()->Lock();
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (Trace{"prepare 0", "frame 0", "prepare 6", "frame 6"}));
    Movement()->Unlock();
    EXPECT_EQ(machine.GetCurrentStateId(1), 4) << "even though moving refuses it";
}

// A layer's frame that locks or unlocks a later layer decides whether that
// layer runs in the same frame.
TEST_F(StateLayerTest, ALockOrUnlockByAnEarlierLayersFrameHoldsInTheSameFrame) {
    Frame();
    machine.alive.onPrepare = [this](Probe&) { Movement()->Lock(); };
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (Trace{"prepare 0", "frame 0", "prepare 6", "frame 6"}));
    machine.alive.onPrepare = [this](Probe&) { Movement()->Unlock(); };
    trace.clear();
    Frame();
    // The layer was already at its initial state 4 when it was locked. Unlocking therefore asks
    // for the current state, which logs no exit or enter.
    EXPECT_EQ(trace, (Trace{"prepare 0", "frame 0", "prepare 4", "frame 4", "prepare 6", "frame 6"}));
}

TEST_F(StateLayerTest, RegistrationKeepsTheFirstAndIgnoresWhatDoesNotFit) {
    // The same layer and id as the machine's own move state, so the slot is already taken and the
    // earlier state stays.
    Probe second(&body, &machine, 1, 5, &trace);
    Probe beyond(&body, &machine, 1, 31, &trace);
    machine.RegState(&second);
    machine.RegState(&beyond);
    machine.RegState(nullptr);
    BaseMovementLayer secondLayer(&body, &machine);
    machine.RegStateLayer(&secondLayer);
    machine.RegStateLayer(nullptr);
    EXPECT_EQ(machine.GetState(5), &machine.move);
    EXPECT_EQ(machine.GetStateLayer(1), &machine.movement);
    // 31 was handed to RegState above and is still not found. Lookups with a negative or far too
    // large id return null or false.
    for (int id : {31, -1, 1000}) {
        EXPECT_EQ(machine.GetState(id), nullptr) << id;
        EXPECT_FALSE(machine.IsStateInLayer(id, 1)) << id;
    }
    // Layer 3 is a layer this machine never registered, and 5 and -1 lead to the same answer: no
    // layer, and NoState for both ids.
    for (int id : {3, 5, -1}) {
        EXPECT_EQ(machine.GetStateLayer(id), nullptr) << id;
        EXPECT_EQ(machine.GetCurrentStateId(id), StateConstants::NoState) << id;
        EXPECT_EQ(machine.GetCurrentStateFromId(id), StateConstants::NoState) << id;
    }
    EXPECT_TRUE(machine.IsStateInLayer(5, 1));
    EXPECT_FALSE(machine.IsStateInLayer(5, 2));
}

// Dispose also reaches into the registered objects: the states lose their entity and the layers
// their owner. They are members of the machine, so they still exist and can be asked.
TEST_F(StateLayerTest, DisposeEmptiesTheMachine) {
    machine.Dispose();
    EXPECT_EQ(machine.get_Entity(), nullptr);
    EXPECT_EQ(machine.stand.get_Entity(), nullptr);
    EXPECT_EQ(machine.movement.get_Owner(), nullptr);
    EXPECT_EQ(machine.GetState(4), nullptr);
    EXPECT_EQ(machine.GetStateLayer(1), nullptr);
    EXPECT_EQ(machine.GetCurrentState(1), nullptr);
    EXPECT_EQ(machine.GetCurrentStateId(1), StateConstants::NoState);
    // An update after Dispose finds no layers and logs nothing.
    Frame();
    EXPECT_TRUE(trace.empty());
}

TEST(StateIdentityTest, PacksTheLayerHighAndTheStateLow) {
    // Null owner, machine and trace are enough here, because only the ids are read. A life-cycle
    // call on this probe would write through the null trace.
    Probe probe(nullptr, nullptr, 4, 30, nullptr);
    EXPECT_EQ(probe.get_LayerId(), 4);
    EXPECT_EQ(probe.get_StateId(), 30);
}

}  // namespace
}  // namespace zt
