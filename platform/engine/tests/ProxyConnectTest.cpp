#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/HttpHeaderReader.h"
#include "platform/engine/HttpRequest.h"
#include "platform/engine/WWW.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/MainQueue.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/ScopedEnvironment.h"

namespace {

using zt::testing::LoopbackHttpServer;
using zt::testing::ScopedEnvironment;

// What a reader made of one request.
struct Outcome {
    long status = 0;
    std::string error;  // empty: it handed out an answer
    std::string body;
    int platformCode = 0;  // the platform client's error code; 0 for the others
};

// The text of a failed TLS handshake as libcurl words it (its error buffer,
// from the TLS library), never a refusal of the answer's lines.
bool IsHandshakeFailure(const std::string& text) {
    return !text.starts_with(engine::HttpHeaderReader::RefusalPrefix) &&
           (text.find("SSL") != std::string::npos || text.find("TLS") != std::string::npos);
}

// A site behind a proxy that opens the tunnel, where what comes through it
// is no TLS: the proxy's "200 Connection established" is no answer of the
// site's, so every reader fails as the handshake did, with status 0, and
// hands out nothing.
class ProxyConnectTest : public ::testing::Test {
protected:
    static constexpr const char* Site = "127.0.0.1:443";

    ProxyConnectTest() {
        // A CONNECT's target is the site's authority, which the proxy reads as its path.
        proxy.Handle(Site, [](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Reply reply;
            // Behind the tunnel a site that speaks plain HTTP on its TLS port.
            reply.raw = "HTTP/1.1 200 Connection established\r\n\r\n"
                        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            return reply;
        });
    }

    LoopbackHttpServer proxy;
    const std::string proxyUrl = proxy.Url("");
    // libcurl reads either spelling; no exemption may send the site past the proxy.
    ScopedEnvironment lowerProxy{"https_proxy", proxyUrl.c_str()};
    ScopedEnvironment upperProxy{"HTTPS_PROXY", proxyUrl.c_str()};
    ScopedEnvironment lowerExempt{"no_proxy", nullptr};
    ScopedEnvironment upperExempt{"NO_PROXY", nullptr};
    const std::string url = std::string("https://") + Site + "/app.pkg";
};

TEST_F(ProxyConnectTest, EveryReaderFailsAsTheHandshakeBehindAProxysTunnel) {
    struct Row {
        const char* reader;
        std::function<std::optional<Outcome>()> run;  // no value: it never finished
        int platformCode = 0;
    };
    const Row rows[] = {
        {"engine::HttpRequest",
         [&]() -> std::optional<Outcome> {
             try {
                 const auto response = engine::HttpRequest(url).GetResponse();
                 return Outcome{response->StatusCode(), {}, {}};
             } catch (const engine::HttpException& error) {
                 return Outcome{error.StatusCode(), error.what(), {}};
             }
         }},
        {"engine::WWW",
         [&]() -> std::optional<Outcome> {
             engine::WWW www(url);
             // A guard against a hang only: the handshake fails at once.
             if (!www.WaitUntilDone(zt::testing::LoopbackWait.count() / 1000.0)) return std::nullopt;
             return Outcome{www.responseCode(), www.error(), www.text()};
         }},
        {"zt::iOS::HttpClient",
         [&]() -> std::optional<Outcome> {
             zt::iOS::HttpRequest request;
             request.url = url;
             std::optional<zt::iOS::HttpResponse> response;
             zt::iOS::HttpClient::dataTask(request, zt::iOS::CompletionQueue::Main,
                                           [&](const zt::iOS::HttpResponse& r) { response = r; });
             if (!zt::iOS::MainQueue::PumpUntil([&] { return response.has_value(); }, 10.0)) return std::nullopt;
             if (!response->error) return Outcome{response->status, {}, response->body};
             return Outcome{response->status, response->error->description, response->body, response->error->code};
         },
         zt::iOS::NSURLErrorSecureConnectionFailed},
    };
    size_t tunnels = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reader);
        const std::optional<Outcome> outcome = row.run();
        ASSERT_TRUE(outcome) << "the request never finished";
        EXPECT_EQ(outcome->status, 0) << "the proxy's 200 was taken for the site's answer";
        EXPECT_TRUE(IsHandshakeFailure(outcome->error)) << "not libcurl's TLS failure: \"" << outcome->error << "\"";
        EXPECT_EQ(outcome->body, "");
        EXPECT_EQ(outcome->platformCode, row.platformCode);
        // The check means nothing unless the request went through the proxy.
        const auto requests = proxy.Requests();
        ASSERT_EQ(requests.size(), ++tunnels) << "the request did not go through the proxy";
        EXPECT_EQ(requests.back().method, "CONNECT");
        EXPECT_EQ(requests.back().target, Site);
    }
}

}  // namespace
