/*
 * Checks that photo starts and deletions made through the exported calls come back to a script
 * component as named messages. The fixture writes the store's address into the bundle settings
 * before the bridge is installed, creates the receiving object, names it to QCloudInit and steps a
 * frame. The component lists its answers in order of arrival, and Next steps frames until the list
 * grows.
 */
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "native/sdk/bridge/UxNativeBridge.h"
#include "native/sdk/portrait/HeadImagePicker.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/NativeExports.h"
#include "testing/FrameStepper.h"
#include "testing/LoopbackPortraitStore.h"
#include "testing/TempDataRoot.h"
#include "testing/native/BundleBuilder.h"

namespace zt {
namespace {

class PortraitReceiver : public engine::MonoBehaviour {
public:
    std::vector<std::pair<std::string, std::string>> answers;
    void Awake() override {
        // The lambda keeps the bare pointer, which stays valid because it points at a string
        // literal.
        for (const char* method : {"onSelectPhotoFinish", "onDeletePhotoFinish"})
            RegisterMessage(method, [this, method](const runtime::Box& arg) { answers.emplace_back(method, arg.As<std::string>()); });
    }
};

// The photo calls as the game makes them, through the exported functions
// and the native bridge, against the loopback portrait store.
class HeadImagePickerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::BundleBuilder().Setting(HeadImagePicker::kStoreSetting, store.Url()).Write();
        UxNativeBridge::Install();
        receiver = engine::GameObject::Create("PortraitReceiver")->AddComponent<PortraitReceiver>();
        QCloudInit("PortraitReceiver");
        frames.Step();
    }
    void TearDown() override {
        // Requests still running must end while the store, a member of the fixture, exists.
        iOS::HttpClient::WaitIdle();
        // The picked image is set through a static call and would otherwise carry over into a
        // later test.
        HeadImagePicker::SetPickedImage(std::nullopt);
    }
    std::pair<std::string, std::string> Next() {
        // Counts just the answers that arrive from here on, so it is called right after the
        // action. A time-out gives two empty texts, which no real answer equals, since a real one
        // has a method name.
        const std::size_t before = receiver->answers.size();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (receiver->answers.size() == before && std::chrono::steady_clock::now() < until) {
            frames.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return receiver->answers.size() > before ? receiver->answers.back() : std::pair<std::string, std::string>{};
    }

    testing::LoopbackPortraitStore store;
    testing::FrameStepper frames;
    PortraitReceiver* receiver = nullptr;
};

TEST_F(HeadImagePickerTest, APickedPhotoIsStoredUnderItsIdAndDeletedOnce) {
    StartUploadHeadImage(1, "me-1");
    EXPECT_EQ(Next(), (std::pair<std::string, std::string>{"onSelectPhotoFinish", ""})) << "nothing picked";

    HeadImagePicker::SetPickedImage(std::string("\xFF\xD8jpeg", 6));
    StartUploadHeadImage(0, "me-1");
    const auto answer = Next();
    EXPECT_EQ(answer, (std::pair<std::string, std::string>{"onSelectPhotoFinish", store.Url("me-1")}));
    EXPECT_EQ(answer.second.substr(answer.second.rfind('/') + 1), "me-1") << "the address ends in the id";
    EXPECT_EQ(store.Photo("me-1"), std::string("\xFF\xD8jpeg", 6));

    // An id that is not one is refused by the store and never leaves its folder.
    StartUploadHeadImage(0, "../me-3");
    // The picked image is still set, so it is the id that makes this start fail; the count of one
    // is the photo of me-1.
    EXPECT_EQ(Next().second, "");
    EXPECT_EQ(store.PhotoCount(), 1u);

    DeleteHeadImage("me-1");
    EXPECT_EQ(Next(), (std::pair<std::string, std::string>{"onDeletePhotoFinish", "success"}));
    // The same call again: the photo is gone by now, which turns the answer into a failure.
    DeleteHeadImage("me-1");
    EXPECT_EQ(Next(), (std::pair<std::string, std::string>{"onDeletePhotoFinish", "fail"}));
    EXPECT_EQ(store.PhotoCount(), 0u);
}

}  // namespace
}  // namespace zt
