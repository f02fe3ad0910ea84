/*
 * Checks team and guild messages against hand-written wire bytes, in both directions, through the
 * record codec. Encode and Decode wrap the codec so that the tests can compare plain byte vectors.
 * The tests pin down which fields are written, which enum values make a decode fail, and under
 * which tag an answer puts its result. A key byte is the field number times 8 plus the wire type,
 * so 0x10 is field 2 as a varint and 0x12 is field 2 as length-delimited bytes.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/RecordCodec.h"
#include "protocol/messages/guild.pb.h"
#include "protocol/messages/team.pb.h"

namespace {

namespace pb = zt::pb;
using google::protobuf::Message;
using Bytes = std::vector<std::uint8_t>;

Bytes Encode(const Message& record) {
    // The string is a byte container here; copying by iterators keeps zero bytes inside it.
    const std::string text = zt::RecordCodec::EncodeToString(record);
    return Bytes(text.begin(), text.end());
}

bool Decode(Message& record, const Bytes& body) { return zt::RecordCodec::Decode(record, body.data(), body.size()); }

TEST(TeamGuildMessageTest, OpenTeamFieldsKeepTheirExactBytesAndPresence) {
    // Nothing in the client fixes what these carry, so they pass through as
    // bytes, even bytes that no record would accept.
    const std::string opaque("\xFF\x01\x00", 3);

    pb::PBMsgS2CTeamInit init;
    // Field 1 arrives with length 0 and still counts as present; field 2 holds the three opaque
    // bytes.
    ASSERT_TRUE(Decode(init, {0x0A, 0x00, 0x12, 0x03, 0xFF, 0x01, 0x00}));
    EXPECT_TRUE(init.has_team_data());
    ASSERT_TRUE(init.has_captain_data());
    EXPECT_EQ(init.captain_data(), opaque);
    EXPECT_EQ(Encode(init), (Bytes{0x0A, 0x00, 0x12, 0x03, 0xFF, 0x01, 0x00}));

    pb::PBMsgS2CTeamInit noCaptain;
    ASSERT_TRUE(Decode(noCaptain, {0x0A, 0x00}));
    EXPECT_FALSE(noCaptain.has_captain_data());
    // An absent captain field must not come back as an empty one, which would add 0x12 0x00.
    EXPECT_EQ(Encode(noCaptain), (Bytes{0x0A, 0x00}));

    pb::PBMsgS2CTeamInfoNotify info;
    ASSERT_TRUE(Decode(info, {0x0A, 0x00}));
    ASSERT_TRUE(info.has_team_data());
    EXPECT_EQ(info.team_data(), "");
    EXPECT_EQ(Encode(info), (Bytes{0x0A, 0x00}));
    info.set_team_data(opaque);
    EXPECT_EQ(Encode(info), (Bytes{0x0A, 0x03, 0xFF, 0x01, 0x00}));
}

TEST(TeamGuildMessageTest, MemberLeaveReasonDefaultsToExitAndHasNoZero) {
    pb::PBMsgS2CMemberLeaveNotify leave;
    ASSERT_TRUE(Decode(leave, {0x08, 0x2A}));
    EXPECT_EQ(leave.role_id(), 42);
    // The reason is not in the body, so this is the default.
    EXPECT_EQ(leave.reason(), pb::EMEMBER_LEAVE_EXIT);
    leave.set_reason(pb::EMEMBER_LEAVE_EXIT);
    // A reason equal to the default is left out even when it was set explicitly.
    EXPECT_EQ(Encode(leave), (Bytes{0x08, 0x2A}));
    leave.set_reason(pb::EMEMBER_LEAVE_KICKOUT);
    EXPECT_EQ(Encode(leave), (Bytes{0x08, 0x2A, 0x10, 0x02}));

    pb::PBMsgS2CMemberLeaveNotify zero;
    // A zero reason fails the whole decode instead of falling back to the default.
    EXPECT_FALSE(Decode(zero, {0x08, 0x2A, 0x10, 0x00}));
}

TEST(TeamGuildMessageTest, TeamRequestsCarryATargetEvenWhenItIsBlank) {
    pb::PBMsgC2SCreateTeamRequest create;
    // Touching the submessage is enough to make it present, so it is written as 0x0A 0x00 with
    // nothing in it.
    create.mutable_team_aim();
    create.set_lowest_level(1);
    create.set_max_level(200);
    // 200 needs two varint bytes: 0xC8 holds the low seven bits, 72, plus the continuation bit,
    // and 0x01 adds 128.
    EXPECT_EQ(Encode(create), (Bytes{0x0A, 0x00, 0x18, 0x01, 0x20, 0xC8, 0x01}));

    pb::PBMsgC2SJoinTeamRequest join;
    join.add_team_id(5);
    join.add_team_id(6);
    // Repeated ids are written unpacked, with the key 0x08 before each.
    EXPECT_EQ(Encode(join), (Bytes{0x08, 0x05, 0x08, 0x06}));
}

TEST(TeamGuildMessageTest, GuildAnswersCarryTheirResultWhereTheirRecordPutsIt) {
    pb::PBMsgS2CGuildApplyResponse apply;
    ASSERT_TRUE(Decode(apply, {0x08, 0x01, 0x08, 0x02, 0x10, 0x07}));
    ASSERT_EQ(apply.guild_id_size(), 2);
    EXPECT_EQ(apply.guild_id(1), 2);
    EXPECT_EQ(apply.ret_code(), 7);

    pb::PBMsgS2CReplyGuildInviteResponse reply;
    // The result sits in field 4 here, but in field 2 of the apply and kickout answers and field 3
    // of the reply to an application.
    ASSERT_TRUE(Decode(reply, {0x08, 0x01, 0x10, 0x02, 0x18, 0x01, 0x20, 0x09}));
    EXPECT_EQ(reply.role_id(), 1);
    EXPECT_EQ(reply.guild_id(), 2);
    EXPECT_TRUE(reply.agree());
    EXPECT_EQ(reply.ret_code(), 9);

    pb::PBMsgS2CGuildKickoutResponse kick;
    ASSERT_TRUE(Decode(kick, {0x10, 0x03}));
    EXPECT_EQ(kick.role_id(), 0);
    EXPECT_EQ(kick.ret_code(), 3);

    pb::PBMsgS2CGuildReplyApplyResponse replyApply;
    ASSERT_TRUE(Decode(replyApply, {0x10, 0x01, 0x18, 0x04}));
    EXPECT_EQ(replyApply.role_id(), 0);
    EXPECT_TRUE(replyApply.agree());
    EXPECT_EQ(replyApply.ret_code(), 4);
    EXPECT_FALSE(replyApply.has_role_member());
}

TEST(TeamGuildMessageTest, GuildLeaveReasonIsStrict) {
    pb::PBMsgS2CGuildLeaveNotify leave;
    ASSERT_TRUE(Decode(leave, {0x10, 0x3C}));
    EXPECT_EQ(leave.leave_reason(), pb::E_GUILD_LEAVE_EXIT);
    EXPECT_EQ(leave.join_cd(), 60);
    leave.set_leave_reason(pb::E_GUILD_LEAVE_DISSOLVE);
    // DISSOLVE differs from the default, so field 1 now appears ahead of the cooldown of 60
    // (0x3C).
    EXPECT_EQ(Encode(leave), (Bytes{0x08, 0x02, 0x10, 0x3C}));

    pb::PBMsgS2CGuildLeaveNotify unknownReason;
    EXPECT_FALSE(Decode(unknownReason, {0x08, 0x03}));
}

}  // namespace
