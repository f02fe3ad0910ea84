#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zt::iOS {

// The platform's URL error codes.
enum URLErrorCode {
    NSURLErrorUnknown = -1,
    NSURLErrorCancelled = -999,
    NSURLErrorBadURL = -1000,
    NSURLErrorTimedOut = -1001,
    NSURLErrorUnsupportedURL = -1002,
    NSURLErrorCannotFindHost = -1003,
    NSURLErrorCannotConnectToHost = -1004,
    NSURLErrorNetworkConnectionLost = -1005,
    // The answer's headers could frame its body otherwise than it was read.
    NSURLErrorBadServerResponse = -1011,
    NSURLErrorNotConnectedToInternet = -1009,
    NSURLErrorDataLengthExceedsMaximum = -1103,
    NSURLErrorSecureConnectionFailed = -1200,
    NSURLErrorServerCertificateUntrusted = -1202,
};

struct URLError {
    int code = NSURLErrorUnknown;
    std::string description;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    double timeoutSeconds = 60.0;
    // A larger body fails the task with NSURLErrorDataLengthExceedsMaximum.
    std::size_t maxResponseBytes = 16u << 20;
};

struct HttpResponse {
    // 0 when no answer came.
    long status = 0;
    HttpHeaders headers;
    std::string body;
    std::optional<URLError> error;
};

// Where a completion runs.
enum class CompletionQueue { Main, Global };

// HTTP(S) over libcurl, each task on a worker thread; the completion runs on
// the queue the caller names. Any status is an answer (no error); transport
// failures carry the platform's URL error codes. A host that Reachability
// reports unreachable fails at once with NSURLErrorNotConnectedToInternet.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    // Returns the task's id. While process state resets no transfer starts:
    // 0, and the completion is dropped. The reset ends every transfer before
    // its reset hooks run, and drops their completions.
    static int dataTask(HttpRequest request, CompletionQueue queue, Completion completion);
    // The task completes with NSURLErrorCancelled (if it has not completed).
    static void cancel(int taskId);

    // Test side: the next task whose URL starts with `urlPrefix` fails with
    // `code` without going on the wire (for the codes loopback cannot give).
    static void InjectError(const std::string& urlPrefix, int code);
    // Multiplies every time-out (tests shrink them).
    static void SetTimeoutScale(double scale);
    // Waits for every started task to have handed over its completion.
    static bool WaitIdle(double maxSeconds = 10.0);
};

}  // namespace zt::iOS
