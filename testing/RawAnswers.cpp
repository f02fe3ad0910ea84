#include "testing/RawAnswers.h"

#include <cstdio>

namespace zt::testing {

const std::string& RawAnswerBody() {
    static const std::string body = [] {
        std::string bytes;
        for (int i = 0; i < 4000; ++i) bytes += static_cast<char>('a' + i % 26);
        return bytes;
    }();
    return body;
}

const std::string& RawAnswerLargeBody() {
    static const std::string body = [] {
        std::string bytes;
        for (int i = 0; i < 300000; ++i) bytes += static_cast<char>('A' + i % 23);
        return bytes;
    }();
    return body;
}

namespace {

// In chunks of 1000 bytes, then the last chunk and `trailers`.
std::string Chunked(const std::string& body, const std::string& trailers = {}) {
    std::string out;
    for (size_t at = 0; at < body.size(); at += 1000) {
        const std::string piece = body.substr(at, 1000);
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        out += size + piece + "\r\n";
    }
    return out + "0\r\n" + trailers + "\r\n";
}

// `count` lines; after "Connection: close" and 256 of them, a line is past a
// reader's cap of 256.
std::string Filler(int count = 256, const std::string& prefix = "X-Filler-") {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += prefix + std::to_string(i) + ": " + std::to_string(i) + "\r\n";
    return lines;
}

std::string Ok(const std::string& headers, const std::string& body) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// Where the followed redirects lead.
struct Targets {
    std::string body;     // answers RawAnswerBody()
    std::string missing;  // a 404
    std::string choices;  // a 300 without a Location
};

std::vector<RawAnswer> RawAnswers(const Targets& to) {
    const std::string& body = RawAnswerBody();
    const std::string& large = RawAnswerLargeBody();
    const std::string length = "Content-Length: 4000\r\n";
    const std::string largeLength = "Content-Length: " + std::to_string(large.size()) + "\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    const std::string trailer = std::string(TrailerName) + ": 500 Internal Server Error\r\n";
    auto redirect = [&to](const std::string& status, const std::string& lines = {}) {
        return "HTTP/1.1 " + status + "\r\nLocation: " + to.body + "\r\nContent-Length: 0\r\nConnection: close\r\n" +
               lines + "\r\n";
    };
    // As real servers send a redirect: the link kept open, and a body in
    // chunks with `trailers`, which libcurl reads before it follows.
    auto keptOpen = [](const std::string& status, const std::string& target, const std::string& trailers,
                       const std::string& lines = {}) {
        return "HTTP/1.1 " + status + "\r\nLocation: " + target + "\r\nTransfer-Encoding: chunked\r\n" + lines +
               "\r\n" + Chunked("<a href=\"" + target + "\">moved</a>", trailers);
    };
    const std::string check = "X-Check: 200\r\n";
    const std::string oddLine = "\rX-Odd: y\r\n";
    std::vector<RawAnswer> answers = {
        // libcurl reads the line before a folded one alone.
        {"Transfer-Encoding folded onto chunked", Ok("Transfer-Encoding:\r\n chunked\r\n", Chunked(body)),
         std::nullopt, 0, "its Transfer-Encoding line is folded"},
        {"Transfer-Encoding: chunked, then a folded line", Ok("Transfer-Encoding: chunked\r\n gzip\r\n", Chunked(body)),
         std::nullopt, 0, "its Transfer-Encoding line is folded"},
        {"Content-Length 40 folded onto 00", Ok("Content-Length: 40\r\n 00\r\n", body),
         std::nullopt, 0, "its Content-Length line is folded"},
        // libcurl takes the last line, and the first element of a list.
        {"Content-Length 4000, then 2000", Ok(length + "Content-Length: 2000\r\n", body),
         std::nullopt, 0, "its Content-Length lines disagree"},
        {"Content-Length 2000, then 4000", Ok("Content-Length: 2000\r\n" + length, body),
         std::nullopt, 0, "its Content-Length lines disagree"},
        {"content-length lines in lower case that disagree",
         Ok("content-length: 4000\r\ncontent-length: 2000\r\n", body),
         std::nullopt, 0, "its Content-Length lines disagree"},
        {"a Content-Length list that disagrees", Ok("Content-Length: 2000, 4000\r\n", body),
         std::nullopt, 0, "its Content-Length lines disagree"},
        {"a Content-Length with an empty element", Ok("Content-Length: 4000,\r\n", body),
         std::nullopt, 0, "its Content-Length is not a length"},
        {"a Content-Length with a sign", Ok("Content-Length: +4000\r\n", body),
         std::nullopt, 0, "its Content-Length is not a length"},
        {"a Content-Length with a unit", Ok("Content-Length: 4000 bytes\r\n", body),
         std::nullopt, 0, "its Content-Length is not a length"},
        {"a Content-Length past the cap of header lines", Ok(Filler() + length, body),
         std::nullopt, 0, "its Content-Length line comes past the cap of 256 header lines"},
        {"a Transfer-Encoding past the cap of header lines", Ok(Filler() + chunked, Chunked(body)),
         std::nullopt, 0, "its Transfer-Encoding line comes past the cap of 256 header lines"},
        // libcurl undoes any transfer coding, asked or not.
        {"a transfer coding before chunked", Ok("Transfer-Encoding: gzip, chunked\r\n", Chunked(body)), std::nullopt, 0,
         "its Transfer-Encoding names gzip"},
        {"a transfer coding of a body the close ends", Ok("Transfer-Encoding: deflate\r\n", body), std::nullopt, 0,
         "its Transfer-Encoding names deflate"},
        // A name that ends in white space is no name libcurl matches.
        {"white space before the colon of Content-Length", Ok("Content-Length : 4000\r\n", body),
         std::nullopt, 0, "it has white space before the colon of Content-Length"},
        {"a tab before the colon of Transfer-Encoding", Ok("Transfer-Encoding\t: chunked\r\n", Chunked(body)),
         std::nullopt, 0, "it has white space before the colon of Transfer-Encoding"},
        {"white space before the colon of Content-Encoding", Ok(length + "Content-Encoding : gzip\r\n", body),
         std::nullopt, 0, "it has white space before the colon of Content-Encoding"},
        {"white space before the colon of ETag", Ok(length + "etag : \"a\"\r\n", body),
         std::nullopt, 0, "it has white space before the colon of etag"},
        {"white space before the colon of Content-Range",
         Ok(length + "Content-Range : bytes 0-3999/4000\r\n", body),
         std::nullopt, 0, "it has white space before the colon of Content-Range"},
        {"white space before the colon of Last-Modified",
         Ok(length + "Last-Modified : Sat, 02 Jan 2027 10:00:00 GMT\r\n", body),
         std::nullopt, 0, "it has white space before the colon of Last-Modified"},
        {"white space before the colon of Date", Ok(length + "Date : Sat, 02 Jan 2027 10:00:00 GMT\r\n", body),
         std::nullopt, 0, "it has white space before the colon of Date"},
        {"white space before the colon of Location", Ok(length + "Location : /elsewhere\r\n", body),
         std::nullopt, 0, "it has white space before the colon of Location"},

        // libcurl ends a block at any line that begins with CR and hands what
        // follows over as the body.
        {"a line that begins with CR, then more lines", Ok(length + oddLine + "X-After: 1\r\n", body),
         std::nullopt, 0, "a line of its header block begins with a carriage return"},
        {"two lengths, then a line of CR CR LF", Ok("Content-Length: 1000\r\n" + length + "\r\r\n", body),
         std::nullopt, 0, "a line of its header block begins with a carriage return"},
        {"a line that begins with CR before a large body", Ok(largeLength + oddLine + "X-After: 1\r\n", large),
         std::nullopt, 0, "a line of its header block begins with a carriage return"},
        {"a followed 302, then a line that begins with CR",
         "HTTP/1.1 302 Found\r\nLocation: " + to.body + "\r\n" + oddLine +
             "Content-Length: 0\r\nConnection: close\r\n\r\n",
         std::nullopt, 0, "a line of its header block begins with a carriage return"},
        // libcurl takes a 101 nobody asked for as the answer, a lower-case
        // status line as a 200.
        {"a 101 nobody asked for, then a 200",
         "HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\nConnection: Upgrade\r\n\r\n" + Ok(largeLength, large),
         std::nullopt, 0, "it switches protocols, which was not asked"},
        {"a 404 with a lower-case status line",
         "http/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\n" + std::string(RawMissingPage),
         std::nullopt, 0, "its status line does not begin with HTTP/"},
        {"a 302 with a lower-case status line",
         "http/1.1 302 Found\r\nLocation: " + to.body + "\r\nContent-Length: 8\r\nConnection: close\r\n\r\nredirect",
         std::nullopt, 0, "its status line does not begin with HTTP/"},
        // libcurl reads a status after an HTTP/2 label with its sign.
        {"a status with a sign under an HTTP/2 label", "HTTP/2 +200\r\nConnection: close\r\n" + length + "\r\n" + body,
         std::nullopt, 0, "libcurl reads its status line as status 200"},
        // An interim answer's lines refuse nothing; the final one's do.
        {"a 103, then an answer whose lengths disagree",
         "HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\n\r\n" +
             Ok("Content-Length: 2000\r\n" + length, body),
         std::nullopt, 0, "its Content-Length lines disagree"},
        {"lines that end in LF with two lengths",
         "HTTP/1.1 200 OK\nConnection: close\nContent-Length: 2000\nContent-Length: 4000\n\n" + body,
         std::nullopt, 0, "its Content-Length lines disagree"},

        // Read as sent.
        {"one Content-Length", Ok(length, body), body},
        {"the same Content-Length twice", Ok(length + length, body), body},
        {"a Content-Length list of one value", Ok("Content-Length: 4000, 4000\r\n", body), body},
        {"chunked on one line", Ok(chunked, Chunked(body)), body},
        {"chunked named on a second line", Ok("Transfer-Encoding: \r\n" + chunked, Chunked(body)), body},
        {"a folded line of another header", Ok(length + "X-Note: one\r\n two\r\n", body), body},
        {"white space before the colon of a name nobody reads", Ok(length + "X-Note : 1\r\n", body), body},
        {"the cap's last line a Content-Length", Ok(Filler(254) + length, body), body},
        {"lines that end in LF", "HTTP/1.1 200 OK\nConnection: close\nContent-Length: 4000\n\n" + body, body},
        {"an HTTP/1.0 answer ended by the close", "HTTP/1.0 200 OK\r\nServer: loopback\r\n\r\n" + body, body},
        // A label frames nothing: the close ends this body.
        {"an HTTP/2 label on this link, ended by the close", "HTTP/2 200\r\nConnection: close\r\n\r\n" + body, body},
        // A trailer starts no answer, empties no body and is no header.
        {"a trailer named like a status line", Ok(chunked, Chunked(body, trailer)), body},
        {"a trailer named like a status line after an empty body", Ok(chunked, Chunked("", trailer)), std::string()},
        {"a 100, then the answer", "HTTP/1.1 100 Continue\r\n\r\n" + Ok(length, body), body},
        {"a 103 with a Location, then the answer",
         "HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\nLocation: /elsewhere\r\n\r\n" + Ok(length, body),
         body},
        // A Location libcurl finds empty is followed nowhere: the 3xx is the answer.
        {"a 302 whose Location is a vertical tab, with a large body",
         "HTTP/1.1 302 Found\r\nLocation: \v\r\n" + largeLength + "Connection: close\r\n\r\n" + large, large, 302},
        {"a 302 with an empty Location and a large body",
         "HTTP/1.1 302 Found\r\nLocation:\r\n" + largeLength + "Connection: close\r\n\r\n" + large, large, 302},
        // A followed redirect's lines refuse nothing, nor carry over.
        {"a followed 302 with two lengths", redirect("302 Found", "Content-Length: 7\r\n"), body},
        {"a followed 302 with white space before a colon", redirect("302 Found", "Content-Length : 0\r\n"), body},
        {"a followed 302, then a 300 without a Location",
         "HTTP/1.1 302 Found\r\nLocation: " + to.choices + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", large,
         300},
        // libcurl reads a kept-open redirect's body, and hands its trailers
        // to the header callback before the next answer.
        {"a kept-open 302 to a 404, its trailer like a status", keptOpen("302 Found", to.missing, check),
         std::string(RawMissingPage), 404},
        {"a kept-open 302 whose trailer is a status of 1", keptOpen("302 Found", to.body, "X-Check: 1\r\n"), body},
        {"a kept-open 302 whose trailers say a length",
         keptOpen("302 Found", to.body, "X-Check: 1\r\nContent-Length: 5\r\n"), body},
        {"a kept-open 302 whose trailer is named like a status line",
         keptOpen("302 Found", to.body, std::string(TrailerName) + ": x\r\n"), body},
        {"a kept-open 302 with a body of a length",
         "HTTP/1.1 302 Found\r\nLocation: " + to.body + "\r\nContent-Length: 5\r\n\r\nmoved", body},
    };
    // libcurl follows any 3xx with a Location. No line of a followed answer
    // counts toward the final one's cap, nor leaves one of its names
    // unknown: a few names past the cap, and more than are remembered. Each
    // both ways a server sends it.
    struct Followed {
        const char* closing;
        const char* keptOpen;
        const char* status;
        std::string lines;
    };
    const Followed followed[] = {
        {"a followed 300", "a kept-open 300", "300 Multiple Choices", ""},
        {"a followed 302 with a coding past the cap", "a kept-open 302 with a coding past the cap", "302 Found",
         Filler() + "Content-Encoding: gzip\r\n"},
        {"a followed 302 with many names past the cap", "a kept-open 302 with many names past the cap", "302 Found",
         Filler() + Filler(40, "X-Past-") + "Content-Encoding: gzip\r\n"},
    };
    for (const Followed& f : followed) {
        answers.push_back({f.closing, redirect(f.status, f.lines), body});
        answers.push_back({f.keptOpen, keptOpen(f.status, to.body, check, f.lines), body});
    }
    // A 304 has no body, whatever it says.
    answers.push_back({"a followed 304", redirect("304 Not Modified"), body});
    answers.push_back({"a kept-open 304",
                       "HTTP/1.1 304 Not Modified\r\nLocation: " + to.body + "\r\nContent-Length: 0\r\n\r\n", body});
    return answers;
}

}  // namespace

std::vector<RawAnswer> ServeRawAnswers(LoopbackHttpServer& server) {
    server.Answer("/target", RawAnswerBody());
    server.Handle("/missing", [](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{404, RawMissingPage};
    });
    AnswerRaw(server, "/choices",
              "HTTP/1.1 300 Multiple Choices\r\nContent-Length: " + std::to_string(RawAnswerLargeBody().size()) +
                  "\r\nConnection: close\r\n\r\n" + RawAnswerLargeBody());
    return RawAnswers({server.Url("/target"), server.Url("/missing"), server.Url("/choices")});
}

void AnswerRaw(LoopbackHttpServer& server, const std::string& path, std::string raw) {
    server.Handle(path, [raw = std::move(raw)](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply reply;
        reply.raw = raw;
        return reply;
    });
}

}  // namespace zt::testing
