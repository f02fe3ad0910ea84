/*
 * Uploads or deletes a portrait by HTTP and reports the outcome to a named Unity receiver.
 * SetPickedImage() and QCloudInit() fill the shared state that later calls read, so both come
 * before an upload. Store() does the request for both operations and reports through a callback.
 */
#include "native/sdk/portrait/HeadImagePicker.h"

#include <functional>

#include "native/sdk/common/NativeSettings.h"
#include "native/voice/DownLoading.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/NativeExports.h"
#include "platform/ios/ProcessState.h"

namespace zt {

namespace {

struct PickerState {
    std::string receiver;
    std::optional<std::string> picked;
};

PickerState& State() { return iOS::ProcessState<PickerState>(); }

void Answer(const std::string& method, const std::string& payload) {
    // The receiver is read when the answer is sent, so a QCloudInit() call made during a request
    // redirects its answer.
    UnitySendMessage(State().receiver.c_str(), method.c_str(), payload.c_str());
}

void Store(const std::string& method, const std::string& fileId, std::string body,
           std::function<void(bool ok, const std::string& address)> done) {
    const auto base = NativeSettings::Require(HeadImagePicker::kStoreSetting);
    // In a URL "." and ".." are path steps even though they hold nothing to escape, so they are
    // refused by name. A refusal calls `done` before Store() returns.
    if (!base || fileId.empty() || fileId == "." || fileId == "..") {
        done(false, {});
        return;
    }
    iOS::HttpRequest request;
    // Escaped, so an id can never leave the store's folder.
    request.url = *base + DownLoading::PercentEncode(fileId);
    request.method = method;
    request.body = std::move(body);
    request.timeoutSeconds = 10.0;
    // Copied before the request is moved away; the callback needs it later.
    const std::string address = request.url;
    iOS::HttpClient::dataTask(std::move(request), iOS::CompletionQueue::Main,
                              [done = std::move(done), address](const iOS::HttpResponse& response) {
                                  done(!response.error && response.status >= 200 && response.status < 300, address);
                              });
}

}  // namespace

void HeadImagePicker::SetPickedImage(std::optional<std::string> bytes) { State().picked = std::move(bytes); }

void HeadImagePicker::QCloudInit(const std::string& receiver) { State().receiver = receiver; }

void HeadImagePicker::StartUploadHeadImage(int, const std::string& fileId) {
    if (!State().picked) {
        Answer("onSelectPhotoFinish", "");
        return;
    }
    // The bytes are copied and stay picked, so another start sends the same image again.
    Store("PUT", fileId, *State().picked,
          [](bool ok, const std::string& address) { Answer("onSelectPhotoFinish", ok ? address : ""); });
}

void HeadImagePicker::DeleteHeadImage(const std::string& fileId) {
    Store("DELETE", fileId, {}, [](bool ok, const std::string&) { Answer("onDeletePhotoFinish", ok ? "success" : "fail"); });
}

}  // namespace zt
