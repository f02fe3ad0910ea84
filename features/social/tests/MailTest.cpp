/*
 * Delivers mail messages to a connected client and compares the mail list, the counters and the
 * events that follow. Deliver's condition waits on the event log, so the expectations read the
 * state only after the message has been handled. Event 34 tells what happened as a kind, with a
 * mail id where there is one: 1 follows a list answer, 2 a deletion answer and 3 a fetched
 * attachment. The mail manager is a singleton, so each step of a test builds on what the steps
 * before it left there.
 */
#include "config/ConfMail.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "features/social/MailDataMgr.h"
#include "features/social/MailMsgHandler.h"
#include "features/social/MailSortHelper.h"

namespace zt {
namespace {

using namespace chattest;
using testing::MailBrief;

class MailTest : public ChatTest {
protected:
    // The builder is filled before InstallConfig takes it. The last test relies on these values:
    // type 3 must be found, 86400 is read back as auto_delete_read, and -9 is the code of the
    // refused deletion.
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        testing::AddObject(items, testing::MailObject({{.type = 3, .title = "Reward"}}, 86400, 604800));
        items.MsgCode(-9, "code -9");
        InstallConfig(items);
        Connect();
    }
    MailDataMgr* mails() { return Singleton<MailDataMgr>::GetInstance(); }
    // Keeps the order of GetSortMailList, so comparing the result checks the sorting as well as
    // which mails are present.
    std::vector<std::uint64_t> Ids() const {
        std::vector<std::uint64_t> ids;
        for (const auto& b : Singleton<MailDataMgr>::GetInstance()->GetSortMailList()) ids.push_back(b.mail_id());
        return ids;
    }
    // Event 34's arguments as (kind, id or -1 without one).
    struct MailEvents {
        // The delegate captures this, so the object has to stay where it is for as long as event
        // 34 can fire.
        MailEvents() {
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                34, EventDelegate([this](const ClientEvent& e) {
                    std::uint64_t id = 0;
                    // GetParameter reports whether the argument exists. Storing -1 for a missing
                    // one keeps "no id" apart from an id of 0.
                    const bool hasId = e.GetParameter(1, id);
                    seen.emplace_back(e.GetParameter<int>(0), hasId ? static_cast<std::int64_t>(id) : -1);
                }));
        }
        std::vector<std::pair<int, std::int64_t>> seen;
    };
};

TEST_F(MailTest, TheEnterGameNoticeLightsTheMailButtonOnlyWithSomethingToRead) {
    EventLog events({1301});
    // Event 1301 is awaited even for the notice with both counts 0. Without that wait, the icon
    // check could pass merely because nothing had been handled yet.
    ASSERT_TRUE(Deliver(pb::ID_S2C_MAIL_ENTER_GAME_NOTIFY, testing::MailEnterGameBody(0, 0),
                        [&] { return events.log.size() == 1; }));
    EXPECT_FALSE(mails()->IsShowMailIcon());
    ASSERT_TRUE(Deliver(pb::ID_S2C_MAIL_ENTER_GAME_NOTIFY, testing::MailEnterGameBody(0, 1),
                        [&] { return events.log.size() == 2; }));
    EXPECT_TRUE(mails()->IsShowMailIcon());
    // Puts the icon out first, so that the new mail notice below has to light it by itself.
    mails()->OnReConnect();
    EXPECT_FALSE(mails()->IsShowMailIcon());
    ASSERT_TRUE(Deliver(pb::ID_S2C_MAIL_NEW_NOTIFY, "", [&] { return events.log.size() == 3; }));
    EXPECT_TRUE(mails()->IsShowMailIcon()) << "a new mail lights it with both counts 0";
    MailMsgHandler::MailQueryListRequest();
    EXPECT_FALSE(mails()->newMailFlag()) << "cleared before the request leaves";
    EXPECT_EQ(Sent(pb::ID_C2S_MAIL_QUERY_LIST_REQUEST, 1).size(), 1u);
}

TEST_F(MailTest, ListsAreMergedOrderedByRankThenTimeAndCounted) {
    MailEvents events;
    ASSERT_TRUE(Deliver(pb::ID_S2C_MAIL_QUERY_LIST_RESPONSE,
                        testing::MailListBody({MailBrief(5, 3, false, 50), MailBrief(4, 1, true, 40),
                                               MailBrief(3, 3, true, 30), MailBrief(2, 2, false, 20),
                                               MailBrief(1, 2, true, 10), MailBrief(6, 2, true, 60)}),
                        [&] { return !events.seen.empty(); }));
    // Rank comes before time: mail 5 has the second latest time, 50, yet ends last. Mails 6 and 1
    // share status 2 and the true flag, so their times 60 and 10 decide, the newer first.
    EXPECT_EQ(Ids(), (std::vector<std::uint64_t>{6, 1, 2, 3, 4, 5}));
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, std::int64_t>>{{1, -1}}));
    EXPECT_EQ(mails()->unreadMailCount(), 3);
    EXPECT_EQ(mails()->notgetAttchCount(), 4) << "opened mails count as unfetched, attachment or not";

    // A second answer replaces mail 2 in place, adds 7 and keeps the rest.
    ASSERT_TRUE(Deliver(pb::ID_S2C_MAIL_QUERY_LIST_RESPONSE,
                        testing::MailListBody({MailBrief(2, 1, false, 20), MailBrief(7, 0, false, 70)}),
                        [&] { return events.seen.size() == 2; }));
    // Mail 7 has the latest time, 70, but its rank holds it in sixth place. Mail 2 left status 2,
    // which takes the unread count from 3 to 2.
    EXPECT_EQ(Ids(), (std::vector<std::uint64_t>{6, 1, 3, 4, 2, 7, 5}));
    EXPECT_EQ(mails()->unreadMailCount(), 2);
    EXPECT_EQ(mails()->GetMailIndexByMailId(6), 0);
    EXPECT_EQ(mails()->GetMailIndexByMailId(99), -1) << "missing is not the first mail";
    // Seven mails occupy the indexes 0 to 6, so 7 is the first one past the end and yields id 0.
    EXPECT_EQ(mails()->GetMailIdByIndex(7), 0u);

    // A fetched attachment finishes the mail and drops it below the unread ones.
    pb::PBMsgS2CMailGetAttachResponse fetched;
    // is_one_key stays unset here, so this is the plain fetch; the next test covers the one that
    // also deletes.
    fetched.set_mail_id(6);
    ASSERT_TRUE(Deliver(pb::ID_S2C_MAIL_GET_ATTACH_RESPONSE, fetched.SerializeAsString(),
                        [&] { return events.seen.size() == 3; }));
    EXPECT_EQ(events.seen.back(), (std::pair<int, std::int64_t>{3, 6}));
    mails()->SortMail();
    // Mail 6 went from status 2 to 1, which leaves mail 1 as the only one with status 2 and so at
    // the front.
    EXPECT_EQ(Ids().front(), 1u);
    EXPECT_EQ(mails()->GetMailBriefById(6)->mail_status(), 1u);
}

TEST_F(MailTest, FailuresCarryTheMarkerAndOneKeyFetchesDeleteAtOnce) {
    MailEvents events;
    // If the id were cut to 32 bits anywhere on its way, this mail would be taken for the failure
    // marker.
    const std::uint64_t bigId = (std::uint64_t{1} << 32) + MailMsgHandler::FailedMailId;
    ASSERT_TRUE(Deliver(pb::ID_S2C_MAIL_QUERY_LIST_RESPONSE, testing::MailListBody({MailBrief(bigId, 2, true, 1)}),
                        [&] { return !events.seen.empty(); }));
    pb::PBMsgS2CMailGetAttachResponse oneKey;
    oneKey.set_mail_id(bigId);
    oneKey.set_is_one_key(true);
    ASSERT_TRUE(Deliver(pb::ID_S2C_MAIL_GET_ATTACH_RESPONSE, oneKey.SerializeAsString(),
                        [&] { return events.seen.size() == 2; }));
    EXPECT_FALSE(MailMsgHandler::IsFailureMarker(static_cast<std::uint64_t>(events.seen.back().second)))
        << "a real id that shares the marker's low 32 bits";
    // The one-key answer makes the client send the deletion by itself; the test never asks for it.
    // Parsing the body shows that the full 64-bit id went out.
    const auto deletes = Sent(pb::ID_C2S_MAIL_DELETE_REQUEST, 1);
    ASSERT_EQ(deletes.size(), 1u);
    pb::PBMsgC2SMailDeleteRequest request;
    request.ParseFromString(deletes[0].body);
    EXPECT_EQ(request.mail_id(), bigId);

    // A refused deletion still raises kind 2, but with FailedMailId in the id's place. That is how
    // a listener tells it from the success below, which carries no id.
    pb::PBMsgS2CMailDeleteResponse refused;
    refused.set_ret_code(-9);
    ASSERT_TRUE(Deliver(pb::ID_S2C_MAIL_DELETE_RESPONSE, refused.SerializeAsString(),
                        [&] { return events.seen.size() == 3; }));
    EXPECT_EQ(events.seen.back(), (std::pair<int, std::int64_t>{2, MailMsgHandler::FailedMailId}));
    EXPECT_TRUE(MailMsgHandler::IsFailureMarker(MailMsgHandler::FailedMailId));
    pb::PBMsgS2CMailDeleteResponse done;
    done.set_mail_id(bigId);
    ASSERT_TRUE(Deliver(pb::ID_S2C_MAIL_DELETE_RESPONSE, done.SerializeAsString(),
                        [&] { return events.seen.size() == 4; }));
    EXPECT_EQ(events.seen.back(), (std::pair<int, std::int64_t>{2, -1})) << "a success names no mail";
    EXPECT_TRUE(mails()->GetSortMailList().empty());
    ASSERT_NE(MailDataMgr::GetConfMailInfo(3), nullptr);
    EXPECT_EQ(MailDataMgr::GetConfMailTime()->auto_delete_read(), 86400);
}

}  // namespace
}  // namespace zt
