#include <gtest/gtest.h>

#include <string>

#include "config/ConfChatPrivateInfo.h"
#include "config/DatabaseStreamReader.h"
#include "testing/ConfigContainerWriter.h"

// The private chat history record holds chat messages of the protocol, which
// it decodes with the protocol's own classes.
namespace zt {
namespace {

using testing::RowMessage;

pb::PBMsgChatBroadcast ChatLine(std::int32_t contentId, const std::string& text) {
    pb::PBMsgChatBroadcast line;
    line.mutable_speaker()->set_speaker_type(pb::SPEAKER_ROLE);
    line.mutable_channel()->set_channel_type(pb::CHANNEL_PRIVATE);
    line.mutable_channel()->set_channel_id(-5);
    line.mutable_content()->set_content_id(contentId);
    line.mutable_content()->set_content(text);
    line.mutable_content()->add_param(std::string("p"));
    return line;
}

TEST(ChatPrivateInfoRecordTest, ConversationsKeepTheirChatMessages) {
    const pb::PBMsgChatBroadcast first = ChatLine(1, "hello"), second = ChatLine(2, "again");
    RowMessage conversation;
    conversation.String(1, first.SerializeAsString()).String(1, second.SerializeAsString());
    RowMessage row;
    // Elements interleaved with the parallel role list, as a writer may emit them.
    row.Int32(11, 1001).Message(12, conversation).Int32(11, 1002).Message(12, RowMessage());

    ConfChatPrivateInfo info;
    info.MergeFromBytes(row.bytes());
    ASSERT_EQ(info.role_id(), (std::vector<std::int32_t>{1001, 1002}));
    ASSERT_EQ(info.broad_casts().size(), 2u);
    const auto& lines = info.broad_casts()[0].broad_cast();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].SerializeAsString(), first.SerializeAsString());
    EXPECT_EQ(lines[1].SerializeAsString(), second.SerializeAsString());
    EXPECT_EQ(lines[1].content().content(), "again");
    EXPECT_TRUE(info.broad_casts()[1].broad_cast().empty());
    EXPECT_NE(info.ToString().find("again"), std::string::npos) << info.ToString();
}

TEST(ChatPrivateInfoRecordTest, BrokenChatMessageFailsTheRow) {
    // The outer framing is sound; the chat message inside announces 5 bytes of
    // its first field but holds none.
    RowMessage conversation;
    conversation.String(1, std::string("\x0A\x05", 2));
    RowMessage row;
    row.Int32(11, 1001).Message(12, conversation);
    ConfChatPrivateInfo info;
    EXPECT_THROW(info.MergeFromBytes(row.bytes()), ConfigFormatException);
}

}  // namespace
}  // namespace zt
