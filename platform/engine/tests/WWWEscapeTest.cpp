/*
 * Checks URL escaping twice: against fixed expected strings, and by sending the 256 byte values
 * through a loopback request and comparing what the server decodes. The second test steps frames
 * until the request is done or a time limit passes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/engine/WWW.h"
#include "testing/FrameStepper.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"

namespace {

using engine::WWW;
using zt::testing::LoopbackHttpServer;

TEST(WWWEscapeTest, KeepsUnreservedCharactersAndPercentEncodesEveryOtherByte) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    for (const Case& c : {Case{"Az09-_.~", "Az09-_.~"}, Case{"a b", "a%20b"}, Case{"a+b&c=d?e#f", "a%2Bb%26c%3Dd%3Fe%23f"},
                          Case{"%/", "%25%2F"}, Case{"\xC3\xA9", "%C3%A9"}, Case{"", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WWW::EscapeURL(c.text), c.escaped);
    }
    // The explicit length keeps the zero byte; without it the string would end before its first
    // character.
    EXPECT_EQ(WWW::EscapeURL(std::string("\0\x7F\xFF", 3)), "%00%7F%FF");
}

TEST(WWWEscapeTest, EveryByteSurvivesTheServersDecoder) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    LoopbackHttpServer server;
    server.Answer("/echo", "ok");
    // The second value carries its own & and =, so if left raw it would split into w=x and another
    // w=y.
    WWW www(server.Url("/echo?v=" + WWW::EscapeURL(all) + "&w=" + WWW::EscapeURL("x&w=y")));
    zt::testing::FrameStepper frames;
    const auto limit = std::chrono::steady_clock::now() + zt::testing::LoopbackWait;
    while (!www.isDone() && std::chrono::steady_clock::now() < limit) {
        frames.Step();
        std::this_thread::yield();
    }
    ASSERT_TRUE(www.isDone());
    ASSERT_EQ(server.RequestCount(), 1u);
    const LoopbackHttpServer::Request request = server.Requests()[0];
    EXPECT_EQ(request.Param("v"), all);
    EXPECT_EQ(request.Param("w"), "x&w=y");
}

}  // namespace
