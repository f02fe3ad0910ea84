/*
 * Exercises the achievement model without a window: task changes and server notices go in, and
 * points, level, notice queue and filtered list come out. Task changes merely mark the state, and
 * the next OnUpdate turns the mark into one pass over points and level plus, where an achievement
 * waits to be claimed, one event. A completion notice takes a second path, which records the time
 * and queues notices at once, without waiting for that pass. The tests therefore differ in whether
 * they call OnUpdate before looking, and that order is part of what they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfAchievement.h"
#include "core/TimeManager.h"
#include "features/activities/AchievementMgr.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/TaskManager.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/guide_achievement.pb.h"
#include "testing/AchievementFixture.h"
#include "testing/TaskFixture.h"

// The achievement model over the task manager: points and level, the
// coalesced per-frame pass, the completion notices from the server, the
// reconnection rule and the list page's filter and order.
namespace zt {
namespace {

using bagtest::EventLog;
// Completed and Claimed both earn points; just Completed counts as waiting to be claimed, which is
// what the waiting event, the list order and one of the counts look at.
constexpr int Accepted = 2, Completed = 3, Claimed = 4;
constexpr int Growth = 1, Levels = 11, Combat = 12;

// The drop points 10, 20, 30 and 40 add up to 10, 30, 60 and 100, so finishing 101 to 104 in turn
// lands exactly on the borders of the level table. 105 and 106 are worth nothing and can change
// state without moving the level. Milestone 7 links 102 and 104 as stages 1 and 2.
testing::AchievementConfigSpec StandardAchievements() {
    testing::AchievementConfigSpec spec;
    spec.firsts = {
        {.id = Growth,
         .name = "growth",
         .seconds = {{.id = Levels,
                      .name = "levels",
                      .achievements = {{.taskId = 101, .dropPoint = 10, .name = "first"},
                                       {.taskId = 102, .dropPoint = 20, .name = "second", .lv = 1, .mileStone = 7},
                                       {.taskId = 103, .dropPoint = 30, .name = "hidden", .hide = true},
                                       {.taskId = 104, .dropPoint = 40, .name = "fourth", .lv = 2, .mileStone = 7},
                                       {.taskId = 105, .dropPoint = 0, .name = "hidden claimed", .hide = true},
                                       {.taskId = 106, .dropPoint = 0, .name = "sixth"}}},
                     {.id = Combat, .name = "combat", .achievements = {{.taskId = 201, .dropPoint = 1, .name = "all"}}}}},
        {.id = 2, .name = "social", .seconds = {{.id = 21, .achievements = {{.taskId = 301, .dropPoint = 2}}}}},
    };
    // Each max_point equals the next min_point. As the upper bound is exclusive, 30 belongs to
    // "adept" alone, and 100 belongs to no row.
    spec.levels = {{.level = 1, .name = "novice", .minPoint = 10, .maxPoint = 30},
                   {.level = 2, .name = "adept", .minPoint = 30, .maxPoint = 60},
                   {.level = 3, .name = "master", .minPoint = 60, .maxPoint = 100}};
    return spec;
}

class AchievementMgrTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        items.Object(AchievementMgr::ConfigName, "ConfAchievement",
                     testing::AchievementConfigBytes(StandardAchievements()));
        // Task 201 has four conditions, one per string, and the first of them joins two checkers
        // with a semicolon. The checkers name 101, 102, 999 and 101 again: 999 is no achievement,
        // and the repeat shows that duplicates are kept. The role level condition names no
        // achievement at all.
        items.SheetRow(201, "ConfTaskInfo",
                       testing::AchievementTaskRowBytes(
                           201, "all of them",
                           {"SUB_TASK_PROGRESS_CHECKER,0,101,0,0;SUB_TASK_PROGRESS_CHECKER,0,102,0,0",
                            "ROLE_LV_CHECKER,5,0,0,0", "SUB_TASK_PROGRESS_CHECKER,0,999,0,0",
                            "SUB_TASK_PROGRESS_CHECKER,2,101,0,0"}));
        // Achievement tasks are told apart by their sheet rows' type.
        for (int id : {101, 102, 103, 104, 105, 106, 301})
            items.SheetRow(id, "ConfTaskInfo", testing::AchievementTaskRowBytes(id, "", {}));
        items.Install();
        mgr = Singleton<AchievementMgr>::GetInstance();
    }
    // One task change per (id, status), all in this frame.
    static void Tasks(const std::vector<std::pair<int, int>>& states) {
        google::protobuf::RepeatedPtrField<pb::PBTask> list;
        // The pairs are progress and target of two conditions. Summed they give 1 + 2 = 3 out of 4
        // + 6 = 10, the numbers the progress test expects.
        for (const auto& [id, status] : states) *list.Add() = testing::MakeTask(id, status, {{1, 4}, {2, 6}});
        Singleton<TaskManager>::GetInstance()->OnTaskChangeNotify(list);
    }
    static pb::PBMsgAchievementComplete Completion(int id, int time) {
        pb::PBMsgAchievementComplete record;
        record.set_id(id);
        record.set_time(time);
        return record;
    }
    std::vector<int> Ids(const std::vector<AchievementInfoPtr>& records) {
        std::vector<int> ids;
        for (const auto& r : records) ids.push_back(r->Id);
        return ids;
    }
    std::vector<std::pair<int, int>> Queue() const {
        std::vector<std::pair<int, int>> queued;
        // The kind decides which field of an entry is meaningful, so the achievement pointer is
        // followed only for entries that are not level notices.
        for (const auto& e : mgr->AchiveOrLevelPopQueue)
            queued.emplace_back(e.kind, e.kind == AchievementMgr::PopLevel ? e.level : e.achievement->Id);
        return queued;
    }

    AchievementMgr* mgr = nullptr;
    // As a member it is constructed before SetUp runs, so it is listening before the first task
    // change goes in.
    EventLog events{{AchievementMgr::WaitingEvent}};
};

// The cases build on one another: a case lists just the tasks that change, and those set earlier
// keep their state. The running sum is 0, 10, 10 + 20 = 30, 30 + 30 = 60 and 60 + 40 = 100, then
// back to 60 when 104 returns to Accepted. Reordering the cases changes every expected number
// after the move.
TEST_F(AchievementMgrTest, PointsCountCompletedAndClaimedAndPickTheLevelWithAnExclusiveUpperBound) {
    struct Case {
        std::vector<std::pair<int, int>> changes;
        int points, level;
    } cases[] = {
        {{{101, Accepted}, {106, Completed}}, 0, 0},  // below the first row's min_point
        {{{101, Completed}}, 10, 1},                  // at min_point
        {{{102, Claimed}}, 30, 2},                    // at the first row's max_point: outside it
        {{{103, Claimed}}, 60, 3},
        {{{104, Completed}}, 100, 3},                 // at the last max_point: the old level stays
        {{{104, Accepted}}, 60, 3},
    };
    for (const Case& c : cases) {
        Tasks(c.changes);
        // Points are stale until this call; reading them straight after the task change would show
        // the previous case's values.
        mgr->OnUpdate(0);
        EXPECT_EQ(mgr->CurrentAchievementPoint, c.points);
        EXPECT_EQ(mgr->CurrentAchievementLevel, c.level);
    }
    EXPECT_TRUE(mgr->AchiveOrLevelPopQueue.empty()) << "the per-frame pass raises no level notice";
}

TEST_F(AchievementMgrTest, ManyTaskChangesInOneFrameCostOnePassAndOneWaitingEvent) {
    // Odd rounds touch 101 and even rounds 102. The last round, 299, is odd, so the burst ends
    // with 101 Completed and 102 Accepted, and one achievement is waiting when the pass runs.
    for (int i = 0; i < 300; ++i) Tasks({{i % 2 ? 101 : 102, i == 299 ? Completed : Accepted}});
    EXPECT_EQ(mgr->pointUpdates, 0) << "changes only mark the state";
    mgr->OnUpdate(0);
    EXPECT_EQ(mgr->pointUpdates, 1);
    ASSERT_EQ(events.Of(AchievementMgr::WaitingEvent).size(), 1u);
    EXPECT_EQ(events.Of(AchievementMgr::WaitingEvent)[0].args, (std::vector<std::string>{"true"}));
    EXPECT_TRUE(mgr->HasCompleteAchive());

    // The next frame has nothing to do; a task that is no achievement marks nothing.
    mgr->OnUpdate(0);
    Tasks({{999, Completed}});
    mgr->OnUpdate(0);
    // The counter still stands at 1 after two further updates, so an update without a mark does no
    // work.
    EXPECT_EQ(mgr->pointUpdates, 1);
    EXPECT_EQ(events.Of(AchievementMgr::WaitingEvent).size(), 1u);

    // No achievement waiting: the pass runs, the event stays quiet.
    Tasks({{101, Claimed}});
    mgr->OnUpdate(0);
    EXPECT_EQ(mgr->pointUpdates, 2);
    EXPECT_EQ(events.Of(AchievementMgr::WaitingEvent).size(), 1u);
}

TEST_F(AchievementMgrTest, ACompletionInTheFrameOfItsTaskChangeQueuesItsLevelNotice) {
    Tasks({{101, Completed}});
    // No OnUpdate has run yet, so the handler has to bring points and level up to date by itself:
    // 101 gives 10 points, the level goes from 0 to 1, and the level notice follows the
    // achievement's own.
    mgr->OnAchievementCompleteNotify(Completion(101, 1700000000));
    EXPECT_EQ(Queue(), (std::vector<std::pair<int, int>>{{AchievementMgr::PopAchievement, 101}, {AchievementMgr::PopLevel, 1}}));
    EXPECT_EQ(mgr->CurrentAchievementLevel, 1);
    mgr->OnUpdate(0);
    EXPECT_EQ(events.Of(AchievementMgr::WaitingEvent).size(), 1u) << "the frame's pass still runs";
    // The pass finds the level already at 1 and must not announce it a second time.
    EXPECT_EQ(Queue().size(), 2u);

    // A completion that moves no level queues its notice only.
    Tasks({{106, Completed}});
    // 106 is worth 0 points, so the sum stays at 10 and the level at 1.
    mgr->OnAchievementCompleteNotify(Completion(106, 1700000000));
    EXPECT_EQ(Queue().back(), (std::pair<int, int>{AchievementMgr::PopAchievement, 106}));
    EXPECT_EQ(Queue().size(), 3u);
}

TEST_F(AchievementMgrTest, NoticesFromTheServerSetCompletionTimesAndQueueOnlyConfiguredAchievements) {
    // Handlers are registered before the connection opens, so no message can arrive without one.
    NetHandlerRegister::RegisterAllHandler();
    Connect();
    const std::int32_t when = 1700000000;
    // Formatted through TimeManager instead of written out, so the expected text follows whatever
    // conversion the manager's own clock code applies.
    const std::string time = TimeManager::GetTime(when).ToString("yyyy-MM-dd HH:mm:ss");

    pb::PBMsgAchievementS2CCompleteAchievementOldNotify old;
    *old.add_complete_achievement() = Completion(102, when);
    *old.add_complete_achievement() = Completion(4242, when);
    // The wait watches 4242, the second record of the message, so 102 has been handled by the time
    // the checks run.
    ASSERT_TRUE(Deliver(pb::ID_ACHIEVEMENT_S2C_COMPLETE_ACHIEVEMENT_OLD_NOTIFY, old.SerializeAsString(),
                        [&] { return mgr->AchivementDict.Contains(4242); }));
    EXPECT_EQ(mgr->AchivementDict.Find(102)->CompleteTime, time);
    // The short form is the text up to the first space, which leaves the date.
    EXPECT_EQ(mgr->AchivementDict.Find(102)->CompleteTimeSimple(), time.substr(0, time.find(' ')));
    EXPECT_EQ(mgr->AchivementDict.Find(4242)->Id, 0) << "a bare record holding the time";
    EXPECT_TRUE(mgr->AchiveOrLevelPopQueue.empty()) << "earlier completions announce nothing";
    int total = 0;
    // No task has arrived, so nothing is waiting. The total is the 8 configured achievements plus
    // the bare record for 4242.
    EXPECT_EQ(mgr->GetCompleteCount(total), 0);
    EXPECT_EQ(total, 9) << "the bare record counts in the total";

    pb::PBMsgAchievementS2CCompleteAchievementNotify unknown;
    *unknown.mutable_complete_achievement() = Completion(4343, when);
    pb::PBMsgAchievementS2CCompleteAchievementNotify known;
    *known.mutable_complete_achievement() = Completion(106, when);
    // The unknown id is sent first, and the wait below ends on the effect of the known one.
    // Messages on one connection keep their order, so a queue holding just 106 shows that 4343
    // recorded its time but announced nothing.
    ASSERT_TRUE(server.Send(pb::ID_ACHIEVEMENT_S2C_COMPLETE_ACHIEVEMENT_NOTIFY, unknown.SerializeAsString()));
    ASSERT_TRUE(Deliver(pb::ID_ACHIEVEMENT_S2C_COMPLETE_ACHIEVEMENT_NOTIFY, known.SerializeAsString(),
                        [&] { return !mgr->AchiveOrLevelPopQueue.empty(); }));
    EXPECT_EQ(Queue(), (std::vector<std::pair<int, int>>{{AchievementMgr::PopAchievement, 106}}));
    EXPECT_TRUE(mgr->AchivementDict.Contains(4343));
    EXPECT_EQ(mgr->AchivementDict.Find(106)->CompleteTime, time);
}

TEST_F(AchievementMgrTest, AReconnectionZeroesPointsAndLevelAndKeepsCompletionTimes) {
    // 10 + 20 points put the level at 2, which gives the reset something to clear.
    Tasks({{101, Completed}, {102, Claimed}});
    mgr->OnUpdate(0);
    mgr->OnAchievementCompleteNotify(Completion(101, 1700000000));
    mgr->IsShowAll = false;
    ASSERT_EQ(mgr->CurrentAchievementLevel, 2);

    // The task manager drops its cached tasks first; the achievement records read their state from
    // there, which is why 101 no longer counts as complete while its time survives.
    Singleton<TaskManager>::GetInstance()->OnReConnect();
    mgr->OnReConnect();
    EXPECT_EQ(mgr->CurrentAchievementPoint, 0);
    EXPECT_EQ(mgr->CurrentAchievementLevel, 0);
    EXPECT_TRUE(mgr->IsShowAll);
    EXPECT_TRUE(mgr->AchiveOrLevelPopQueue.empty());
    EXPECT_FALSE(mgr->AchivementDict.Find(101)->CompleteTime.empty());
    EXPECT_FALSE(mgr->AchivementDict.Find(101)->IsComplete()) << "the cached task went with the reset";
    mgr->OnUpdate(0);
    EXPECT_EQ(mgr->CurrentAchievementLevel, 0) << "nothing recomputes before a task arrives";

    Tasks({{101, Completed}});
    mgr->OnUpdate(0);
    // 10 and not 30: the claim of 102 from before the reconnection is gone until the server sends
    // that task again.
    EXPECT_EQ(mgr->CurrentAchievementPoint, 10);
    EXPECT_EQ(mgr->CurrentAchievementLevel, 1);
}

TEST_F(AchievementMgrTest, TheListShowsClaimableFirstAndHiddenOnlyOnceClaimed) {
    // Claimable 102 and 106 move to the front; the rest keep their configured order, so 101 comes
    // before the claimed 104 and 105. 103 is hidden and unclaimed and stays out, while 105 is
    // hidden but claimed and appears. With IsShowAll off, both finished states drop out and 101
    // remains.
    Tasks({{101, Accepted}, {102, Completed}, {103, Accepted}, {104, Claimed}, {105, Claimed}, {106, Completed}});
    struct Case {
        bool showAll;
        std::vector<int> ids;
    } cases[] = {
        {true, {102, 106, 101, 104, 105}},
        {false, {101}},
    };
    mgr->ShowPanel(2, 101);
    for (const Case& c : cases) {
        mgr->IsShowAll = c.showAll;
        mgr->UpdateFiltedAchiveList();
        EXPECT_EQ(Ids(mgr->FiltedAchiveList), c.ids) << c.showAll;
    }
    // Heights live on the records and are read by position in the filtered list. That list holds
    // just 101 after the last case, so index 1 is already past the end and yields 0, as -1 does.
    mgr->FiltedAchiveList[0]->Height = 77;
    EXPECT_EQ(mgr->GetHeightByIndex(0), 77);
    EXPECT_EQ(mgr->GetHeightByIndex(1), 0);
    EXPECT_EQ(mgr->GetHeightByIndex(-1), 0);

    // An id outside the dictionary selects its first record and that record's nodes.
    mgr->ShowPanel(2, 4242);
    ASSERT_NE(mgr->CurrentAchivementInfo, nullptr);
    EXPECT_EQ(mgr->CurrentAchivementInfo->Id, 101);
    EXPECT_EQ(mgr->CurrentType2->id(), Levels);
    mgr->ShowPanel(1, 4242);
    EXPECT_EQ(mgr->CurrentType1->id(), Growth) << "an unknown first-level id selects the first node";
    EXPECT_EQ(mgr->CurrentType2, nullptr);
}

TEST_F(AchievementMgrTest, ProgressCompositionMilestonesAndCounts) {
    // The records are fetched once. Later task changes show through these same pointers, so they
    // need not be looked up again.
    AchievementInfoPtr all = mgr->AchivementDict.Find(201);
    AchievementInfoPtr first = mgr->AchivementDict.Find(101);
    EXPECT_EQ(all->CompleteProgress(), (std::pair<float, float>{0, 0})) << "no task yet";
    Tasks({{201, Accepted}, {101, Completed}});
    EXPECT_EQ(all->CompleteProgress(), (std::pair<float, float>{3, 10}));
    EXPECT_FLOAT_EQ(all->ProgressValue(), 0.3f);
    EXPECT_EQ(first->CompleteProgress(), (std::pair<float, float>{1, 1})) << "finished without conditions";
    Tasks({{201, Completed}});
    // A finished achievement takes its numbers from the sheet row, not from the task: the first
    // numbers after the checker names are 0, 0, 5, 0 and 2, which add up to 7 out of 7.
    EXPECT_EQ(all->CompleteProgress(), (std::pair<float, float>{7, 7})) << "the first numbers of every condition";

    EXPECT_EQ(all->TaskConditionCount(), 4);
    EXPECT_EQ(Ids(all->SubTaskList()), (std::vector<int>{101, 102, 101})) << "type 14 only, unknown ids skipped";
    EXPECT_TRUE(first->SubTaskList().empty());

    const ConfAchievement1Type* growth = mgr->GetType1ByType1Id(Growth);
    EXPECT_EQ(Ids(mgr->GetMileStoneListByType1(growth)), (std::vector<int>{102}));
    // Claiming stage 2 ahead of stage 1 separates the two rules: the highest claimed stage counts
    // only after the first stage has been claimed.
    Tasks({{104, Claimed}});
    EXPECT_EQ(Ids(mgr->GetMileStoneListByType1(growth)), (std::vector<int>{102})) << "the first stage until it is claimed";
    Tasks({{102, Claimed}});
    EXPECT_EQ(Ids(mgr->GetMileStoneListByType1(growth)), (std::vector<int>{104})) << "then the highest claimed stage";
    EXPECT_EQ(Ids(mgr->GetMileStoneListByStoneId(7)), (std::vector<int>{102, 104}));

    int total = 0;
    // This overload counts both finished states: 101 and 201 are Completed, 102 and 104 Claimed,
    // which makes 4. The total is the 6 entries under Levels, hidden ones included, plus the 1
    // under Combat.
    EXPECT_EQ(mgr->GetCompleteCount(growth, total), 4);
    EXPECT_EQ(total, 7);
    EXPECT_EQ(mgr->GetCompleteCount(total), 2) << "waiting to be claimed: 101 and 201";
    EXPECT_EQ(total, 8);
    // Index 1 is the Combat node, whose single achievement 201 is waiting. A null node is accepted
    // and has nothing waiting.
    EXPECT_TRUE(mgr->HasCompleteAchive(&growth->second_type()[1]));
    EXPECT_FALSE(mgr->HasCompleteAchive(nullptr));
}

}  // namespace
}  // namespace zt
