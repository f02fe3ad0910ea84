/*
 * Checks how a received fight report turns into pending handlers and when these run. The tests
 * feed in reports made by hand, inspect the replay's pending list for targets, skill ids and hit
 * times, and then step frames to see the HP change. They also cover the ways a hit can leave the
 * list without running: a limit on time or number, and a clear. Handlers are pooled, so some tests
 * count the idle ones to prove that they are returned and reused.
 */
#include <gtest/gtest.h>

#include "combat/fight/AciontReportUnit.h"
#include "combat/fight/ActionHandlerFactory.h"
#include "combat/fight/ActionHandlers.h"
#include "combat/fight/DAMAGE_Handler.h"
#include "combat/fight/tests/FightFixture.h"
#include "testing/LogRecorder.h"

namespace zt {
namespace {

using fighttest::FightFixture;
// The caster stands at x = 0, T at 3 and U at 7, so these distances divided by the flight speed
// give the expected hit times.
constexpr int Caster = 60, T = 50, U = 51;
constexpr int FlyStraight = 8101, FlyChain = 8102, NoFly = 8103, FlyRowMissing = 8104;

class FightReplayTest : public FightFixture {
protected:
    void SetUp() override {
        testing::CombatConfigBuilder tables;
        // Each logic id leads through its own express row, 900 to 903, to one flight case: 8101 to
        // fly set 910, 8102 to 911, 8103 to none, and 8104 to 919, which is left out of the tables
        // on purpose.
        const int logics[] = {FlyStraight, FlyChain, NoFly, FlyRowMissing};
        for (int i = 0; i < 4; ++i)
            tables.Logic({.id = logics[i], .skillId = 300, .skillShowId = 900 + i, .castTime = 500});
        tables.Express({.id = 900, .flyFx = 910})
            .Express({.id = 901, .flyFx = 911})
            .Express({.id = 902})
            .Express({.id = 903, .flyFx = 919})
            .FlySet({.id = 910, .flyType = 1, .speed = 0})
            .FlySet({.id = 911, .flyType = 2, .speed = 10})
            .Character({.id = 7000, .creatureType = 1});
        tables.Install();
        Connect();
        skilltest::AddUser();
        Monster(Caster, 0);
        Monster(T, 3);
        Monster(U, 7);
        Frame();
    }
    // The report of one cast on T and U with the given cast-begin target.
    static pb::PBFightReport Cast(int logic, int beginTarget = T) {
        // A damage action lists its target first and the HP the server reports after the hit
        // fourth, so 10 damage on 1000 HP is sent with 990.
        return Report({Action(pb::CAST_SKILL_BEGIN, Caster, {logic, beginTarget}), Action(pb::APPLY_SKILL, Caster, {logic}),
                       Action(pb::DAMAGE, Caster, {T, 0, 10, 990}), Action(pb::DAMAGE, Caster, {U, 0, 10, 990})});
    }
    // The list keeps the pending order. The pointers still belong to the replay, which takes a
    // handler back once it has run or been cleared, so fetch them again after a frame.
    std::vector<DAMAGE_Handler*> Damages() const {
        std::vector<DAMAGE_Handler*> out;
        for (ActionHandlerBase* h : Replay()->pendingActions)
            if (h->actionType() == pb::DAMAGE) out.push_back(static_cast<DAMAGE_Handler*>(h));
        return out;
    }
};

TEST_F(FightReplayTest, HitTimesFollowTheCastEndAndTheProjectile) {
    struct Row {
        const char* name;
        int logic;
        float t, u;  // seconds after the cast end
    };
    // Straight flights are measured from the caster: 3 / 15 = 0.2 s and 7 / 15 = 0.47 s. The chain
    // at speed 10 needs 3 / 10 = 0.3 s to reach T and then 4 / 10 = 0.4 s from T to U.
    const Row rows[] = {
        {"speed 0 flies at 15", FlyStraight, 3.0f / 15, 7.0f / 15},
        {"a chain flies on from the last target", FlyChain, 0.3f, 0.3f + 0.4f},
        {"no fly set: the default spacing", NoFly, 0, AciontReportUnit::hitInterval},
        {"a fly row that is missing: the default spacing", FlyRowMissing, 0, AciontReportUnit::hitInterval},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Replay()->Clear();
        // The cast time of 500 ms counts from the moment the report is received; no frame runs in
        // between, so the clock reads the same in both places.
        const float castEnd = engine::Time::time() + 0.5f;
        Receive(Cast(row.logic));
        const auto damages = Damages();
        ASSERT_EQ(damages.size(), 2u);
        EXPECT_EQ(damages[0]->skillId, row.logic);
        EXPECT_FLOAT_EQ(damages[0]->hitTime, castEnd + row.t);
        EXPECT_FLOAT_EQ(damages[1]->hitTime, castEnd + row.u);
    }
}

TEST_F(FightReplayTest, TheTargetListTakesEachTargetOnceAndNeverTheCasterOrNone) {
    for (int beginTarget : {0, Caster}) {
        SCOPED_TRACE(beginTarget);
        Replay()->Clear();
        Receive(Cast(FlyStraight, beginTarget));
        // The pending list follows the report, so index 0 is the cast begin and index 1 the
        // applied skill; the casts rely on that order.
        auto* begin = static_cast<CAST_SKILL_BEGIN_Handler*>(Replay()->pendingActions[0]);
        auto* apply = static_cast<Apply_Skill_Handler*>(Replay()->pendingActions[1]);
        EXPECT_EQ(*apply->targetList, (std::vector<int>{T, U})) << "the damages' targets alone";
        EXPECT_EQ(begin->targetId, beginTarget == 0 ? T : Caster) << "none takes the first target; the caster stays";
    }
    Replay()->Clear();
    Receive(Report({Action(pb::CAST_SKILL_BEGIN, Caster, {FlyStraight, U}), Action(pb::APPLY_SKILL, Caster, {FlyStraight}),
                    Action(pb::DAMAGE, Caster, {T, 0, 10, 990}), Action(pb::DAMAGE, Caster, {U, 0, 10, 980}),
                    Action(pb::DAMAGE, Caster, {U, 0, 10, 970})}));
    auto* apply = static_cast<Apply_Skill_Handler*>(Replay()->pendingActions[1]);
    EXPECT_EQ(*apply->targetList, (std::vector<int>{U, T})) << "the cast's target first, listed once";
    const auto damages = Damages();
    EXPECT_EQ(damages[1]->hitTime, damages[2]->hitTime) << "two hits on one target land together";
}

// Without an applied skill the hit time stays 0, which the clock has already passed after the
// frame in SetUp, so the first update runs the hit.
TEST_F(FightReplayTest, AHitWithoutAnAppliedSkillRunsAtTheNextUpdateWithSkillZero) {
    Receive(Report({Action(pb::DAMAGE, Caster, {T, 0, 40, 960})}));
    auto* damage = Damages().at(0);
    EXPECT_EQ(damage->skillId, 0);
    EXPECT_EQ(damage->hitTime, 0);
    Frame();
    EXPECT_TRUE(Replay()->pendingActions.empty());
    EXPECT_EQ(Hp(T), 960);
}

TEST_F(FightReplayTest, ActionsWithoutAHandlerWarnOnceEachAndTheRestRuns) {
    // The recorder has to exist before the report arrives, since the warnings come while it is
    // being received.
    testing::LogRecorder log;
    Receive(Report({Action(pb::NONE, Caster, {}), Action(pb::FAKE_CAST_SKILL, Caster, {}),
                    Action(pb::APPLY_SON_SKILL, Caster, {}), Action(pb::DAMAGE, Caster, {T, 0, 5, 995}),
                    Action(pb::CAST_SON_SKILL_BEGIN, Caster, {}), Action(pb::CAST_SON_SKILL_END, Caster, {})}));
    for (const char* name : {"NONE", "FAKE_CAST_SKILL", "APPLY_SON_SKILL", "CAST_SON_SKILL_BEGIN", "CAST_SON_SKILL_END"})
        EXPECT_EQ(log.Warnings(std::string("no handler for action ") + name), 1) << name;
    ASSERT_EQ(Replay()->pendingActions.size(), 1u);
    Frame();
    EXPECT_EQ(Hp(T), 995);
}

TEST_F(FightReplayTest, AHitDueExactlyNowWaitsAndAnEarlierReportKeepsItsOwnSkillAndTimes) {
    // No cast under way: the applied skill's hits start now.
    Receive(Report({Action(pb::APPLY_SKILL, Caster, {NoFly}), Action(pb::DAMAGE, Caster, {T, 0, 10, 990})}));
    const float first = Damages().at(0)->hitTime;
    EXPECT_EQ(first, engine::Time::time());
    // This update leaves the clock where it is, so the hit time still equals the present time.
    Replay()->DoUpdate(0);
    EXPECT_EQ(Damages().size(), 1u) << "a hit time equal to now is not past";

    Receive(Cast(FlyStraight));
    const auto damages = Damages();
    ASSERT_EQ(damages.size(), 3u);
    EXPECT_EQ(damages[0]->skillId, NoFly);
    EXPECT_EQ(damages[0]->hitTime, first);
    EXPECT_EQ(damages[1]->skillId, FlyStraight);
    Frame();
    EXPECT_EQ(Damages().size(), 2u) << "the earlier hit ran, the later ones wait in their order";
    EXPECT_EQ(Damages()[0]->targetId, T);
}

TEST_F(FightReplayTest, PendingHitsSurviveAReconnectionButNotTheReturnToLogin) {
    Receive(Cast(FlyStraight));
    Replay()->OnReConnect();
    // One second is just enough: the later hit is due 0.5 s of cast plus 7 / 15 s of flight after
    // the report, about 0.97 s.
    Run(1.0f);
    EXPECT_EQ(Hp(T), 990);
    EXPECT_EQ(Hp(U), 990);

    Receive(Cast(FlyStraight));
    // Counted after the report came in, when its two damage handlers have already left the pool,
    // so clearing must add exactly two.
    const std::size_t idle = ActionHandlerFactory::IdleCount(pb::DAMAGE);
    Replay()->Clear();
    EXPECT_TRUE(Replay()->pendingActions.empty());
    EXPECT_EQ(ActionHandlerFactory::IdleCount(pb::DAMAGE), idle + 2) << "dropped handlers go back to their pool";
    Run(1.0f);
    EXPECT_EQ(Hp(T), 990) << "a later role's entity with the id takes nothing";
}

TEST_F(FightReplayTest, LimitsDropFloodsAndFarHitsWithAWarningAndTheHpStillSettles) {
    testing::LogRecorder log;
    // The hits lie 0.5 + 0.2 = 0.7 s and about 0.97 s ahead, so both exceed the limit and each
    // gives a warning.
    Replay()->maxHitTimeAhead = 0.1f;
    Receive(Cast(FlyStraight));  // both hits are more than 0.1 s ahead
    EXPECT_EQ(Damages().size(), 0u);
    EXPECT_EQ(log.Warnings("beyond the horizon"), 2);
    // The horizon is widened again so that only the limit on pending actions can drop a hit in the
    // second half.
    Replay()->maxHitTimeAhead = 60;
    Replay()->Clear();
    Replay()->maxPendingActions = 1;
    // The first hit fills the single place and the one on U is dropped. U must not go on holding
    // the HP value that came with it, hence the check for a count of 0.
    Receive(Report({Action(pb::DAMAGE, Caster, {T, 0, 10, 990}), Action(pb::DAMAGE, Caster, {U, 0, 10, 990})}));
    EXPECT_EQ(log.Warnings("too many pending"), 1);
    Frame();
    EXPECT_EQ(Hp(T), 990);
    EXPECT_EQ(Singleton<EntityManager>::GetInstance()
                  ->GetEntity<CharacterEntity>(U)
                  ->get_Attributes()
                  ->get_PropertyMgr()
                  ->get_curActualHpRef(),
              0)
        << "a dropped hit releases the server HP it recorded";
}

TEST_F(FightReplayTest, APooledHandlerReadsAMissingParameterAsANewOne) {
    // Seven parameters fill the handler with values other than the defaults, and the frame runs it
    // and returns it to the pool. The next report gives only a target, so a field that was not
    // reset would still show the type 4 or the value 30.
    Receive(Report({Action(pb::DAMAGE, Caster, {T, 4, 30, 970, 1, 2, 955})}));
    Frame();
    Receive(Report({Action(pb::DAMAGE, Caster, {U})}));
    auto* reused = Damages().at(0);
    EXPECT_EQ(ActionHandlerFactory::IdleCount(pb::DAMAGE), 0u) << "the same handler came back";
    EXPECT_EQ(reused->damageType, 0);
    EXPECT_EQ(reused->damageValue, 0);
    EXPECT_EQ(reused->hitFxId, 0);
    EXPECT_FALSE(reused->hasActualHp);
}

TEST_F(FightReplayTest, TheDebugLogParsesItsIdsStrictlyAndLogsOnlyTheMaskedTypes) {
    testing::LogRecorder log;
    ActionReportManager* replay = Replay();
    replay->debugLog = true;
    // The mask has one bit for each action type, at the position of the type's number.
    replay->debugActionMask = 1 << pb::DAMAGE;
    // This splits into four pieces: 60 twice, which logs the matching action twice, and two that
    // fail to parse. The report holds more than one action, so an error count of 2 shows that the
    // text is not parsed again for each.
    replay->debugEntityIds = "60,x7,,60";
    Receive(Report({Action(pb::DAMAGE, Caster, {T, 0, 1, 999}), Action(pb::DAMAGE, 61, {T, 0, 1, 998}),
                    Action(pb::BUFF_REMOVE, Caster, {3})}));
    EXPECT_EQ(log.Count(engine::LogType::Log, "DAMAGE src=60"), 2) << "once per matching piece";
    EXPECT_EQ(log.Count(engine::LogType::Log, "src=61"), 0);
    EXPECT_EQ(log.Count(engine::LogType::Log, "BUFF_REMOVE"), 0) << "not in the mask";
    EXPECT_EQ(log.Errors("is not a number"), 2) << "\"x7\" and the empty piece, parsed once";
}

}  // namespace
}  // namespace zt
