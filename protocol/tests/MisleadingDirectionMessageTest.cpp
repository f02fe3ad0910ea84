/*
 * Checks answers whose record names suggest a request or server-to-server traffic. The first test
 * asks the catalogue for each id in both directions, and the second decodes hand-written bodies
 * into the same record types. Together they tie the id, the direction and the field layout of each
 * answer to one another.
 */
#include <cstdint>
#include <string>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "protocol/MessageCatalogue.h"
#include "protocol/messages/duel.pb.h"
#include "protocol/messages/guide_achievement.pb.h"
#include "protocol/messages/signin_award.pb.h"
#include "protocol/tests/MessageBodyTestSupport.h"

namespace {

namespace pb = zt::pb;
using namespace zt::testing::messagebody;
using zt::MessageCatalogue;
using zt::MessageDirection;

// These answers are named like requests or like server-to-server records;
// the client still reads them from the server, under their answer's id.
TEST(MisleadingDirectionMessageTest, AnswersNamedOtherwiseAreReadFromTheServer) {
    struct Case {
        std::int32_t id;
        const char* record;
    };
    // Each id must resolve for S2C alone; sorting by the C2S or S2S in the name would put these
    // rows on the wrong side.
    const Case cases[] = {
        {6660, "PBMsgC2SPlayerPkReplyResponse"},
        {9986, "PPBMsgC2SSevenGuideGainAwardResponse"},
        {4742, "PBMsgS2SReplenishSigninRes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto* fromServer = MessageCatalogue::RecordOf(c.id, MessageDirection::S2C);
        ASSERT_NE(fromServer, nullptr);
        EXPECT_EQ(fromServer->name(), c.record);
        EXPECT_EQ(MessageCatalogue::RecordOf(c.id, MessageDirection::C2S), nullptr);
    }
    // The matching requests sit one id lower, 6659 before 6660 and 9985 before 9986, and do
    // resolve for C2S.
    EXPECT_EQ(MessageCatalogue::RecordOf(6659, MessageDirection::C2S)->name(), "PBMsgC2SPlayerPkReplyRequest");
    EXPECT_EQ(MessageCatalogue::RecordOf(9985, MessageDirection::C2S)->name(), "PBMsgC2SSevenGuideGainAwardRequest");
}

TEST(MisleadingDirectionMessageTest, TheirBodiesReadAsAnswers) {
    pb::PBMsgC2SPlayerPkReplyResponse reply;
    ASSERT_TRUE(Decode(reply, {0x08, 0x02, 0x10, 0x2A}));
    EXPECT_EQ(reply.ret_code(), 2);
    EXPECT_EQ(reply.src_roleid(), 42);

    pb::PPBMsgC2SSevenGuideGainAwardResponse award;
    ASSERT_TRUE(Decode(award, {0x08, 0x03, 0x10, 0x00}));
    EXPECT_EQ(award.day_index(), 3);
    EXPECT_EQ(award.ret_code(), 0);

    pb::PBMsgS2SReplenishSigninRes replenish;
    // 0x0A 0x00 is field 1 with length 0: the sign-in info is empty but present.
    ASSERT_TRUE(Decode(replenish, {0x0A, 0x00, 0x10, 0x05}));
    EXPECT_TRUE(replenish.has_signin_info());
    EXPECT_EQ(replenish.ret_code(), 5);
}

}  // namespace
