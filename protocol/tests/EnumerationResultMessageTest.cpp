/*
 * Checks how team aim, duel and treasure map records treat fields typed by an enumeration. The
 * first test gives each record one body with a member and one with a value outside the
 * enumeration, and expects only the member to decode. The second reads whole bodies back through
 * the accessors and encodes one of them again. Bodies are raw protobuf bytes, a tag followed by
 * its value, so 0x08 opens field 1 and 0x18 opens field 3.
 */
#include <cstdint>
#include <memory>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/messages/duel.pb.h"
#include "protocol/messages/jianmen.pb.h"
#include "protocol/messages/team_match.pb.h"
#include "protocol/tests/MessageBodyTestSupport.h"

namespace {

namespace pb = zt::pb;
using namespace zt::testing::messagebody;

// Results typed by an enumeration are no open result codes: a value the
// enumeration lacks fails the whole message instead of reaching a handler.
TEST(EnumerationResultMessageTest, ANonMemberFailsTheMessage) {
    struct Case {
        const char* what;
        std::unique_ptr<google::protobuf::Message> record;
        Bytes lastMember;
        Bytes nonMember;
    };
    // The negative row carries -1 as a ten-byte varint, nine times 0xFF and then 0x01, because
    // protobuf sign-extends negative enumeration values to 64 bits.
    Case cases[] = {
        {"team aim result", std::make_unique<pb::PBMsgS2CStartTeamAimNotify>(), {0x08, 0x0A}, {0x08, 0x0B}},
        {"team aim result, negative", std::make_unique<pb::PBMsgS2CStartTeamAimNotify>(), {0x08, 0x00},
         {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"duel result of the challenger", std::make_unique<pb::PBMsgS2CPlayerPkResultNotify>(), {0x08, 0x03},
         {0x08, 0x04}},
        {"duel result of the challenged", std::make_unique<pb::PBMsgS2CPlayerPkResultNotify>(), {0x18, 0x03},
         {0x18, 0x04}},
        {"treasure map event", std::make_unique<pb::PBMsgS2CCangbaotuUseResponse>(), {0x10, 0x04}, {0x10, 0x00}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Decode(*c.record, c.lastMember));
        EXPECT_FALSE(Decode(*c.record, c.nonMember));
    }
}

TEST(EnumerationResultMessageTest, MembersReadAsTheirMeaning) {
    pb::PBMsgS2CStartTeamAimNotify aim;
    ASSERT_TRUE(Decode(aim, {0x08, 0x06, 0x10, 0x2A, 0x18, 0x05}));
    EXPECT_EQ(aim.ret_code(), pb::RETURN_CODE_MEMBER_REFUSE);
    ASSERT_EQ(aim.role_id_size(), 1);
    EXPECT_EQ(aim.role_id(0), 42);
    EXPECT_EQ(aim.scene_id(), 5);

    pb::PBMsgS2CPlayerPkResultNotify duel;
    ASSERT_TRUE(Decode(duel, {0x08, 0x02, 0x10, 0x07, 0x18, 0x01, 0x20, 0x08}));
    EXPECT_EQ(duel.src_result(), pb::Result_Win);
    EXPECT_EQ(duel.src_roleid(), 7);
    EXPECT_EQ(duel.dec_result(), pb::Result_Lose);
    EXPECT_EQ(duel.dec_roleid(), 8);
    // Setting the field to Result_None takes it off the wire: the expected bytes start at tag
    // 0x10, while the other three fields stay as decoded.
    duel.set_src_result(pb::Result_None);
    EXPECT_EQ(Encode(duel), (Bytes{0x10, 0x07, 0x18, 0x01, 0x20, 0x08}));
}

}  // namespace
