/*
 * Runs the mail page of the message window against the loopback server, where each test counts the
 * requests the page sends and delivers the answers itself. SetUp configures mail type 3 with its
 * templates and hands a ready-built window to the UI manager; OpenMail shows it, and rows exist
 * only after a list answer. Answer recognises a handled response by the number of logged mail
 * events, so a test that answers repeatedly must raise the expected total or clear the log first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "features/chat/UINewChatPanel.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "features/social/CMailContentPanel.h"
#include "features/social/CMailPanel.h"
#include "features/social/CMessagePanel.h"
#include "features/social/MailDataMgr.h"
#include "protocol/messages/mail.pb.h"
#include "testing/ChatWindowBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using namespace chattest;
using testing::MailBrief;
constexpr std::int64_t UnreadLife = 86400, RedSurplus = 3600;

class MailPageTest : public ChatTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        testing::AddObject(items, testing::MailObject({{.type = 3, .title = "T {0}", .content = "B {0} {1}", .sender = "S {0}"}},
                                                      3600, UnreadLife, RedSurplus));
        items.MsgCode(-9, "code -9");
        InstallConfig(items);
        MakeUser();
        Connect();
        window = testing::ChatWindowBuilder::MessageWindow();
        panels.Panel(CMessagePanel::PanelName, 1);
        panels.Object(CMessagePanel::PanelName, window);
        panels.InitManager();
    }
    void OpenMail() {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CMessagePanel::PanelName, true, {},
                                                          runtime::BoxArray{runtime::Box(std::string(CMessagePanel::MailKey))});
        for (int i = 0; i < 3; ++i) panels.Pump();
    }
    MailDataMgr* mails() { return Singleton<MailDataMgr>::GetInstance(); }
    CMessagePanel* messages() const { return window->GetComponent<CMessagePanel>(); }
    CMailPanel* page() const { return messages()->mailPanel(); }
    // The cast is unchecked, so every item of the list has to be a CMailInfo.
    std::vector<std::uint64_t> RowIds() const {
        std::vector<std::uint64_t> ids;
        for (UIListItem* item : page()->list()->items()) ids.push_back(static_cast<CMailInfo*>(item)->mail_id);
        return ids;
    }
    // atLeastEvents is the total in the log, not the increase; with events already logged, the
    // default of 1 would be met before the answer is handled.
    bool Answer(int id, const google::protobuf::Message& body, int atLeastEvents = 1) {
        return Deliver(id, body.SerializeAsString(), [&] { return mailEvents.log.size() >= static_cast<size_t>(atLeastEvents); });
    }
    std::string View(const char* path) const {
        return page()->contentPanel()->gameObject()->transform()->Find(path)->gameObject()->GetComponent<UILabel>()->text();
    }
    static pb::PBMsgS2CMailQueryListResponse List(const std::vector<pb::PBMsgMailBrief>& briefs) {
        pb::PBMsgS2CMailQueryListResponse list;
        for (const auto& b : briefs) *list.add_mail_brief() = b;
        return list;
    }
    // In param, colons separate the arguments of body, sender and title, and commas those within
    // one part. "a,b:c:t1" gives body "B a b", sender "S c" and title "T t1".
    static pb::PBMsgMailBrief Typed(std::uint64_t id, std::uint32_t status, bool attach, std::uint32_t sent,
                                    const std::string& param) {
        pb::PBMsgMailBrief b = MailBrief(id, status, attach, sent);
        b.set_mail_type(3);
        b.set_param(param);
        return b;
    }

    testing::UiPanelFixture panels;
    engine::GameObject* window = nullptr;
    EventLog mailEvents{{34}};
};

TEST_F(MailPageTest, TheMailKeyLandsOnTheMailPageAndTheChatRoadOnTheChatPage) {
    // Raises the flag first, so that finding it false after opening proves the page cleared it.
    mails()->OnNewMailNotify();
    OpenMail();
    EXPECT_FALSE(mails()->newMailFlag()) << "cleared before the list is asked for";
    EXPECT_EQ(Sent(pb::ID_C2S_MAIL_QUERY_LIST_REQUEST, 1).size(), 1u);
    EXPECT_TRUE(page()->gameObject()->activeSelf());
    EXPECT_FALSE(messages()->chatPage()->activeSelf());

    // The briefs arrive as 5 to 1 and the latest sent has the highest id, so neither arrival order
    // nor newest first would give the expected 1 to 5.
    ASSERT_TRUE(Answer(pb::ID_S2C_MAIL_QUERY_LIST_RESPONSE,
                       List({MailBrief(5, 3, false, 50), MailBrief(4, 1, true, 40), MailBrief(3, 3, true, 30),
                             MailBrief(2, 2, false, 20), MailBrief(1, 2, true, 10)})));
    EXPECT_EQ(RowIds(), (std::vector<std::uint64_t>{1, 2, 3, 4, 5})) << "the mailbox's order";

    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CMessagePanel::PanelName, false);
    panels.Pump();
    // Starts logging after the window was hidden, so the one expected event belongs to the switch
    // to the chat page.
    EventLog icon({MailDataMgr::MailIconEvent});
    chat()->OpenChatPanel(NewChatManager::TabGuild);
    for (int i = 0; i < 3; ++i) panels.Pump();
    EXPECT_TRUE(messages()->chatPage()->activeSelf());
    EXPECT_FALSE(page()->gameObject()->activeSelf());
    EXPECT_EQ(icon.log.size(), 1u) << "the hidden mail page lets the HUD's mail button refresh";
    EXPECT_NE(testing::ChatWindowBuilder::ChatPage(window)->GetComponent<UINewChatPanel>()->contentPanel(), nullptr);
}

TEST_F(MailPageTest, ARowOpensTheMailBuiltFromItsTemplatesAndArguments) {
    OpenMail();
    // A mail sent at now + 3600 - 86400 has 3600 seconds of its life left, exactly the red limit,
    // which still counts as red. The second has 3602 left; the two extra seconds keep it above the
    // limit while the test runs.
    const auto now = static_cast<std::uint32_t>(TimeManager::GetTimeStamp() / 1000);
    ASSERT_TRUE(Answer(pb::ID_S2C_MAIL_QUERY_LIST_RESPONSE,
                       List({Typed(1, 2, false, now + RedSurplus - UnreadLife, "a,b:c:t1"),
                             Typed(2, 2, false, now + RedSurplus + 2 - UnreadLife, "${boss}:c:t2")})));
    CMailInfo* first = page()->GetMailInfoByMailId(1);
    ASSERT_NE(first, nullptr);
    auto time = [&](std::uint64_t id) {
        return page()->GetMailInfoByMailId(id)->transform()->Find(CMailInfo::TimePath)->gameObject()->GetComponent<UILabel>();
    };
    EXPECT_EQ(time(1)->color(), engine::Color::red()) << "exactly at red_surplus";
    EXPECT_EQ(time(2)->color(), CMailInfo::NormalTimeColor);
    EXPECT_EQ(first->transform()->Find(CMailInfo::TitlePath)->gameObject()->GetComponent<UILabel>()->text(), "T t1");

    // The totals of 2 and 3 that Answer waits for below count from this point.
    mailEvents.log.clear();
    first->GetComponent<ZtUIEventListener>()->Click();
    const auto asked = Sent(pb::ID_C2S_MAIL_QUERY_CONTENT_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    pb::PBMsgS2CMailQueryContentResponse content;
    content.mutable_mail()->set_mail_id(1);
    content.mutable_mail()->set_mail_type(3);
    content.mutable_mail()->set_param("a,b:c:t1");
    ASSERT_TRUE(Answer(pb::ID_S2C_MAIL_QUERY_CONTENT_RESPONSE, content, 2));
    ASSERT_TRUE(page()->contentPanel()->gameObject()->activeSelf());
    EXPECT_EQ(View(CMailContentPanel::TitlePath), "T t1");
    EXPECT_EQ(View(CMailContentPanel::SenderPath), "S c");
    EXPECT_EQ(View(CMailContentPanel::BodyPath), "B a b");

    // A player's name in an argument is put in without its reference markers.
    content.mutable_mail()->set_mail_id(2);
    // The body now has one argument for two placeholders, so {1} stays in the text as it is.
    content.mutable_mail()->set_param("${boss}:c:t2");
    ASSERT_TRUE(Answer(pb::ID_S2C_MAIL_QUERY_CONTENT_RESPONSE, content, 3));
    EXPECT_EQ(View(CMailContentPanel::BodyPath), "B boss {1}");
    // Markers are removed even when unpaired: the stray brace before c and the open "${" at the
    // end both vanish.
    EXPECT_EQ(CMailContentPanel::Arguments("${a}b,}c${"), (std::vector<std::string>{"ab", "c"}));
}

TEST_F(MailPageTest, FetchAllSendsOneRequestAfterAnotherAndAFailureStopsIt) {
    OpenMail();
    ASSERT_TRUE(Answer(pb::ID_S2C_MAIL_QUERY_LIST_RESPONSE,
                       List({MailBrief(1, 2, true, 30), MailBrief(2, 2, true, 20), MailBrief(3, 2, true, 10)})));
    // Three mails have attachments, yet only one request may be under way; the next one waits for
    // the answer to the one before.
    page()->OnGetAllItemButtonClicked();
    auto fetches = Sent(pb::ID_C2S_MAIL_GET_ATTACH_REQUEST, 1);
    ASSERT_EQ(fetches.size(), 1u) << "one at a time";
    EXPECT_EQ(Sent(pb::ID_C2S_MAIL_GET_ATTACH_REQUEST, 0).size(), 1u);
    pb::PBMsgC2SMailGetAttachRequest request;
    ASSERT_TRUE(request.ParseFromString(fetches[0].body));
    // Taken from the request instead of assumed, so the test does not depend on which mail is
    // fetched first.
    const std::uint64_t firstId = request.mail_id();

    pb::PBMsgS2CMailGetAttachResponse done;
    done.set_mail_id(firstId);
    const size_t before = mailEvents.log.size();
    ASSERT_TRUE(Answer(pb::ID_S2C_MAIL_GET_ATTACH_RESPONSE, done, static_cast<int>(before) + 1));
    ASSERT_EQ(Sent(pb::ID_C2S_MAIL_GET_ATTACH_REQUEST, 2).size(), 2u) << "the answer sends the next";

    pb::PBMsgS2CMailGetAttachResponse failed;
    // Carries only the error code and no mail id, and that is enough to end the whole run.
    failed.set_ret_code(-9);
    ASSERT_TRUE(Answer(pb::ID_S2C_MAIL_GET_ATTACH_RESPONSE, failed, static_cast<int>(before) + 2));
    EXPECT_FALSE(page()->fetchingAll());
    EXPECT_EQ(Sent(pb::ID_C2S_MAIL_GET_ATTACH_REQUEST, 0).size(), 2u) << "the third is never asked for";
}

TEST_F(MailPageTest, DeletingFinishedWithNoneFinishedAsksAgainAndAnEmptyBoxClosesTheWindow) {
    OpenMail();
    ASSERT_EQ(Sent(pb::ID_C2S_MAIL_QUERY_LIST_REQUEST, 1).size(), 1u);
    ASSERT_TRUE(Answer(pb::ID_S2C_MAIL_QUERY_LIST_RESPONSE, List({})));
    // With nothing to delete, no delete request goes out and the deleting state does not stay on;
    // the page asks for the list a second time.
    page()->DelReadMail();
    EXPECT_FALSE(page()->deletingRead());
    EXPECT_EQ(Sent(pb::ID_C2S_MAIL_QUERY_LIST_REQUEST, 2).size(), 2u);
    EXPECT_EQ(Sent(pb::ID_C2S_MAIL_DELETE_REQUEST, 0).size(), 0u);
    // Checks on both sides of the delay: at 0.4 seconds the window is still open, at 0.6 it is
    // closed.
    frames.Run(0.4f, 0.1f);
    EXPECT_TRUE(window->activeSelf());
    frames.Run(0.2f, 0.1f);
    EXPECT_FALSE(window->activeSelf()) << "closed half a second later";
}

}  // namespace
}  // namespace zt
