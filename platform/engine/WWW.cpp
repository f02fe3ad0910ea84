#include "platform/engine/WWW.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/HttpHeaderReader.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/bundle/AssetBundle.h"

namespace engine {

struct WWW::Job {
    std::string url;
    bool post = false;
    std::string postBody;
    double timeoutSeconds = 0.0;

    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    std::mutex multiMutex;
    CURLM* multi = nullptr;  // set while the transfer runs, for the wake-up on cancel
    std::thread worker;

    // Written by the worker before `finished`, read by the main thread after it.
    std::string body;
    HttpHeaderReader reader;
    std::string error;
    long code = 0;
    // Atomic because progress() and bytesDownloaded() read these two while the worker still writes
    // them; the plain fields above may be read only once `finished` is seen.
    std::atomic<long long> received{0};
    std::atomic<long long> expected{0};
};

namespace {

std::atomic<int> activeJobs{0};

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl takes a return value other than the byte count it passed as a write error and ends the
// transfer, so returning 0 stops a body the reader does not want.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<WWW::Job*>(user);
    if (!job->reader.Body()) return 0;
    job->body.append(data, size * count);
    job->received.store(static_cast<long long>(job->body.size()), std::memory_order_relaxed);
    return size * count;
}

int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    static_cast<WWW::Job*>(user)->expected.store(static_cast<long long>(total), std::memory_order_relaxed);
    return 0;
}

// A local file, read at once; its status mirrors a web answer (200 or 404).
void ReadLocal(WWW::Job* job) {
    std::string path = job->url.substr(7);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || !in) {
        job->code = 404;
        job->error = "Couldn't open file " + path;
    } else if (static_cast<long long>(size) > WWW::MaxFileBytes) {
        job->error = "File is larger than 256 MiB: " + path;
    } else {
        job->body.resize(size);
        in.read(job->body.data(), static_cast<std::streamsize>(size));
        // Keeps what was really read, in case the file became shorter after its size was taken.
        job->body.resize(static_cast<size_t>(in.gcount()));
        job->code = 200;
        job->received.store(static_cast<long long>(job->body.size()));
        job->expected.store(static_cast<long long>(job->body.size()));
    }
    job->finished.store(true, std::memory_order_release);
}

// Worker body: drives one easy handle through a multi handle, because a multi can be woken from
// another thread while it waits. Each way out ends with the store to `finished`, without which the
// main thread would wait for this job for good.
void Transfer(WWW::Job* job) {
    CURL* easy = curl_easy_init();
    if (!easy) {
        job->error = "Failed to start the download";
        job->finished.store(true, std::memory_order_release);
        return;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(easy, CURLOPT_URL, job->url.c_str());
    job->reader.Attach(easy, 10L);
    // Keeps libcurl from using signals for its timeouts, which would not do in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, job);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, job);
    if (job->post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Must come before COPYPOSTFIELDS, which copies as many bytes as this size says. Without
        // it libcurl would measure the text with strlen and cut a body at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job->postBody.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, job->postBody.c_str());
    }
    // The lower bound of 1 ms matters because libcurl reads 0 as no limit: 0.0004 s is 0.4 ms,
    // which the cast alone would turn into 0.
    if (job->timeoutSeconds > 0.0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, job->timeoutSeconds * 1000.0)));

    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard lock(job->multiMutex);
        job->multi = multi;
    }
    CURLcode result = CURLE_OK;
    while (!job->cancel.load(std::memory_order_acquire)) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        if (running == 0) break;
        // Sleeps until there is socket activity, a wake-up from Dispose, or one second has gone
        // by; then the loop looks at `cancel` again.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    {
        // Withdrawn under the lock before the cleanup below, so Dispose either wakes a live handle
        // or finds null.
        std::lock_guard lock(job->multiMutex);
        job->multi = nullptr;
    }
    if (result == CURLE_OK && !job->cancel.load()) job->reader.Ended();
    // The answer as read, never libcurl's code for what the reader refused.
    job->code = job->reader.Final() && !job->reader.Refused() ? job->reader.Status() : 0;
    // The order decides which error is shown: a cancel comes before a refusal, a refusal before
    // libcurl's own error, and an HTTP status of 400 or more comes last and keeps its body.
    if (job->cancel.load()) {
        job->error = "Download aborted";
    } else if (job->reader.Refused()) {
        job->error = job->reader.Refusal();
        job->code = 0;
        job->body.clear();
    } else if (result != CURLE_OK) {
        job->error = errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
    } else if (job->code >= 400) {
        const std::string& statusText = job->reader.StatusText();
        job->error = statusText.empty() ? std::to_string(job->code) : statusText;
    }
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(easy);
    job->finished.store(true, std::memory_order_release);
}

// Does nothing for a job without a thread or one joined already, so the count drops once per
// worker.
void Join(WWW::Job& job) {
    if (!job.worker.joinable()) return;
    job.worker.join();
    --activeJobs;
}

}  // namespace

// Downloads still watched by their owners; main thread only.
struct WWWPoller {
    static std::vector<WWW*>& live() {
        static std::vector<WWW*> downloads;
        return downloads;
    }
    static bool& registered() {
        static bool value = false;
        return value;
    }
    static void Ensure() {
        static const bool hook = [] {
            // The engine drops its pollers on a reset; register again afterwards.
            StaticState::AddResetHook([] { registered() = false; });
            return true;
        }();
        (void)hook;
        // While a reset runs, a poller added now would be dropped with the
        // engine's pollers after the hooks, yet counted: none would poll again.
        if (registered() || StaticState::Resetting()) return;
        registered() = true;
        FrameDriver::AddFramePoller([] {
            // Copy: a completion may lead a caller to create or drop downloads.
            std::vector<WWW*> current = live();
            for (WWW* download : current)
                if (std::find(live().begin(), live().end(), download) != live().end()) download->Poll();
        });
    }
};

// A kept byte is copied, another becomes '%' and its two hex digits: a space is 0x20, so hex[2]
// and hex[0] give "%20". It works on bytes, so a two-byte UTF-8 letter such as C3 A9 becomes
// "%C3%A9".
std::string WWW::EscapeURL(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (kept) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string WWWForm::Encode() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        if (!out.empty()) out += '&';
        char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
        if (n) out += n;
        out += '=';
        if (v) out += v;
        curl_free(n);
        curl_free(v);
    }
    return out;
}

WWW::WWW(std::string url) : WWW(std::move(url), nullptr, Options{}) {}
WWW::WWW(std::string url, const WWWForm& form) : WWW(std::move(url), &form, Options{}) {}

WWW::WWW(std::string url, PostBody body) : WWW(std::move(url), nullptr, Options{}, &body.bytes) {}

WWW::WWW(std::string url, const WWWForm* form, const Options& options) : WWW(std::move(url), form, options, nullptr) {}

WWW::WWW(std::string url, const WWWForm* form, const Options& options, const std::string* body) : url_(std::move(url)) {
    GlobalInit();
    job_ = std::make_shared<Job>();
    job_->url = url_;
    job_->post = form != nullptr || body != nullptr;
    if (form) job_->postBody = form->Encode();
    if (body) job_->postBody = *body;
    job_->timeoutSeconds = options.timeoutSeconds;
    if (url_.starts_with("file://") && !job_->post) {
        ReadLocal(job_.get());
    } else {
        ++activeJobs;
        job_->worker = std::thread(&Transfer, job_.get());
    }
    WWWPoller::Ensure();
    WWWPoller::live().push_back(this);
}

WWW::~WWW() {
    Dispose();
    std::erase(WWWPoller::live(), this);
}

// Sets `cancel` before waking, so that the woken loop sees it, then blocks until the worker has
// ended. As Poll turns away a disposed download, one that was not done yet stays that way.
void WWW::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (!job_->finished.load(std::memory_order_acquire)) {
        job_->cancel.store(true, std::memory_order_release);
        std::lock_guard lock(job_->multiMutex);
        if (job_->multi) curl_multi_wakeup(job_->multi);
    }
    Join(*job_);
}

// Publishes the result once. The acquire load pairs with the worker's release store, which makes
// the job's plain fields readable here.
void WWW::Poll() {
    if (done_ || disposed_ || !job_->finished.load(std::memory_order_acquire)) return;
    Join(*job_);
    text_ = std::move(job_->body);
    error_ = std::move(job_->error);
    responseCode_ = job_->code;
    done_ = true;
}

// Checks once per millisecond and calls Poll itself, so the result is there on return. A download
// already done gives true even after Dispose; one disposed before that gives false.
bool WWW::WaitUntilDone(double maxSeconds) {
    if (done_) return true;
    if (disposed_) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!job_->finished.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Poll();
    return done_;
}

int WWW::ActiveCount() { return activeJobs.load(); }

std::shared_ptr<AssetBundle> WWW::assetBundle() {
    if (!done_ || !error_.empty()) return nullptr;
    if (!bundleRead_) {
        // Set before the read, so bytes that are no bundle are tried once and not again on each
        // call.
        bundleRead_ = true;
        bundle_ = AssetBundle::LoadFromMemory(text_);
    }
    return bundle_;
}

long long WWW::bytesDownloaded() const {
    return done_ ? static_cast<long long>(text_.size()) : job_->received.load(std::memory_order_relaxed);
}

// With 50 of 200 bytes received this gives 0.25. While the length is unknown `expected` is 0 or
// less and the answer stays 0, which also avoids a division by zero.
float WWW::progress() const {
    if (done_) return 1.0f;
    const long long expected = job_->expected.load(std::memory_order_relaxed);
    if (expected <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(job_->received.load(std::memory_order_relaxed)) / static_cast<float>(expected));
}

}  // namespace engine
