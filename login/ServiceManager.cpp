/*
 * Loads a JSON configuration from a local path or an http(s) address and reports the outcome
 * through one completion delegate. A local file is read, parsed and reported before
 * StartLoadServiceConf returns; a download is held in download_ and checked by a frame poller
 * until it is done. A text that arrives by either road goes through Parse, which replaces the
 * stored values once its checks have passed, and Finish then logs the code and calls the delegate.
 * The address, game id and channel pair are static and so outlive an instance, while the value map
 * belongs to it.
 */
#include "login/ServiceManager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/LoggerHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {
// The function-local static runs its lambda on the first call alone, so repeated loads add one
// hook. After the hook has emptied the address, ServiceConfAddress falls back to the default file.
void EnsureResetHook() {
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] {
            ServiceManager::SetServiceConfAddress({});
        });
        return true;
    }();
    (void)registered;
}
// Deepest nesting of arrays and objects in a JSON text, strings skipped; the parsed
// tree is walked recursively later, so its depth is bounded before it is parsed.
int NestingDepth(const std::string& text) {
    // In {"a":[1,"]"]} the brace gives 1 and the bracket 2, the quoted ] is skipped, and the
    // result is 2. Unbalanced text is left for the parser to refuse.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash passes unread, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

const char* ServiceManager::CodeMeaning(int code) {
    switch (code) {
    case 0: return "loaded";
    case ReadFailed: return "the file is missing, unreadable or larger than 1 MiB";
    case Malformed: return "the file is not a well-formed service configuration";
    case DownloadFailed: return "the download failed";
    default: return "unknown code";
    }
}

std::string ServiceManager::ServiceConfAddress() {
    if (!address_.empty()) return address_;
    return (std::filesystem::path(engine::Application::streamingAssetsPath()) / DefaultFileName).string();
}

bool ServiceManager::StartLoadServiceConf(ServiceDelegate onDone) {
    EnsureResetHook();
    const std::string address = ServiceConfAddress();
    // The first record of the daily log file: from here on it copies the engine log.
    LoggerHelper::Instance()->Info(runtime::Box("ServiceManager: loading the service configuration from " + address));
    // Stored before the load begins, because the local road calls Finish, and with it the
    // delegate, within this same call.
    onDone_ = std::move(onDone);
    loadingAddress_ = address;
    if (address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0) {
        engine::WWW::Options options;
        options.timeoutSeconds = DownloadTimeoutSeconds;
        download_ = std::make_unique<engine::WWW>(address, nullptr, options);
        // Registered once and kept for later downloads; PollDownload returns at once while there
        // is none.
        if (pollerId_ == 0) pollerId_ = engine::FrameDriver::AddFramePoller([this] { PollDownload(); });
        return true;
    }
    Finish(address, LoadFile(address));
    return true;
}

ServiceManager::~ServiceManager() {
    // The poller captures this, so it must go before the object does.
    if (pollerId_ != 0) engine::FrameDriver::RemoveFramePoller(pollerId_);
}

void ServiceManager::PollDownload() {
    if (!download_ || !download_->isDone()) return;
    // Moved out first, so the next frame finds no download to report again and the delegate may
    // start a new one while done still holds the old address.
    std::unique_ptr<engine::WWW> done = std::move(download_);
    int code = 0;
    if (!done->error().empty()) {
        engine::Debug::LogError("ServiceManager: downloading " + done->url() + " failed: " + done->error());
        code = DownloadFailed;
    } else if (done->text().size() > MaxBytes) {
        code = ReadFailed;
    } else {
        code = Parse(done->text());
    }
    Finish(done->url(), code);
}

void ServiceManager::Finish(const std::string& address, int code) {
    if (code == 0)
        engine::Debug::Log("ServiceManager: service configuration loaded from " + address);
    else
        engine::Debug::LogError("ServiceManager: service configuration " + address + " failed with code " +
                                std::to_string(code));
    // The member is emptied before the call, so a delegate that starts another load does not have
    // its new delegate wiped afterwards.
    ServiceDelegate done = std::move(onDone_);
    onDone_ = ServiceDelegate();
    if (done) done(code);
}

int ServiceManager::LoadFile(const std::string& address) {
    std::error_code error;
    // With the error_code overload a missing file sets error instead of throwing. A size of
    // exactly 1048576 bytes is still accepted.
    auto size = std::filesystem::file_size(address, error);
    if (error || size > MaxBytes) return ReadFailed;
    std::ifstream in(address, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // A failed open sets the fail bit without the end-of-file bit, which is the case caught here.
    if (!in && !in.eof()) return ReadFailed;
    return Parse(text);
}

int ServiceManager::Parse(const std::string& text) {
    if (NestingDepth(text) > MaxDepth) return Malformed;
    // The last argument turns exceptions off: bad JSON comes back as a discarded value.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Malformed;
    // Held aside until the checks are over, so a refused text changes no stored value: 2147483647
    // is accepted, 2147483648 returns Malformed.
    std::optional<int> gameId;
    if (auto it = json.find("game_id"); it != json.end() && it->is_number_integer()) {
        // An id that does not fit would otherwise be cut silently to another game's.
        if (it->is_number_unsigned() ? it->get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                     : !std::in_range<int>(it->get<int64_t>()))
            return Malformed;
        gameId = it->get<int>();
    }
    values_.clear();
    // Strings are stored without their quotes, other values as JSON text: "a" becomes a, and [1,2]
    // stays [1,2].
    for (auto& [key, value] : json.items()) values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    if (gameId) trueGameId_ = *gameId;
    if (auto it = json.find("channel"); it != json.end() && it->is_array()) {
        packADIDConfg_ = {};
        if (it->size() > 0 && (*it)[0].is_string()) packADIDConfg_.first = (*it)[0].get<std::string>();
        if (it->size() > 1 && (*it)[1].is_string()) packADIDConfg_.second = (*it)[1].get<std::string>();
    }
    return 0;
}

}  // namespace zt
