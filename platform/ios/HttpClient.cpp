/*
 * Performs HTTP requests with libcurl, one thread per transfer, and hands each result to the main
 * or the global queue. dataTask() registers a Task under the state mutex, then either completes it
 * at once with an injected or offline error or starts a thread that goes through Perform() and
 * Complete(). Finished threads are joined by the next dataTask() or by StopAll(). A reset cancels
 * and abandons what is running and joins it before the queues are stopped.
 */
#include "platform/ios/HttpClient.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/engine/Debug.h"
#include "platform/engine/HttpHeaderReader.h"
#include "platform/engine/StaticState.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/GlobalQueue.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {

// Owned jointly by the task map and the transfer thread, so the thread can go on using it after
// StopAll() has emptied the map.
struct Task {
    int id;
    HttpRequest request;
    CompletionQueue queue;
    HttpClient::Completion completion;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    // Set when process state is reset: the completion must not outlive the test.
    std::atomic<bool> abandoned{false};
    std::thread thread;
};

struct ClientState;
// Declared ahead because the stop hook set in ClientState's constructor calls it.
ClientState& State();

struct ClientState {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<int, std::shared_ptr<Task>> tasks;
    // Pairs of URL prefix and error code, tried in the order they were added; each serves one
    // request.
    std::vector<std::pair<std::string, int>> injected;
    double timeoutScale = 1.0;
    // Starts at 1 because dataTask() returns 0 for a refused request. StopAll() does not rewind
    // it.
    int nextId = 1;

    ClientState() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // Stops and resets run newest first: the queues must be made before
        // this state, so that the transfers end before the global queue's
        // worker stops and before either queue is emptied.
        (void)MainQueue::pendingCount();
        (void)GlobalQueue::WaitIdle(0.0);
        // In the stop phase, before any reset hook: a completion would run
        // beside the hooks that reset what it uses.
        engine::StaticState::AddStopHook([] { State().StopAll(); });
    }
    void Reset() { StopAll(); }

    // Joins the threads of finished tasks. Called with the mutex held.
    void Reap() {
        for (auto it = tasks.begin(); it != tasks.end();) {
            if (it->second->done) {
                // Joining with the mutex held cannot deadlock: a thread sets `done` in its last
                // locked section and afterwards only notifies.
                if (it->second->thread.joinable()) it->second->thread.join();
                it = tasks.erase(it);
            } else {
                ++it;
            }
        }
    }

    void StopAll() {
        std::map<int, std::shared_ptr<Task>> running;
        {
            std::lock_guard lock(mutex);
            // The tasks are moved out under the lock and joined after it is released, because
            // Complete() needs the mutex to finish. A second call finds an empty map and does
            // nothing.
            running.swap(tasks);
            injected.clear();
            timeoutScale = 1.0;
            for (auto& [id, task] : running) {
                task->abandoned = true;
                // Makes OnProgress() abort the transfer, so the join below need not wait for the
                // full timeout.
                task->cancelled = true;
            }
        }
        for (auto& [id, task] : running)
            if (task->thread.joinable()) task->thread.join();
    }

    ~ClientState() { StopAll(); }
};

ClientState& State() {
    return ProcessState<ClientState>();
}

// Lives on Perform()'s stack and reaches the libcurl callbacks as their user pointer.
struct Transfer {
    Task* task;
    HttpResponse response;
    bool tooLarge = false;
    engine::HttpHeaderReader reader;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    if (!transfer->reader.Body()) return 0;
    size_t bytes = size * count;
    // Checked before appending, so the body stays within the limit. With a limit of 100 and 90
    // bytes held, a chunk of 10 fits, while one of 20 returns 0, which libcurl treats as a write
    // error and stops.
    if (transfer->response.body.size() + bytes > transfer->task->request.maxResponseBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->response.body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result ends the transfer with CURLE_ABORTED_BY_CALLBACK, which CodeOf() turns into
    // the cancelled code.
    return static_cast<Transfer*>(user)->task->cancelled ? 1 : 0;
}

int CodeOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return NSURLErrorTimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return NSURLErrorCannotFindHost;
    case CURLE_COULDNT_CONNECT:
        return NSURLErrorCannotConnectToHost;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return NSURLErrorNetworkConnectionLost;
    case CURLE_URL_MALFORMAT:
        return NSURLErrorBadURL;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return NSURLErrorUnsupportedURL;
    case CURLE_ABORTED_BY_CALLBACK:
        return NSURLErrorCancelled;
    case CURLE_FILESIZE_EXCEEDED:
        return NSURLErrorDataLengthExceedsMaximum;
    case CURLE_PEER_FAILED_VERIFICATION:
        return NSURLErrorServerCertificateUntrusted;
    case CURLE_SSL_CONNECT_ERROR:
        return NSURLErrorSecureConnectionFailed;
    default:
        return NSURLErrorUnknown;
    }
}

// With scheme `http`, host `abc` and port 80, the separator is found at 4, the name starts at 7
// and stops at the colon at 10, giving `abc`. A URL without a scheme separator gives an empty
// string.
std::string HostOf(const std::string& url) {
    auto start = url.find("://");
    if (start == std::string::npos) return {};
    start += 3;
    auto end = url.find_first_of(":/?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

HttpResponse Perform(Task& task, double timeoutScale) {
    Transfer transfer{&task, {}, false, {}};
    const HttpRequest& request = task.request;
    CURL* curl = curl_easy_init();
    if (!curl) {
        transfer.response.error = URLError{NSURLErrorUnknown, "no transfer handle"};
        return transfer.response;
    }
    curl_slist* headers = nullptr;
    // libcurl copies each string, so the temporary may go at the end of the statement.
    for (const auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    // No 100-continue round trip before a body: the platform sends at once.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    transfer.reader.Attach(curl, 10L);
    // Keeps libcurl from using signals for timeouts, which would not work with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    auto timeoutMs = static_cast<long>(request.timeoutSeconds * timeoutScale * 1000.0);
    // Zero would mean no timeout to libcurl, so the least is 1 ms. 30 seconds at scale 0.01 gives
    // 300 ms; 0.0005 seconds at scale 1 truncates to 0 and becomes 1.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
    if (request.method == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // A POST sets its body even when empty; otherwise libcurl would try to read one through its
    // read callback.
    if (request.method != "GET" && (request.method == "POST" || !request.body.empty())) {
        // libcurl keeps this pointer without copying, so the request must stay unchanged until the
        // transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; without this line cancelling would have no effect on a
    // running transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    char message[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);

    CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) transfer.reader.Ended();
    if (result == CURLE_OK && !transfer.reader.Refused()) {
        transfer.response.status = transfer.reader.Status();
        transfer.response.headers = transfer.reader.Lines();
    } else {
        // The flag is needed because an oversized body reaches here as a plain write error, which
        // CodeOf() would report as unknown. A refusal by the reader overrides both codes.
        int code = transfer.tooLarge ? NSURLErrorDataLengthExceedsMaximum : CodeOf(result);
        transfer.response.error = URLError{code, message[0] ? message : curl_easy_strerror(result)};
        if (transfer.reader.Refused())
            transfer.response.error = URLError{NSURLErrorBadServerResponse, transfer.reader.Refusal()};
        transfer.response.status = 0;
        // A failed request carries no partial body.
        transfer.response.body.clear();
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return transfer.response;
}

void Complete(const std::shared_ptr<Task>& task, HttpResponse response) {
    // A cancel that arrives after the transfer succeeded still reports cancellation; an error
    // already present is kept.
    if (task->cancelled && !response.error) response = HttpResponse{0, {}, {}, URLError{NSURLErrorCancelled, "cancelled"}};
    auto deliver = [completion = task->completion, response = std::move(response)] {
        if (completion) completion(response);
    };
    auto& state = State();
    bool abandoned;
    {
        std::lock_guard lock(state.mutex);
        abandoned = task->abandoned;
    }
    // Handed over outside the lock: a queue that refuses it while a reset
    // runs logs. A reset that abandons the task after the check joins this
    // thread before the queues stop or empty, and they refuse it meanwhile.
    if (!abandoned) {
        if (task->queue == CompletionQueue::Main)
            MainQueue::async(std::move(deliver));
        else
            GlobalQueue::async(std::move(deliver));
    }
    {
        std::lock_guard lock(state.mutex);
        // Set after the hand-over, so WaitIdle() cannot return before the completion is queued.
        // Setting it under the mutex keeps a waiter from missing the notification between its
        // check and its sleep.
        task->done = true;
    }
    state.changed.notify_all();
}

}  // namespace

int HttpClient::dataTask(HttpRequest request, CompletionQueue queue, Completion completion) {
    auto& state = State();
    if (queue == CompletionQueue::Main) MainQueue::Attach();
    auto task = std::make_shared<Task>();
    task->queue = queue;
    std::optional<int> injected;
    double scale = 1.0;
    bool refused = false;
    {
        std::lock_guard lock(state.mutex);
        // The transfers have been stopped or are being stopped: one started
        // now (by a completion still running on a queue) would outlive them.
        // Read under the lock, which the stop takes once the reset has begun.
        refused = engine::StaticState::Resetting();
        if (!refused) {
            state.Reap();
            task->id = state.nextId++;
            for (auto it = state.injected.begin(); it != state.injected.end(); ++it) {
                // Searching backwards from position 0 matches only at the start, so this is a
                // prefix test.
                if (request.url.rfind(it->first, 0) == 0) {
                    injected = it->second;
                    state.injected.erase(it);
                    break;
                }
            }
            scale = state.timeoutScale;
            task->request = std::move(request);
            task->completion = std::move(completion);
            state.tasks[task->id] = task;
        }
    }
    if (refused) {
        // The request is still intact here, since it is moved into the task only when not refused.
        engine::Debug::LogWarning("HttpClient: no transfer starts while the process state resets (" +
                                  HostOf(request.url) + ")");
        return 0;
    }
    if (!injected && Reachability::statusForHost(HostOf(task->request.url)) == Reachability::NotReachable)
        injected = NSURLErrorNotConnectedToInternet;
    if (injected) {
        // Called without the lock, which Complete() takes itself. The completion is queued before
        // the id is returned, so it may run before the caller has the id.
        Complete(task, HttpResponse{0, {}, {}, URLError{*injected, "injected failure"}});
        return task->id;
    }
    std::lock_guard lock(state.mutex);
    // A stop that came in between found no thread to join: none starts.
    if (task->abandoned) {
        task->done = true;
        return task->id;
    }
    // Assigned under the lock so that StopAll() either finds a thread to join or has already set
    // `abandoned`. The new thread also needs this lock to set `done`, so Reap() cannot see the
    // task finished before its handle is stored.
    task->thread = std::thread([task, scale] { Complete(task, Perform(*task, scale)); });
    return task->id;
}

void HttpClient::cancel(int taskId) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Only raises the flag: the completion still arrives, with an error. An unknown id is ignored.
    if (auto it = state.tasks.find(taskId); it != state.tasks.end()) it->second->cancelled = true;
}

void HttpClient::InjectError(const std::string& urlPrefix, int code) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.injected.emplace_back(urlPrefix, code);
}

void HttpClient::SetTimeoutScale(double scale) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Zero and negative scales fall back to 1.
    state.timeoutScale = scale > 0.0 ? scale : 1.0;
}

bool HttpClient::WaitIdle(double maxSeconds) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    return state.changed.wait_for(lock, std::chrono::duration<double>(maxSeconds), [&] {
        for (const auto& [id, task] : state.tasks)
            if (!task->done) return false;
        return true;
    });
}

}  // namespace zt::iOS
