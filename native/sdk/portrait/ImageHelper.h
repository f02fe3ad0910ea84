#pragma once

#include <memory>
#include <optional>
#include <string>

#include "native/sdk/portrait/QCImageDelegate.h"
#include "platform/ios/CGGeometry.h"
#include "platform/ios/TXYUploadManager.h"

namespace zt {

namespace iOS {
class UIViewController;
}

// The portrait flow: the picture confirmed on the crop screen is cut to its
// largest centred square, scaled to 256 × 256 and saved as a JPEG at full
// quality under Documents/Data/HeadImg/<file id>.jpg (the folder kept out
// of backup), then checked, deleted with a one-time signature when it is
// already stored, and uploaded through the upload kit. The receiver named
// by QCloudInit hears "onSelectPhotoFinish" with the photo's address (the
// empty text on any failure) and "onDeletePhotoFinish" "success"/"fail".
// One shared instance; main thread.
class ImageHelper : public QCImageDelegate, public std::enable_shared_from_this<ImageHelper> {
public:
    static constexpr int PortraitSide = 256;
    static constexpr double SaveDelaySeconds = 0.5;

    static std::shared_ptr<ImageHelper> shareInstance();

    // The id of the newest start.
    std::string mFileId;
    std::shared_ptr<iOS::TXYUploadManager> uploadManager;

    void init();
    void QCloudInit(const std::string& receiver);
    void useCamera(const std::string& fileId);
    void usePhoto(const std::string& fileId);
    void didSelectImage(const iOS::UIImage& image) override;
    void didSelectImageWithData(const std::string&) override {}
    // Saves under `fileId`, the id of the start whose flow confirmed it.
    void saveImage(const iOS::UIImage& image, const std::string& fileId);
    static iOS::CGRect subImageRect(const iOS::UIImage& image);
    static std::optional<iOS::UIImage> scaleFromImage_toSize(const iOS::UIImage& image, const iOS::CGSize& size);
    // The centred square, scaled to PortraitSide, as JPEG at quality 1.0;
    // empty for a picture without pixels.
    static std::string PortraitJpeg(const iOS::UIImage& image);
    void selectImage(const std::string& path);
    void checkImageExist(const std::string& path);
    void deleteAndUpdate(const std::string& path);
    void uploadImage2QCloud(const std::string& path);
    void deleteImage(const std::string& fileId);
    // The top controller: of the key window, or of the first normal-level
    // window when the key window is of another level (or there is none),
    // the first subview's next responder when that is a controller, else the
    // window's root controller; none without a window.
    static iOS::UIViewController* getCurrentVC();

    // Ids name files: letters, digits, "_", "-" and "." without "..".
    static bool IsSafeFileId(const std::string& fileId);
};

// The plain functions of the portrait storage.
class QCloudFunctions {
public:
    // The exported calls.
    static void QCloudInit(const std::string& receiver);
    static void StartUploadHeadImage(int useCamera, const std::string& fileId);
    static void DeleteHeadImage(const std::string& fileId);

    // One answer to the receiver named by QCloudInit (dropped before it).
    static void QCSendMessage2Unity(const std::string& method, const std::string& message);
    // A key of upload.cfg, read anew.
    static std::optional<std::string> GetConfigWithKey(const std::string& key);
    static bool isFileExist(const std::string& path);
    // Removes any entry at the path and makes its parent folder.
    static bool CheckPath(const std::string& path);
};

}  // namespace zt
