#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/engine/HttpRequest.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/RawAnswers.h"

namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using zt::testing::LoopbackHttpServer;

LoopbackHttpServer::Reply Raw(std::string bytes) {
    LoopbackHttpServer::Reply reply;
    reply.raw = std::move(bytes);
    return reply;
}

class HttpRequestTest : public ::testing::Test {
protected:
    // `path` answers with exactly these bytes, then closes. A raw redirect
    // says "Connection: close" as the server's own answers do, or libcurl
    // follows it on the link the server is closing.
    void AnswerRaw(const std::string& path, std::string bytes) {
        server.Handle(path, [bytes](const LoopbackHttpServer::Request&) { return Raw(bytes); });
    }
    std::unique_ptr<HttpResponse> Get(const std::string& path) { return HttpRequest(server.Url(path)).GetResponse(); }
    static std::string Body(HttpResponse& response) {
        std::string body;
        char buffer[HttpResponse::MaxReadBytes];
        for (size_t n; (n = response.Read(buffer, sizeof buffer)) > 0;) body.append(buffer, n);
        return body;
    }

    LoopbackHttpServer server;
};

TEST_F(HttpRequestTest, AddedHeadersGoWithTheRange) {
    server.Answer("/file", "x");
    HttpRequest request(server.Url("/file"));
    request.AddRange(7);
    request.AddHeader("If-Range", "\"abc\"");
    request.GetResponse();
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("Range"), "bytes=7-");
    EXPECT_EQ(server.Requests()[0].Header("If-Range"), "\"abc\"");
}

// A redirect's own headers are not the answer's: a resume would take its
// range or validator for the file's.
TEST_F(HttpRequestTest, OnlyTheFinalAnswersHeadersAreSeen) {
    const std::string moved = "HTTP/1.1 302 Found\r\nLocation: " + server.Url("/new") +
                              "\r\nContent-Range: bytes 0-1/2\r\nETag: \"old\"\r\nContent-Length: 0\r\n"
                              "Connection: close\r\n\r\n";
    AnswerRaw("/old", moved);
    server.Answer("/new", "body");
    auto response = Get("/old");
    EXPECT_EQ(response->StatusCode(), 200);
    EXPECT_EQ(response->Header("ETag"), "");
    EXPECT_EQ(response->Header("Content-Range"), "");
    EXPECT_EQ(Body(*response), "body");

    AnswerRaw("/gone", "HTTP/1.1 302 Found\r\nLocation: " + server.Url("/refused") +
                           "\r\nContent-Range: bytes */5\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    server.Status("/refused", 416);
    try {
        Get("/gone");
        ADD_FAILURE() << "a 416 answers";
    } catch (const engine::HttpException& refused) {
        EXPECT_EQ(refused.StatusCode(), 416);
        EXPECT_EQ(refused.ContentRange(), "");
    }
}

TEST_F(HttpRequestTest, HeaderNamesMatchInAnyCase) {
    AnswerRaw("/lower", "HTTP/1.1 206 Partial Content\r\ncontent-range: bytes 2-3/4\r\netag: \"e\"\r\n"
                        "content-length: 2\r\n\r\ncd");
    auto response = Get("/lower");
    EXPECT_EQ(response->Header("Content-Range"), "bytes 2-3/4");
    EXPECT_EQ(response->Header("ETag"), "\"e\"");
    EXPECT_EQ(response->ContentLength(), 2);

    AnswerRaw("/refused", "HTTP/1.1 416 Range Not Satisfiable\r\nCONTENT-RANGE: bytes */4\r\nContent-Length: 0\r\n\r\n");
    try {
        Get("/refused");
        ADD_FAILURE() << "a 416 answers";
    } catch (const engine::HttpException& refused) {
        EXPECT_EQ(refused.ContentRange(), "bytes */4");
    }
}

// A list header is every line of its name, and a folded line goes on with
// the header before it, whatever its name. A line past the cap of header
// lines, a folded one included, leaves what its header says unknown.
TEST_F(HttpRequestTest, AListHeaderIsReadAcrossItsLinesAndAFoldedLineGoesOnWithTheOneBefore) {
    std::string filler;
    // With Content-Length and Connection, the cap's lines but one.
    for (int i = 0; i < 253; ++i) filler += "X-Filler-" + std::to_string(i) + ": " + std::to_string(i) + "\r\n";
    struct Case {
        const char* what;
        std::string headers;
        const char* name;
        std::optional<std::string> list;  // none: unknown
        std::string first;
    };
    const Case cases[] = {
        {"two lines", "Content-Encoding: identity\r\ncontent-encoding: gzip\r\n", "Content-Encoding", "identity, gzip",
         "identity"},
        {"an empty line, then one", "Content-Encoding:\r\nContent-Encoding: gzip\r\n", "Content-Encoding", ", gzip", ""},
        {"a folded line", "Content-Encoding: identity\r\n gzip\r\n", "Content-Encoding", "identity gzip",
         "identity gzip"},
        {"folded twice with tabs, any header", "X-Note: one \r\n\t two\t\r\n \tthree\r\nX-After: a\r\n", "X-Note",
         "one two three", "one two three"},
        {"folded onto an empty value", "X-Note:\r\n two\r\n", "X-Note", "two", "two"},
        {"a folded line of white space only", "ETag: \"abc\"\r\n \t \r\n", "ETag", "\"abc\"", "\"abc\""},
        {"none", "X-Other: gzip\r\n", "Content-Encoding", "", ""},
        {"the last line the cap keeps", filler + "Content-Encoding: gzip\r\n", "Content-Encoding", "gzip", "gzip"},
        {"a line past the cap", filler + "X-Last: 1\r\nContent-Encoding: gzip\r\n", "Content-Encoding", std::nullopt,
         ""},
        {"a folded line past the cap", filler + "Content-Encoding: identity\r\n gzip\r\n", "Content-Encoding",
         std::nullopt, "identity"},
        {"past the cap, another name", filler + "X-Last: 1\r\nContent-Encoding: gzip\r\n", "X-Filler-3", "3", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerRaw("/list", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n" + c.headers + "\r\nok");
        auto response = Get("/list");
        EXPECT_EQ(response->HeaderList(c.name), c.list);
        EXPECT_EQ(response->Header(c.name), c.first);
        EXPECT_EQ(Body(*response), "ok");
    }
}

// An answer is read once, as libcurl read it: one whose header lines libcurl
// could read otherwise is refused, with no status, before any of its body.
// None waits for the header time-out.
TEST_F(HttpRequestTest, AnAnswerWhoseLinesCouldFrameItsBodyOtherwiseIsRefusedBeforeIt) {
    for (const zt::testing::RawAnswer& answer : zt::testing::ServeRawAnswers(server)) {
        SCOPED_TRACE(answer.what);
        AnswerRaw("/raw", answer.raw);
        if (!answer.body || answer.status >= 400) {
            try {
                Get("/raw");
                ADD_FAILURE() << "the answer is read";
            } catch (const engine::HttpException& refused) {
                EXPECT_EQ(refused.StatusCode(), answer.body ? answer.status : 0);
                EXPECT_EQ(refused.ContentRange(), "");
                if (!answer.body) {
                    EXPECT_EQ(refused.what(), zt::testing::RefusalPrefix + answer.why);
                }
            }
            continue;
        }
        auto response = Get("/raw");
        EXPECT_EQ(response->StatusCode(), answer.status);
        EXPECT_EQ(Body(*response), *answer.body);
        EXPECT_TRUE(response->EndedInOrder());
        EXPECT_EQ(response->Header(zt::testing::TrailerName), "");
        // Known, and none: no line before the final answer's counts toward its cap.
        EXPECT_EQ(response->HeaderList("Content-Encoding"), "");
    }
}

// Content-Range, ETag, Last-Modified and Date hold one value: said twice
// over, differently or past the cap, what they say is unknown.
TEST_F(HttpRequestTest, AFieldOfOneValueSaidTwiceOverIsUnknown) {
    std::string filler;
    for (int i = 0; i < 256; ++i) filler += "X-Filler-" + std::to_string(i) + ": " + std::to_string(i) + "\r\n";
    const std::string date = "Sat, 02 Jan 2027 10:00:00 GMT";
    struct Case {
        const char* what;
        std::string headers;
        const char* name;
        std::optional<std::string> value;  // none: unknown
        std::optional<int64_t> seconds;    // as a date
    };
    const Case cases[] = {
        {"absent", "", "ETag", "", -1},
        {"once", "ETag: \"a\"\r\n", "ETag", "\"a\"", -1},
        {"the same twice", "ETag: \"a\"\r\netag: \"a\"\r\n", "ETag", "\"a\"", -1},
        {"two values", "ETag: \"a\"\r\nETag: \"b\"\r\n", "ETag", std::nullopt, std::nullopt},
        {"past the cap", filler + "ETag: \"a\"\r\n", "ETag", std::nullopt, std::nullopt},
        {"once, then past the cap", "ETag: \"a\"\r\n" + filler + "ETag: \"a\"\r\n", "ETag", std::nullopt,
         std::nullopt},
        {"two ranges", "Content-Range: bytes 0-1/2\r\nContent-Range: bytes 0-1/3\r\n", "Content-Range",
         std::nullopt, std::nullopt},
        {"a date in two forms", "Date: " + date + "\r\nDate: Saturday, 02-Jan-27 10:00:00 GMT\r\n", "Date", date,
         1798884000},
        {"two dates", "Last-Modified: " + date + "\r\nLast-Modified: Sat, 02 Jan 2027 10:00:01 GMT\r\n",
         "Last-Modified", std::nullopt, std::nullopt},
        {"no date, then a date", "Date: soon\r\nDate: " + date + "\r\n", "Date", std::nullopt, std::nullopt},
        {"no date once", "Date: soon\r\n", "Date", "soon", -1},
        {"no date twice", "Date: soon\r\nDate: soon\r\n", "Date", "soon", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerRaw("/one", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n" + c.headers + "\r\nok");
        auto response = Get("/one");
        EXPECT_EQ(response->HeaderValue(c.name), c.value);
        EXPECT_EQ(response->HeaderDate(c.name), c.seconds);
        EXPECT_EQ(Body(*response), "ok");
    }

    // A refusal's whole length said twice over is none.
    AnswerRaw("/refused", "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */3\r\n"
                          "Content-Range: bytes */5\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    try {
        Get("/refused");
        ADD_FAILURE() << "a 416 answers";
    } catch (const engine::HttpException& refused) {
        EXPECT_EQ(refused.StatusCode(), 416);
        EXPECT_EQ(refused.ContentRange(), "");
    }
}

TEST_F(HttpRequestTest, SaysHowTheBodyEndedAndWhetherInOrder) {
    struct Case {
        const char* what;
        std::string raw;
        HttpResponse::BodyEnd delimited;
        bool inOrder;
        std::string body;
    };
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const Case cases[] = {
        {"by its length", ok + "Content-Length: 5\r\n\r\nhello", HttpResponse::BodyEnd::Length, true, "hello"},
        {"short of its length", ok + "Content-Length: 9\r\n\r\nhello", HttpResponse::BodyEnd::Length, false, "hello"},
        {"by its last chunk", ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n",
         HttpResponse::BodyEnd::Framing, true, "hello"},
        {"before its last chunk", ok + "transfer-encoding: chunked\r\n\r\n3\r\nhel\r\n2\r\nlo\r\n",
         HttpResponse::BodyEnd::Framing, false, "hello"},
        {"by the close", ok + "Connection: close\r\n\r\nhello", HttpResponse::BodyEnd::Close, true, "hello"},
        // A label is no link of frames.
        {"by the close, under an HTTP/2 label", "HTTP/2 200\r\nConnection: close\r\n\r\nhello",
         HttpResponse::BodyEnd::Close, true, "hello"},
        {"by its last chunk, named on a second line",
         ok + "Connection: close\r\nTransfer-Encoding: \r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n",
         HttpResponse::BodyEnd::Framing, true, "hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerRaw("/body", c.raw);
        auto response = Get("/body");
        EXPECT_EQ(response->Delimited(), c.delimited);
        // Facts of the end: known once the body is read.
        EXPECT_EQ(Body(*response), c.body);
        EXPECT_EQ(response->EndedInOrder(), c.inOrder);
        EXPECT_EQ(response->BodyLength(), static_cast<int64_t>(c.body.size()));
    }
}

// The answer is handed out with its headers and the body read as it comes:
// a body that goes silent half-way ends the read that waits on it.
TEST_F(HttpRequestTest, TheBodyIsReadAsItArrivesAndASilentOneEndsTheRead) {
    HttpRequest::readTimeout = 1.0;
    const std::string body(5 * HttpResponse::MaxReadBytes, 'b');
    server.Answer("/slow", body);
    server.StallAfter("/slow", 2 * HttpResponse::MaxReadBytes);
    auto response = Get("/slow");
    EXPECT_EQ(response->StatusCode(), 200);
    EXPECT_EQ(response->ContentLength(), static_cast<int64_t>(body.size()));
    std::string got;
    char buffer[HttpResponse::MaxReadBytes];
    try {
        for (size_t n; (n = response->Read(buffer, sizeof buffer)) > 0;) got.append(buffer, n);
        ADD_FAILURE() << "the silent body ended";
    } catch (const engine::HttpException& silent) {
        EXPECT_STREQ(silent.what(), "no byte of the body came within 1 s");
    }
    // What came before the stall (all of it, unless a busy machine held the
    // server longer than the time-out).
    EXPECT_GT(got.size(), 0u);
    EXPECT_LE(got.size(), 2 * HttpResponse::MaxReadBytes);
    EXPECT_TRUE(body.starts_with(got));
    // Destroying the response ends the transfer: the server sees the client leave.
    response.reset();
    EXPECT_TRUE(zt::testing::WaitFor([&] { return server.StallsLeftByClient() == 1; }));
}

// The read time-out is a bound on silence: a body that keeps coming, each
// gap far inside it, is read whole however long it takes in all.
TEST_F(HttpRequestTest, ABodyThatKeepsArrivingOutlastsTheReadTimeout) {
    HttpRequest::readTimeout = 1.0;
    constexpr size_t Pieces = 25;
    constexpr double Gap = 0.1;
    std::string body;
    for (size_t i = 0; i < Pieces; ++i) body += std::string(1024, static_cast<char>('a' + i));
    server.Answer("/paced", body);
    server.Pace("/paced", 1024, Gap);
    const auto start = std::chrono::steady_clock::now();
    auto response = Get("/paced");
    EXPECT_EQ(Body(*response), body);
    EXPECT_TRUE(response->EndedInOrder());
    // The body really came over more than twice the time-out.
    EXPECT_GT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
              2 * HttpRequest::readTimeout);
}

TEST_F(HttpRequestTest, NoAnswerOrARedirectLoopThrows) {
    HttpRequest::headerTimeout = 0.3;
    server.Silent("/silent");
    try {
        Get("/silent");
        ADD_FAILURE() << "a silent server answers";
    } catch (const engine::HttpException& silent) {
        EXPECT_STREQ(silent.what(), "no answer came within 0.3 s");
        EXPECT_EQ(silent.StatusCode(), 0);
    }

    HttpRequest::headerTimeout = HttpRequest::DefaultHeaderTimeout;
    AnswerRaw("/loop", "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    try {
        Get("/loop");
        ADD_FAILURE() << "a redirect loop answers";
    } catch (const engine::HttpException& loop) {
        // The loop ended at the redirect bound, not at a link met closed.
        EXPECT_NE(std::string(loop.what()).find("redirects"), std::string::npos) << loop.what();
    }
    // The first request and ten redirects.
    size_t loops = 0;
    for (const auto& request : server.Requests()) loops += request.path == "/loop";
    EXPECT_EQ(loops, 1u + static_cast<size_t>(HttpRequest::MaxRedirects));
}

}  // namespace
