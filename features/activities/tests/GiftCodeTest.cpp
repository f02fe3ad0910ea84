/*
 * Types codes into the gift-code page and follows each one to a loopback HTTP service, then checks
 * the notice, the log and the mail-list request that come of the answer. Install configures the
 * service address, the account and the active server, connects to the game server and builds the
 * page; a derived fixture passes other addresses. Frame drives the engine, the HTTP accessors and
 * the component pool together, with no game time unless a test asks for it, so request deadlines
 * move only through Advance. Checks that nothing more was sent first let the pending downloads
 * settle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/ComponentPool.h"
#include "features/activities/ExchangeCodeMgr.h"
#include "features/activities/UIGiftExchangePanel.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/social/MailMsgHandler.h"
#include "login/flow/LoginManager.h"
#include "login/service/ServiceManager.h"
#include "net/HttpAccessor.h"
#include "net/HttpAccessorManager.h"
#include "net/NetHandlerRegister.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/WWW.h"
#include "platform/widgets/UIInput.h"
#include "protocol/ids/social.pb.h"
#include "testing/LogRecorder.h"
#include "testing/LoginDataSet.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/NoticeRecorder.h"
#include "testing/ObjectTree.h"
#include "testing/WelfareConfigBuilder.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// The gift-code page against a loopback code service and the loopback game
// server: what the request carries, how each answer is shown, and when
// nothing is sent.
namespace zt {
namespace {

// The account and the game id hold blanks and characters that have a meaning in a URL. Left
// unescaped, the "&" would start a new parameter and the "#" would end the query, and the values
// read back by the service would differ.
constexpr const char* Account = "ann lee&x?y#z";
constexpr const char* GameId = "g 7&?#";
constexpr const char* CodePath = "/code";
// Matches gw_id, not srv_id, of the server that Install makes active, so a request carrying the
// server id 5 would fail the check.
constexpr int Gateway = 21;

class GiftCodeTest : public bagtest::ConnectedBag {
protected:
    // Kept apart from Install so that a derived fixture can run the same setup with different
    // addresses.
    void SetUp() override { Install(http.Url(CodePath)); }
    // `base` is the game's channel's address, `other` another channel's.
    void Install(const std::string& base, const std::string& other = "http://127.0.0.1:1/other") {
        auto items = bagtest::StandardItems();
        items.MsgCode(ExchangeCodeMgr::SuccessCode, "code 52500").MsgCode(30012, "code 30012");
        // The other channel is listed first, so code that simply took the first address would send
        // to the wrong one.
        items.Object(ExchangeCodeMgr::ConfigName, "ConfUserComment",
                     testing::ConfUserCommentBytes({{"other", other}, {ExchangeCodeMgr::ChannelId, base}}));
        items.Install();
        LoginManager::GetInstance()->UserAccount = Account;
        ServiceManager* services = ServiceManager::instance();
        services->LoadADIDConfig(testing::LoginDataSet::ADIDConfgXml(GameId));
        ASSERT_TRUE(services->LoadServerList(R"(<server_list version="1" random_count="0" all_closed="0" login="127.0.0.1:9000">
  <zone id="1" name="North" type="0"><server srv_id="5" gw_id="21" shard_id="1" state="0" name="N"/></zone>
</server_list>)"));
        // Server 5 comes from the list loaded just above, so this has to follow LoadServerList.
        services->set_ActiveServerID(5);
        testing::RecordNotices(107, notices);
        NetHandlerRegister::RegisterAllHandler();
        Connect();
        BuildPanel();
    }
    void BuildPanel() {
        engine::GameObject* root = engine::GameObject::Create("UIGiftExchangePanel");
        engine::GameObject* field =
            testing::EnsureChild(testing::EnsureChild(root, UIGiftExchangePanel::ContainerPath), UIGiftExchangePanel::InputPath);
        input = field->AddComponent<UIInput>();
        input->label = testing::EnsureChild(field, "Label")->AddComponent<UILabel>();
        input->defaultText = "type your code";
        // The field ends up empty with its label on the default text, the state in which the
        // placeholder test expects to find it.
        input->set_value("-");
        input->set_value("");
        testing::EnsureChild(root, UIGiftExchangePanel::EnsureBtnPath)->AddComponent<UIButton>();
        // The page is added after its children, so they are in place when the frame below starts
        // it.
        panel = root->AddComponent<UIGiftExchangePanel>();
        frames.Step();
    }
    // One frame as the game runs it, without game time passing, so no request's deadline moves.
    void Frame(float seconds = 0.0f) {
        frames.Step(seconds);
        HttpAccessorManager::GetInstance()->OnUpdate(seconds);
        ComponentPool::GetInstance()->DoUpdate(seconds);
    }
    // Game time in frames the engine accepts whole.
    void Advance(float seconds) {
        // Splits the time into frames of at most a quarter second: 0.6 becomes 0.25, 0.25 and 0.1,
        // and the 12 seconds used below become 48 frames.
        for (float left = seconds; left > 0.0f; left -= 0.25f) Frame(std::min(left, 0.25f));
    }
    bool FramesUntil(const std::function<bool()>& done) {
        // The limit is real time, because the frames run here pass no game time and a count of
        // seconds in the game would never end the wait.
        const auto limit = std::chrono::steady_clock::now() + testing::LoopbackWait;
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Frame();
            std::this_thread::yield();
        }
        return true;
    }
    // Every request made until now has reached the server (no download runs, nor starts a frame later).
    bool SettleDownloads() {
        return zt::testing::SettleDownloads([this](const std::function<bool()>& done) { return FramesUntil(done); },
                                            [this] { Frame(); });
    }
    // Sets the text and confirms it in one go, as a player would; whether a request follows is up
    // to the page.
    void Type(const std::string& code) {
        input->set_value(code);
        panel->OnClickEnsure();
    }
    // Whether the game server got a mail-list request, decided once a marker
    // sent behind it has arrived.
    std::size_t MailListRequests() {
        // Each call sends one marker of its own, so the markers already received are counted first
        // and one more is awaited. The result is a running total, so callers compare two calls.
        const std::size_t markers = server.ReceivedWithId(pb::ID_C2S_MAIL_QUERY_CONTENT_REQUEST).size();
        MailMsgHandler::MailQueryContentRequest(77);
        EXPECT_EQ(Sent(pb::ID_C2S_MAIL_QUERY_CONTENT_REQUEST, markers + 1).size(), markers + 1);
        return server.ReceivedWithId(pb::ID_C2S_MAIL_QUERY_LIST_REQUEST).size();
    }

    testing::LoopbackHttpServer http{};
    testing::LogRecorder log;
    UIInput* input = nullptr;
    UIGiftExchangePanel* panel = nullptr;
    std::vector<std::string> notices;
};

TEST_F(GiftCodeTest, TheRequestCarriesTheEscapedValuesAndEachAnswerIsShownAsItsCode) {
    struct Case {
        const char* body;
        const char* notice;
        bool mailList;
    };
    // The answer "1" is shown as the success code and is the one that asks for the mail list;
    // "30012" is shown under its own number and asks for nothing.
    for (const Case& c : {Case{"1", "code 52500", true}, Case{"30012", "code 30012", false}}) {
        SCOPED_TRACE(c.body);
        http.Answer(CodePath, c.body);
        notices.clear();
        // Both servers keep counting across the cases, so each case measures from where the last
        // one ended.
        const std::size_t before = http.RequestCount();
        const std::size_t mailLists = MailListRequests();
        // The outer blanks must go and the inner one must stay, so the service should see "a
        // b&c=d?e#f" as one value.
        Type("  a b&c=d?e#f  ");
        ASSERT_TRUE(FramesUntil([&] { return !notices.empty(); }));
        ASSERT_EQ(http.RequestCount(), before + 1);
        const testing::LoopbackHttpServer::Request request = http.Requests().back();
        EXPECT_EQ(request.path, CodePath);
        EXPECT_EQ(request.Param("account"), Account);
        EXPECT_EQ(request.Param("game_id"), GameId);
        EXPECT_EQ(request.Param("gateway_id"), std::to_string(Gateway));
        EXPECT_EQ(request.Param("code"), "a b&c=d?e#f") << "trimmed, blanks inside kept";
        EXPECT_EQ(notices, std::vector<std::string>{c.notice});
        EXPECT_EQ(MailListRequests() - mailLists, c.mailList ? 1u : 0u);
    }
    EXPECT_EQ(log.Warnings("ExchangeCodeMgr"), 0);
}

TEST_F(GiftCodeTest, AStalledServiceTimesOutRetriesOnceAndEndsInAWarningWithoutTheAccount) {
    // The service takes the request but gives no answer, so only the deadline can end it.
    http.Silent(CodePath);
    Type("GIFT1");
    ASSERT_TRUE(FramesUntil([&] { return http.RequestCount() == 1; }));
    // The timeout is in milliseconds and the frames count in seconds. The extra 0.1 puts the clock
    // just past the deadline.
    Advance(ExchangeCodeMgr::RequestTimeoutMs * 0.001f + 0.1f);
    ASSERT_TRUE(FramesUntil([&] { return http.RequestCount() == 2; })) << "one retry";
    // The first timeout is retried without a warning; only the second one is reported.
    EXPECT_EQ(log.Warnings("ExchangeCodeMgr"), 0);
    Advance(ExchangeCodeMgr::RequestTimeoutMs * 0.001f + 0.1f);
    ASSERT_TRUE(FramesUntil([&] { return log.Warnings("ExchangeCodeMgr") == 1; }));
    EXPECT_EQ(log.Warnings(HttpAccessor::TimeoutText), 1);
    // Leaves plenty of game time for a further attempt to start, so that the count of 2 below is
    // final.
    Advance(12.0f);
    ASSERT_TRUE(SettleDownloads()) << "a third attempt is on the wire";
    EXPECT_EQ(http.RequestCount(), 2u);
    EXPECT_TRUE(notices.empty());
    for (const auto& line : log.lines) {
        // Looks for the account both as typed and as escaped for the URL, and for the service
        // address, in each recorded line whatever its level.
        for (const std::string& secret : {std::string(Account), engine::WWW::EscapeURL(Account), http.Url(CodePath)})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

TEST_F(GiftCodeTest, AFailedAnswersBodyIsLoggedShortened) {
    http.Answer(CodePath, std::string(500, 'x'));
    Type("GIFT1");
    ASSERT_TRUE(FramesUntil([&] { return log.Warnings("ExchangeCodeMgr") == 1; }));
    // A run of 200 characters must be in the warning and a run of 201 must not, which pins the cut
    // at exactly 200 of the 500.
    EXPECT_EQ(log.Warnings(std::string(200, 'x')), 1);
    EXPECT_EQ(log.Warnings(std::string(201, 'x')), 0);
    EXPECT_TRUE(notices.empty());
}

TEST_F(GiftCodeTest, ASecondClickWhileLoadingIsDropped) {
    // The answer is held back so that the first request is still loading when the second code is
    // entered.
    http.Hold(CodePath);
    http.Answer(CodePath, "30012");
    Type("GIFT1");
    ASSERT_TRUE(FramesUntil([&] { return http.RequestCount() == 1; }));
    Type("GIFT2");
    Frame();
    http.Release(CodePath);
    ASSERT_TRUE(FramesUntil([&] { return !notices.empty(); }));
    // Gives a request that was only delayed, not dropped, some frames to start before the
    // downloads are settled and counted.
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_TRUE(SettleDownloads());
    EXPECT_EQ(http.RequestCount(), 1u);
    EXPECT_EQ(http.Requests()[0].Param("code"), "GIFT1");
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(GiftCodeTest, NothingTypedSendsNothingNotThePlaceholder) {
    http.Answer(CodePath, "30012");
    EXPECT_EQ(input->label->text(), "type your code");
    for (const char* typed : {"", "   "}) {
        Type(typed);
        Frame();
    }
    // A real code follows the empty ones as a positive check: the page does send, and a count of
    // one with "REAL" in it shows that neither empty click had sent anything.
    Type("REAL");
    ASSERT_TRUE(FramesUntil([&] { return !notices.empty(); }));
    ASSERT_EQ(http.RequestCount(), 1u);
    EXPECT_EQ(http.Requests()[0].Param("code"), "REAL");
}

// The game's channel has no address; another channel's points at the
// loopback service, so a code sent to an address not the channel's shows there.
class GiftCodeWithoutServiceTest : public GiftCodeTest {
protected:
    // Swaps the roles of the two addresses: the game's own channel gets none, and the loopback
    // service stands behind the other one.
    void SetUp() override { Install("", http.Url("/other")); }
};

TEST_F(GiftCodeWithoutServiceTest, NoConfiguredAddressSendsNothingAndWarns) {
    Type("GIFT1");
    // A request with the empty address reaches no server: only the accessors
    // show it started, and one is listed from its start on, before any frame.
    EXPECT_TRUE(HttpAccessorManager::GetInstance()->activeAccessors().empty()) << "a request was started";
    // The frames let a wrongly started download go out, so the zero count below isn't just a
    // matter of looking too early.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(log.Warnings("no gift-code service"), 1);
    ASSERT_TRUE(SettleDownloads());
    EXPECT_EQ(http.RequestCount(), 0u) << "the code went to another channel's service";
    EXPECT_TRUE(HttpAccessorManager::GetInstance()->activeAccessors().empty());
}

}  // namespace
}  // namespace zt
