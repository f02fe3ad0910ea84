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

// `redirectTarget` answers RawAnswerBody().
std::vector<RawAnswer> RawAnswers(const std::string& redirectTarget) {
    const std::string& body = RawAnswerBody();
    const std::string length = "Content-Length: 4000\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    const std::string trailer = std::string(TrailerName) + ": 500 Internal Server Error\r\n";
    auto redirect = [&redirectTarget](const std::string& status, const std::string& lines = {}) {
        return "HTTP/1.1 " + status + "\r\nLocation: " + redirectTarget +
               "\r\nContent-Length: 0\r\nConnection: close\r\n" + lines + "\r\n";
    };
    return {
        // libcurl reads the line before a folded one alone.
        {"Transfer-Encoding folded onto chunked", Ok("Transfer-Encoding:\r\n chunked\r\n", Chunked(body)), std::nullopt},
        {"Transfer-Encoding: chunked, then a folded line", Ok("Transfer-Encoding: chunked\r\n gzip\r\n", Chunked(body)),
         std::nullopt},
        {"Content-Length 40 folded onto 00", Ok("Content-Length: 40\r\n 00\r\n", body), std::nullopt},
        // libcurl takes the last line, and the first element of a list.
        {"Content-Length 4000, then 2000", Ok(length + "Content-Length: 2000\r\n", body), std::nullopt},
        {"Content-Length 2000, then 4000", Ok("Content-Length: 2000\r\n" + length, body), std::nullopt},
        {"a Content-Length list that disagrees", Ok("Content-Length: 2000, 4000\r\n", body), std::nullopt},
        {"a Content-Length with an empty element", Ok("Content-Length: 4000,\r\n", body), std::nullopt},
        {"a Content-Length with a sign", Ok("Content-Length: +4000\r\n", body), std::nullopt},
        {"a Content-Length with a unit", Ok("Content-Length: 4000 bytes\r\n", body), std::nullopt},
        {"a Content-Length past the cap of header lines", Ok(Filler() + length, body), std::nullopt},
        {"a Transfer-Encoding past the cap of header lines", Ok(Filler() + chunked, Chunked(body)), std::nullopt},
        // A name that ends in white space is no name libcurl matches.
        {"white space before the colon of Content-Length", Ok("Content-Length : 4000\r\n", body), std::nullopt},
        {"a tab before the colon of Transfer-Encoding", Ok("Transfer-Encoding\t: chunked\r\n", Chunked(body)),
         std::nullopt},
        {"white space before the colon of Content-Encoding", Ok(length + "Content-Encoding : gzip\r\n", body),
         std::nullopt},
        {"white space before the colon of ETag", Ok(length + "etag : \"a\"\r\n", body), std::nullopt},
        {"white space before the colon of Content-Range",
         Ok(length + "Content-Range : bytes 0-3999/4000\r\n", body), std::nullopt},
        {"white space before the colon of Last-Modified",
         Ok(length + "Last-Modified : Sat, 02 Jan 2027 10:00:00 GMT\r\n", body), std::nullopt},
        {"white space before the colon of Date", Ok(length + "Date : Sat, 02 Jan 2027 10:00:00 GMT\r\n", body),
         std::nullopt},
        {"white space before the colon of Location", Ok(length + "Location : /elsewhere\r\n", body), std::nullopt},

        // Read as sent.
        {"one Content-Length", Ok(length, body), body},
        {"the same Content-Length twice", Ok(length + length, body), body},
        {"a Content-Length list of one value", Ok("Content-Length: 4000, 4000\r\n", body), body},
        {"chunked on one line", Ok(chunked, Chunked(body)), body},
        {"chunked named on a second line", Ok("Transfer-Encoding: \r\n" + chunked, Chunked(body)), body},
        {"a folded line of another header", Ok(length + "X-Note: one\r\n two\r\n", body), body},
        {"white space before the colon of a name nobody reads", Ok(length + "X-Note : 1\r\n", body), body},
        {"the cap's last line a Content-Length", Ok(Filler(254) + length, body), body},
        // A trailer starts no answer, empties no body and is no header.
        {"a trailer named like a status line", Ok(chunked, Chunked(body, trailer)), body},
        {"a trailer named like a status line after an empty body", Ok(chunked, Chunked("", trailer)), std::string()},
        // libcurl follows any 3xx with a Location.
        {"a followed 300", redirect("300 Multiple Choices"), body},
        {"a followed 304", redirect("304 Not Modified"), body},
        // No line of a followed answer counts toward the final one's cap, nor
        // leaves one of its names unknown: a few names past the cap, and more
        // than are remembered.
        {"a followed 302 with a coding past the cap", redirect("302 Found", Filler() + "Content-Encoding: gzip\r\n"),
         body},
        {"a followed 302 with many names past the cap",
         redirect("302 Found", Filler() + Filler(40, "X-Past-") + "Content-Encoding: gzip\r\n"), body},
    };
}

}  // namespace

std::vector<RawAnswer> ServeRawAnswers(LoopbackHttpServer& server) {
    server.Answer("/target", RawAnswerBody());
    return RawAnswers(server.Url("/target"));
}

void AnswerRaw(LoopbackHttpServer& server, const std::string& path, std::string raw) {
    server.Handle(path, [raw = std::move(raw)](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply reply;
        reply.raw = raw;
        return reply;
    });
}

}  // namespace zt::testing
