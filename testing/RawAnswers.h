#pragma once

#include <optional>
#include <string>
#include <vector>

#include "testing/LoopbackHttpServer.h"

namespace zt::testing {

// Whole raw answers (status line to body, for LoopbackHttpServer's Reply::raw)
// whose header lines a reader over libcurl could frame otherwise than
// libcurl does, beside the ones it reads as sent: the same table goes
// through every such reader.
//   for (const RawAnswer& a : ServeRawAnswers(server)) { AnswerRaw(server, "/raw", a.raw); ... }
struct RawAnswer {
    const char* what;
    std::string raw;
    // The body the reader hands over with status 200; none: the answer is refused.
    std::optional<std::string> body;
};

// The body of the answers: 4000 bytes.
const std::string& RawAnswerBody();
// The table, with "/target" of `server` answering RawAnswerBody() for the
// followed redirects. Every answer says "Connection: close".
std::vector<RawAnswer> ServeRawAnswers(LoopbackHttpServer& server);
// `path` of `server` answers with exactly `raw`, then closes.
void AnswerRaw(LoopbackHttpServer& server, const std::string& path, std::string raw);
// A header line no reader keeps: a trailer after the body, named like a
// status line.
inline constexpr const char* TrailerName = "HTTP/1.1";

}  // namespace zt::testing
