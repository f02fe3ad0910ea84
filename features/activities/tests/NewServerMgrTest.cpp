/*
 * Checks how NewServerMgr turns server answers into rank lists, seven-day progress, visible tabs
 * and red points. Rank and seven-day answers travel over the loopback connection, and the helpers
 * wait for the event the manager raises on handling them; task statuses are handed straight to
 * TaskManager. Tests then compare the getters and often the exact sequence of raised events. The
 * device clock stands still, so results at a day's or a second's edge are exact, and the tabs,
 * chapters and award days come from the config that SetUp installs before the manager is fetched.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/MgrBase.h"
#include "core/TimeManager.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/NewServerMgr.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/TaskManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/runtime/DateTime.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "testing/NewServerFixture.h"
#include "testing/TaskFixture.h"

namespace zt {
namespace {

using bagtest::EventLog;

// Task ids used in the chapters and in the task statuses. Unknown is listed in chapter 2 but gets
// no task row, which keeps that chapter from ever being done.
constexpr int Day1Claimed = 601, Day1Running = 602, Day1Claimable = 603, Day2Task = 604, Unknown = 699;
// Rank types, as used both in the config's subTabs and in a rank answer's rank_type.
constexpr int Power = 1, Guild = 2, Riches = 8;

// A fixed device clock, so the server seconds do not move under a test.
class FixedClock {
public:
    // The tick count is captured once by value and returned on each call, so GetCurTime() gives
    // the same second throughout a test. Edges such as 86400 against 86401 seconds ahead depend on
    // that.
    FixedClock() {
        const std::int64_t ticks = runtime::DateTime(2026, 12, 1, 12, 0, 0, runtime::DateTimeKind::Utc).Ticks();
        runtime::DateTime::SetNowProviderForTest([ticks] { return ticks; });
        TimeManager::setServerTime(0);
    }
    // The provider is set through a static call, so without this reset the frozen time would carry
    // over into later tests of the same process.
    ~FixedClock() { runtime::DateTime::SetNowProviderForTest(nullptr); }
    static std::int32_t Now() { return static_cast<std::int32_t>(TimeManager::GetCurTime()); }
};

// Builds one rank entry with its times in server seconds. A start of 0 lies in the past and
// therefore means a list that has already begun.
pb::PBMsgNewServerRankInfo RankInfo(std::int32_t type, std::int32_t start, std::int32_t end, bool red = false) {
    pb::PBMsgNewServerRankInfo info;
    info.set_rank_type(static_cast<pb::ENewServerRankType>(type));
    info.set_start_time(start);
    info.set_end_time(end);
    info.set_is_show_red(red);
    return info;
}

class NewServerMgrTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        items.MsgCode(-7, "refused");
        // The sub-tabs are listed as Guild, Power, 7, Riches, which differs from the order the
        // sorting test expects. Type 7 gets no rank data in these tests.
        items.Object(NewServerMgr::NewServerConfigName, "ConfNewServer",
                     testing::NewServerConfigBytes({
                         {.btnType = "panel_newserver_inranklist", .weight = 1, .subTabs = {{.rankType = Guild}, {.rankType = Power}, {.rankType = 7}, {.rankType = Riches}}},
                         {.btnType = "panel_newserver_sevendaytask", .weight = 2},
                         {.btnType = "panel_newserver_sevenday", .weight = 3},
                     }));
        // Tasks run for 7 login days. Chapter 2 contains the unknown task and chapter 3 none at
        // all, which covers both ends of "all done". Award day 0 is the final award, due once
        // maxNum = 1 task has been claimed; days 1 to 3 belong to the chapters.
        items.Object(NewServerMgr::SevendayTaskConfigName, "ConfSevenDayTask",
                     testing::SevendayTaskConfigBytes({.day = 7,
                                                       .maxNum = 1,
                                                       .chapters = {{.dayIndex = 1, .taskIds = {Day1Claimed, Day1Running}},
                                                                    {.dayIndex = 2, .taskIds = {Day2Task, Unknown}},
                                                                    {.dayIndex = 3, .taskIds = {}}},
                                                       .awardDays = {0, 1, 2, 3}}));
        testing::AddTaskRows(items, {{.id = Day1Claimed, .type = 10},
                                     {.id = Day1Running, .type = 10},
                                     {.id = Day1Claimable, .type = 10},
                                     {.id = Day2Task, .type = 10}});
        items.Install();
        manager = Singleton<NewServerMgr>::GetInstance();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    template <class T>
    bool Deliver(int id, const T& message, const std::function<bool()>& done) {
        // This template hides the base class's Deliver, so the qualified name is needed to reach
        // the one that takes serialized bytes; an unqualified call would find the template again.
        return ConnectedBag::Deliver(id, message.SerializeAsString(), done);
    }
    // Takes pairs of task id and status and bypasses the network, so the effect is there on
    // return. In these tests 2 goes with a running task, 3 with a claimable one and 4 with a
    // claimed one.
    void Tasks(std::vector<std::pair<int, int>> statuses) {
        google::protobuf::RepeatedPtrField<pb::PBTask> records;
        for (auto [id, status] : statuses) *records.Add() = testing::MakeTask(id, status);
        Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(records);
    }
    // Sends the login day and the pairs of award day and drawn flag. The role's creation time is
    // the frozen now, which the check of the activity's end date builds on.
    void SevendayData(int curLoginDay, std::vector<std::pair<int, bool>> awards = {}) {
        pb::PBMsgS2CSevenGuideDataResponse data;
        data.set_cur_login_day(curLoginDay);
        data.set_role_create_time(FixedClock::Now());
        for (auto [day, drawn] : awards) {
            auto* a = data.add_day_award_data();
            a->set_day_index(day);
            a->set_draw_flag(drawn);
        }
        // The wait asks for one event more than there were before. A test that calls this several
        // times would otherwise be satisfied by the event of an earlier call.
        const std::size_t before = events.Of(NewServerMgr::SevendayDataEvent).size();
        ASSERT_TRUE(Deliver(pb::ID_S2C_SEVEN_GUIDE_DATA_RESPONSE, data,
                            [&] { return events.Of(NewServerMgr::SevendayDataEvent).size() > before; }));
    }
    void OpenRanks(std::vector<pb::PBMsgNewServerRankInfo> infos) {
        pb::PBMsgS2CNewServerRanksInfoResponse overview;
        overview.set_is_open(true);
        for (auto& info : infos) *overview.add_rank_info() = info;
        ASSERT_TRUE(DeliverCounted(pb::ID_NEWSERVER_RANKS_LEADER_BOARD_RESPONSE, overview));
    }
    // Delivers and waits for the rank-list redraw event.
    template <class T>
    bool DeliverCounted(int id, const T& message) {
        // Counting events instead of looking at data also works for an answer that changes
        // nothing, such as a single rank of an unknown type, since the redraw is raised all the
        // same.
        const std::size_t before = events.Of(NewServerMgr::RankDataEvent).size();
        return Deliver(id, message, [&] { return events.Of(NewServerMgr::RankDataEvent).size() > before; });
    }

    // As a member it is built before SetUp and destroyed after TearDown, so time also stands still
    // while the fixture connects.
    FixedClock clock;
    NewServerMgr* manager = nullptr;
    // Ids() returns the logged events in the order they were raised, and tests compare whole
    // sequences. Adding an id to this list can therefore change what those sequences must contain.
    EventLog events{{NewServerMgr::SevendayDataEvent, NewServerMgr::AwardDrawnEvent, NewServerMgr::RedPointEvent,
                     NewServerMgr::RankDataEvent, NewServerMgr::RankClosedEvent, NewServerMgr::HudRedPointEvent}};
};

TEST_F(NewServerMgrTest, RankOverviewStoresOpenListsAndDropsClosedOnesInTheEventOrder) {
    EXPECT_FALSE(manager->CheckNewServerRankIsOpen());
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(NewServerMgr::UserBuildEndEvent, true, 0.0f);
    EXPECT_EQ(Sent(pb::ID_NEWSERVER_RANKS_LEADER_BOARD_REQUEST, 1).size(), 1u) << "the built player asks for the lists";

    OpenRanks({RankInfo(Power, 0, 100, true), RankInfo(Guild, 0, 100)});
    // Opening raises this pair once for the whole answer, not once per list. The closing answer
    // further down puts 9089 in front of the same pair.
    EXPECT_EQ(events.Ids(), (std::vector<int>{9087, 9088}));
    EXPECT_TRUE(manager->CheckNewServerRankIsOpen());
    EXPECT_TRUE(manager->IsShowInRankListRedReminder());
    EXPECT_TRUE(manager->IsShowRankItemRedReminder(Power));
    EXPECT_FALSE(manager->IsShowRankItemRedReminder(Guild));

    events.log.clear();
    pb::PBMsgS2CNewServerRanksInfoResponse refused;
    refused.set_ret_code(-7);
    refused.set_is_open(false);
    // Its is_open is false, so it would close the lists if its return code were ignored. It is
    // sent without waiting because no event is expected; the closed answer sent behind it shows
    // when both have been handled.
    ASSERT_TRUE(server.Send(pb::ID_NEWSERVER_RANKS_LEADER_BOARD_RESPONSE, refused.SerializeAsString()));
    // A default message reads as ret_code 0 and is_open false: a valid answer that closes the
    // lists.
    pb::PBMsgS2CNewServerRanksInfoResponse closed;
    ASSERT_TRUE(DeliverCounted(pb::ID_NEWSERVER_RANKS_LEADER_BOARD_RESPONSE, closed));
    EXPECT_EQ(events.Ids(), (std::vector<int>{9089, 9087, 9088})) << "the refused answer changed nothing";
    EXPECT_FALSE(manager->CheckNewServerRankIsOpen());
    EXPECT_EQ(manager->GetRankInfo(Power), nullptr);
}

TEST_F(NewServerMgrTest, SingleRankAnswersReplaceTheirEntryAndOpenNoticesRaiseItsRedPoint) {
    OpenRanks({RankInfo(Power, 0, 100), RankInfo(Guild, 0, 100)});
    // Makes Power the current rank, and the GetCurInRankList() call that follows caches its list.
    manager->OnClickLeftTab(NewServerMgr::TabRankList, Power);
    ASSERT_NE(manager->GetCurInRankList(), nullptr);

    // Riches is configured as a sub-tab but was not in the overview. A single-rank answer updates
    // an entry that exists and does not create one, so GetRankInfo stays null.
    pb::PBMsgS2CNewServerSingleRankResponse unknown;
    *unknown.mutable_rank_info() = RankInfo(Riches, 0, 100);
    unknown.mutable_rank_info()->mutable_role_rank_response()->set_my_rank(3);
    events.log.clear();
    ASSERT_TRUE(DeliverCounted(pb::ID_NEWSERVER_SINGLESRANK_LEADER_BOARD_RESPONSE, unknown));
    EXPECT_EQ(events.Ids(), (std::vector<int>{9087, 9088})) << "an unknown type changes nothing but still redraws";
    EXPECT_EQ(manager->GetRankInfo(Riches), nullptr);

    pb::PBMsgS2CNewServerSingleRankResponse power;
    *power.mutable_rank_info() = RankInfo(Power, 0, 100);
    power.mutable_rank_info()->mutable_role_rank_response()->set_my_rank(5);
    // Adds one empty row, which is enough for the list count to become 1.
    power.mutable_rank_info()->mutable_role_rank_response()->add_rank_list();
    ASSERT_TRUE(DeliverCounted(pb::ID_NEWSERVER_SINGLESRANK_LEADER_BOARD_RESPONSE, power));
    EXPECT_EQ(manager->GetMyRank(), 0) << "the cached current list stays until asked again";
    manager->GetCurInRankList();
    EXPECT_EQ(manager->GetMyRank(), 5);
    EXPECT_EQ(manager->GetCurRankListCount(), 1);

    // The notice carries just the type. Guild came in the overview without a red flag, so the red
    // point can come from this notice alone.
    pb::PBMsgS2CNewServerRankBeginNotify opened;
    opened.set_rank_type(Guild);
    ASSERT_TRUE(DeliverCounted(pb::ID_NEWSERVER_RANK_LEADER_BOARD_NOTIFY, opened));
    EXPECT_TRUE(manager->IsShowRankItemRedReminder(Guild));
}

TEST_F(NewServerMgrTest, RankOpenDaysAndTheEndSecondEdge) {
    const std::int32_t now = FixedClock::Now();
    struct Case {
        std::int32_t ahead;
        std::int32_t days;
    };
    // The days until opening are rounded up: 86400 seconds ahead is 1 day, 86401 is already 2. At
    // 0 or less the list has begun, so the days are 0 and IsRankInfoOpen turns true in the very
    // second of the start.
    const std::vector<Case> cases = {{1, 1}, {86400, 1}, {86401, 2}, {0, 0}, {-30, 0}};
    for (const Case& c : cases) {
        OpenRanks({RankInfo(Power, now + c.ahead, now + 200000)});
        EXPECT_EQ(manager->GetRankOpenDay(Power), c.days) << c.ahead << " s ahead";
        EXPECT_EQ(manager->IsRankInfoOpen(Power), c.ahead <= 0) << c.ahead << " s ahead";
    }
    EXPECT_EQ(manager->GetRankOpenDay(Guild), 0) << "no entry";

    // A list ending this very second is over, but still listed with the running ones.
    OpenRanks({RankInfo(Power, 0, now), RankInfo(Guild, 0, now - 1), RankInfo(Riches, 0, now + 1)});
    EXPECT_TRUE(manager->IsRankInfoOver(Power));
    // Descending weight runs 3, 2, 1, so the rank tab with weight 1 is the last row.
    const ConfNewServerDetail* rankTab = manager->detailRows().back();
    ASSERT_EQ(rankTab->weight(), 1) << "stored rows run by descending weight";
    std::vector<std::int32_t> order;
    // Of the configured Guild, Power, 7, Riches, type 7 drops out and Guild, which ended a second
    // ago, moves behind the other two.
    for (const ConfNewServerDetailItem* item : manager->CompareDetailItem(rankTab->detail_items()))
        order.push_back(item->item_type());
    EXPECT_EQ(order, (std::vector<std::int32_t>{Power, Riches, Guild})) << "type 7 has no rank data";
}

TEST_F(NewServerMgrTest, LoginDaysDecideWhetherTheTasksRunAndTheirTabShows) {
    struct Case {
        int curLoginDay;
        bool open, running;
    };
    // With 7 configured days the tasks run up to and including day 7. Day 8 is a closing day on
    // which the tab still shows but the tasks no longer run, and day 9 hides the tab. Day 0, the
    // value before data has arrived, counts as open.
    const std::vector<Case> cases = {{0, true, true}, {7, true, true}, {8, true, false}, {9, false, false}};
    for (const Case& c : cases) {
        SevendayData(c.curLoginDay);
        EXPECT_EQ(manager->CheckSevendayTaskIsOpen(), c.open) << "day " << c.curLoginDay;
        EXPECT_EQ(manager->CheckSevendayTaskIsActivityTime(), c.running) << "day " << c.curLoginDay;
        const auto tabs = manager->OnGetShowLeftList(NewServerMgr::TabSevendayTask);
        ASSERT_TRUE(tabs.has_value());
        const bool listed = std::any_of(tabs->begin(), tabs->end(), [](const ConfNewServerDetail* row) {
            return row->btn_type() == "panel_newserver_sevendaytask";
        });
        EXPECT_EQ(listed, c.open) << "day " << c.curLoginDay;
    }
    // The end is the role's creation time plus the 7 configured days; the creation time is the
    // frozen now that SevendayData sent.
    EXPECT_EQ(manager->get_SevendayActivityTime(),
              TimeManager::ConvertServerTime2ClientTime(FixedClock::Now()).AddDays(7));
}

TEST_F(NewServerMgrTest, TheSevendayDataIsAskedForOnlyFromItsTab) {
    // Until then the HUD's button shows on day 0 without any request.
    EXPECT_EQ(manager->get_CurLoginDay(), 0);
    EXPECT_TRUE(manager->CheckSevendayTaskIsOpen());
    manager->OnGetShowLeftList(NewServerMgr::TabRankList);
    EXPECT_EQ(manager->curTabType(), NewServerMgr::TabSevendayTask) << "the hidden rank tab gives way to the lowest weight";
    // The call above left the task tab selected, and clicking a selected tab only redraws.
    // Clearing the selection makes the later click a real change, which is what sends the request.
    manager->OnClickLeftTab(NewServerMgr::TabNone, 0);
    manager->SendMsgGetData(true);
    EXPECT_EQ(Sent(pb::ID_NEWSERVER_RANKS_LEADER_BOARD_REQUEST, 1).size(), 1u);
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_SEVEN_GUIDE_DATA_REQUEST).empty());

    manager->OnClickLeftTab(NewServerMgr::TabSevendayTask, 0);
    EXPECT_EQ(Sent(pb::ID_C2S_SEVEN_GUIDE_DATA_REQUEST, 1).size(), 1u);
    events.log.clear();
    manager->OnClickLeftTab(NewServerMgr::TabSevendayTask, 0);
    EXPECT_EQ(events.Ids(), std::vector<int>{9082}) << "the selected tab again only redraws";
    // Asks for a second request but expects to find one, so a repeated request would show up here.
    EXPECT_EQ(Sent(pb::ID_C2S_SEVEN_GUIDE_DATA_REQUEST, 2).size(), 1u);
}

TEST_F(NewServerMgrTest, DailyAwardAnswersMarkEveryEntryOfTheirDay) {
    // Day 2 appears twice, and the order 1, 2, 2, 0 is the order in which the flags are read back
    // below.
    SevendayData(3, {{1, false}, {2, false}, {2, false}, {0, false}});
    pb::PPBMsgC2SSevenGuideGainAwardResponse refused;
    refused.set_day_index(1);
    refused.set_ret_code(-7);
    // Goes out ahead of the accepted answer on the same connection, so it has been handled by the
    // time the wait below ends.
    ASSERT_TRUE(server.Send(pb::ID_S2C_SEVEN_GUIDE_GAIN_AWARD_RESPONSE, refused.SerializeAsString()));
    pb::PPBMsgC2SSevenGuideGainAwardResponse drawn;
    drawn.set_day_index(2);
    events.log.clear();
    ASSERT_TRUE(Deliver(pb::ID_S2C_SEVEN_GUIDE_GAIN_AWARD_RESPONSE, drawn,
                        [&] { return !events.Of(NewServerMgr::AwardDrawnEvent).empty(); }));
    EXPECT_EQ(events.Ids(), (std::vector<int>{9083, 9087, 54}));
    std::vector<bool> flags;
    for (const pb::PBDayAwardData& a : *manager->get_AwardList()) flags.push_back(a.draw_flag());
    EXPECT_EQ(flags, (std::vector<bool>{false, true, true, false})) << "the refused day 1 stays undrawn";

    // Day 0 is a real award, the final one, so a request has to go out for it and must not be
    // dropped as "no day".
    manager->SendGetDailyAwardRequest(0);
    const auto sent = Sent(pb::ID_C2S_SEVEN_GUIDE_GAIN_AWARD_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SSevenGuideGainAwardRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.day_index(), 0);
}

// ReConnectAll keeps the login day, the awards and the open ranks. ClearAll resets them for the
// next role: the award list becomes null rather than empty, the drawn day 1 reads as not drawn and
// no tab is selected.
TEST_F(NewServerMgrTest, ReturningToLoginForgetsTheRolesSevendayStateAReconnectionKeepsIt) {
    SevendayData(4, {{1, true}});
    OpenRanks({RankInfo(Power, 0, 100)});
    MgrBase::ReConnectAll();
    EXPECT_EQ(manager->get_CurLoginDay(), 4);
    EXPECT_NE(manager->get_AwardList(), nullptr);
    EXPECT_TRUE(manager->CheckNewServerRankIsOpen());

    MgrBase::ClearAll();
    EXPECT_EQ(manager->get_CurLoginDay(), 0);
    EXPECT_EQ(manager->get_AwardList(), nullptr);
    EXPECT_FALSE(manager->IsGetDailyAwardByIndex(1));
    EXPECT_FALSE(manager->CheckNewServerRankIsOpen());
    EXPECT_EQ(manager->curTabType(), NewServerMgr::TabNone);
}

TEST_F(NewServerMgrTest, RedPointsFollowClaimableTasksDoneChaptersAndTheFinalAward) {
    SevendayData(1, {{0, false}, {1, false}, {2, false}, {3, false}});
    Tasks({{Day1Claimed, 4}, {Day1Running, 2}, {Day2Task, 3}});
    // The progress getters count chapters from 0, whereas the chapter checks below take day
    // numbers from 1. Chapter 1 holds one claimed and one running task, hence 1 of 2.
    EXPECT_EQ(manager->GetChapterProgressByIndex(0), 1);
    EXPECT_EQ(manager->GetChapterProgressMaxNumByIndex(0), 2);
    // Counts claimed tasks alone: the claimable Day2Task does not add to it.
    EXPECT_EQ(manager->GetCurTaskProgress(), 1);
    EXPECT_FALSE(manager->IsCurChapterTaskAllDoneByDayIndex(2)) << "an unknown task is never done";
    EXPECT_TRUE(manager->IsCurChapterTaskAllDoneByDayIndex(3)) << "an empty chapter is done";
    // Chapter 1 has nothing to claim, and its running task keeps the day's award from being due.
    EXPECT_FALSE(manager->IsShowCharpterRedReminderByIndex(1));
    EXPECT_FALSE(manager->IsShowCharpterRedReminderByIndex(2)) << "day 2 is not reached yet";
    // Only chapter 1 is looked at on day 1: its final award (1 claimed of 1) is what shows.
    EXPECT_TRUE(manager->IsShowSevenDayTaskRedReminder());
    // Marks the final award as drawn. That was the last reason for a red point on day 1, so both
    // reminders go out.
    SevendayData(1, {{0, true}});
    EXPECT_FALSE(manager->IsShowSevenDayTaskRedReminder());
    EXPECT_FALSE(manager->IsShowRedReminder());

    // Reaching day 3 opens chapters 2 and 3. Chapter 2 shows for its task in status 3, and the
    // empty chapter 3 counts as done with its award still undrawn.
    SevendayData(3, {{0, true}, {3, false}});
    EXPECT_TRUE(manager->IsShowCharpterRedReminderByIndex(2)) << "a claimable task";
    EXPECT_TRUE(manager->IsShowCharpterRedReminderByIndex(3)) << "done and not drawn";
    EXPECT_TRUE(manager->IsShowRedReminder());
    events.log.clear();
    Tasks({{Day1Running, 3}});
    EXPECT_EQ(events.Ids(), (std::vector<int>{9087, 54})) << "a seven-day task change is relayed";
}

}  // namespace
}  // namespace zt
