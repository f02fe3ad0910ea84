/*
 * Turns stat, delete and upload calls into HTTP requests against one object store and reports each
 * result through a callback on the main queue. A call first settles its signature, is then logged,
 * and after that takes one of three ways: a scripted answer, a local failure, or a real request.
 * Refusal is told by the return value alone, while anything that goes wrong after acceptance
 * reaches the completion. Authorization, store address, scripts and log are shared by the whole
 * process, so authorization and address must be set before the first request.
 */
#include "platform/ios/TXYUploadManager.h"

#include <cctype>
#include <cstdio>

#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {

constexpr std::size_t kMaxPhotoBytes = 16u << 20;
constexpr double kRequestSeconds = 30.0;

struct Scripted {
    TXYUploadManager::Operation operation;
    TXYTaskRsp response;
};

// Shared by every manager object: the static setters write here and the instance calls read here,
// so two managers with different persistence ids still use the same signature and address.
struct KitState {
    TXYUploadManager::Authorization authorization;
    std::string base;
    std::deque<Scripted> scripted;
    std::vector<TXYUploadManager::Call> calls;
};

KitState& State() { return ProcessState<KitState>(); }

// An object name is one path segment.
bool IsSegment(const std::string& text) {
    // A slash would add a path level, and "." or ".." could be resolved away as relative segments,
    // so that the URL would name another object.
    return !text.empty() && text != "." && text != ".." && text.find('/') == std::string::npos;
}

// Percent-encodes every byte outside the unreserved URL characters, so "a b?" becomes "a%20b%3F".
// The loop variable is unsigned because std::isalnum must not get a negative value, which a plain
// char may hold for non-ASCII text.
std::string Escape(const std::string& segment) {
    std::string out;
    for (unsigned char c : segment) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string Address(const std::string& bucket, const std::string& fileId) {
    return State().base + "/" + Escape(bucket) + "/" + Escape(fileId);
}

// The signature a request goes with, or none when the kit may not send it.
std::optional<std::string> SignFor(const std::optional<std::string>& given) {
    const auto& authorization = State().authorization;
    // The app id is checked before the given signature, so a request that brings its own is still
    // refused until an app id is registered.
    if (authorization.appId.empty()) return std::nullopt;
    // An empty given signature counts as none and falls through to the registered one.
    if (given && !given->empty()) return given;
    if (authorization.sign.empty()) return std::nullopt;
    return authorization.sign;
}

// Takes the oldest scripted answer for this operation and leaves the others in place: with Delete,
// Upload queued, an upload takes the second entry and the Delete still waits. Each answer serves
// one request.
std::optional<TXYTaskRsp> TakeScripted(TXYUploadManager::Operation operation) {
    auto& scripted = State().scripted;
    for (auto it = scripted.begin(); it != scripted.end(); ++it) {
        if (it->operation != operation) continue;
        // Copied out first, because erasing the entry ends the life of what the iterator points
        // to.
        TXYTaskRsp response = it->response;
        scripted.erase(it);
        return response;
    }
    return std::nullopt;
}

// A transport error is looked at first, since the status means nothing without an answer. Any 2xx,
// such as 204, becomes code 0; a 404 becomes -404 with at most the first 200 bytes of the body as
// its message.
TXYTaskRsp FromHttp(const HttpResponse& response) {
    if (response.error) return {response.error->code, response.error->description};
    if (response.status >= 200 && response.status < 300) return {0, "ok"};
    return {static_cast<int>(-response.status), response.body.substr(0, 200)};
}

void Send(HttpRequest request, const std::string& sign, std::function<void(const HttpResponse&)> done) {
    request.headers.emplace_back("Authorization", sign);
    request.headers.emplace_back("X-App-Id", State().authorization.appId);
    request.timeoutSeconds = kRequestSeconds;
    HttpClient::dataTask(std::move(request), CompletionQueue::Main, std::move(done));
}

}  // namespace

TXYCommand::TXYCommand(Kind kind, std::string fileId, std::string bucket, int fileType)
    : kind(kind), fileId(std::move(fileId)), bucket(std::move(bucket)), fileType(fileType) {}

std::shared_ptr<TXYFileStatCommand> TXYFileStatCommand::initWithFileId_bucket_fileType(const std::string& fileId,
                                                                                      const std::string& bucket,
                                                                                      int fileType) {
    if (!IsSegment(fileId) || !IsSegment(bucket)) return nullptr;
    return std::make_shared<TXYFileStatCommand>(fileId, bucket, fileType);
}

std::shared_ptr<TXYFileDeleteCommand> TXYFileDeleteCommand::initWithFileId_bucket_fileType(const std::string& fileId,
                                                                                          const std::string& bucket,
                                                                                          int fileType) {
    if (!IsSegment(fileId) || !IsSegment(bucket)) return nullptr;
    return std::make_shared<TXYFileDeleteCommand>(fileId, bucket, fileType);
}

std::shared_ptr<TXYPhotoUploadTask> TXYPhotoUploadTask::initWithPath_expiredDate_msgContext_bucket_fileId(
    const std::string& path, long expiredDate, const std::string& msgContext, const std::string& bucket,
    const std::string& fileId) {
    // Filled in by the existence check, so that a directory is turned down as well as a missing
    // file.
    bool isDirectory = false;
    if (path.empty() || !FileManager::fileExistsAtPath(path, &isDirectory) || isDirectory) return nullptr;
    if (!IsSegment(fileId) || !IsSegment(bucket)) return nullptr;
    auto task = std::make_shared<TXYPhotoUploadTask>();
    task->path = path;
    task->expiredDate = expiredDate;
    task->msgContext = msgContext;
    task->bucket = bucket;
    task->fileId = fileId;
    return task;
}

void TXYUploadManager::authorize_userId_sign(const std::string& appId, const std::string& userId,
                                             const std::string& sign) {
    // Replaces all three values together. Requests already sent keep the signature they left with.
    State().authorization = {appId, userId, sign};
}

std::shared_ptr<TXYUploadManager> TXYUploadManager::initWithPersistenceId(const std::string& persistenceId) {
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    return std::shared_ptr<TXYUploadManager>(new TXYUploadManager(persistenceId));
}

bool TXYUploadManager::sendCommand_sign_complete(const std::shared_ptr<TXYCommand>& command,
                                                 const std::optional<std::string>& sign, CommandCompletion complete) {
    const auto useSign = SignFor(sign);
    if (!command || !useSign) return false;
    const Operation operation = command->kind == TXYCommand::Kind::Stat ? Operation::Stat : Operation::Delete;
    // Logged before the outcome is known, so scripted requests and those without a store address
    // appear too, while refused ones do not.
    State().calls.push_back({operation, command->bucket, command->fileId, *useSign});
    auto finish = [complete = std::move(complete)](const TXYCommandRsp& response) {
        if (complete) complete(response);
    };
    if (auto scripted = TakeScripted(operation)) {
        TXYCommandRsp response;
        // Assigns only the code and message part, so a scripted status answer carries no file
        // info.
        static_cast<TXYTaskRsp&>(response) = *scripted;
        // Queued instead of called directly, so the completion never runs inside this call, just
        // as with a real request.
        MainQueue::async([finish, response] { finish(response); });
        return true;
    }
    if (State().base.empty()) {
        MainQueue::async([finish] { finish({{-1, "no store address"}, std::nullopt}); });
        return true;
    }
    HttpRequest request;
    request.url = Address(command->bucket, command->fileId);
    request.method = operation == Operation::Stat ? "GET" : "DELETE";
    // Kept aside because the request is moved away on the next line, while the callback still
    // needs the address.
    const std::string url = request.url;
    Send(std::move(request), *useSign, [finish, operation, url](const HttpResponse& http) {
        TXYCommandRsp response;
        static_cast<TXYTaskRsp&>(response) = FromHttp(http);
        // The size is the length of the body that came back, so a status request fetches the whole
        // object.
        if (operation == Operation::Stat && response.retCode == 0)
            response.fileInfo = TXYFileInfo{url, Value{{"size", http.body.size()}}};
        finish(response);
    });
    return true;
}

bool TXYUploadManager::upload_sign_complete_progress_stateChange(const std::shared_ptr<TXYPhotoUploadTask>& task,
                                                                 const std::optional<std::string>& sign,
                                                                 UploadCompletion complete, Progress progress,
                                                                 StateChange stateChange) {
    const auto useSign = SignFor(sign);
    if (!task || !useSign) return false;
    State().calls.push_back({Operation::Upload, task->bucket, task->fileId, *useSign});
    auto state = [stateChange](TXYUploadTaskState s) {
        if (stateChange) stateChange(s);
    };
    // The end state is reported before the completion runs. It follows the photo URL, which is
    // filled in only after a 2xx answer from the store.
    auto finish = [complete = std::move(complete), state](const TXYUploadTaskRsp& response) {
        state(response.photoURL.empty() ? TXYUploadTaskStateFail : TXYUploadTaskStateSuccess);
        if (complete) complete(response);
    };
    // Queued ahead of every way an upload can end, so that the two starting states come before the
    // final one.
    MainQueue::async([state] {
        state(TXYUploadTaskStateWait);
        state(TXYUploadTaskStateConnecting);
    });
    if (auto scripted = TakeScripted(Operation::Upload)) {
        TXYUploadTaskRsp response;
        static_cast<TXYTaskRsp&>(response) = *scripted;
        MainQueue::async([finish, response] { finish(response); });
        return true;
    }
    // Read during the call itself, so later changes to the file do not alter what is sent. A
    // scripted upload returns earlier and never touches the file.
    const auto bytes = FileStore::Read(task->path, kMaxPhotoBytes);
    if (State().base.empty() || !bytes) {
        TXYUploadTaskRsp response;
        response.retCode = -1;
        // When the file cannot be read and the address is missing too, the file is the one
        // reported.
        response.descMsg = bytes ? "no store address" : "file not readable";
        MainQueue::async([finish, response] { finish(response); });
        return true;
    }
    HttpRequest request;
    request.url = Address(task->bucket, task->fileId);
    request.method = "PUT";
    request.body = *bytes;
    const std::string url = request.url;
    const auto total = static_cast<long long>(bytes->size());
    Send(std::move(request), *useSign, [finish, progress, url, total](const HttpResponse& http) {
        TXYUploadTaskRsp response;
        static_cast<TXYTaskRsp&>(response) = FromHttp(http);
        if (response.retCode == 0) {
            // Progress is reported once, at the end and only on success: a 5000-byte photo gives
            // (5000, 5000), before the success state and the completion.
            if (progress) progress(total, total);
            response.photoURL = url;
        }
        finish(response);
    });
    return true;
}

void TXYUploadManager::SetStoreAddress(const std::string& base) { State().base = base; }

TXYUploadManager::Authorization TXYUploadManager::authorization() { return State().authorization; }

void TXYUploadManager::ScriptNext(Operation operation, int retCode, std::string descMsg) {
    // Answers for the same operation are used in the order they were added.
    State().scripted.push_back({operation, {retCode, std::move(descMsg)}});
}

std::vector<TXYUploadManager::Call> TXYUploadManager::calls() { return State().calls; }

}  // namespace zt::iOS
