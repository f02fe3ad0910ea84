#pragma once

#include <optional>
#include <string>
#include <vector>

#include "testing/LoopbackHttpServer.h"

namespace zt::testing {

// Whole raw answers, or chains of them (status line to body, for
// LoopbackHttpServer's Reply::raw), whose header lines a reader over libcurl
// could read otherwise than libcurl does, beside the ones it reads as sent:
// the same table goes through every such reader.
//   for (const RawAnswer& a : ServeRawAnswers(server)) { AnswerRaw(server, "/raw", a.raw); ... }
struct RawAnswer {
    const char* what;
    std::string raw;
    // The body the reader hands over; none: the answer is refused.
    std::optional<std::string> body;
    // The final status it is read with; 0 when refused.
    int status = 200;
    // Why it is refused: the refusal's text after RefusalPrefix.
    std::string why = {};
};
inline constexpr const char* RefusalPrefix = "the server's answer cannot be read as it was sent: ";

// The body of most answers: 4000 bytes.
const std::string& RawAnswerBody();
// A body larger than what a reader holds before its transfer waits: an
// answer that a reader took for unfinished would block on it.
const std::string& RawAnswerLargeBody();
// What a followed redirect's target of 404 answers.
inline constexpr const char* RawMissingPage = "not found";
// The table, with paths of `server` answering the followed redirects:
// "/target" RawAnswerBody(), "/missing" a 404 of RawMissingPage, "/choices"
// a 300 without a Location of RawAnswerLargeBody(). Redirects come both
// ways real servers send them: with "Connection: close", and kept open with
// a body (in chunks with trailers, or of a length) that libcurl reads before
// it follows.
std::vector<RawAnswer> ServeRawAnswers(LoopbackHttpServer& server);
// `path` of `server` answers with exactly `raw`, then closes.
void AnswerRaw(LoopbackHttpServer& server, const std::string& path, std::string raw);
// A header line no reader keeps: a trailer after the body, named like a
// status line.
inline constexpr const char* TrailerName = "HTTP/1.1";

}  // namespace zt::testing
