/*
 * Drives the game state manager with probe states that write the calls they get to a shared
 * journal, so the tests can compare the exact order of questions, leaves and enters. A switch asks
 * the active state first and the target second, and once both agree it leaves the old state and
 * enters the new one. The last two tests turn to the states that the client registers itself.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/GameStateManager.h"

namespace {

using zt::GameState;
using zt::GameStateManager;

// Shared by all probes and kept between tests, so SetUp has to empty it.
std::vector<std::string> journal;

class Probe : public GameState {
public:
    Probe(int id, bool allowEnter = true, bool allowLeave = true) : allowEnter(allowEnter), allowLeave(allowLeave) {
        StateID = id;
    }
    void EnterState(GameState* previous) override {
        journal.push_back("enter " + std::to_string(StateID) + " from " + Id(previous));
    }
    void LeaveState(GameState* next) override {
        journal.push_back("leave " + std::to_string(StateID) + " to " + Id(next));
    }
    void OnUpdate() override { journal.push_back("update " + std::to_string(StateID)); }
    // The question is journalled before the answer is given, so a refused switch leaves its trace
    // too.
    bool TryEnterState(GameState*) override {
        journal.push_back("try enter " + std::to_string(StateID));
        return allowEnter;
    }
    bool TryLeaveState(GameState*) override {
        journal.push_back("try leave " + std::to_string(StateID));
        return allowLeave;
    }
    static std::string Id(GameState* s) { return s ? std::to_string(s->StateID) : "none"; }
    bool allowEnter, allowLeave;
};

class GameStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        // Ids 0 and 2 agree to everything, 3 refuses to be entered and 4 refuses to be left; 5
        // stays free for the unknown-id case.
        states.RegisterState(std::make_unique<Probe>(0));
        states.RegisterState(std::make_unique<Probe>(2));
        states.RegisterState(std::make_unique<Probe>(3, false));
        states.RegisterState(std::make_unique<Probe>(4, true, false));
    }
    GameStateManager states;
};

TEST_F(GameStateManagerTest, SwitchingRules) {
    EXPECT_EQ(states.GetCurrentStateId(), -1);
    states.SetActivePreState();  // nothing before the first switch
    EXPECT_TRUE(journal.empty());

    EXPECT_TRUE(states.SetActiveState(0));
    EXPECT_EQ(states.previousState(), nullptr);
    EXPECT_FALSE(states.SetActiveState(0)) << "the active id asks nobody";
    EXPECT_FALSE(states.SetActiveState(5)) << "nothing is registered under 5";
    EXPECT_TRUE(states.SetActiveState(2));
    // The state before 2 was 0, so going back is a normal switch with both states asked, as the
    // last four journal entries show.
    states.SetActivePreState();
    EXPECT_EQ(states.GetCurrentStateId(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"try enter 0", "enter 0 from none", "try leave 0", "try enter 2",
                                                 "leave 0 to 2", "enter 2 from 0", "try leave 2", "try enter 0",
                                                 "leave 2 to 0", "enter 0 from 2"}));
}

TEST_F(GameStateManagerTest, RefusalKeepsTheActiveStateAfterAskingBoth) {
    states.SetActiveState(4);
    journal.clear();
    // 4 refuses to leave, 3 refuses to be entered: both are asked all the same.
    EXPECT_FALSE(states.SetActiveState(3));
    EXPECT_EQ(journal, (std::vector<std::string>{"try leave 4", "try enter 3"}));
    EXPECT_EQ(states.GetCurrentStateId(), 4);
}

TEST_F(GameStateManagerTest, UpdateRunsTheActiveStateAndReplacementIsQuiet) {
    states.DoUpdate(0.1f);
    EXPECT_TRUE(journal.empty());
    states.SetActiveState(2);
    states.RegisterState(std::make_unique<Probe>(2));  // replaces the active state's entry
    journal.clear();
    states.DoUpdate(0.1f);
    EXPECT_EQ(journal, std::vector<std::string>{"update 2"}) << "the replaced object is not told and stays usable";
    // The active object is still asked to leave here, so replacing its entry must not have
    // destroyed it.
    EXPECT_TRUE(states.SetActiveState(0));
}

TEST_F(GameStateManagerTest, InitStartsOverWithTheClientsOwnStates) {
    states.SetActiveState(0);
    states.SetActiveState(2);
    states.RegisterState(std::make_unique<Probe>(5));
    states.Init();
    EXPECT_EQ(states.GetCurrentStateId(), -1);
    EXPECT_EQ(states.previousState(), nullptr);
    EXPECT_FALSE(states.SetActiveState(5)) << "earlier registrations are gone";
    // Cleared after the probes were dropped, so a late leave call to probe 2 would show up in the
    // journal.
    journal.clear();
    EXPECT_TRUE(states.SetActiveState(0));
    EXPECT_TRUE(journal.empty()) << "the client's own start state, not a probe, and nobody left";
    EXPECT_EQ(states.previousState(), nullptr);
}

TEST(GameStates, InitRegistersTheFiveStatesOfTheClient) {
    for (bool viaInit : {true, false}) {
        GameStateManager states;
        if (viaInit) states.Init();
        else states.InitGameState();
        // Init marks the manager as initialised; InitGameState registers the same five states
        // without doing so.
        EXPECT_EQ(states.inited(), viaInit);
        for (int id : {0, 2, 3, 4, 6}) {
            // Each switch after the first also needs the state before it to agree to leave.
            EXPECT_TRUE(states.SetActiveState(id)) << id;
            EXPECT_EQ(states.GetCurrentStateId(), id);
        }
        EXPECT_FALSE(states.SetActiveState(1));
    }
}

}  // namespace
