/*
 * Takes an agreed duel through its states: StateStart for the countdown, StateProcess for the
 * fight, StateWarnning while the player is outside the area, and 0 once it is over. Agree sets up
 * the server, the opponent and the agreement, RunCountdown brings the machine to StateProcess, and
 * the tests then move the hero or the clock. Outcomes are read from the state, the code texts
 * collected in codes and the give-up reports the server received.
 */
#include <limits>

#include <gtest/gtest.h>

#include "features/pvp/tests/DuelTestSupport.h"

// The duel's state machine over ticks of the manual clock, run at double
// game speed so a step read from the wrong clock shows: the start
// countdown, leaving and re-entering the area, the give-up, and the time
// limit on unscaled time.
namespace zt {
namespace {

using namespace dueltest;
using Machine = CPlayerPKStateManager;

class DuelStateTest : public DuelTest {
protected:
    // Hero at the origin, Ann at (4, 0, 0): the duel's centre is (2, y, 0).
    void Agree(const testing::DuelConfigSpec& conf, int startFight = 3) {
        StartDuel(conf);
        ann = AddRival(5, "Ann", engine::Vector3(4, 0, 0));
        ASSERT_NE(ann, nullptr);
        // At scale 2 one unscaled second is two of game time, so the seconds given to Tick count
        // double for anything that runs on the game clock.
        engine::Time::SetTimeScale(2.0f);
        // The invitation must be dealt with first, as the agreement is matched to its record.
        Duels()->DealPKRequest(testing::DuelInvitation(5, "Ann", 77, "Hero"));
        Duels()->DealPKReply(5, 77, pb::EnReply_Agree, startFight);
        ASSERT_EQ(DuelState(), Machine::StateStart);
    }
    void RunCountdown() {
        // Stops at the first tick in another state, or after 100 so that a stuck countdown fails
        // instead of looping.
        for (int i = 0; i < 100 && DuelState() == Machine::StateStart; ++i) Tick();
        ASSERT_EQ(DuelState(), Machine::StateProcess);
    }
    void MoveHero(float x, float y, float z) { hero->SetPosition(engine::Vector3(x, y, z)); }
    // Keeps the texts that begin with the prefix: rfind from position 0 can match nowhere else.
    // "51500" thus finds "51500 5" and passes over "51506 30".
    std::vector<std::string> Codes(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& text : codes->texts)
            if (text.rfind(prefix, 0) == 0) found.push_back(text);
        return found;
    }
    size_t GiveUps() { return server.ReceivedWithId(pb::ID_C2S_PLAYERPK_GIVEUP_REPORT).size(); }

    PlayerEntity* ann = nullptr;
};

TEST_F(DuelStateTest, CountdownRunsOnGameTimeAndOnlyThenMakesTheOpponentATarget) {
    Agree({}, 3);
    const float start = engine::Time::time();
    EXPECT_FALSE(Duels()->IsPlayerPKTarget(ann));
    EXPECT_TRUE(UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName) ||
                Wait([] { return UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName); }));
    RunCountdown();
    EXPECT_NEAR(engine::Time::time() - start, 3.0f, 0.25f) << "three seconds of game time";
    EXPECT_TRUE(Duels()->IsPlayerPKTarget(ann));
    EXPECT_EQ(Codes("51504"), (std::vector<std::string>{"51504 Ann"}));
    // A second agreement restarts the countdown only from states 2 and 3.
    Duels()->DealPKRequest(testing::DuelInvitation(5, "Ann", 77, "Hero"));
    // A new agreement is accepted in the middle of the fight and starts the countdown over, so Ann
    // stops being a target again.
    Duels()->DealPKReply(5, 77, pb::EnReply_Agree, 3);
    EXPECT_EQ(DuelState(), Machine::StateStart);
    EXPECT_FALSE(Duels()->IsPlayerPKTarget(ann));
}

// With the centre at x 2 and radius 10 the edge lies at x 12, which still counts as inside. Height
// is ignored, while (2, 0, 10.5) and (-8.5, 0, 0) are both 10.5 from the centre and so outside.
TEST_F(DuelStateTest, TheAreaIsARadiusOnXAndZWithTheEdgeInside) {
    Agree({.radius = 10});
    RunCountdown();
    struct Case {
        const char* what;
        engine::Vector3 position;
        int state;
    } cases[] = {
        {"exactly on the edge", {12, 0, 0}, Machine::StateProcess},
        {"high above the centre", {2, 50, 0}, Machine::StateProcess},
        {"past the edge on z", {2, 0, 10.5f}, Machine::StateWarnning},
        {"past the edge on x", {-8.5f, 0, 0}, Machine::StateWarnning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to the origin between the rows, so the next one starts in StateProcess even after a
        // row that ended in the warning.
        MoveHero(0, 0, 0);
        Ticks(0.2f);
        ASSERT_EQ(DuelState(), Machine::StateProcess);
        MoveHero(c.position.x, c.position.y, c.position.z);
        Ticks(0.1f);
        EXPECT_EQ(DuelState(), c.state);
    }
}

TEST_F(DuelStateTest, OutsideTheAreaCountsFiveToOneAndGivesUpUnlessThePlayerReturns) {
    Agree({.radius = 10, .outRangeFailTime = 5, .pkTotalTime = 60});
    RunCountdown();
    MoveHero(20, 0, 0);
    Ticks(0.1f);
    ASSERT_EQ(DuelState(), Machine::StateWarnning);
    // Prompts fall at about 0, 1 and 2 seconds of game time, which gives 5, 4 and 3.
    Ticks(1.25f);  // 2.5 s of game time
    EXPECT_EQ(Codes("51500"), (std::vector<std::string>{"51500 5", "51500 4", "51500 3"}));
    MoveHero(0, 0, 0);
    Ticks(0.1f);
    EXPECT_EQ(DuelState(), Machine::StateProcess) << "back in the area";

    // A new exit starts from 5 again; the prompts come a second of game time apart.
    codes->texts.clear();
    MoveHero(20, 0, 0);
    std::vector<float> shownAt;
    for (int i = 0; i < 200 && DuelState() != 0; ++i) {
        const size_t before = codes->texts.size();
        Tick();
        if (codes->texts.size() > before) shownAt.push_back(engine::Time::time());
    }
    EXPECT_EQ(Codes("51500"), (std::vector<std::string>{"51500 5", "51500 4", "51500 3", "51500 2", "51500 1"}));
    ASSERT_EQ(shownAt.size(), 5u);
    for (size_t i = 1; i < shownAt.size(); ++i) EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 1.0f, 0.15f) << i;
    EXPECT_EQ(DuelState(), 0);
    EXPECT_EQ(Duels()->curPkRoleId, 0);
    ASSERT_TRUE(Wait([&] { return GiveUps() == 1; }));
    auto report = Sent<pb::PBMsgC2SPlayerPkGiveUpReport>(pb::ID_C2S_PLAYERPK_GIVEUP_REPORT);
    EXPECT_EQ(report.at(0).giveup_type(), pb::GiveUp_OverStep);
    EXPECT_FALSE(UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName));
}

// The warning's 0.05 s run out before the next tick, and there the expired time wins over the
// player's position, so coming back on that tick doesn't save the duel.
TEST_F(DuelStateTest, AWarningShorterThanATickGivesUpAtOnceEvenWhenThePlayerReturns) {
    for (bool returns : {false, true}) {
        SCOPED_TRACE(returns ? "back on the give-up tick" : "still outside");
        if (!returns) {
            Agree({.radius = 10, .outRangeFailTime = 0.05f});
        } else {
            // The second round keeps the first one's server and opponent and just agrees again;
            // the hero goes back to the origin so that the centre comes out at x 2 as before.
            MoveHero(0, 0, 0);  // the centre is taken at the agreement
            Duels()->DealPKRequest(testing::DuelInvitation(5, "Ann", 77, "Hero"));
            Duels()->DealPKReply(5, 77, pb::EnReply_Agree, 1);
        }
        RunCountdown();
        codes->texts.clear();
        const size_t before = GiveUps();
        MoveHero(20, 0, 0);
        for (int i = 0; i < 10 && DuelState() == Machine::StateProcess; ++i) Tick();
        ASSERT_EQ(DuelState(), Machine::StateWarnning);
        if (returns) MoveHero(0, 0, 0);
        for (int i = 0; i < 10 && DuelState() == Machine::StateWarnning; ++i) Tick();
        EXPECT_EQ(DuelState(), 0);
        EXPECT_EQ(Duels()->curPkRoleId, 0);
        EXPECT_TRUE(Codes("51500").empty()) << "no countdown prompt";
        EXPECT_TRUE(Wait([&] { return GiveUps() == before + 1; }));
    }
}

TEST_F(DuelStateTest, TheTimeLimitRunsOnUnscaledTimeWarnsOnceEachAndEndsWithoutAMessage) {
    Agree({.radius = 10, .pkTotalTime = 40});
    // curPkTotalTime holds the moment of the end on the unscaled clock, not a length, hence the
    // subtraction.
    EXPECT_FLOAT_EQ(Duels()->curPkTotalTime - engine::Time::unscaledTime(), 40.0f);
    RunCountdown();
    EventRecorder relation({PlayerPKManager::RelationEvent});
    Tick(5.0f);
    EXPECT_TRUE(Codes("51506").empty()) << "35 s left of unscaled time";
    // These 25 s take the time left from above 30 to below 10, the start countdown having used
    // some of the 40 already. On game time the duel would be over by now.
    Tick(25.0f);
    EXPECT_EQ(Codes("51506"), (std::vector<std::string>{"51506 30", "51506 10"})) << "both in one update";
    Tick(5.0f);
    EXPECT_EQ(Codes("51506").size(), 2u) << "each once";
    EXPECT_EQ(Duels()->curPkRoleId, 5);
    const size_t relationBefore = relation.ids.size();
    Tick(6.0f);
    EXPECT_EQ(Duels()->curPkRoleId, 0);
    EXPECT_EQ(DuelState(), 0);
    EXPECT_EQ(Duels()->curPkTotalTime, 0.0f);
    frames.Step();
    ASSERT_EQ(relation.ids.size(), relationBefore + 1);
    EXPECT_EQ(relation.args.back()[0].As<int>(), ann->get_entityId());
    Settle();
    EXPECT_EQ(GiveUps(), 0u) << "a timeout sends nothing";
}

TEST_F(DuelStateTest, LosingThePlayersEntityEndsTheDuelAndDropsTheInvitations) {
    Agree({.radius = 10});
    RunCountdown();
    Duels()->DealPKRequest(testing::DuelInvitation(6, "Bob", 77, "Hero"));
    // Ann's record went with the agreement, so the one left is Bob's.
    ASSERT_EQ(Duels()->pkDataList.size(), 1u);
    Singleton<EntityManager>::GetInstance()->RemoveEntity(hero->get_entityId());
    Ticks(0.15f);
    EXPECT_EQ(DuelState(), 0);
    EXPECT_EQ(Duels()->curPkRoleId, 0);
    EXPECT_TRUE(Duels()->pkDataList.empty());
}

// The server's number is held between 0 and the duel's 40 s: the largest int gives 40, while -5
// and the least int give 0.
TEST_F(DuelStateTest, TheStartCountdownIsNeverNegativeNorLongerThanTheDuel) {
    Agree({.radius = 10, .pkTotalTime = 40});
    struct Case {
        std::int32_t startFight;
        int shown;
    } cases[] = {{3, 3},
                 {std::numeric_limits<std::int32_t>::max(), 40},
                 {-5, 0},
                 {std::numeric_limits<std::int32_t>::min(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startFight);
        Duels()->CancelPK();
        Duels()->DealPKRequest(testing::DuelInvitation(5, "Ann", 77, "Hero"));
        Duels()->DealPKReply(5, 77, pb::EnReply_Agree, c.startFight);
        ASSERT_EQ(DuelState(), Machine::StateStart);
        // The seconds the ready countdown was asked to show.
        const auto* info = UI()->GetPanelInfo(ScreenPromptManager::ReadyPanelName);
        ASSERT_TRUE(info && !info->args.empty());
        EXPECT_EQ(info->args[0].As<std::int32_t>(), c.shown);
        auto* start = dynamic_cast<CPlayerPKStateStart*>(Duels()->stateManager()->curState);
        ASSERT_NE(start, nullptr);
        EXPECT_FLOAT_EQ(start->endTime - engine::Time::time(), static_cast<float>(c.shown)) << "the state's own end";
        // Half a second is one second of game time: a countdown of 3 is still running, one of 0
        // has gone on to the fight.
        Ticks(0.5f);
        EXPECT_EQ(DuelState(), c.shown > 0 ? Machine::StateStart : Machine::StateProcess);
    }
}

// 3e9 is above int's maximum of 2147483647. The conversion then gives -2147483648, and the prompt
// shows one more, -2147483647.
TEST_F(DuelStateTest, AWarningTimeBeyondIntShowsWhatTheManagedConversionGave) {
    Agree({.radius = 10, .outRangeFailTime = 3e9f});
    RunCountdown();
    MoveHero(20, 0, 0);
    Ticks(0.2f);
    ASSERT_EQ(DuelState(), Machine::StateWarnning);
    EXPECT_EQ(Codes("51500"), (std::vector<std::string>{"51500 -2147483647"})) << "int's least value, plus one";
}

// A pkTotalTime of 0 falls back to 180 s instead of ending the duel at once.
TEST_F(DuelStateTest, WithoutATimeLimitTheDuelLastsThreeMinutes) {
    Agree({.radius = 10, .pkTotalTime = 0});
    EXPECT_FLOAT_EQ(Duels()->curPkTotalTime - engine::Time::unscaledTime(), 180.0f);
}

}  // namespace
}  // namespace zt
