/*
 * Plays the server's side of the world-level messages and checks the manager's state, the events
 * raised, the notices shown and the requests sent. A test hands a message to Deliver, which
 * returns once a rank answer sent behind it has been stored, so the test can assert at once. That
 * marker is a rank answer too, so a test listening for rank events also sees the marker's event.
 * Requests are read back through Sent, which lets the exchange settle before it returns them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/worldlevel/WorldLevelHandler.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "features/growth/worldlevel/tests/WorldLevelTestSupport.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/fight_growth.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/NoticeRecorder.h"
#include "testing/TempDataRoot.h"

// The world-level messages over the loopback server: answers reach the
// manager only with a passing return code, claims in flight are marked level
// by level, and the rate notify picks the player's world-level buff.
namespace zt {
namespace {

using namespace worldleveltest;

class WorldLevelMessagesTest : public testing::DataRootTest {
protected:
    // The handlers are registered and the notices recorded before the connection opens, so nothing
    // that arrives goes unseen. A fatal failure in here keeps the test body from running, which is
    // why the tests use user and server without checking them.
    void SetUp() override {
        Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        testing::RecordNotices(Notice, notices);
        user = Player();
        ASSERT_TRUE(user);
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Sends a frame, then a rank answer of a marker level no test uses: once
    // that is stored, the frame before it was handled.
    void DeliverThenMark(int id, const std::string& body) {
        // A failed ASSERT leaves this helper, not the calling test, which then goes on to its own
        // checks.
        ASSERT_TRUE(server.Send(id, body));
        // The markers count up from 1001, so each wait looks for a level not yet stored in this
        // test. A repeated number would end the wait before the frame in question was handled.
        const int marker = 1000 + ++markers_;
        ASSERT_TRUE(server.Send(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, Ranks(marker, {}).SerializeAsString()));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Manager()->GetRankListByLevel(marker) != nullptr; }));
    }
    void Deliver(int id, const google::protobuf::MessageLite& body) { DeliverThenMark(id, body.SerializeAsString()); }
    // Every `id` the client sent, once `atLeast` came and the exchange then
    // settled: a count read at the first `atLeast` would pass a duplicate.
    template <class T>
    std::vector<T> Sent(int id, std::size_t atLeast) {
        EXPECT_TRUE(testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= atLeast; }));
        EXPECT_TRUE(testing::SettleExchange(server, frames)) << "the marker behind the requests never came back";
        return server.ReceivedAs<T>(id);
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    UserEntity* user = nullptr;
    std::vector<std::string> notices;
    int markers_ = 0;
};

TEST_F(WorldLevelMessagesTest, DataAnswerIsStoredAndAnnouncedOnlyWithAPassingCode) {
    Events events({WorldLevelManager::DataTipsEvent, WorldLevelManager::DataPanelEvent});
    Deliver(pb::ID_S2C_WORLD_LEVEL_DATA_RESPONSE, Data(3, 10, 500, 1500));
    EXPECT_EQ(events.Take(), (std::vector<int>{10401, 10403}));
    ASSERT_TRUE(Manager()->worldLevelResponse());
    EXPECT_EQ(Manager()->worldLevelResponse()->world_level_data().exp_rate(), 1500);

    // The last argument is the return code, and -9 does not pass: neither event is raised, a
    // notice appears and the answer for level 3 stays stored.
    Deliver(pb::ID_S2C_WORLD_LEVEL_DATA_RESPONSE, Data(4, 0, 0, -500, -9));
    EXPECT_EQ(events.Take(), std::vector<int>{});
    EXPECT_EQ(notices, std::vector<std::string>{"refused"});
    EXPECT_EQ(Manager()->worldLevelResponse()->world_level_data().cur_world_level(), 3) << "the old data stays";
}

TEST_F(WorldLevelMessagesTest, RankAnswersAreKeptPerLevelAndTheLatestOfALevelWins) {
    Events events({WorldLevelManager::RankChangedEvent});
    // The player is listed at rank 2. GetMyRank needs no more than this rank answer, while the
    // lookup by rank below gives nothing until a data answer has come as well.
    Deliver(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, Ranks(3, {{1, 5}, {2, RoleId}}));
    EXPECT_EQ(Manager()->GetMyRank(3), 2);
    Manager()->set_CurrentTagLevel(3);
    EXPECT_EQ(Manager()->GetConfWorldLevelPlayerRankByRank(1), nullptr) << "no data answer yet";

    Deliver(pb::ID_S2C_WORLD_LEVEL_DATA_RESPONSE, Data(3, 0, 0, 0));
    Deliver(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, Ranks(4, {{1, RoleId}}));
    // This second answer for level 3 leaves the player out and lists rank 5 ahead of rank 1, so
    // the list order differs from the rank order.
    Deliver(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, Ranks(3, {{5, 6}, {1, 0}}));
    // Drops the events gathered so far, so the next check sees those of the refused answer and its
    // marker alone.
    events.Take();
    // Had this answer been stored, role 9 would hold rank 1 of level 4 and the player's rank there
    // would fall from 1 to 0.
    Deliver(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, Ranks(4, {{1, 9}}, false, -9));
    EXPECT_EQ(events.Take(), std::vector<int>{10400}) << "the marker's only";
    EXPECT_EQ(Manager()->GetMyRank(3), 0) << "the second answer of level 3 replaced the first";
    EXPECT_EQ(Manager()->GetMyRank(4), 1) << "the refused answer changed nothing";
    const pb::PBWorldLevelRankItem* fifth = Manager()->GetConfWorldLevelPlayerRankByRank(5);
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->role_data().role_id(), 6) << "found by rank_id, not by position";
    EXPECT_EQ(Manager()->GetConfWorldLevelPlayerRankByRank(2), nullptr);

    // Neither a clear nor a reconnection drops an answer.
    Manager()->Clear();
    Manager()->OnReConnect();
    EXPECT_NE(Manager()->GetRankListByLevel(3), nullptr);
    EXPECT_NE(Manager()->worldLevelResponse(), nullptr);

    // The role id to look for comes from the player's entity, so once that is gone the stored
    // ranks give 0.
    Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
    EXPECT_EQ(Manager()->GetMyRank(4), 0) << "no player";
}

TEST_F(WorldLevelMessagesTest, EachAwardAnswerMarksTheClaimItAnswers) {
    Deliver(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, Ranks(3, {{1, RoleId}}));
    Deliver(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, Ranks(4, {{1, RoleId}}));
    Events events({WorldLevelManager::AwardClaimedEvent});

    // Both claims go out before either answer comes.
    WorldLevelHandler::GetAwardRequest(3);
    WorldLevelHandler::GetAwardRequest(4);
    const auto claims = Sent<pb::PBMsgC2SWorldLevelGetAwardRequest>(pb::ID_C2S_WORLD_LEVEL_GET_AWARD_REQUEST, 2);
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0].world_level(), 3);
    EXPECT_EQ(claims[1].world_level(), 4);
    // awardLevel holds the latest claim, 4. The answers go by the order of the claims instead:
    // marking by awardLevel would put the first answer on level 4, though it belongs to level 3.
    EXPECT_EQ(WorldLevelHandler::awardLevel(), 4);
    DeliverThenMark(pb::ID_S2C_WORLD_LEVEL_GET_AWARD_RESPONSE, AwardBody(0));
    EXPECT_TRUE(Manager()->GetRankListByLevel(3)->is_get_award());
    EXPECT_FALSE(Manager()->GetRankListByLevel(4)->is_get_award());
    DeliverThenMark(pb::ID_S2C_WORLD_LEVEL_GET_AWARD_RESPONSE, AwardBody(0));
    EXPECT_TRUE(Manager()->GetRankListByLevel(4)->is_get_award());
    EXPECT_EQ(events.Take(), (std::vector<int>{10402, 10402}));
}

TEST_F(WorldLevelMessagesTest, ARefusedAwardAnswerStillUsesUpItsClaim) {
    Deliver(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, Ranks(3, {{1, RoleId}}));
    Deliver(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, Ranks(4, {{1, RoleId}}));
    Events events({WorldLevelManager::AwardClaimedEvent});
    WorldLevelHandler::GetAwardRequest(3);
    WorldLevelHandler::GetAwardRequest(4);
    WorldLevelHandler::GetAwardRequest(6);  // no rank answer of level 6 is stored
    // The three answers are used up in the order of the claims: -9 goes to level 3, the first 0 to
    // level 4 and the second 0 to level 6. If the refusal left its claim waiting, the next answer
    // would wrongly mark level 3.
    DeliverThenMark(pb::ID_S2C_WORLD_LEVEL_GET_AWARD_RESPONSE, AwardBody(-9));
    DeliverThenMark(pb::ID_S2C_WORLD_LEVEL_GET_AWARD_RESPONSE, AwardBody(0));
    DeliverThenMark(pb::ID_S2C_WORLD_LEVEL_GET_AWARD_RESPONSE, AwardBody(0));
    EXPECT_FALSE(Manager()->GetRankListByLevel(3)->is_get_award());
    EXPECT_TRUE(Manager()->GetRankListByLevel(4)->is_get_award());
    EXPECT_EQ(events.Take(), std::vector<int>{10402}) << "level 6 has nothing to mark";
    EXPECT_EQ(notices, std::vector<std::string>{"refused"});
}

TEST_F(WorldLevelMessagesTest, RateNotifyPicksTheBuffRowByTheSignOfTheWholePercent) {
    struct Case {
        int rate, percent, buff;  // buff 0: none
    };
    // The rate is in hundredths of a percent and is cut toward zero: 1500 gives 15, -250 gives -2
    // and not -3, and 99 gives 0, which means no buff row at all.
    const Case cases[] = {{1500, 15, BuffExt::WorldLevelUpBuff}, {99, 0, 0},
                          {-250, -2, BuffExt::WorldLevelDownBuff}, {150, 1, BuffExt::WorldLevelUpBuff},
                          {-150, -1, BuffExt::WorldLevelDownBuff}};
    // The cases share one player with no reset between them, so a notify must also remove the row
    // of the one before: 99 comes after 1500 and has to leave the list without a world-level row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        pb::PBMsgS2CWorldLevelExpRateNotify notify;
        notify.set_rate(c.rate);
        Deliver(pb::ID_S2C_WORLD_LEVEL_EXP_RATE_NOTIFY, notify);
        BuffExt* buffs = user->get_BufferState();
        // The figure is kept without its sign; the direction shows in which buff row is present.
        EXPECT_EQ(buffs->GetWorldExpRate(), c.percent < 0 ? -c.percent : c.percent);
        std::vector<int> rows;
        for (const auto& b : buffs->get_buffList())
            if (b->identifyId == BuffExt::WorldLevelBuffIdentify) rows.push_back(b->conf->id());
        EXPECT_EQ(rows, c.buff ? std::vector<int>{c.buff} : std::vector<int>{});
    }
    // That nothing was sent can be checked only after whatever the client did send has reached the
    // server.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_WORLD_LEVEL_DATA_REQUEST).empty()) << "no world-level panel is open";
}

TEST_F(WorldLevelMessagesTest, ChoosingATabSelectsItAndAsksForItsRanks) {
    Events events({WorldLevelManager::TagChangedEvent});
    Manager()->OnWorldLevelTagChange(4);
    EXPECT_EQ(events.Take(), std::vector<int>{10404});
    EXPECT_EQ(Manager()->get_CurrentTagLevel(), 4);
    // The configured levels are 3, 4 and 5 in that order, so level 4 is index 1.
    EXPECT_EQ(Manager()->get_curTagIndex(), 1);
    const auto asked = Sent<pb::PBMsgC2SWorldLevelRankRequest>(pb::ID_C2S_WORLD_LEVEL_RANK_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].world_level(), 4);

    // Index 0 stands for the first row, level 0 and a level not configured alike.
    const std::pair<int, int> indexes[] = {{0, 0}, {3, 0}, {5, 2}, {8, 0}};
    for (auto [level, index] : indexes) EXPECT_EQ(Manager()->GetIndexByLevel(level), index) << level;
    // The way back gives level 0 for an index outside the three rows, on either side: 3 is one
    // past the last and -1 one before the first.
    const std::pair<int, int> levels[] = {{0, 3}, {2, 5}, {3, 0}, {-1, 0}};
    for (auto [index, level] : levels) EXPECT_EQ(Manager()->GetLevelByIndex(index), level) << index;

    // A reconnection resets the index but not the level, so the two can disagree until a tab is
    // chosen again: index 0 belongs to level 3 while level 4 is still selected.
    Manager()->OnReConnect();
    EXPECT_EQ(Manager()->get_curTagIndex(), 0);
    EXPECT_EQ(Manager()->get_CurrentTagLevel(), 4) << "the selected level is kept";
}

}  // namespace
}  // namespace zt
