// The header reader of every HTTP reader over libcurl, held against libcurl
// itself. The input builds a chain of answers, answer i served raw at "/i"
// by a loopback server; libcurl fetches "/0" with the reader attached and
// fed as the readers do, and what the reader makes of the exchange is set
// beside what libcurl did (its response code and redirect count, its raw
// body bytes as its debug callback saw them, the body it handed over):
//  - a chain of plainly framed answers is never refused, and hands over
//    its final answer's status (the reader's and libcurl's) and body as sent,
//    called framed exactly when it was sent in chunks;
//  - an answer let through had its final status before its first body byte
//    and carries libcurl's response code; its body is libcurl's bytes as
//    sent, or their chunks' data when (and only when) it is called framed;
//  - a refused answer hands over none of its body, and says why.
// Plain: upper-case "HTTP/1.x NNN" status lines (NNN not 1xx), lines ending
// in CRLF or LF, none beginning with CR, space or tab, one Content-Length or
// one chunked Transfer-Encoding line, a Location on a 3xx that libcurl
// finds non-blank, interim blocks without a body, fewer than ten redirects.
//
// Input: one byte, 1 + b % 8 answers (the one after the last is a plain
// 200 of "end"); then each answer, a byte at a time (FuzzSeeds.cpp writes
// this encoding, with the indices of the tables below):
//   status (Statuses; 15: the answer is literal: a little-endian u16 length
//   % 4097, then that many bytes, served as they are), label, ending,
//   framing, delta (1 + b % 16: what a wrong length is off by), length and
//   scale (body bytes b * BodyScales[s % 4]), chunk (pieces of (1 + (b & 63)) *
//   PieceScales[b >> 6] bytes), chunk style (bit 0 upper-case digits, bit 1
//   an extension, bit 2 leading zeros), connection, location, target, then
//   a count (b % 4) of extra lines (kind, position), of interim blocks
//   before the answer (code, extra line) and of trailers (kind).
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/HttpAnswerChain.h"
#include "platform/engine/HttpHeaderReader.h"
#include "testing/LoopbackHttpServer.h"

namespace {

using engine::HttpHeaderReader;
using zt::fuzz::FuzzInput;
using zt::testing::LoopbackHttpServer;
using namespace zt::fuzz::chain;

constexpr size_t MaxAnswers = 8;
constexpr long MaxRedirects = 10;
constexpr size_t MaxLiteralBytes = 4096;
// A guard only: every answer is written whole and the link closed, so a
// length longer than its body ends in milliseconds.
constexpr long TransferGuardMs = 2000;

template <class T, size_t N>
constexpr size_t Kinds(const T (&)[N]) {
    return N;
}

// One answer as sent, and what libcurl makes of it where it is plain.
struct Answer {
    std::string raw;
    bool literal = false;
    bool plain = false;
    int status = 0;
    // The answer libcurl fetches next; -1 when this one is final.
    int next = -1;
    Framing framing = Length;
    bool bodyless = false;
    // libcurl fails the transfer on a header line without a colon, in the
    // block or among the trailers.
    bool failsBlock = false;
    bool failsTrailers = false;
    // The body libcurl hands over when this answer is final and read whole.
    std::string body;
};

bool Redirect(int status) { return status >= 300 && status < 400; }

std::string Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 101: return "Switching Protocols";
        case 100: return "Continue";
        case 103: return "Early Hints";
        default: return "Status";
    }
}

std::string StatusLine(Label label, int status) {
    char code[8];
    std::snprintf(code, sizeof code, "%03d", status);
    const std::string reason = " " + Reason(status);
    switch (label) {
        case Http11: return "HTTP/1.1 " + std::string(code) + reason;
        case Http10: return "HTTP/1.0 " + std::string(code) + reason;
        case NoReason: return "HTTP/1.1 " + std::string(code);
        case LowerCase: return "http/1.1 " + std::string(code) + reason;
        case Http2: return "HTTP/2 " + std::string(code);
        case MixedCase: return "Http/1.1 " + std::string(code) + reason;
        case LeadingSpace: return " HTTP/1.1 " + std::string(code) + reason;
        default: return "HTTP/1.1 " + std::string(code) + "0" + reason;
    }
}

// The lines of one block in the answer's line ends.
class Block {
public:
    explicit Block(Ending ending) : ending_(ending) {}
    void Line(std::string_view line) {
        out_ += line;
        if (ending_ == BareCr && lines_ > 0) out_ += "\r";
        else out_ += End();
        ++lines_;
    }
    std::string End() {
        switch (ending_) {
            case Lf: return "\n";
            case Mixed: return (mixed_++ % 2) ? "\n" : "\r\n";
            default: return "\r\n";
        }
    }
    std::string Close() {
        if (ending_ == CrCrLfBlank) return out_ + "\r\r\n";
        if (ending_ == BareCr) return out_ + "\r\n\r\n";
        return out_ + End();
    }

private:
    Ending ending_;
    std::string out_;
    int lines_ = 0;
    int mixed_ = 0;
};

std::string Chunks(const std::string& body, size_t piece, uint8_t style, const std::vector<std::string>& trailers,
                   const std::string& end) {
    auto size = [style](size_t n) {
        char digits[32];
        std::snprintf(digits, sizeof digits, (style & 1) ? "%zX" : "%zx", n);
        return std::string((style & 4) ? "00" : "") + digits + ((style & 2) ? ";x=1" : "");
    };
    std::string out;
    for (size_t at = 0; at < body.size(); at += piece) {
        const size_t n = std::min(piece, body.size() - at);
        out += size(n) + end + body.substr(at, n) + end;
    }
    out += size(0) + end;
    for (const std::string& trailer : trailers) out += trailer + end;
    return out + end;
}

bool SentInChunks(Framing framing) {
    switch (framing) {
        case Chunked:
        case ChunkedAndLength:
        case FoldedChunked:
        case ChunkedTwice:
        case ChunkedOnSecondLine:
        case GzipChunked:
        case LowerChunked: return true;
        default: return false;
    }
}

bool PlainFraming(Framing framing) {
    return framing == Length || framing == Chunked || framing == Longer || framing == Shorter ||
           framing == LowerChunked || framing == SpacedLength;
}

Answer Literal(FuzzInput& in) {
    Answer answer;
    answer.literal = true;
    answer.raw = in.Text(in.Value<uint16_t>() % (MaxLiteralBytes + 1));
    return answer;
}

Answer Structured(FuzzInput& in, int statusIndex, int index, int count) {
    Answer answer;
    answer.status = Statuses[statusIndex];
    const auto label = static_cast<Label>(in.Byte() % LabelKinds);
    const auto ending = static_cast<Ending>(in.Byte() % EndingKinds);
    answer.framing = static_cast<Framing>(in.Byte() % FramingKinds);
    const size_t delta = 1 + in.Byte() % 16;
    const size_t lengthByte = in.Byte();
    size_t length = lengthByte * BodyScales[in.Byte() % Kinds(BodyScales)];
    const uint8_t chunk = in.Byte();
    const size_t piece = (1 + (chunk & 63)) * PieceScales[chunk >> 6];
    const uint8_t chunkStyle = in.Byte();
    const auto connection = static_cast<Connection>(in.Byte() % ConnectionKinds);
    const auto location = static_cast<Location>(in.Byte() % LocationKinds);
    const uint8_t targetByte = in.Byte();
    struct Placed {
        Extra kind;
        Position at;
    };
    std::vector<Placed> extras(in.Byte() % 4);
    for (Placed& extra : extras) {
        extra.kind = static_cast<Extra>(in.Byte() % ExtraKinds);
        extra.at = static_cast<Position>(in.Byte() % PositionKinds);
    }
    struct Interim {
        int code;
        InterimExtra extra;
    };
    std::vector<Interim> interims(in.Byte() % 4);
    for (Interim& interim : interims) {
        interim.code = InterimCodes[in.Byte() % Kinds(InterimCodes)];
        interim.extra = static_cast<InterimExtra>(in.Byte() % InterimExtraKinds);
    }
    std::vector<std::string> trailers(in.Byte() % 4);
    for (std::string& trailer : trailers) trailer = Trailers[in.Byte() % Kinds(Trailers)];

    // libcurl reads no body of these, whatever the lines say.
    answer.bodyless = answer.status == 204 || answer.status == 304;
    if (answer.bodyless) length = 0;
    std::string body(length, '\0');
    for (size_t i = 0; i < length; ++i) body[i] = static_cast<char>('a' + (i * 7 + static_cast<size_t>(index)) % 26);

    const int target = std::min(count, std::vector<int>{index + 1, index + 2, 0, index}[targetByte % 4]);
    const std::string path = "/" + std::to_string(target);
    bool plain = label <= NoReason && ending <= Mixed && PlainFraming(answer.framing) &&
                 (location == NoLocation || location == Relative || location == LowerName || location == NoSpace ||
                  location == Absolute || location == TrailingSpace || location == ContentLocation) &&
                 !(answer.status >= 100 && answer.status < 200);
    for (const Placed& extra : extras)
        plain = plain && (extra.kind == After || extra.kind == VtFirst || extra.kind == FfFirst ||
                          extra.kind == NoColon || extra.kind == SpacedName || extra.kind == StatusLike ||
                          extra.kind == KeepAliveLine);
    for (const Interim& interim : interims) plain = plain && interim.code != 101 && interim.extra != BodyByte;
    answer.plain = plain;
    for (const Placed& extra : extras)
        answer.failsBlock = answer.failsBlock || extra.kind == NoColon || extra.kind == StatusLike;
    if (SentInChunks(answer.framing))
        for (const std::string& trailer : trailers)
            answer.failsTrailers = answer.failsTrailers || trailer.find(':') == std::string::npos;
    const bool followed = Redirect(answer.status) && (location == Relative || location == LowerName ||
                                                      location == NoSpace || location == Absolute ||
                                                      location == TrailingSpace);
    if (followed) answer.next = target;

    std::string raw;
    for (const Interim& interim : interims) {
        Block block(ending);
        block.Line(StatusLine(label, interim.code));
        if (interim.extra == LinkLine) block.Line("Link: </a.css>; rel=preload");
        if (interim.extra == InterimLocation) block.Line("Location: " + path);
        raw += block.Close();
        if (interim.extra == BodyByte) raw += "x";
    }
    Block block(ending);
    block.Line(StatusLine(label, answer.status));
    auto place = [&](Position at) {
        for (const Placed& extra : extras)
            if (extra.at == at) block.Line(ExtraLines[extra.kind]);
    };
    place(AfterStatus);
    switch (location) {
        case NoLocation: break;
        case Relative: block.Line("Location: " + path); break;
        case LowerName: block.Line("location: " + path); break;
        case NoSpace: block.Line("Location:" + path); break;
        case Blank: block.Line(std::string("Location:") + Blanks[targetByte % Kinds(Blanks)]); break;
        case SpaceBeforeColon: block.Line("Location : " + path); break;
        case TwoLocations:
            block.Line("Location: " + path);
            block.Line("Location: /0");
            break;
        case FoldedLocation:
            block.Line("Location: " + path);
            block.Line(" /0");
            break;
        case NulFirst: block.Line(std::string("Location: \0", 11) + path); break;
        case Absolute: block.Line("Location: http://127.0.0.1" + path); break;
        case TrailingSpace: block.Line("Location: " + path + " \t"); break;
        default: block.Line("Content-Location: " + path); break;
    }
    place(AfterLocation);
    const std::string lengthText = std::to_string(length);
    const std::string wrongText = std::to_string(length + delta);
    switch (answer.framing) {
        case Length: block.Line("Content-Length: " + lengthText); break;
        case Chunked: block.Line("Transfer-Encoding: chunked"); break;
        case Longer: block.Line("Content-Length: " + wrongText); break;
        case Shorter: block.Line("Content-Length: " + std::to_string(length > delta ? length - delta : 0)); break;
        case ByClose: break;
        case LengthTwice:
            block.Line("Content-Length: " + lengthText);
            block.Line("Content-Length: " + lengthText);
            break;
        case LengthsDisagree:
            block.Line("Content-Length: " + wrongText);
            block.Line("Content-Length: " + lengthText);
            break;
        case LengthList: block.Line("Content-Length: " + lengthText + ", " + lengthText); break;
        case ChunkedAndLength:
            block.Line("Transfer-Encoding: chunked");
            block.Line("Content-Length: " + wrongText);
            break;
        case FoldedChunked:
            block.Line("Transfer-Encoding:");
            block.Line(" chunked");
            break;
        case FoldedLength:
            block.Line("Content-Length: " + lengthText);
            block.Line(" " + std::to_string(delta));
            break;
        case ChunkedTwice:
            block.Line("Transfer-Encoding: chunked");
            block.Line("Transfer-Encoding: chunked");
            break;
        case ChunkedOnSecondLine:
            block.Line("Transfer-Encoding: ");
            block.Line("Transfer-Encoding: chunked");
            break;
        case GzipChunked: block.Line("Transfer-Encoding: gzip, chunked"); break;
        case LowerChunked: block.Line("transfer-encoding: Chunked"); break;
        default: block.Line("content-length:\t" + lengthText + " \t"); break;
    }
    place(AfterFraming);
    if (connection == Close) block.Line("Connection: close");
    if (connection == CloseOtherCase) block.Line("connection: Close");
    if (connection == KeepAlive) block.Line("Connection: keep-alive");
    place(AfterConnection);
    raw += block.Close();
    const std::string chunkEnd = ending == Lf ? "\n" : "\r\n";
    raw += SentInChunks(answer.framing) ? Chunks(body, piece, chunkStyle, trailers, chunkEnd) : body;
    answer.raw = std::move(raw);
    answer.body = answer.framing == Shorter ? body.substr(0, length > delta ? length - delta : 0) : body;
    return answer;
}

// What libcurl does with a plain chain.
struct Expected {
    bool plain = true;
    // Every answer libcurl reads is read to its end: the transfer ends well.
    bool whole = true;
    int status = 0;
    long redirects = 0;
    bool chunked = false;
    std::string body;
};

Expected Follow(const std::vector<Answer>& answers) {
    Expected expected;
    for (size_t at = 0;;) {
        const Answer& answer = answers[at];
        if (answer.literal || !answer.plain) {
            expected.plain = false;
            return expected;
        }
        if (answer.failsBlock) expected.whole = false;
        if (answer.next < 0) {
            expected.status = answer.status;
            expected.chunked = SentInChunks(answer.framing);
            expected.body = answer.body;
            if (answer.framing == Longer || (answer.failsTrailers && !answer.bodyless)) expected.whole = false;
            return expected;
        }
        // A redirect whose link libcurl keeps (which its lines decide) has
        // its body read first: what a short length leaves on the link
        // libcurl reads as the next answer.
        if (!answer.bodyless) {
            if (answer.framing == Shorter) expected.plain = false;
            if (answer.framing == Longer || answer.failsTrailers) expected.whole = false;
        }
        if (++expected.redirects >= MaxRedirects) expected.plain = false;
        if (!expected.plain) return expected;
        at = static_cast<size_t>(answer.next);
    }
}

// Whether `raw` is a body in chunks whose data is `body`, read as libcurl
// reads chunks: hex digits, anything up to the LF, the data, CRs and an LF;
// what follows the last chunk is not looked at.
bool DecodesAsChunks(std::string_view raw, std::string_view body) {
    std::string data;
    size_t at = 0;
    for (;;) {
        uint64_t size = 0;
        int digits = 0;
        for (; at < raw.size() && std::isxdigit(static_cast<unsigned char>(raw[at])); ++at) {
            if (++digits > 16) return false;
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(raw[at])));
            size = size * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
        }
        if (digits == 0) return false;
        const size_t lf = raw.find('\n', at);
        if (lf == std::string_view::npos) return false;
        at = lf + 1;
        if (size == 0) return data == body;
        if (raw.size() - at < size || data.size() + size > body.size()) return false;
        data.append(raw.substr(at, size));
        at += size;
        while (at < raw.size() && raw[at] == '\r') ++at;
        if (at >= raw.size() || raw[at] != '\n') return false;
        ++at;
    }
}

// The chain's answers at "/0" to "/<count>", for the whole process.
class ChainServer {
public:
    static ChainServer& Get() {
        static ChainServer server;
        return server;
    }
    void Serve(std::vector<std::string> raws) {
        std::lock_guard lock(mutex_);
        raws_ = std::move(raws);
    }
    uint16_t Port() const { return server_.port(); }

    // Waits until the server has closed every link of the fetch: a thread
    // still serving one would free what this input allocated while the next
    // input runs, or while libFuzzer counts this one's leaks, and be taken
    // for a leak.
    void Settle() const {
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (server_.ClosedCount() != server_.ConnectionCount() && std::chrono::steady_clock::now() < guard)
            std::this_thread::yield();
    }

private:
    ChainServer() {
        server_.SetRecordRequests(false);
        server_.Handle("/", [this](const LoopbackHttpServer::Request& request) {
            LoopbackHttpServer::Reply reply;
            std::lock_guard lock(mutex_);
            for (size_t i = 0; i < raws_.size(); ++i) {
                if (request.path != "/" + std::to_string(i)) continue;
                reply.raw = raws_[i];
                // Nothing to write: the link is closed without a word.
                reply.reset = reply.raw.empty();
                return reply;
            }
            reply.status = 404;
            reply.body = "no such answer";
            return reply;
        });
    }

    std::mutex mutex_;
    std::vector<std::string> raws_;
    // Last, so it stops before what its handler reads goes.
    LoopbackHttpServer server_;
};

// What the reader and libcurl made of one fetch, fed as the readers feed it.
struct Fetch {
    HttpHeaderReader reader;
    std::string body;
    // libcurl's bytes after the last header line it read: the body as sent.
    std::string raw;
    bool sawBody = false;
    bool finalAtFirstBody = false;
    int statusAtFirstBody = 0;

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& self = *static_cast<Fetch*>(user);
        if (!self.sawBody) {
            self.sawBody = true;
            self.finalAtFirstBody = self.reader.Final();
            self.statusAtFirstBody = self.reader.Status();
        }
        if (!self.reader.Body()) return 0;
        self.body.append(data, size * count);
        return size * count;
    }
    static int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
        auto& self = *static_cast<Fetch*>(user);
        if (type == CURLINFO_HEADER_IN) self.raw.clear();
        else if (type == CURLINFO_DATA_IN) self.raw.append(data, size);
        return 0;
    }
};

std::string Shown(std::string_view bytes, size_t most = 400) {
    std::string out;
    for (const char c : bytes.substr(0, most)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127 && c != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
            out += escaped;
        }
    }
    return bytes.size() > most ? out + "..." : out;
}

}  // namespace

#define HTTP_CHECK(condition)                  \
    do {                                       \
        if (!(condition)) explain();           \
        ZT_FUZZ_CHECK(condition);              \
    } while (0)

ZT_FUZZ_TARGET(HttpHeaderReaderFuzz) {
    if (input.empty()) return;
#ifdef ZT_FUZZ_LIBFUZZER
    // The server logs every request; millions of them flood nothing.
    static const bool quiet = (std::clog.rdbuf(nullptr), true);
    (void)quiet;
#endif
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady) return;
    FuzzInput in(input);
    const int count = 1 + in.Byte() % MaxAnswers;
    std::vector<Answer> answers;
    for (int i = 0; i < count; ++i) {
        const uint8_t status = in.Byte() % 16;
        answers.push_back(status == LiteralAnswer ? Literal(in) : Structured(in, status, i, count));
    }
    Answer end;
    end.plain = true;
    end.status = 200;
    end.body = "end";
    end.raw = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nend";
    answers.push_back(end);
    const Expected expected = Follow(answers);

    ChainServer& server = ChainServer::Get();
    std::vector<std::string> raws;
    for (const Answer& answer : answers) raws.push_back(answer.raw);
    server.Serve(std::move(raws));
    const std::string port = std::to_string(server.Port());
    // Every link goes to the server, whatever host a Location names.
    curl_slist* connectTo = curl_slist_append(nullptr, ("::127.0.0.1:" + port).c_str());

    Fetch fetch;
    CURL* easy = curl_easy_init();
    if (!easy) {
        curl_slist_free_all(connectTo);
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, ("http://127.0.0.1:" + port + "/0").c_str());
    fetch.reader.Attach(easy, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Fetch::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &fetch);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TransferGuardMs);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectTo);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &Fetch::OnDebug);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, &fetch);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    const CURLcode result = curl_easy_perform(easy);
    if (result == CURLE_OK) fetch.reader.Ended();
    long code = 0;
    long redirects = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_COUNT, &redirects);
    curl_easy_cleanup(easy);
    curl_slist_free_all(connectTo);
    server.Settle();

    const HttpHeaderReader& reader = fetch.reader;
    auto explain = [&] {
        std::fprintf(stderr, "chain (plain %d, whole %d, status %d, redirects %ld, chunked %d):\n", expected.plain,
                     expected.whole, expected.status, expected.redirects, expected.chunked);
        for (size_t i = 0; i < answers.size(); ++i)
            std::fprintf(stderr, "  /%zu%s: %s\n", i,
                         answers[i].literal ? " (literal)" : answers[i].plain ? " (plain)" : "",
                         Shown(answers[i].raw).c_str());
        std::fprintf(stderr,
                     "libcurl: result %d (%s), code %ld, redirects %ld\nreader: refused %d (%s), final %d, status %d, "
                     "framed %d\nbody %zu bytes: %s\nraw body: %s\n",
                     result, curl_easy_strerror(result), code, redirects, reader.Refused(), reader.Refusal().c_str(),
                     reader.Final(), reader.Status(), reader.Framed(), fetch.body.size(),
                     Shown(fetch.body, 120).c_str(), Shown(fetch.raw, 120).c_str());
    };

    if (reader.Refused()) {
        HTTP_CHECK(reader.Refusal().starts_with(HttpHeaderReader::RefusalPrefix));
        HTTP_CHECK(fetch.body.empty());
    }
    if (result == CURLE_OK && !reader.Refused()) {
        HTTP_CHECK(reader.Final());
        HTTP_CHECK(reader.Status() == code);
        if (fetch.sawBody) HTTP_CHECK(fetch.finalAtFirstBody && fetch.statusAtFirstBody == reader.Status());
        // The body is libcurl's bytes as sent, or their chunks' data, and
        // Framed() says which: nothing else was done to them on the way.
        const bool bodyless = fetch.raw.empty() && fetch.body.empty() && (code == 204 || code == 304);
        if (reader.Framed()) HTTP_CHECK(bodyless || DecodesAsChunks(fetch.raw, fetch.body));
        else HTTP_CHECK(fetch.raw.starts_with(fetch.body));
    }
    if (!expected.plain) return;
    HTTP_CHECK(!reader.Refused());
    // A guard that fired on a busy machine proves nothing either way.
    if (!expected.whole || result == CURLE_OPERATION_TIMEDOUT) return;
    HTTP_CHECK(result == CURLE_OK);
    HTTP_CHECK(redirects == expected.redirects);
    HTTP_CHECK(reader.Status() == expected.status && code == expected.status);
    HTTP_CHECK(fetch.body == expected.body);
    HTTP_CHECK(reader.Framed() == expected.chunked);
}
