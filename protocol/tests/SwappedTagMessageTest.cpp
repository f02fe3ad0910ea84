#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "protocol/messages/newserver_rank.pb.h"
#include "protocol/messages/rank.pb.h"
#include "protocol/messages/star_sign.pb.h"
#include "protocol/tests/MessageBodyTestSupport.h"

namespace {

namespace pb = zt::pb;
using namespace zt::testing::messagebody;

// The two leaderboard answers put the result and the player's own value under
// opposite tags; reading one by the other's layout shows a failure as a score.
TEST(SwappedTagMessageTest, LeaderboardAnswersKeepResultAndOwnValueApart) {
    const Bytes body{0x28, 0x03, 0x30, 0x09};

    pb::PBMsgS2CLeaderBoardResponse roles;
    ASSERT_TRUE(Decode(roles, body));
    EXPECT_EQ(roles.ret_code(), 3);
    EXPECT_EQ(roles.my_value(), 9);

    pb::PBMsgS2CGuildLeaderBoardResponse guilds;
    ASSERT_TRUE(Decode(guilds, body));
    EXPECT_EQ(guilds.my_value(), 3);
    EXPECT_EQ(guilds.ret_code(), 9);

    roles.Clear();
    roles.set_ret_code(1);
    EXPECT_EQ(Encode(roles), (Bytes{0x28, 0x01}));
    guilds.Clear();
    guilds.set_ret_code(1);
    EXPECT_EQ(Encode(guilds), (Bytes{0x30, 0x01}));
}

TEST(SwappedTagMessageTest, NewServerRanksCarryBothBoardsWithTheirOwnLayouts) {
    // rank_info { role board {ret_code 2}, guild board {ret_code 4} }
    const Bytes body{0x12, 0x08, 0x12, 0x02, 0x28, 0x02, 0x1A, 0x02, 0x30, 0x04};
    pb::PBMsgS2CNewServerRanksInfoResponse ranks;
    ASSERT_TRUE(Decode(ranks, body));
    ASSERT_EQ(ranks.rank_info_size(), 1);
    const auto& info = ranks.rank_info(0);
    EXPECT_EQ(info.role_rank_response().ret_code(), 2);
    EXPECT_EQ(info.role_rank_response().my_value(), 0);
    EXPECT_EQ(info.guild_rank_response().ret_code(), 4);
    EXPECT_EQ(info.guild_rank_response().my_value(), 0);
    EXPECT_EQ(Encode(ranks), body);

    // A nested board is held to the same rules as a top-level one.
    pb::PBMsgS2CNewServerSingleRankResponse single;
    EXPECT_FALSE(Decode(single, {0x12, 0x04, 0x12, 0x02, 0x20, 0x63}));
    EXPECT_TRUE(Decode(single, {0x12, 0x04, 0x12, 0x02, 0x20, 0x01}));
    EXPECT_EQ(single.rank_info().role_rank_response().rank_type(), pb::RANK_TYPE_POWER);
}

// Training and upgrading a soul star answer alike, but the total power sits
// under tag 5 in one and tag 4 in the other.
TEST(SwappedTagMessageTest, SoulStarAnswersPutTheTotalPowerUnderDifferentTags) {
    struct Case {
        const char* answer;
        std::function<bool(const Bytes&, std::int32_t&)> read;
        std::uint8_t powerKey;
        std::uint8_t otherKey;
    };
    const Case cases[] = {
        {"train",
         [](const Bytes& body, std::int32_t& power) {
             pb::PBMsgS2CSoulStarTrainResponse r;
             const bool ok = Decode(r, body);
             power = r.total_power();
             return ok;
         },
         0x28, 0x20},
        {"upgrade",
         [](const Bytes& body, std::int32_t& power) {
             pb::PBMsgS2CSoulStarUpgradeResponse r;
             const bool ok = Decode(r, body);
             power = r.total_power();
             return ok;
         },
         0x20, 0x28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::int32_t power = -1;
        ASSERT_TRUE(c.read({0x08, 0x00, 0x10, 0x07, c.powerKey, 0xE8, 0x07}, power));
        EXPECT_EQ(power, 1000);
        // Under the other answer's tag the value is not the total power.
        ASSERT_TRUE(c.read({0x10, 0x07, c.otherKey, 0xE8, 0x07}, power));
        EXPECT_EQ(power, 0);
    }

    pb::PBMsgS2CSoulStarTrainResponse train;
    train.set_total_power(1000);
    EXPECT_EQ(Encode(train), (Bytes{0x28, 0xE8, 0x07}));
    pb::PBMsgS2CSoulStarUpgradeResponse upgrade;
    upgrade.set_total_power(1000);
    EXPECT_EQ(Encode(upgrade), (Bytes{0x20, 0xE8, 0x07}));
}

}  // namespace
