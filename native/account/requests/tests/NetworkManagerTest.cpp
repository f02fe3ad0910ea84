#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/account/requests/RvNetworkManager.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/UIAlertView.h"
#include "testing/LogRecorder.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using namespace iOS;

class NetworkManager : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::Attach();
        server.Answer("/plain", "reply");
    }
    void TearDown() override { HttpClient::WaitIdle(); }

    // Sends and waits for the completion; with `expectReply` false, only for
    // whatever was started to have ended.
    std::optional<std::optional<std::string>> Send(const std::string& url, const RvNetworkManager::Params& params,
                                                   int method, bool expectReply = true) {
        std::optional<std::optional<std::string>> reply;
        auto manager = RvNetworkManager::init();
        manager->sendMessageToBaseURL_WithParams_AndMethod_AndDataDictionary_FinishCallbackBlock(
            url, params, method, {{"d", "1"}}, [&](const std::optional<std::string>& text) { reply = text; });
        manager.reset();
        HttpClient::WaitIdle();
        if (expectReply) MainQueue::PumpUntil([&] { return reply.has_value(); }, 10.0);
        MainQueue::RunPending();
        return reply;
    }

    testing::TempDataRoot dataRoot;
    testing::LoopbackHttpServer server;
};

TEST_F(NetworkManager, GetPutsThePairsAfterAQuestionMarkEscapingOnlyWhatWouldBreakTheAddress) {
    struct Case {
        std::string path;
        RvNetworkManager::Params params;
        std::string target;
    };
    const std::vector<Case> cases{
        {"/plain", {{"b", "2"}, {"a", "1"}}, "/plain?a=1&b=2&"},
        {"/plain", {}, "/plain?"},
        // A query already there gets a second "?".
        {"/plain?x=1", {{"a", "1"}}, "/plain?x=1?a=1&"},
        {"/plain", {{"v", "a&b c#d%"}}, "/plain?v=a%26b%20c%23d%25&"},
        {"/plain", {{"k", "a+b/c=="}, {"z", "\xe4\xbd\xa0\n"}}, "/plain?k=a+b/c==&z=%E4%BD%A0%0A&"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        std::size_t before = server.RequestCount();
        auto reply = Send(server.Url(c.path), c.params, RvNetworkManager::MethodGet);
        ASSERT_TRUE(reply);
        EXPECT_EQ(*reply, "reply");
        ASSERT_EQ(server.RequestCount(), before + 1);
        auto request = server.Requests().back();
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.target, c.target);
    }
}

TEST_F(NetworkManager, PostSendsThePairTextAsBodyAndAnyStatusReachesTheCompletion) {
    server.Fail("/broken", "server says no");
    auto reply = Send(server.Url("/plain"), {{"data", "x"}}, RvNetworkManager::MethodPost);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "reply");
    auto request = server.Requests().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "data=x&");

    reply = Send(server.Url("/broken"), {{"data", "x"}}, RvNetworkManager::MethodPost);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "server says no");
}

TEST_F(NetworkManager, AFailedConnectionOrABodyThatIsNoTextReachesTheCompletionAsSuch) {
    HttpClient::InjectError(server.Url("/plain"), NSURLErrorTimedOut);
    auto reply = Send(server.Url("/plain"), {}, RvNetworkManager::MethodGet);
    ASSERT_TRUE(reply && *reply);
    EXPECT_EQ((*reply)->rfind("------NET WORK ERROR:", 0), 0u) << **reply;
    EXPECT_TRUE((*reply)->ends_with("------")) << **reply;

    server.Answer("/binary", std::string("\xff\xfe", 2));
    reply = Send(server.Url("/binary"), {}, RvNetworkManager::MethodGet);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(*reply);
}

TEST_F(NetworkManager, WithoutANetworkAtCreationItAlertsAndNeverSendsOrCompletes) {
    Reachability::SetStatus(Reachability::NotReachable);
    auto reply = Send(server.Url("/plain"), {{"a", "1"}}, RvNetworkManager::MethodGet, false);
    EXPECT_FALSE(reply);
    EXPECT_EQ(server.RequestCount(), 0u);
    auto alert = UIAlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "温馨提示");
    EXPECT_EQ(alert->message, "网络状态不正常");
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "确定");

    // Made while there was a network: later outages do not matter.
    Reachability::SetStatus(Reachability::ReachableViaWiFi);
    auto manager = RvNetworkManager::init();
    EXPECT_TRUE(manager->isNetworkConnect());
}

TEST_F(NetworkManager, TheListingMethodLogsNamesAndOtherMethodsDoNothing) {
    testing::LogRecorder log;
    for (int method : {RvNetworkManager::MethodList, 3, -1})
        EXPECT_FALSE(Send(server.Url("/plain"), {{"alpha", "1"}}, method, false)) << method;
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Log, "alpha"), 1);
}

TEST_F(NetworkManager, TheLoggedAddressLeavesOutTheQueryThatHoldsTheDeviceId) {
    testing::LogRecorder log;
    ASSERT_TRUE(Send(server.Url("/plain?data=x"), {{"iosUID", "DEVICE-1"}}, RvNetworkManager::MethodGet));
    EXPECT_EQ(log.Count(engine::LogType::Log, "newurl " + server.Url("/plain")), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "DEVICE-1"), 0);
}

}  // namespace
}  // namespace zt
