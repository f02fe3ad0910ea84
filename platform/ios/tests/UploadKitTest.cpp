/*
 * Runs stat, upload and delete requests through the upload manager against a photo store on
 * loopback, then compares the answers with what the store holds. Completions arrive through the
 * main queue, so the helpers pump it until an answer lands. The app id and the registered
 * signature are set by static calls, so the order of authorizing and sending within a test decides
 * each result.
 */
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/TXYUploadManager.h"
#include "testing/LoopbackPortraitStore.h"
#include "testing/TempDataRoot.h"

namespace zt::iOS {
namespace {

class UploadKitTest : public testing::DataRootTest {
protected:
    void SetUp() override { TXYUploadManager::SetStoreAddress(store.BaseUrl()); }

    // An empty result means the manager refused the command on the spot, and no completion is
    // awaited. Otherwise the queue is pumped for up to 10 seconds, and running out of time fails
    // the expectation.
    std::optional<TXYCommandRsp> Send(const std::shared_ptr<TXYCommand>& command, std::optional<std::string> sign) {
        std::optional<TXYCommandRsp> answer;
        if (!manager->sendCommand_sign_complete(command, sign, [&](const TXYCommandRsp& r) { answer = r; }))
            return std::nullopt;
        EXPECT_TRUE(MainQueue::PumpUntil([&] { return answer.has_value(); }, 10.0));
        return answer;
    }
    std::optional<TXYUploadTaskRsp> Upload(const std::shared_ptr<TXYPhotoUploadTask>& task) {
        std::optional<TXYUploadTaskRsp> answer;
        if (!manager->upload_sign_complete_progress_stateChange(
                task, std::nullopt, [&](const TXYUploadTaskRsp& r) { answer = r; }, {},
                [&](TXYUploadTaskState s) { states.push_back(s); }))
            return std::nullopt;
        EXPECT_TRUE(MainQueue::PumpUntil([&] { return answer.has_value(); }, 10.0));
        return answer;
    }
    static std::shared_ptr<TXYCommand> Stat(const std::string& id) {
        return TXYFileStatCommand::initWithFileId_bucket_fileType(id, testing::LoopbackPortraitStore::kBucket, 1);
    }

    testing::LoopbackPortraitStore store;
    std::shared_ptr<TXYUploadManager> manager = TXYUploadManager::initWithPersistenceId("PersitenceId");
    // Upload appends here and does not clear it, so a second upload in one test would add to the
    // states of the first.
    std::vector<TXYUploadTaskState> states;
};

TEST_F(UploadKitTest, ArgumentsAreRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* fileId;
        const char* bucket;
        bool made;
    };
    // Empty names, a slash and the name .. are turned down, while a dot inside a name such as a.b
    // passes.
    const Case cases[] = {{"me-1", "heads", true}, {"", "heads", false}, {"me-1", "", false},
                          {"a/b", "heads", false}, {"..", "heads", false}, {"a.b", "heads", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(TXYFileStatCommand::initWithFileId_bucket_fileType(c.fileId, c.bucket, 1) != nullptr, c.made) << c.fileId;
        EXPECT_EQ(TXYFileDeleteCommand::initWithFileId_bucket_fileType(c.fileId, c.bucket, 1) != nullptr, c.made);
    }
    EXPECT_EQ(TXYPhotoUploadTask::initWithPath_expiredDate_msgContext_bucket_fileId(
                  (FileManager::documentsDirectory() / "none.jpg").string(), 0, "", "heads", "me-1"),
              nullptr) << "no file";

    // Unauthorised, or without any signature: refused at once, no completion.
    EXPECT_EQ(Send(Stat("me-1"), std::nullopt), std::nullopt);
    // An empty app id is refused even though one signature is registered and another comes with
    // the call.
    TXYUploadManager::authorize_userId_sign("", "0", "S");
    EXPECT_EQ(Send(Stat("me-1"), "once"), std::nullopt) << "no app id";
    TXYUploadManager::authorize_userId_sign("1250001", "0", "");
    EXPECT_EQ(Send(Stat("me-1"), std::nullopt), std::nullopt) << "no signature at all";
    EXPECT_EQ(Send(nullptr, "once"), std::nullopt);
    EXPECT_TRUE(TXYUploadManager::calls().empty());
    EXPECT_EQ(store.server().Requests().size(), 0u);
}

TEST_F(UploadKitTest, StatusUploadAndDeleteAgainstTheStore) {
    TXYUploadManager::authorize_userId_sign("1250001", "0", "multi");
    // The -404 shows that the request got through and the photo is absent; a refusal would give no
    // answer at all.
    EXPECT_EQ(Send(Stat("me-1"), std::nullopt)->retCode, -404);

    const auto path = FileManager::documentsDirectory() / "me-1.jpg";
    ASSERT_TRUE(FileStore::WriteAtomically(path, "jpeg bytes"));
    const auto uploaded =
        Upload(TXYPhotoUploadTask::initWithPath_expiredDate_msgContext_bucket_fileId(path.string(), 0, "", "heads", "me-1"));
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->retCode, 0);
    EXPECT_EQ(uploaded->photoURL, store.Url("me-1"));
    EXPECT_EQ(store.Photo("me-1"), "jpeg bytes");
    EXPECT_EQ(states, (std::vector<TXYUploadTaskState>{TXYUploadTaskStateWait, TXYUploadTaskStateConnecting,
                                                      TXYUploadTaskStateSuccess}));

    const auto found = Send(Stat("me-1"), std::nullopt);
    EXPECT_EQ(found->retCode, 0);
    ASSERT_TRUE(found->fileInfo);
    // The text written above, jpeg bytes, is 10 characters long.
    EXPECT_EQ(found->fileInfo->extendInfo["size"], 10);

    // The script serves one delete only, so the same command sent again below reaches the store
    // and removes the photo.
    TXYUploadManager::ScriptNext(TXYUploadManager::Operation::Delete, -133, "refused");
    const auto del = TXYFileDeleteCommand::initWithFileId_bucket_fileType("me-1", "heads", 1);
    EXPECT_EQ(Send(del, "once-me-1")->retCode, -133);
    EXPECT_TRUE(store.Photo("me-1")) << "a scripted answer never reaches the store";
    EXPECT_EQ(Send(del, "once-me-1")->retCode, 0);
    EXPECT_FALSE(store.Photo("me-1"));
    EXPECT_EQ(store.server().Requests().back().Header("Authorization"), "once-me-1");
    // The photo is already gone, so -404 rather than a refusal proves that the registered
    // signature stood in.
    EXPECT_EQ(Send(del, std::nullopt)->retCode, -404) << "the registered signature serves a call without one";
}

}  // namespace
}  // namespace zt::iOS
