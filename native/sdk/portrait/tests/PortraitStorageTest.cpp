/*
 * Drives the portrait flow from the exported calls to the answers a script component receives, and
 * looks at what is left on the way: the saved file, the album, the recorded kit calls and the
 * stored photo. The main fixture writes the upload settings, points the kit at a local store and
 * shows a key window with a free root controller. A typical test calls Init, starts, picks or
 * captures, takes the crop screen from the root and confirms it. Separate tests cover the crop
 * screen's layout, the settings parser and the search for the top controller.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "native/sdk/bridge/UxNativeBridge.h"
#include "native/sdk/portrait/AuthenticationMgr.h"
#include "native/sdk/portrait/ClipViewController.h"
#include "native/sdk/portrait/ImageHelper.h"
#include "native/sdk/portrait/QCImageViewController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/ImageKit.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NativeExports.h"
#include "platform/ios/TXYUploadManager.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"
#include "testing/FrameStepper.h"
#include "testing/LoopbackPortraitStore.h"
#include "testing/TempDataRoot.h"
#include "testing/native/SignatureServiceFake.h"

namespace zt {
namespace {

namespace fs = std::filesystem;
using namespace iOS;
using Answer = std::pair<std::string, std::string>;
using Kit = TXYUploadManager;
using testing::SignatureServiceFake;

// Keeps each answer together with the message it came under, in order of arrival, so tests can
// check the name, the text and the number of answers.
class PortraitReceiver : public engine::MonoBehaviour {
public:
    std::vector<Answer> answers;
    void Awake() override {
        for (const char* method : {"onSelectPhotoFinish", "onDeletePhotoFinish"})
            RegisterMessage(method, [this, method](const runtime::Box& arg) { answers.emplace_back(method, arg.As<std::string>()); });
    }
};

// A picture made here: red grows from left to right and green from top to
// bottom, so a crop shows in the corners of what comes out.
UIImage Picture(int width, int height) {
    // Both sides must be at least 2, because the ramps divide by width - 1 and height - 1. At
    // width 400 column 0 has red 0 and column 399 has red 255.
    ImageBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // Row by row from the top, four bytes a pixel, which is the layout PixelAt counts on.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int v : {x * 255 / (width - 1), y * 255 / (height - 1), 128, 255})
                bitmap.rgba.push_back(static_cast<std::uint8_t>(v));
    return ImageKit::imageWithBitmap(std::move(bitmap));
}

// Points at the red byte, with green at index 1. In a picture 256 wide, (255, 128) is at (128 *
// 256 + 255) * 4 = 132092. The coordinates are not checked, and the pointer is good only while the
// picture's bitmap lives.
const std::uint8_t* PixelAt(const UIImage& image, int x, int y) {
    return image.bitmap->rgba.data() + (static_cast<std::size_t>(y) * image.bitmap->width + x) * 4;
}

// Replaces the whole file, so a caller must give every key it needs. A failed ASSERT leaves just
// this helper, not the calling test.
void WriteUploadConfig(const std::string& text) {
    ASSERT_TRUE(FileStore::WriteAtomically(FileManager::applicationDirectory() / "upload.cfg", text));
}

// The portrait calls as the game makes them, through the exported functions
// and the native bridge, against the signature service and the object store
// on loopback; the pictures come from the album and camera stand-ins.
class PortraitStorageTest : public testing::DataRootTest {
public:
    // Public because the fault cases are lambdas outside the class and reach the two services
    // through these.
    testing::LoopbackPortraitStore& Store() { return store; }
    SignatureServiceFake& Signs() { return signs; }

protected:
    void SetUp() override {
        WriteUploadConfig("app_id=1250001\nspace_name=" + store.bucket() + "\nsign_url=" + signs.SignUrl() + "\n");
        Kit::SetStoreAddress(store.BaseUrl());
        HttpClient::SetTimeoutScale(0.02);  // the 10 s signature time-out becomes 0.2 s
        UxNativeBridge::Install();
        window = UIView::Make<UIWindow>(UIScreen::mainScreen().bounds());
        window->setRootViewController(std::make_shared<UIViewController>());
        // The flow looks for the key window's root controller; without a key window neither the
        // picker nor the crop screen would appear.
        window->makeKeyAndVisible();
        receiver = engine::GameObject::Create("HeadReceiver")->AddComponent<PortraitReceiver>();
        frames.Step();
    }
    // The services are members of the fixture, so requests must be finished before it is
    // destroyed.
    void TearDown() override { HttpClient::WaitIdle(); }

    // Waits until the multi-use signature has arrived, so the test's start does not race with it.
    // Tests in which it may never come call QCloudInit themselves.
    void Init() {
        QCloudInit("HeadReceiver");
        EXPECT_TRUE(MainQueue::PumpUntil([] { return !Kit::authorization().sign.empty(); }, 10.0));
    }
    UIView& RootView() { return *window->rootViewController()->view(); }
    // A null view counts as not shown, so callers can pass a pointer they have not checked.
    bool OnRoot(const UIView* view) { return view && view->superview() == &RootView(); }
    // Null both when the root presents nothing and when it presents another kind of controller.
    std::shared_ptr<ClipViewController> CropScreen() {
        return std::dynamic_pointer_cast<ClipViewController>(window->rootViewController()->presentedViewController());
    }
    // The album flow up to the crop screen.
    std::shared_ptr<ClipViewController> PickFromAlbum(const std::string& fileId, const UIImage& picture) {
        StartUploadHeadImage(0, fileId.c_str());
        // A start that opens nothing leaves this field alone, so null shows a refusal only while
        // the test has not opened a picker before.
        auto picker = QCImageViewController::shareInstance()->imgPicker;
        if (!picker) return nullptr;
        picker->Pick(picture);
        return CropScreen();
    }
    // The next answer, waited for in real time while the clock stands.
    Answer Next() {
        const std::size_t before = receiver->answers.size();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (receiver->answers.size() == before && std::chrono::steady_clock::now() < until) {
            frames.Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Takes the first new answer even if a frame brought several. A time-out gives two empty
        // texts, which differs from a reported failure, as that still carries its method name.
        return receiver->answers.size() > before ? receiver->answers[before] : Answer{};
    }
    // Confirms the crop and runs the save delay.
    Answer Confirm(ClipViewController& clip) {
        // The tap starts the save delay and the single step below runs it out exactly: 0.5 has an
        // exact float value, so the cast loses nothing.
        clip.sureButton->tap();
        frames.Step(static_cast<float>(ImageHelper::SaveDelaySeconds));
        return Next();
    }
    static fs::path Saved(const std::string& fileId) {
        return FileManager::documentsDirectory() / "Data/HeadImg" / (fileId + ".jpg");
    }
    // Operations in call order, without ids or signatures. Tests compare the whole list, so an
    // extra or missing call fails them too.
    std::vector<Kit::Operation> Operations() {
        std::vector<Kit::Operation> operations;
        for (const auto& call : Kit::calls()) operations.push_back(call.operation);
        return operations;
    }

    testing::LoopbackPortraitStore store;
    SignatureServiceFake signs;
    testing::FrameStepper frames;
    std::shared_ptr<UIWindow> window;
    PortraitReceiver* receiver = nullptr;
};

TEST_F(PortraitStorageTest, AlbumPictureIsCroppedScaledSavedAndUploaded) {
    Init();
    EXPECT_EQ(Kit::authorization().appId, "1250001");
    EXPECT_EQ(Kit::authorization().userId, "0");
    EXPECT_EQ(Kit::authorization().sign, SignatureServiceFake::MultiUseSign(1));
    // One request so far, the one made by QCloudInit. It has no query, unlike the request for a
    // one-time signature.
    ASSERT_EQ(signs.Requests().size(), 1u);
    EXPECT_EQ(signs.Requests()[0].target, "/sign");

    StartUploadHeadImage(0, "abc-1");
    auto picker = QCImageViewController::shareInstance()->imgPicker;
    ASSERT_TRUE(picker);
    EXPECT_TRUE(OnRoot(picker->view().get())) << "the picker is a subview, not presented";
    EXPECT_FALSE(picker->allowsEditing);
    picker->Pick(Picture(400, 300));
    auto clip = CropScreen();
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->isTakePhoto);
    EXPECT_EQ(clip->cancelButton->currentImage(), "canclePhoto");
    // The largest square in 400 × 300 has side 300, which leaves (400 - 300) / 2 = 50 columns on
    // each side.
    EXPECT_EQ(clip->cropView->cropArea(), CGRectMake(50, 0, 300, 300));

    EXPECT_EQ(Confirm(*clip), (Answer{"onSelectPhotoFinish", store.Url("abc-1")}));
    EXPECT_FALSE(OnRoot(picker->view().get())) << "the picker left with the confirm";
    EXPECT_TRUE(SavedPhotosAlbum::photos().empty()) << "an album picture, not toggled: nothing is written";

    const auto jpeg = FileStore::Read(Saved("abc-1"), 1u << 20);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(store.Photo("abc-1"), jpeg) << "the saved file is what was uploaded";
    EXPECT_TRUE(FileManager::isExcludedFromBackup(Saved("abc-1").parent_path()));
    const auto decoded = ImageKit::imageWithData(*jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(ImageKit::size(*decoded), (CGSize{256, 256}));
    // Red of the square's edges: columns 50 and 349 of the 400 wide picture.
    EXPECT_NEAR(PixelAt(*decoded, 0, 128)[0], 50 * 255 / 399, 6);
    // In whole numbers this is 223, and the left edge above is 31. An uncropped picture would give
    // about 0 and 255, well outside the tolerance of 6 that allows for scaling and JPEG loss.
    EXPECT_NEAR(PixelAt(*decoded, 255, 128)[0], 349 * 255 / 399, 6);
    // The full height is kept, so green still runs over its whole range.
    EXPECT_NEAR(PixelAt(*decoded, 128, 0)[1], 0, 6);
    EXPECT_NEAR(PixelAt(*decoded, 128, 255)[1], 255, 6);

    // The stat finds nothing under this id, so no delete comes between the two.
    EXPECT_EQ(Operations(), (std::vector<Kit::Operation>{Kit::Operation::Stat, Kit::Operation::Upload}));
    EXPECT_EQ(Kit::calls()[1].sign, SignatureServiceFake::MultiUseSign(1));
    EXPECT_EQ(signs.Requests().size(), 1u) << "no one-time signature for a new portrait";
}

TEST_F(PortraitStorageTest, StoredPortraitIsDeletedWithAOneTimeSignatureThenUploadedAgain) {
    Init();
    // Stored under the start's id cut at its first full stop, so the stat made for me-1.x finds it
    // and the delete is needed.
    store.Put("me-1", "the old portrait");
    StartUploadHeadImage(1, "me-1.x");
    auto camera = QCImageViewController::shareInstance()->cameraView;
    ASSERT_TRUE(camera);
    EXPECT_TRUE(OnRoot(camera.get()));
    const CGRect screen = UIScreen::mainScreen().bounds();
    // The longer side is taken as the width, so the expected frame is landscape whichever way
    // round the screen reports its bounds.
    EXPECT_EQ(camera->frame(), CGRectMake(0, 0, std::max(screen.size.width, screen.size.height),
                                          std::min(screen.size.width, screen.size.height)));
    const UIImage photo = Picture(300, 400);
    camera->Capture(photo);
    auto clip = CropScreen();
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->isTakePhoto);
    EXPECT_EQ(clip->cancelButton->currentImage(), "cancleCamera");
    // Upright this time: (400 - 300) / 2 = 50 rows are left out above and below.
    EXPECT_EQ(clip->cropView->cropArea(), CGRectMake(0, 50, 300, 300));

    EXPECT_EQ(Confirm(*clip), (Answer{"onSelectPhotoFinish", store.Url("me-1")}));
    EXPECT_FALSE(OnRoot(camera.get()));
    EXPECT_TRUE(fs::exists(Saved("me-1.x"))) << "the local name keeps the whole id";
    ASSERT_EQ(SavedPhotosAlbum::photos().size(), 1u) << "the camera's photo, uncropped";
    EXPECT_EQ(ImageKit::size(SavedPhotosAlbum::photos()[0]), (CGSize{300, 400}));

    EXPECT_EQ(Operations(),
              (std::vector<Kit::Operation>{Kit::Operation::Stat, Kit::Operation::Delete, Kit::Operation::Upload}));
    EXPECT_EQ(Kit::calls()[1].fileId, "me-1") << "the cloud id ends at the first full stop";
    EXPECT_EQ(Kit::calls()[1].sign, SignatureServiceFake::OneTimeSign("me-1"));
    // The first request came from Init; the second asks for the signature of the delete and names
    // the cloud id.
    ASSERT_EQ(signs.Requests().size(), 2u);
    EXPECT_EQ(signs.Requests()[1].target, "/sign?type=copy&fileid=me-1");
    // A JPEG starts with these two bytes, while the old text starts with "th", so the prefix is
    // enough to tell them apart.
    EXPECT_EQ(store.Photo("me-1")->substr(0, 2), "\xFF\xD8") << "the new JPEG replaced the old portrait";
}

// The stored portrait goes before the new one is sent, so a refused upload
// leaves the player with none (the game reads the id back from the address).
TEST_F(PortraitStorageTest, AFailedUploadAfterTheDeleteLeavesNoPortrait) {
    Init();
    store.Put("me-1", "the old portrait");
    // Applies to the next upload only; the stat and the delete before it go through as usual.
    Kit::ScriptNext(Kit::Operation::Upload, -70);
    auto clip = PickFromAlbum("me-1", Picture(400, 300));
    ASSERT_TRUE(clip);
    EXPECT_EQ(Confirm(*clip), (Answer{"onSelectPhotoFinish", ""}));
    EXPECT_EQ(store.Photo("me-1"), std::nullopt);
    EXPECT_TRUE(fs::exists(Saved("me-1"))) << "the local JPEG stays";
}

TEST_F(PortraitStorageTest, ASecondStartDoesNotRenameTheConfirmedPicture) {
    Init();
    auto clip = PickFromAlbum("first-1", Picture(400, 300));
    ASSERT_TRUE(clip);
    // The delay has begun but the clock stands until the step below, so the second start falls
    // inside it.
    clip->sureButton->tap();
    // Before the first picture is saved, the player starts again.
    StartUploadHeadImage(0, "second-2");
    frames.Step(static_cast<float>(ImageHelper::SaveDelaySeconds));
    // The second start has changed the newest id by now; the answer and the file names show that
    // the save went by the id of the flow that was confirmed.
    EXPECT_EQ(Next(), (Answer{"onSelectPhotoFinish", store.Url("first-1")}));
    EXPECT_TRUE(fs::exists(Saved("first-1")));
    EXPECT_FALSE(fs::exists(Saved("second-2")));
}

// One way for the flow to fail. arrange runs before QCloudInit, so it can still change the
// settings and the first signature reply; opensPicker is false for ids refused at the start, where
// no crop takes place.
struct FaultCase {
    const char* name;
    const char* fileId;
    std::function<void(PortraitStorageTest&)> arrange;
    bool opensPicker = true;
};

// GoogleTest finds this overload by argument lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class PortraitUploadFault : public PortraitStorageTest, public ::testing::WithParamInterface<FaultCase> {};

// Every failure on the way from the confirmed crop to the stored photo
// answers the empty text, once.
TEST_P(PortraitUploadFault, AnswersTheEmptyText) {
    const FaultCase& c = GetParam();
    // Must come before QCloudInit, whose signature request would otherwise miss the scripted
    // reply.
    c.arrange(*this);
    QCloudInit("HeadReceiver");
    // Init would wait for a signature that one case never delivers. This waits until the request
    // has reached the service; the two lines below let its reply come in and be handled, whatever
    // it holds.
    MainQueue::PumpUntil([this] { return !signs.Requests().empty(); }, 10.0);
    HttpClient::WaitIdle();
    frames.Step(0.0f);

    StartUploadHeadImage(0, c.fileId);
    auto picker = QCImageViewController::shareInstance()->imgPicker;
    ASSERT_EQ(picker != nullptr, c.opensPicker);
    if (c.opensPicker) {
        picker->Pick(Picture(400, 300));
        auto clip = CropScreen();
        ASSERT_TRUE(clip);
        EXPECT_EQ(Confirm(*clip), (Answer{"onSelectPhotoFinish", ""}));
    } else {
        // Refused at the start, so there is no crop to confirm and the answer comes without the
        // save delay.
        EXPECT_EQ(Next(), (Answer{"onSelectPhotoFinish", ""}));
    }
    // Gives a second answer the chance to turn up before the count: outstanding requests finish
    // and five frames run with the clock standing.
    HttpClient::WaitIdle();
    frames.StepFrames(5, 0.0f);
    EXPECT_EQ(receiver->answers.size(), 1u);
}

// The ids fail at two points. "../u-1" and "a/b" are turned away before a picker opens, while "",
// ".hidden" and "abc" get as far as the confirmed crop and fail after it; ".hidden" cut at its
// first full stop leaves an empty cloud id.
INSTANTIATE_TEST_SUITE_P(
    Faults, PortraitUploadFault,
    ::testing::Values(
        FaultCase{"NoFile", "u-1",
                  [](PortraitStorageTest&) {
                      // A file where the portrait folder should be: nothing can be saved.
                      FileStore::WriteAtomically(FileManager::documentsDirectory() / "Data/HeadImg", "x");
                  }},
        FaultCase{"EmptyId", "", [](PortraitStorageTest&) {}},
        FaultCase{"IdStartingWithAFullStop", ".hidden", [](PortraitStorageTest&) {}},
        FaultCase{"IdLeavingTheFolder", "../u-1", [](PortraitStorageTest&) {}, false},
        FaultCase{"IdWithASlash", "a/b", [](PortraitStorageTest&) {}, false},
        FaultCase{"NoBucket", "u-1",
                  [](PortraitStorageTest& t) {
                      // The signature address stays in, so the request still goes out and the
                      // space name is the one thing lacking.
                      WriteUploadConfig("app_id=1250001\nsign_url=" + t.Signs().SignUrl() + "\n");
                  }},
        FaultCase{"NeverAuthorised", "u-1",
                  [](PortraitStorageTest& t) {
                      // Meets the request made by QCloudInit, so the start runs without a
                      // multi-use signature.
                      t.Signs().ScriptMultiUse(SignatureServiceFake::NoSign());
                  }},
        FaultCase{"NoOneTimeSignature", "u-1",
                  [](PortraitStorageTest& t) {
                      auto& f = t;
                      // A one-time signature is asked for only when the stat finds a portrait.
                      // Without this one the scripted error would not be met and the upload would
                      // succeed; the next two cases need it for the same reason.
                      f.Store().Put("u-1", "old");
                      f.Signs().ScriptOneTime(SignatureServiceFake::ServerError());
                  }},
        FaultCase{"OneTimeSignatureIsAList", "u-1",
                  [](PortraitStorageTest& t) {
                      auto& f = t;
                      f.Store().Put("u-1", "old");
                      f.Signs().ScriptOneTime(SignatureServiceFake::JsonList());
                  }},
        FaultCase{"OneTimeSignatureStalls", "u-1",
                  [](PortraitStorageTest& t) {
                      auto& f = t;
                      f.Store().Put("u-1", "old");
                      // Ends by the signature time-out, which the fixture has cut to 0.2 s. At its
                      // full 10 s it would run into the limit of Next.
                      f.Signs().ScriptOneTime(SignatureServiceFake::Stall());
                  }},
        FaultCase{"RefusedDelete", "u-1",
                  [](PortraitStorageTest& t) {
                      // The delete goes out only for a portrait that is already stored, so the
                      // scripted refusal needs one.
                      t.Store().Put("u-1", "old");
                      Kit::ScriptNext(Kit::Operation::Delete, -133);
                  }},
        FaultCase{"RefusedUpload", "u-1", [](PortraitStorageTest&) { Kit::ScriptNext(Kit::Operation::Upload, -70); }},
        FaultCase{"StoreRefusesTheId", "abc", [](PortraitStorageTest&) {}}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(PortraitStorageTest, DeleteAnswersAsTheStorageSays) {
    Init();
    store.Put("me-1", "photo");
    struct Case {
        const char* what;
        const char* fileId;
        std::function<void()> arrange;
        const char* answer;
    };
    // The order matters: the first case deletes me-1, and the second relies on it being gone.
    const Case cases[] = {
        {"stored", "me-1", [] {}, "success"},
        {"gone since", "me-1", [] {}, "fail"},
        {"signature service down", "me-2", [this] { signs.ScriptOneTime(SignatureServiceFake::ServerError()); }, "fail"},
        {"signature without sign", "me-2", [this] { signs.ScriptOneTime(SignatureServiceFake::NumberSign()); }, "fail"},
        {"signature stalls", "me-2", [this] { signs.ScriptOneTime(SignatureServiceFake::Stall()); }, "fail"},
        {"empty id", "", [] {}, "fail"},
        {"id leaving the folder", "../me-1", [] {}, "fail"},
    };
    for (const auto& c : cases) {
        // A scripted reply serves the next one-time request, so it is set right before the delete
        // it is meant for.
        c.arrange();
        // Makes sure the photo is there, so that a failure comes from the signature and not from a
        // missing photo.
        if (std::string(c.fileId) == "me-2") store.Put("me-2", "photo");
        DeleteHeadImage(c.fileId);
        EXPECT_EQ(Next(), (Answer{"onDeletePhotoFinish", c.answer})) << c.what;
    }
    EXPECT_EQ(store.Photo("me-1"), std::nullopt);
    EXPECT_EQ(store.Photo("me-2"), "photo") << "no delete went out without a signature";
    // Each call carries the one-time signature of its own id; the multi-use one that Init fetched
    // is not used for deleting.
    for (const auto& call : Kit::calls()) EXPECT_EQ(call.sign, SignatureServiceFake::OneTimeSign(call.fileId));
}

TEST_F(PortraitStorageTest, CropScreenToggleAlbumWritesAndCancels) {
    Init();
    auto clip = PickFromAlbum("t-1", Picture(400, 300));
    ASSERT_TRUE(clip);
    clip->clipButton->tap();
    EXPECT_TRUE(clip->isClip);
    EXPECT_EQ(clip->clipButton->currentImage(), "backPhoto");
    // The first toggle applies the default crop area, the largest square: side 300 of 400 × 300.
    EXPECT_EQ(ImageKit::size(clip->cropView->toCropImage()), (CGSize{300, 300})) << "the crop view works on the preview";
    clip->clipButton->tap();
    EXPECT_EQ(ImageKit::size(clip->cropView->toCropImage()), (CGSize{400, 300})) << "back to the whole picture";

    clip->clipButton->tap();
    // A smaller area than the default, so the album check below can tell the chosen crop from the
    // centred square.
    clip->cropView->SetCropArea(CGRectMake(0, 0, 100, 100));
    EXPECT_EQ(Confirm(*clip).second, store.Url("t-1"));
    ASSERT_EQ(SavedPhotosAlbum::photos().size(), 1u) << "the toggled crop goes to the album";
    EXPECT_EQ(ImageKit::size(SavedPhotosAlbum::photos()[0]), (CGSize{100, 100}));

    // Cancelling the crop screen returns to the picker still on screen;
    // cancelling the picker ends the flow without an answer.
    clip = PickFromAlbum("t-2", Picture(400, 300));
    ASSERT_TRUE(clip);
    clip->cancelButton->tap();
    // The screen need not leave at once, so frames are stepped until the root presents nothing.
    EXPECT_TRUE(frames.StepUntil([this] { return CropScreen() == nullptr; }, 100, 0.1f));
    auto picker = QCImageViewController::shareInstance()->imgPicker;
    EXPECT_TRUE(OnRoot(picker->view().get()));
    picker->Cancel();
    EXPECT_FALSE(OnRoot(picker->view().get()));
    // Ten frames of 0.1 s make one second, twice the save delay, so a save begun by mistake would
    // have answered. The single answer counted is that of t-1.
    frames.StepFrames(10, 0.1f);
    EXPECT_EQ(receiver->answers.size(), 1u);

    // Nothing opens while the root presents another screen, nor without an album.
    window->rootViewController()->presentViewController(std::make_shared<UIViewController>(), false);
    StartUploadHeadImage(1, "t-3");
    // The camera view is made all the same, but it is not attached while the root is busy.
    EXPECT_FALSE(OnRoot(QCImageViewController::shareInstance()->cameraView.get()));
    // Frees the root again, so that the missing album is the one reason for the next start to open
    // nothing.
    window->rootViewController()->dismissViewControllerAnimated(false);
    UIImagePickerController::SetSourceTypeAvailable(UIImagePickerControllerSourceTypePhotoLibrary, false);
    StartUploadHeadImage(0, "t-4");
    // Compares pointers: the availability check comes before a new picker is made, so the old one
    // is still in the field.
    EXPECT_EQ(QCImageViewController::shareInstance()->imgPicker, picker) << "no new picker";
}

TEST_F(PortraitStorageTest, CropScreenBarOnPhoneAndTablet) {
    for (int idiom : {0, 1}) {
        DeviceProfile::current().interfaceIdiom = idiom;
        auto clip = std::make_shared<ClipViewController>();
        clip->image = Picture(40, 30);
        // As in UIKit, the first call of view() loads the view, so the picture is set before it
        // and the layout is read after it.
        const CGRect frame = clip->view()->frame();
        // The bar is a share of the width, the buttons a share of the height. For a frame of 1000
        // × 500 idiom 0 gives a bar of 150 and buttons of 105, idiom 1 gives 100 and 50.
        const double bar = idiom == 1 ? 0.1 : 0.15, item = idiom == 1 ? 0.1 : 0.21;
        EXPECT_DOUBLE_EQ(clip->sideBarSize.width, frame.size.width * bar) << idiom;
        EXPECT_DOUBLE_EQ(clip->sideBarSize.height, frame.size.height);
        EXPECT_DOUBLE_EQ(clip->itemButtonSize.width, frame.size.height * item) << idiom;
        // One sixth and five sixths are the centres of the top and bottom thirds: 100 and 500 at a
        // height of 600.
        EXPECT_DOUBLE_EQ(clip->sureButton->center().y, frame.size.height / 6.0);
        EXPECT_DOUBLE_EQ(clip->cancelButton->center().y, frame.size.height * 5.0 / 6.0);
        // The bar lies along the right edge: with a width of 1000 and a bar of 150 its centre is
        // at 925.
        EXPECT_DOUBLE_EQ(clip->clipButton->center().x, frame.size.width - clip->sideBarSize.width / 2.0);
    }
}

TEST_F(PortraitStorageTest, UploadConfigAndFormEncoding) {
    struct Case {
        const char* text;
        const char* key;
        std::optional<std::string> value;
    };
    // What the parser does with odd lines: a value ends at a second "=", a carriage return stays
    // part of it, blank lines are passed over, the later of two equal keys wins, and a line
    // without "=" defines no key.
    const Case cases[] = {
        {"sign_url=a=b\n", "sign_url", "a"},
        {"app_id=7\r\nspace_name=heads\r\n", "app_id", "7\r"},
        {"app_id=7\n\nspace_name=heads", "space_name", "heads"},
        {"app_id=7\napp_id=8\n", "app_id", "8"},
        {"app_id 7\n", "app_id", std::nullopt},
    };
    for (const auto& c : cases) {
        // The settings are read anew at each lookup, so rewriting the file is enough and
        // QCloudInit is not needed.
        WriteUploadConfig(c.text);
        EXPECT_EQ(QCloudFunctions::GetConfigWithKey(c.key), c.value) << c.text;
    }
    // Form encoding: a space becomes "+" and "&" its percent code. The second text holds the marks
    // that pass unchanged.
    EXPECT_EQ(AuthenticationMgr::encodeURL("a b&c"), "a+b%26c");
    EXPECT_EQ(AuthenticationMgr::encodeURL("x-1_2.~"), "x-1_2.~");
}

// The top controller over the windows each case makes.
class TopControllerTest : public testing::DataRootTest {
public:
    std::shared_ptr<UIWindow> Window(double level, const std::shared_ptr<UIViewController>& root, bool key) {
        auto window = UIView::Make<UIWindow>(UIScreen::mainScreen().bounds());
        window->setWindowLevel(level);
        // A case can leave the root out and set it later, which puts a subview added in between
        // ahead of the root's view.
        if (root) window->setRootViewController(root);
        if (key) window->makeKeyAndVisible();
        windows.push_back(window);
        return window;
    }
    std::shared_ptr<UIViewController> Controller() {
        // The cases return bare pointers, so the controllers are held here until the next case
        // clears them.
        controllers.push_back(std::make_shared<UIViewController>());
        return controllers.back();
    }
    std::vector<std::shared_ptr<UIWindow>> windows;
    std::vector<std::shared_ptr<UIViewController>> controllers;
};

TEST_F(TopControllerTest, TheKeyOrFirstNormalWindowAnswersItsFrontViewsControllerElseItsRoot) {
    struct Case {
        const char* what;
        // Makes the windows; returns the controller expected.
        std::function<UIViewController*(TopControllerTest&)> make;
    };
    const Case cases[] = {
        {"no window", [](TopControllerTest&) -> UIViewController* { return nullptr; }},
        {"the key window's root view is in front",
         [](TopControllerTest& t) {
             auto root = t.Controller();
             t.Window(UIWindowLevelNormal, root, true);
             return root.get();
         }},
        {"another controller's view in front",
         [](TopControllerTest& t) {
             auto front = t.Controller();
             // No root yet: the other controller's view becomes the first subview, and its next
             // responder is that controller, so the root set afterwards is not the answer.
             auto window = t.Window(UIWindowLevelNormal, nullptr, true);
             window->addSubview(front->view());
             window->setRootViewController(t.Controller());
             return front.get();
         }},
        {"a plain view in front: the root",
         [](TopControllerTest& t) {
             auto window = t.Window(UIWindowLevelNormal, nullptr, true);
             // The next responder of a view without a controller is its superview, here the
             // window, so the search falls back to the root.
             window->addSubview(UIView::Make());
             auto root = t.Controller();
             window->setRootViewController(root);
             return root.get();
         }},
        {"no subview: the root",
         [](TopControllerTest& t) {
             auto root = t.Controller();
             t.Window(UIWindowLevelNormal, root, true);
             // Takes away the window's one subview, while the root controller itself stays set.
             root->view()->removeFromSuperview();
             return root.get();
         }},
        {"an alert key window: the first normal window",
         [](TopControllerTest& t) {
             // Comes first in the list but has another level, so taking simply the first window
             // would fail. Of the two normal windows below, the earlier one is expected.
             t.Window(UIWindowLevelStatusBar, t.Controller(), false);
             auto normal = t.Controller();
             t.Window(UIWindowLevelNormal, normal, false);
             t.Window(UIWindowLevelNormal, t.Controller(), false);
             t.Window(UIWindowLevelAlert, t.Controller(), true);
             return normal.get();
         }},
        {"an alert key window and no normal one: the key window",
         [](TopControllerTest& t) {
             // Again first in the list and not normal: with no normal window to turn to, the key
             // window is expected and not this one.
             t.Window(UIWindowLevelStatusBar, t.Controller(), false);
             auto alert = t.Controller();
             t.Window(UIWindowLevelAlert, alert, true);
             return alert.get();
         }},
        {"no key window: the first normal window",
         [](TopControllerTest& t) {
             // Not made key, so the search begins without a key window and has to pass over this
             // one by its level.
             t.Window(UIWindowLevelAlert, t.Controller(), false);
             auto normal = t.Controller();
             t.Window(UIWindowLevelNormal, normal, false);
             return normal.get();
         }},
    };
    for (const Case& c : cases) {
        // Each case must meet only the windows it makes itself, so the application is reset before
        // the former ones are released.
        UIApplication::sharedApplication().Reset();
        windows.clear();
        controllers.clear();
        UIViewController* expected = c.make(*this);
        EXPECT_EQ(ImageHelper::getCurrentVC(), expected) << c.what;
    }
}

}  // namespace
}  // namespace zt
