/*
 * Feeds server answers to the award manager, then checks both the state it reports and the events
 * it pushes. The fixture installs small config tables and a level 30 player before it connects, so
 * the expected results follow from those few rows. Answers reach the manager by two routes:
 * Deliver sends a serialized message over the connection with a condition that tells when it has
 * taken effect, while ReceiveList and OnUpdateGrowupFundInfo go straight to the manager. One event
 * log runs through a whole test, so a step that compares the full list of ids needs it empty
 * beforehand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/TimeManager.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/AwardMsgHandler.h"
#include "features/activities/SignInManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/shop/MonthCardManager.h"
#include "features/tasks/HudTriggerManager.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "testing/ActivityPanelFixture.h"
#include "testing/AwardFixture.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The welfare manager over the loopback server: the seven-day login awards,
// the growth fund and the red points of the welfare tabs.
namespace zt {
namespace {

using bagtest::EventLog;

// SetUp registers a text for this code, so a draw answer carrying it has something to show. The
// draw test uses 0 for success.
constexpr int Refused = -3;

// Pairs are day number and drawn flag. They keep their order in the list, so in {{1, true}, {2,
// false}} day 2 sits at position 1. The time left is in seconds.
pb::SevenDayAwardList Days(std::int32_t curLogin, const std::vector<std::pair<int, bool>>& days, int leftTime = 0) {
    pb::SevenDayAwardList list;
    list.set_day_curlogin(curLogin);
    list.set_left_time(leftTime);
    for (auto [day, drawn] : days) {
        auto* entry = list.add_day_awardlist();
        entry->set_day_index(day);
        entry->set_draw_flag(drawn);
    }
    return list;
}

class WelfareAwardTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        items.MsgCode(Refused, "refused");
        items.Object(AwardMgr::AwardConfigName, "ConfAward",
                     testing::ConfAwardBytes({{.index = 0, .weight = 2, .param1 = "panel_award_signin"},
                                              {.index = 4, .weight = 1, .param1 = "panel_award_growup"}}));
        items.Object(AwardMgr::SevenDayConfigName, "ConfActivitySevenDay",
                     testing::ConfActivitySevenDayBytes({1, 2, 3, 4, 5, 6, 7}));
        // With the player at level 30, award 1 lies below the level, award 2 exactly on it and
        // award 3 above it, which puts the boundary of the claim rule within one level of the
        // starting state.
        items.Object(AwardMgr::GrowupConfigName, "ConfGrowupAward",
                     testing::ConfGrowupAwardBytes({{.id = 1, .level = 10}, {.id = 2, .level = 30}, {.id = 3, .level = 50}}));
        items.Install();
        testing::AddLocalPlayer(30);
        awards = Singleton<AwardMgr>::GetInstance();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    // This template hides the base method of the same name, so the base call must be qualified.
    // Unqualified, it would find this template again with a string as the message.
    template <class T>
    bool Deliver(int id, const T& message, const std::function<bool()>& done) {
        return ConnectedBag::Deliver(id, message.SerializeAsString(), done);
    }
    static void SetLevel(int level) {
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(level);
    }
    // Skips the connection, so a table of cases can swap lists without waiting for an event each
    // time.
    void ReceiveList(const pb::SevenDayAwardList& list) {
        pb::PBMsgS2CSevenDayAwardQueryReceiveRes answer;
        *answer.mutable_sevenday_list() = list;
        awards->OnSevenDayAwardQueryReceiveRes(&answer);
    }
    // Waits for one more fund event than the log already holds. A test may call this twice without
    // clearing the log: with one event logged, the second call is done at two, not at once.
    bool Fund(bool bought, const std::vector<int>& claimed) {
        pb::PBMsgS2CGrowthFundDataNotify notify;
        notify.set_is_buy(bought);
        for (int id : claimed) notify.add_get_award_id(id);
        const std::size_t before = events.Of(AwardMgr::GrowupEvent).size();
        return Deliver(pb::ID_S2C_GROWTH_FUND_DATA_NOTIFY, notify,
                       [&] { return events.Of(AwardMgr::GrowupEvent).size() > before; });
    }

    AwardMgr* awards = nullptr;
    // Only these ids are recorded, so an exact comparison of ids says nothing about other events.
    EventLog events{{AwardMgr::AwardViewEvent, AwardMgr::SevenDayEvent, AwardMgr::GrowupEvent, 50, 9087, 54,
                     AwardMgr::HudButtonRedPointEvent, 107}};
};

TEST_F(WelfareAwardTest, SevenDayListThenDrawRaiseTheirEventsInOrderAndARefusalRaisesNothing) {
    EXPECT_FALSE(awards->IsAllReadyGetAward(1));
    // With no list received there is nothing left to draw, so this is true although no single day
    // counts as drawn.
    EXPECT_TRUE(awards->IsAllReadyAllGet());
    EXPECT_FALSE(awards->CheckIsShowSevenDay());
    EXPECT_FALSE(awards->IsShowSevenDayReminder());
    EXPECT_EQ(awards->GetAwardByIndex(0), nullptr);

    // The request goes out before a list has arrived, so the manager does not hold it back for
    // want of one.
    awards->SendSevenDayGetAwardReq(2);
    auto draws = Sent(pb::ID_C2S_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_DRAW_REQUEST, 1);
    ASSERT_EQ(draws.size(), 1u);
    pb::PBMsgC2SSevenDayAwardDrawReceiveReq draw;
    ASSERT_TRUE(draw.ParseFromString(draws[0].body));
    EXPECT_EQ(draw.day_index(), 2);

    pb::PBMsgS2CSevenDayAwardQueryReceiveRes list;
    *list.mutable_sevenday_list() = Days(2, {{1, true}, {2, false}}, 3600);
    // Read before the delivery, so the deadline lies at least 3600 seconds after it. The minute of
    // slack covers the time the delivery takes: an answer handled 2 seconds later gives about
    // 3602.
    const runtime::DateTime before = TimeManager::get_CurrenTime();
    ASSERT_TRUE(Deliver(pb::ID_S2C_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_QUERY_RESPONSE, list,
                        [&] { return !events.Of(AwardMgr::SevenDayEvent).empty(); }));
    EXPECT_EQ(events.Ids(), std::vector<int>{AwardMgr::SevenDayEvent});
    const double left = (awards->get_SecondDayTime() - before).TotalSeconds();
    EXPECT_GE(left, 3600.0);
    EXPECT_LT(left, 3660.0);
    EXPECT_TRUE(awards->CheckIsShowSevenDay());
    EXPECT_TRUE(awards->IsShowSevenDayReminder());
    // GetAwardByIndex counts positions from 0 and GetAwardByDayIndex goes by day number, both
    // within the received list of two. GetSevendayAwardByDayIndex reads the config instead, which
    // is why day 7 is found there.
    EXPECT_NE(awards->GetAwardByIndex(1), nullptr);
    EXPECT_EQ(awards->GetAwardByIndex(2), nullptr);
    EXPECT_EQ(awards->GetAwardByDayIndex(2), awards->GetAwardByIndex(1));
    EXPECT_EQ(awards->GetAwardByDayIndex(3), nullptr);
    ASSERT_NE(awards->GetSevendayAwardByDayIndex(7), nullptr);
    EXPECT_EQ(awards->GetSevendayAwardByDayIndex(8), nullptr);

    // An answer without a list changes nothing and tells no one.
    events.log.clear();
    awards->OnSevenDayAwardQueryReceiveRes(nullptr);
    awards->OnSevenDayAwardQueryReceiveRes(&pb::PBMsgS2CSevenDayAwardQueryReceiveRes::default_instance());
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(awards->get_SevenDayAwardList()->day_awardlist_size(), 2);

    // A refusal shows its text and changes nothing.
    events.log.clear();
    // The value comes back as the first argument of event 50 once a draw succeeds below.
    SingleBase<HudTriggerManager>::GetInstance()->HudType = 3;
    pb::PBMsgS2CSevenDayAwardDrawReceiveRes answer;
    answer.set_day_index(2);
    answer.set_ret_code(Refused);
    ASSERT_TRUE(Deliver(pb::ID_S2C_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_DRAW_RESPONSE, answer,
                        [&] { return !events.Of(107).empty(); }));
    EXPECT_EQ(events.Ids(), std::vector<int>{107});
    EXPECT_FALSE(awards->IsAllReadyGetAward(2));

    const std::vector<int> drawEvents{AwardMgr::SevenDayEvent, 50, 9087, 54};
    // Day 2 is in the list and day 99 is not. The state is checked after both, which also shows
    // that the unknown day leaves the drawn flags as they were.
    for (int day : {2, 99}) {
        SCOPED_TRACE(day);
        events.log.clear();
        answer.set_day_index(day);
        answer.set_ret_code(0);
        ASSERT_TRUE(Deliver(pb::ID_S2C_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_DRAW_RESPONSE, answer,
                            [&] { return !events.Of(54).empty(); }));
        EXPECT_EQ(events.Ids(), drawEvents) << "a day outside the list still tells everyone";
        EXPECT_EQ(events.Of(50).at(0).args, (std::vector<std::string>{"3", "false"}));
    }
    EXPECT_TRUE(awards->IsAllReadyGetAward(2));
    EXPECT_TRUE(awards->IsAllReadyAllGet());
    EXPECT_FALSE(awards->IsShowSevenDayReminder());
}

// The login day is first brought into the range 1 to 7, then the days from there down to 1 are
// searched for one not drawn. A login day of 9 starts at 7, so a list with only day 7 undrawn
// gives true, and a negative one starts at 1.
TEST_F(WelfareAwardTest, TheReminderWalksDownFromTheCurrentLoginDay) {
    struct Case {
        std::int32_t curLogin;
        std::vector<std::pair<int, bool>> days;
        bool expected;
    };
    const std::vector<Case> cases = {
        {0, {{1, true}, {2, false}}, false},                  // only the first day counts
        {1, {{1, true}, {2, false}}, false},
        {1, {{1, false}}, true},
        {3, {{1, true}, {2, true}}, true},                    // day 3 missing from the list is undrawn
        {3, {{1, true}, {2, true}, {3, true}, {4, false}}, false},  // later days never count
        {9, {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, false}}, true},
        {9, {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}}, false},
        // The server's day at the ends of its range counts as the first or the last.
        {std::numeric_limits<std::int32_t>::min(), {{1, false}}, true},
        {std::numeric_limits<std::int32_t>::min(), {{1, true}}, false},
        {-1, {{1, true}}, false},
        {std::numeric_limits<std::int32_t>::max(),
         {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, false}},
         true},
        {100000, {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curLogin);
        // The new list has to replace the last one whole: the second case marks day 1 as drawn and
        // the third expects it undrawn again.
        ReceiveList(Days(c.curLogin, c.days));
        EXPECT_EQ(awards->IsShowSevenDayReminder(), c.expected);
    }
}

TEST_F(WelfareAwardTest, TheGrowthFundRedPointFollowsTheClaimRuleAndPushesOnlyOnAChange) {
    // Not bought: no new reward, but tab 4 shows its first-time tip.
    ASSERT_TRUE(Fund(false, {}));
    EXPECT_TRUE(events.Of(AwardMgr::AwardViewEvent).empty());
    EXPECT_FALSE(awards->CheckNewReward());
    // hasNewReward also counts the first-time tip, which CheckNewReward leaves out.
    EXPECT_TRUE(awards->hasNewReward());
    EXPECT_TRUE(awards->IsShowGrowup());

    // Bought, award 1 claimed: award 2 needs a level above 30, so at 30 nothing is claimable yet.
    ASSERT_TRUE(Fund(true, {1}));
    EXPECT_TRUE(awards->IsPurchasedFund());
    EXPECT_TRUE(awards->GetGrowupState(1));
    EXPECT_FALSE(awards->CheckNewReward()) << "a level equal to the award's does not claim it";
    EXPECT_TRUE(events.Of(AwardMgr::AwardViewEvent).empty());

    events.log.clear();
    // Level 31 is above award 2's 30, so a reward becomes claimable. The manager learns of it from
    // the level event pushed next, and the view event then goes out before the HUD one.
    SetLevel(31);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AwardMgr::LevelChangeEvent, true, 0.0f);
    EXPECT_EQ(events.Ids(), (std::vector<int>{AwardMgr::AwardViewEvent, AwardMgr::HudButtonRedPointEvent}));
    EXPECT_EQ(events.log[0].args, std::vector<std::string>{"0"});
    EXPECT_EQ(events.log[1].args, std::vector<std::string>{"0"});

    // The same state again pushes only 1806.
    events.log.clear();
    ASSERT_TRUE(Fund(true, {1}));
    EXPECT_EQ(events.Ids(), std::vector<int>{AwardMgr::GrowupEvent});

    // Claimed rows sort last, the rest by level.
    ASSERT_TRUE(Fund(true, {2}));
    std::vector<int> order;
    for (const ConfGrowupAwardItem* item : awards->GetGrowupAward()) order.push_back(item->id());
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));

    // The tip clears once, with one push; every award claimed hides the fund.
    events.log.clear();
    awards->set_firstTipState(false);
    // The second call finds the tip already off and pushes nothing.
    awards->set_firstTipState(false);
    EXPECT_EQ(events.Of(AwardMgr::HudButtonRedPointEvent).size(), 1u);
    ASSERT_TRUE(Fund(true, {1, 2, 3}));
    EXPECT_FALSE(awards->IsShowGrowup());
    EXPECT_FALSE(awards->hasNewReward());
}

// Award 1 is claimed in each case, or its level of 10 would make it claimable at 29 already. That
// leaves award 2, and 29, 30 and 31 stand on either side of its level and on it.
TEST_F(WelfareAwardTest, CheckNewRewardNeedsTheFundBoughtAndALevelAboveTheAward) {
    struct Case {
        bool bought;
        int level;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{false, 29, false}, {false, 30, false}, {false, 31, false},
                                           {true, 29, false}, {true, 30, false}, {true, 31, true}}) {
        SCOPED_TRACE(::testing::Message() << c.bought << " at " << c.level);
        SetLevel(c.level);
        awards->OnUpdateGrowupFundInfo(c.bought, {1});
        EXPECT_EQ(awards->CheckNewReward(), c.expected);
    }
}

TEST_F(WelfareAwardTest, RedPointsByTabIndexAskTheirFeatures) {
    // With the tip still on, tab 4 would show red whether or not the fund had a reward.
    awards->set_firstTipState(false);
    EXPECT_TRUE(awards->GetIsShowRedPointByIndex(3)) << "the month card's page not yet seen";
    MonthCardManager::GetInstance()->OnEnterMonthCard();
    struct Case {
        int index;
        bool expected;
    };
    // Not signed today: the sign-in tab asks to be opened; the wheel, level
    // awards and the seen month card have nothing yet; the fund is not bought.
    for (const Case& c : std::vector<Case>{{-1, false}, {0, true}, {1, false}, {2, false}, {3, false}, {4, false}, {5, false}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(awards->GetIsShowRedPointByIndex(c.index), c.expected);
    }
    // The sign-in tab alone is enough, since the other indexes just answered false.
    EXPECT_TRUE(awards->CheckRedPoint());
    SignInManager::GetInstance()->TodayIsSign = true;
    // The day count is now present but the award config is still null, the state before the
    // sign-in page has drawn.
    SignInManager::GetInstance()->AccumulateSignInDays.emplace();
    SignInManager::GetInstance()->AccumulateAwardConf = nullptr;
    EXPECT_TRUE(awards->CheckRedPoint()) << "until the page has drawn, a milestone may be waiting";
}

// Each piece of state is moved off its starting value before Clear, so what is kept can be told
// from what is reset. The seven-day list, the purchase and the claimed award stay.
TEST_F(WelfareAwardTest, ClearBringsBackOnlyTheGrowthFundTip) {
    ReceiveList(Days(1, {{1, false}}));
    awards->OnUpdateGrowupFundInfo(true, {1});
    awards->set_firstTipState(false);
    awards->Clear();
    EXPECT_TRUE(awards->firstTipState());
    ASSERT_NE(awards->get_SevenDayAwardList(), nullptr);
    EXPECT_TRUE(awards->IsPurchasedFund());
    EXPECT_TRUE(awards->GetGrowupState(1));
}

}  // namespace
}  // namespace zt
