#include <gtest/gtest.h>

#include "protocol/messages/star_sign.pb.h"
#include "protocol/messages/team_captain.pb.h"
#include "protocol/tests/MessageBodyTestSupport.h"

namespace {

namespace pb = zt::pb;
using namespace zt::testing::messagebody;

// Records whose first field is not tag 1: a writer that numbers from 1 would
// produce bodies the server reads as something else, or as nothing.
TEST(HighTagMessageTest, AssistNotifyStartsAtTagThree) {
    const Bytes body{0x1A, 0x02, 0x28, 0x01, 0x20, 0x01, 0x28, 0x07};
    pb::PBMsgS2CAssistNotify notify;
    ASSERT_TRUE(Decode(notify, body));
    ASSERT_TRUE(notify.has_player_data());
    EXPECT_EQ(notify.player_data().max_hp(), 1);
    EXPECT_EQ(notify.assist_type(), 1);
    EXPECT_EQ(notify.assist_id(), 7);
    EXPECT_EQ(Encode(notify), body);

    // The same values numbered from 1 are not this record's fields.
    pb::PBMsgS2CAssistNotify lowTags;
    ASSERT_TRUE(Decode(lowTags, {0x0A, 0x00, 0x10, 0x01}));
    EXPECT_FALSE(lowTags.has_player_data());
    EXPECT_EQ(lowTags.assist_type(), 0);
    EXPECT_EQ(lowTags.assist_id(), 0);

    // Tag 3 is a record: a number there is a wire-type mismatch.
    EXPECT_FALSE(Decode(lowTags, {0x18, 0x07}));
}

TEST(HighTagMessageTest, CommentViewAnswerListsItsCommentsUnderTagThree) {
    const Bytes body{0x1A, 0x02, 0x08, 0x05, 0x1A, 0x04, 0x08, 0x06, 0x20, 0x02};
    pb::PBMsgS2CStarSignCommentViewResponse view;
    ASSERT_TRUE(Decode(view, body));
    ASSERT_EQ(view.comments_size(), 2);
    EXPECT_EQ(view.comments(0).comment_id(), 5);
    EXPECT_EQ(view.comments(1).comment_id(), 6);
    EXPECT_EQ(view.comments(1).upvotes(), 2);
    EXPECT_EQ(Encode(view), body);

    pb::PBMsgS2CStarSignCommentViewResponse atTagOne;
    ASSERT_TRUE(Decode(atTagOne, {0x0A, 0x02, 0x08, 0x05}));
    EXPECT_EQ(atTagOne.comments_size(), 0);
}

}  // namespace
