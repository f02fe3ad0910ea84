#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ios/JSONSerialization.h"

namespace zt::iOS {

// The cloud upload kit: status, delete and photo upload of objects named by
// (bucket, file id), over HTTP against an object store at one base address
// ("<base>/<bucket>/<file id>": GET for the status, DELETE, PUT of the
// bytes). The signature goes along as the Authorization header; a request
// made with none uses the one `authorize_userId_sign` registered for the
// process. Completions and state changes run on the main thread.
//
// Refusals: a command or task whose arguments the kit cannot accept is not
// made (null); sending one without an app id and a signature (given or
// registered), or a null one, is refused at once: the call answers false
// and its completion never runs.
//
// Return codes: 0 success; a store answer that is not 2xx gives minus its
// HTTP status (-404 for an object that is not there); a transport failure
// gives the platform's URL error code; no store address gives -1.
struct TXYTaskRsp {
    int retCode = 0;
    std::string descMsg;
};
struct TXYFileInfo {
    std::string fileURL;
    Value extendInfo = Value::object();
};
struct TXYCommandRsp : TXYTaskRsp {
    // Status answers only.
    std::optional<TXYFileInfo> fileInfo;
};
struct TXYUploadTaskRsp : TXYTaskRsp {
    std::string photoURL;
};

enum TXYUploadTaskState {
    TXYUploadTaskStateWait = 0,
    TXYUploadTaskStateConnecting = 1,
    TXYUploadTaskStateFail = 5,
    TXYUploadTaskStateSuccess = 6,
};

// The file type of pictures.
inline constexpr int TXYFileTypePhoto = 1;

class TXYCommand {
public:
    enum class Kind { Stat, Delete };
    virtual ~TXYCommand() = default;
    Kind kind;
    std::string fileId;
    std::string bucket;
    int fileType;

protected:
    TXYCommand(Kind kind, std::string fileId, std::string bucket, int fileType);
};

class TXYFileStatCommand : public TXYCommand {
public:
    // Null when the id or the bucket is empty or not one path segment.
    static std::shared_ptr<TXYFileStatCommand> initWithFileId_bucket_fileType(const std::string& fileId,
                                                                             const std::string& bucket, int fileType);
    TXYFileStatCommand(std::string fileId, std::string bucket, int fileType)
        : TXYCommand(Kind::Stat, std::move(fileId), std::move(bucket), fileType) {}
};

class TXYFileDeleteCommand : public TXYCommand {
public:
    static std::shared_ptr<TXYFileDeleteCommand> initWithFileId_bucket_fileType(const std::string& fileId,
                                                                               const std::string& bucket, int fileType);
    TXYFileDeleteCommand(std::string fileId, std::string bucket, int fileType)
        : TXYCommand(Kind::Delete, std::move(fileId), std::move(bucket), fileType) {}
};

class TXYPhotoUploadTask {
public:
    // Null also when no file exists at `path`.
    static std::shared_ptr<TXYPhotoUploadTask> initWithPath_expiredDate_msgContext_bucket_fileId(
        const std::string& path, long expiredDate, const std::string& msgContext, const std::string& bucket,
        const std::string& fileId);
    std::string path;
    long expiredDate = 0;
    std::string msgContext;
    std::string bucket;
    std::string fileId;
};

class TXYUploadManager {
public:
    using CommandCompletion = std::function<void(const TXYCommandRsp&)>;
    using UploadCompletion = std::function<void(const TXYUploadTaskRsp&)>;
    using Progress = std::function<void(long long sent, long long total)>;
    using StateChange = std::function<void(TXYUploadTaskState)>;

    // Kept for the process; the signature serves every later request that
    // brings none of its own.
    static void authorize_userId_sign(const std::string& appId, const std::string& userId, const std::string& sign);
    static std::shared_ptr<TXYUploadManager> initWithPersistenceId(const std::string& persistenceId);

    const std::string& persistenceId() const { return persistenceId_; }

    // False when refused at once (see above).
    bool sendCommand_sign_complete(const std::shared_ptr<TXYCommand>& command, const std::optional<std::string>& sign,
                                   CommandCompletion complete);
    bool upload_sign_complete_progress_stateChange(const std::shared_ptr<TXYPhotoUploadTask>& task,
                                                   const std::optional<std::string>& sign, UploadCompletion complete,
                                                   Progress progress, StateChange stateChange);

    // Deployment and test side: the object store's base address (no
    // trailing slash), e.g. "http://127.0.0.1:<port>".
    static void SetStoreAddress(const std::string& base);

    // Test side. What the kit was authorised with ("" before).
    struct Authorization {
        std::string appId, userId, sign;
    };
    static Authorization authorization();
    enum class Operation { Stat, Delete, Upload };
    // The next operation of that kind completes with this code and message
    // without reaching the store (an upload then has no photo URL).
    static void ScriptNext(Operation operation, int retCode, std::string descMsg = "scripted");
    // Every request accepted, in order, with the signature it went with.
    struct Call {
        Operation operation;
        std::string bucket, fileId, sign;
    };
    static std::vector<Call> calls();

private:
    explicit TXYUploadManager(std::string persistenceId) : persistenceId_(std::move(persistenceId)) {}
    std::string persistenceId_;
};

}  // namespace zt::iOS
