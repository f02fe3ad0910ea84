/*
 * Runs the demo's scripted mailbox behind a loopback server and talks to it as a client would. The
 * mailbox is filled first and then installed on the server, after which the client connects and
 * sends a table of requests one at a time, waiting for an answer to each. The steps share the
 * mailbox's state, so their order is part of the test. Answers are checked on the client side and
 * the mails' state directly in the script object.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ztdemo/DemoData.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/mail.pb.h"
#include "testing/ChatFixture.h"
#include "testing/FakeGameServer.h"
#include "testing/LoopbackGameClient.h"
#include "testing/SocialServerScript.h"

namespace zt {
namespace {

using Social = testing::SocialServerScript;

// A missing or unreadable body is recorded as a failure but still yields a record, so the caller's
// checks run on it instead of the test crashing.
template <class T>
T Parse(const std::optional<std::string>& body) {
    T record;
    EXPECT_TRUE(body && record.ParseFromString(*body));
    return record;
}

// The demo server's mailbox: a mail's content read once turns the mail read,
// its gift is given once, an unknown mail is answered with the code.
TEST(DemoMailboxTest, MailsAreReadAndTheirGiftTakenOnce) {
    testing::FakeGameServer server;
    Social social;
    app::SetUpDemoMailbox(social, testing::Player(90500, "Companion"), 1800000000);
    social.Install(server);
    testing::LoopbackGameClient client;
    ASSERT_TRUE(client.Connect(server.host(), server.port()));

    ASSERT_EQ(social.mails.size(), 2u);
    EXPECT_EQ(social.mails[1].mail_id(), Social::DemoGiftMailId);
    EXPECT_TRUE(social.mails[1].has_attach());
    // The gift mail is dated one hour before the time handed to the setup: 1800000000 - 3600 =
    // 1799996400.
    EXPECT_EQ(social.mails[1].send_time(), 1800000000u - 3600u);
    // Colons part the three groups and commas the arguments within one, so the body here takes two
    // arguments.
    EXPECT_EQ(social.mails[1].param(), "the guild hall,noon:Companion:A gift") << "body, sender and title arguments";
    EXPECT_EQ(social.horn->channel().channel_type(), pb::CHANNEL_HORN);

    // The gift is asked for twice: the first request gets code 0 and one item, the second the
    // no-such-mail code, because the attachment is gone by then. Mail 9999 is not in the mailbox
    // at all.
    const struct {
        int request, response;
        std::uint64_t mail;
        int code;
    } steps[] = {
        {pb::ID_C2S_MAIL_QUERY_CONTENT_REQUEST, pb::ID_S2C_MAIL_QUERY_CONTENT_RESPONSE, Social::DemoGiftMailId, 0},
        {pb::ID_C2S_MAIL_GET_ATTACH_REQUEST, pb::ID_S2C_MAIL_GET_ATTACH_RESPONSE, Social::DemoGiftMailId, 0},
        {pb::ID_C2S_MAIL_GET_ATTACH_REQUEST, pb::ID_S2C_MAIL_GET_ATTACH_RESPONSE, Social::DemoGiftMailId,
         Social::NoSuchMailCode},
        {pb::ID_C2S_MAIL_QUERY_CONTENT_REQUEST, pb::ID_S2C_MAIL_QUERY_CONTENT_RESPONSE, 9999, Social::NoSuchMailCode},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.request) + " for mail " + std::to_string(step.mail));
        if (step.request == pb::ID_C2S_MAIL_QUERY_CONTENT_REQUEST) {
            pb::PBMsgC2SMailQueryContentRequest request;
            request.set_mail_id(step.mail);
            ASSERT_TRUE(client.Send(step.request, request.SerializeAsString()));
            const auto answer = Parse<pb::PBMsgS2CMailQueryContentResponse>(client.WaitFor(step.response));
            EXPECT_EQ(answer.ret_code(), step.code);
            if (step.code == 0) {
                EXPECT_EQ(answer.mail().props_list().props_list_size(), 1);
                // Read from the server's own record once the answer has arrived.
                EXPECT_EQ(social.mails[1].mail_status(), 3u) << "read";
            }
        } else {
            pb::PBMsgC2SMailGetAttachRequest request;
            request.set_mail_id(step.mail);
            ASSERT_TRUE(client.Send(step.request, request.SerializeAsString()));
            const auto answer = Parse<pb::PBMsgS2CMailGetAttachResponse>(client.WaitFor(step.response));
            EXPECT_EQ(answer.ret_code(), step.code);
            EXPECT_EQ(answer.mail_id(), step.mail);
            // A refused request must come back without items, though it still names the mail it
            // was about.
            EXPECT_EQ(answer.props_list().props_list_size(), step.code == 0 ? 1 : 0);
            if (step.code == 0) { EXPECT_EQ(answer.props_list().props_list(0).item_num(), app::DemoGiftCount); }
        }
    }
    EXPECT_FALSE(social.mails[1].has_attach());
}

}  // namespace
}  // namespace zt
