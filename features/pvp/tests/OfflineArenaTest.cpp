/*
 * Tests OfflineArenaManager as a model, without an arena panel: looking up the reward for a place,
 * choosing texts, buying a challenge through the dialog box, and storing lists the server sends.
 * Purchases and list requests travel over the loopback connection, and ActivityMsgHandler passes
 * accepted answers on to the manager, which the tests see as stored lists and client events. The
 * manager, the activities and the texts live in singletons, so the steps inside a test build on
 * the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include "features/activities/ActivityManager.h"
#include "net/tests/SettleSends.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/pvp/OfflineArenaManager.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/activity.pb.h"
#include "testing/LogRecorder.h"
#include "ui/DialogBoxManager.h"

// The arena's model: reward tiers, result texts, buying challenges, and the
// lists from the server through the activity handler's return-code gate.
namespace zt {
namespace {

using namespace pvptest;
using Arena = OfflineArenaManager;

Arena* Manager() { return Singleton<Arena>::GetInstance(); }

// Each key gets a different text, so a result shows which key was chosen. {0} takes the new place
// in the rank texts and the price in the buy message.
void InstallArenaTexts() {
    auto* texts = StaticStringMgr::GetInstance();
    texts->AddStaticString(Arena::TextGroup, Arena::WinKey, "won");
    texts->AddStaticString(Arena::TextGroup, Arena::LoseKey, "lost");
    texts->AddStaticString(Arena::TextGroup, Arena::RankSameKey, "place kept");
    texts->AddStaticString(Arena::TextGroup, Arena::RankUpKey, "up to {0}");
    texts->AddStaticString(Arena::TextGroup, Arena::RankDownKey, "down to {0}");
    texts->AddStaticString(Arena::TextGroup, Arena::BuyMessageKey, "buy for {0}?");
    texts->AddStaticString(Arena::TextGroup, Arena::BuyTitleKey, "more challenges");
}

// Without a value the activity has no cost list at all. The buying test calls this once per case
// and counts on the latest costs being the ones used.
ActivityInfo& ArenaActivity(std::optional<std::vector<ConsumeInfo>> costs) {
    auto info = std::make_shared<ActivityInfo>();
    info->id = Arena::ActivityId;
    info->buyComsumes = std::move(costs);
    Singleton<ActivityManager>::GetInstance()->SetActivityInfo(info);
    return *info;
}

class OfflineArenaTest : public PvpTest {
protected:
    void SetUp() override {
        testing::RankArenaConfigBuilder conf;
        // A reward is written as item,count pairs split by semicolons, so the first tier gives two
        // entries. The first two tiers overlap at places 2 and 3 on purpose, which makes their
        // order matter.
        conf.Reward({.desc = "1-3", .minRank = 1, .maxRank = 3, .reward = "1,500;2001,3"})
            .Reward({.desc = "2-10", .minRank = 2, .maxRank = 10, .reward = "1,100"})
            .Reward({.desc = "11-20", .minRank = 11, .maxRank = 20, .reward = "2001,1"})
            .RuleId(42);
        Start(conf, [this] { panels.DialogPanel(); });
        InstallArenaTexts();
    }
};

TEST_F(OfflineArenaTest, RewardOfAPlaceIsTheFirstTierCoveringIt) {
    EXPECT_EQ(Manager()->ruleId(), 42);
    ASSERT_NE(Manager()->offlineReward(), nullptr);
    EXPECT_EQ(Manager()->offlineReward()->size(), 3u);
    struct Case {
        int rank;
        int firstItem;  // 0: no tier
        size_t entries;
    };
    // Place 3 lies in both 1-3 and 2-10 and must get the first tier's two entries; place 4 is
    // covered by 2-10 alone and gets one. Both tiers start with item 1, so the entry count is what
    // tells them apart. Places 0 and 21 fall outside the tiers and yield no reward.
    for (const Case c : {Case{1, 1, 2}, Case{3, 1, 2}, Case{4, 1, 1}, Case{20, 2001, 1}, Case{0, 0, 0}, Case{21, 0, 0}}) {
        SCOPED_TRACE(c.rank);
        const auto reward = Manager()->GetRewardByRank(c.rank);
        ASSERT_EQ(reward.has_value(), c.firstItem != 0);
        if (!reward) continue;
        ASSERT_EQ(reward->size(), c.entries);
        EXPECT_EQ(reward->front().itemId, c.firstItem);
    }
}

TEST_F(OfflineArenaTest, ResultAndPlaceTexts) {
    EXPECT_EQ(Arena::GetResultStaticString(true), "won");
    EXPECT_EQ(Arena::GetResultStaticString(false), "lost");
    // The arguments are the old place, then the new one. A smaller number is a better place, so 5
    // to 3 is a rise.
    EXPECT_EQ(Arena::GetRankStaticString(5, 3), "up to 3");
    EXPECT_EQ(Arena::GetRankStaticString(3, 5), "down to 5");
    EXPECT_EQ(Arena::GetRankStaticString(4, 4), "place kept");
    pb::PBMsgLXJJRankNode role = testing::MakeArenaRole(9, "Ann", 3, 100);
    pb::PBMsgLXJJRankNode npc = testing::MakeArenaNpc(4, "Guard", 5, 80, 7001);
    // A player's node whose role data is gone has no name to give, and the result is an empty
    // string, the same as for a null node.
    pb::PBMsgLXJJRankNode bare = role;
    bare.clear_role_data();
    EXPECT_EQ(Arena::GetChallengeRoleName(&role), "Ann");
    EXPECT_EQ(Arena::GetChallengeRoleName(&npc), "Guard");
    EXPECT_EQ(Arena::GetChallengeRoleName(&bare), "");
    EXPECT_EQ(Arena::GetChallengeRoleName(nullptr), "");
}

TEST_F(OfflineArenaTest, BuyingAChallengeShowsTheOnlyCostAndSendsOnConfirm) {
    DialogBoxManager* dialogs = Singleton<DialogBoxManager>::GetInstance();
    testing::LogRecorder log;
    struct Case {
        std::optional<std::vector<ConsumeInfo>> costs;
        const char* message;
    };
    // A price is shown only when there is exactly one cost entry. With two entries, or no list,
    // the message falls back to 0 and a warning is logged.
    const Case cases[] = {{std::vector<ConsumeInfo>{{.itemId = 2, .tag = {}, .count = 50}}, "buy for 50?"},
                          {std::vector<ConsumeInfo>{{.itemId = 2, .tag = {}, .count = 50}, {.itemId = 1, .tag = {}, .count = 9}}, "buy for 0?"},
                          {std::nullopt, "buy for 0?"}};
    for (const Case& c : cases) {
        ArenaActivity(c.costs);
        Manager()->BuyActTimes();
        EXPECT_EQ(dialogs->strMessageInfo(), c.message);
        EXPECT_EQ(dialogs->strTitleInfo(), "more challenges");
    }
    // The two cases without exactly one cost entry name the activity.
    EXPECT_EQ(log.Warnings("1001040004"), 2);
    // Cancels the dialog left open by the last case. Settling first makes the empty request list a
    // real proof that cancelling sends nothing.
    dialogs->TriggerFun(DialogBoxManager::Left);
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_BUYACTIVITYTIMES_REQUEST).empty());
    // The activity still has no cost list from the last case, yet confirming sends the purchase:
    // the request carries the activity and the number of times, not the price shown.
    Manager()->BuyActTimes();
    dialogs->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(PumpUntil([&] { return !server.ReceivedWithId(pb::ID_C2S_BUYACTIVITYTIMES_REQUEST).empty(); }));
    ASSERT_TRUE(testing::SettleSends(server)) << "the marker behind the purchase never arrived";
    const auto sent = Sent<pb::PBMsgC2SBuyActivityTimesRequest>(pb::ID_C2S_BUYACTIVITYTIMES_REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].activity_id(), Arena::ActivityId);
    EXPECT_EQ(sent[0].buy_times(), 1);
}

TEST_F(OfflineArenaTest, ListsAreStoredOnlyFromAcceptedAnswers) {
    EventRecorder events({Arena::ChallengeListEvent, Arena::RankListEvent, Arena::HistoryEvent});
    script.challengeCode = 0;
    // The refused answer still carries a list entry, so the test shows that the return code
    // decides, not whether there is data.
    script.challengeList.set_ret_code(60001);
    *script.challengeList.add_list() = testing::MakeArenaRole(9, "Ann", 3, 100);
    ActivityMsgHandler::SendGetLXJJChallegeListRequest();
    ASSERT_TRUE(PumpUntil([&] { return !server.ReceivedWithId(pb::ID_C2S_LXJJ_CHALLEGELIST_REQUEST).empty(); }));
    // The request reaching the server doesn't mean its answer has been handled. Settling makes
    // sure it has, before the checks that nothing was stored and no event was raised.
    Settle();
    EXPECT_FALSE(Manager()->hasChallengeList());
    EXPECT_EQ(Manager()->challengeRoleList(), nullptr);
    EXPECT_TRUE(events.ids.empty());

    // From here the same request is accepted, with three roles and the player at place 12. The
    // rank list is a copy of those three entries.
    script.FillDemo();
    script.rankList.mutable_list()->CopyFrom(script.challengeList.list());
    script.history.add_history()->set_win(true);
    ActivityMsgHandler::SendGetLXJJChallegeListRequest();
    ActivityMsgHandler::SendGetLXJJRankListRequest();
    ActivityMsgHandler::SendGetLXJJHistoryRequest();
    ASSERT_TRUE(PumpUntil([&] { return events.ids.size() == 3; }));
    // The events must come in the order the three requests were sent.
    EXPECT_EQ(events.ids, (std::vector<int>{Arena::ChallengeListEvent, Arena::RankListEvent, Arena::HistoryEvent}));
    EXPECT_TRUE(Manager()->hasChallengeList());
    EXPECT_EQ(Manager()->selfRoleInfo()->rank(), 12);
    EXPECT_EQ(Manager()->challengeRoleList()->size(), 3);
    EXPECT_EQ(Manager()->challengeRankList()->size(), 3);
    EXPECT_EQ(Manager()->challengeHistoryList()->size(), 1);
    // Clear resets the flag but leaves the stored roles readable, so hasChallengeList, and not a
    // non-null list, tells whether the list counts as loaded.
    Manager()->Clear();
    EXPECT_FALSE(Manager()->hasChallengeList());
    EXPECT_EQ(Manager()->challengeRoleList()->size(), 3);
}

}  // namespace
}  // namespace zt
