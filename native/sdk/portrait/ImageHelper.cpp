/*
 * Takes a picked picture through to the cloud store and reports the result to a Unity receiver; it
 * also deletes stored portraits. After a pick, didSelectImage() leads to saveImage(), which writes
 * a square JPEG, then selectImage() and checkImageExist(), which asks whether the id is already
 * stored. An existing picture goes through deleteAndUpdate() before uploadImage2QCloud();
 * otherwise the upload follows at once. QCloudInit() must come first, since it names the receiver
 * and starts the signature request.
 */
#include "native/sdk/portrait/ImageHelper.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "native/sdk/common/ConfigFileReader.h"
#include "native/sdk/common/FileUtils.h"
#include "native/sdk/common/Log.h"
#include "native/sdk/portrait/AuthenticationMgr.h"
#include "native/sdk/portrait/QCImageViewController.h"
#include "platform/engine/Debug.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/ImageKit.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NativeExports.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"

namespace zt {

namespace fs = std::filesystem;
using namespace iOS;

namespace {

// An empty payload with kSelect means the upload failed, a filled one is the photo's address.
// kDelete carries "success" or "fail".
constexpr const char* kSelect = "onSelectPhotoFinish";
constexpr const char* kDelete = "onDeletePhotoFinish";

struct PortraitState {
    std::string receiver;
    std::shared_ptr<ImageHelper> helper;
};

PortraitState& State() { return ProcessState<PortraitState>(); }

void Say(const std::string& line) { engine::Debug::Log(line); }

std::string Bucket() { return QCloudFunctions::GetConfigWithKey("space_name").value_or(""); }

// The cloud id of a saved file: its name up to the first full stop.
std::string FileIdOf(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    // "player_12.jpg" gives "player_12", and ".jpg" gives an empty id, which checkImageExist()
    // turns away.
    return name.substr(0, name.find('.'));
}

}  // namespace

std::shared_ptr<ImageHelper> ImageHelper::shareInstance() {
    auto& helper = State().helper;
    if (!helper) {
        // Held by a shared_ptr because the later steps call shared_from_this() to stay alive until
        // their callbacks run.
        helper = std::make_shared<ImageHelper>();
        helper->init();
    }
    return helper;
}

void ImageHelper::init() { uploadManager = TXYUploadManager::initWithPersistenceId("PersitenceId"); }

iOS::UIViewController* ImageHelper::getCurrentVC() {
    const iOS::UIApplication& application = iOS::UIApplication::sharedApplication();
    std::shared_ptr<iOS::UIWindow> window = application.keyWindow();
    // The key window is used only at the normal level, which passes over alerts and the like;
    // otherwise the first normal window is taken. If there is none, a key window at another level
    // is still used, and null comes back only when no window was found or it has no root
    // controller.
    if (!window || window->windowLevel() != iOS::UIWindowLevelNormal)
        for (const std::shared_ptr<iOS::UIWindow>& candidate : application.windows())
            if (candidate->windowLevel() == iOS::UIWindowLevelNormal) {
                window = candidate;
                break;
            }
    if (!window) return nullptr;
    // A window without subviews has no front view to ask.
    if (!window->subviews().empty())
        if (auto* front = dynamic_cast<iOS::UIViewController*>(window->subviews().front()->nextResponder())) return front;
    return window->rootViewController().get();
}

bool ImageHelper::IsSafeFileId(const std::string& fileId) {
    // The id becomes part of a file path in saveImage(). With separators and ".." shut out it
    // can't name another folder. An empty id passes here, so callers deal with that case
    // themselves.
    if (fileId.find("..") != std::string::npos) return false;
    for (unsigned char c : fileId)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

void ImageHelper::QCloudInit(const std::string& receiver) {
    State().receiver = receiver;
    // This returns before the signature has arrived. An upload that reaches the kit too early is
    // refused there and answered with an empty address.
    AuthenticationMgr::shareInstance().registerAuthentication();
}

void ImageHelper::useCamera(const std::string& fileId) {
    // Kept until didSelectImage() reads it; a second start before the pick replaces it.
    mFileId = fileId;
    QCImageViewController::shareInstance()->useCameraWithDelegate(shared_from_this());
}

void ImageHelper::usePhoto(const std::string& fileId) {
    mFileId = fileId;
    QCImageViewController::shareInstance()->usePhotoWithDelegate(shared_from_this());
}

void ImageHelper::didSelectImage(const UIImage& image) {
    // The id is taken now: a later start must not rename this picture.
    const std::string fileId = mFileId;
    // The captured pointer keeps the helper alive through the delay.
    auto self = shared_from_this();
    MainQueue::asyncAfter(SaveDelaySeconds, [self, image, fileId] { self->saveImage(image, fileId); });
}

CGRect ImageHelper::subImageRect(const UIImage& image) {
    const CGSize size = ImageKit::size(image);
    // Cuts the largest centred square: 1200 x 800 gives x = 200, y = 0 and side 800, while 600 x
    // 1000 gives x = 0, y = 200 and side 600. A square picture takes the second return with offset
    // 0.
    if (size.width > size.height)
        return CGRectMake((size.width - size.height) / 2.0, 0, size.height, size.height);
    return CGRectMake(0, (size.height - size.width) / 2.0, size.width, size.width);
}

std::optional<UIImage> ImageHelper::scaleFromImage_toSize(const UIImage& image, const CGSize& size) {
    return ImageKit::drawInSize(image, size);
}

std::string ImageHelper::PortraitJpeg(const UIImage& image) {
    // A failed cut or scaling ends in an empty string, which saveImage() takes as nothing to
    // write.
    const auto square = ImageKit::CGImageCreateWithImageInRect(image, subImageRect(image));
    const auto scaled = square ? scaleFromImage_toSize(*square, {PortraitSide, PortraitSide}) : std::nullopt;
    return scaled ? ImageKit::UIImageJPEGRepresentation(*scaled, 1.0) : std::string();
}

void ImageHelper::saveImage(const UIImage& image, const std::string& fileId) {
    const std::string folder = FileUtils::GetDocumentFilePath("Data/HeadImg");
    std::error_code error;
    // The error_code form doesn't throw; if the folder can't be made, the missing file is noticed
    // in selectImage().
    fs::create_directories(folder, error);
    FileUtils::addSkipBackupAttributeToItemAtURL(folder);
    const std::string path = folder + "/" + fileId + ".jpg";
    Say("imageFile->>" + path);
    // The old picture has to go first. If it stayed and the new one couldn't be encoded,
    // selectImage() would find the old file and upload it as the new portrait.
    if (FileManager::fileExistsAtPath(path)) FileManager::removeItemAtPath(path);

    const std::string jpeg = PortraitJpeg(image);
    // CheckPath() deletes whatever is at the path, so it has to run before the write, never after
    // it.
    if (!jpeg.empty() && QCloudFunctions::CheckPath(path)) FileStore::WriteAtomically(path, jpeg);
    // A failed write shows as a missing file in the next step.
    selectImage(path);
}

void ImageHelper::selectImage(const std::string& path) {
    Say("=========================================开始上传=========================================");
    if (!QCloudFunctions::isFileExist(path)) {
        Say("上传失败！原因：保存图片错误。filePath:" + path);
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
        return;
    }
    // A path that ends in a slash has an empty file name and so yields no id.
    if (fs::path(path).filename().empty()) {
        Say("上传失败！原因：文件路径格式有误。filePath:" + path);
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
        return;
    }
    checkImageExist(path);
}

void ImageHelper::checkImageExist(const std::string& path) {
    Say("****************************************开始查询*************************************");
    const std::string fileId = FileIdOf(path);
    if (fileId.empty()) {
        Say("FileId 传入有误");
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
        return;
    }
    auto command = TXYFileStatCommand::initWithFileId_bucket_fileType(fileId, Bucket(), TXYFileTypePhoto);
    if (!command) {
        Say("查询头像失败, TXYFileStatCommand is nil, fileId = " + fileId + ", ImagePath = " + path);
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
        return;
    }
    auto self = shared_from_this();
    // No signature is passed, so this relies on the one registered through UploadManagerInit().
    // The code expects the callback to stay silent when `sent` is false; otherwise the receiver
    // would get two answers.
    const bool sent = uploadManager->sendCommand_sign_complete(command, std::nullopt, [self, path](const TXYCommandRsp& rsp) {
        // Any negative code, not just "not found", leads straight to the upload; zero and above
        // means the id is taken and the old picture is deleted first.
        if (rsp.retCode < 0) {
            Say("查询失败，code:" + std::to_string(rsp.retCode) + " desc:" + rsp.descMsg);
            self->uploadImage2QCloud(path);
            return;
        }
        if (rsp.fileInfo) Say(zt::Log::descriptionWithLocale(rsp.fileInfo->extendInfo));
        Say("查询成功!，code:" + std::to_string(rsp.retCode) + " desc:" + rsp.descMsg);
        self->deleteAndUpdate(path);
    });
    // Refused at once (no signature registered yet): nothing else would answer.
    if (!sent) {
        Say("查询头像失败, the upload kit refused the status command, fileId = " + fileId);
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
    }
}

void ImageHelper::deleteAndUpdate(const std::string& path) {
    if (path.empty()) {
        Say("路径传入有误");
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
        return;
    }
    if (fs::path(path).filename().empty()) {
        Say("deleteAndUpdate::传入路径格式有误, ImagePath = " + path);
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
        return;
    }
    const std::string fileId = FileIdOf(path);
    // Deleting needs a signature made for this one file id. The call blocks this thread until the
    // reply comes, for up to 15 seconds.
    const auto sign = AuthenticationMgr::shareInstance().getOneTimeSignature(fileId);
    if (!sign || sign->empty()) {
        Say("获取一次性签名失败");
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
        return;
    }
    auto command = TXYFileDeleteCommand::initWithFileId_bucket_fileType(fileId, Bucket(), TXYFileTypePhoto);
    auto self = shared_from_this();
    // The upload starts only from the delete's success callback, so the new picture is never sent
    // while the old one is still being removed. After a failed delete the local file stays, but
    // nothing is uploaded.
    const bool sent = uploadManager->sendCommand_sign_complete(command, sign, [self, path](const TXYCommandRsp& rsp) {
        if (rsp.retCode >= 0) {
            self->uploadImage2QCloud(path);
            return;
        }
        Say("删除图像失败");
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
    });
    if (!sent) {
        Say("删除图像失败");
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
    }
}

void ImageHelper::uploadImage2QCloud(const std::string& path) {
    const std::string fileId = FileIdOf(path);
    // The id is derived from the path again, so it matches the one used for the query and the
    // delete.
    auto task = TXYPhotoUploadTask::initWithPath_expiredDate_msgContext_bucket_fileId(path, 0, "", Bucket(), fileId);
    if (!task) {
        Say("上传失败！原因:uploadPhotoTask is nil.");
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
        return;
    }
    const bool sent = uploadManager->upload_sign_complete_progress_stateChange(
        task, std::nullopt,
        [](const TXYUploadTaskRsp& rsp) {
            // Success is judged by the address, not by retCode: a reply without a photoURL is
            // answered as a failure whatever its code.
            if (!rsp.photoURL.empty()) {
                Say("上传成功!,图片URL:" + rsp.photoURL);
                QCloudFunctions::QCSendMessage2Unity(kSelect, rsp.photoURL);
                return;
            }
            Say("上传失败!，code:" + std::to_string(rsp.retCode) + " desc:" + rsp.descMsg);
            QCloudFunctions::QCSendMessage2Unity(kSelect, "");
        },
        {},
        [](TXYUploadTaskState state) {
            switch (state) {
                case TXYUploadTaskStateWait: Say("任务等待中"); break;
                case TXYUploadTaskStateConnecting: Say("任务连接中"); break;
                case TXYUploadTaskStateFail: Say("任务失败"); break;
                case TXYUploadTaskStateSuccess: Say("任务成功"); break;
            }
        });
    if (!sent) {
        Say("上传失败！原因: the upload kit refused the task");
        QCloudFunctions::QCSendMessage2Unity(kSelect, "");
    }
}

void ImageHelper::deleteImage(const std::string& fileId) {
    // DeleteHeadImage() passes its id on unchecked, so both tests are made here, before a
    // signature is requested. Each early return sends "fail", since no callback will follow.
    if (fileId.empty()) {
        Say("删除头像失败,fileId is nil");
        QCloudFunctions::QCSendMessage2Unity(kDelete, "fail");
        return;
    }
    if (!IsSafeFileId(fileId)) {
        Say("删除头像失败, refused file id " + fileId);
        QCloudFunctions::QCSendMessage2Unity(kDelete, "fail");
        return;
    }
    const auto sign = AuthenticationMgr::shareInstance().getOneTimeSignature(fileId);
    if (!sign || sign->empty()) {
        Say("获取一次性签名失败");
        QCloudFunctions::QCSendMessage2Unity(kDelete, "fail");
        return;
    }
    auto command = TXYFileDeleteCommand::initWithFileId_bucket_fileType(fileId, Bucket(), TXYFileTypePhoto);
    const bool sent = uploadManager->sendCommand_sign_complete(command, sign, [](const TXYCommandRsp& rsp) {
        if (rsp.retCode >= 0) {
            Say("删除头像成功");
            QCloudFunctions::QCSendMessage2Unity(kDelete, "success");
            return;
        }
        Say("删除头像失败");
        QCloudFunctions::QCSendMessage2Unity(kDelete, "fail");
    });
    if (!sent) {
        Say("删除头像失败");
        QCloudFunctions::QCSendMessage2Unity(kDelete, "fail");
    }
}

void QCloudFunctions::QCloudInit(const std::string& receiver) { ImageHelper::shareInstance()->QCloudInit(receiver); }

void QCloudFunctions::StartUploadHeadImage(int useCamera, const std::string& fileId) {
    // Checked before the picker opens, because the id later names the local file. A refused id is
    // answered at once with an empty address.
    if (!ImageHelper::IsSafeFileId(fileId)) {
        Say("StartUploadHeadImage: refused file id " + fileId);
        QCSendMessage2Unity(kSelect, "");
        return;
    }
    if (useCamera != 0)
        ImageHelper::shareInstance()->useCamera(fileId);
    else
        ImageHelper::shareInstance()->usePhoto(fileId);
}

void QCloudFunctions::DeleteHeadImage(const std::string& fileId) { ImageHelper::shareInstance()->deleteImage(fileId); }

void QCloudFunctions::QCSendMessage2Unity(const std::string& method, const std::string& message) {
    const std::string& receiver = State().receiver;
    Say("obj:" + receiver + ",func:" + method + ",msg:" + message);
    // Before QCloudInit() has named a receiver, the message is logged and then dropped.
    if (receiver.empty()) return;
    UnitySendMessage(receiver.c_str(), method.c_str(), message.c_str());
}

std::optional<std::string> QCloudFunctions::GetConfigWithKey(const std::string& key) {
    // Each key is looked up in the same "upload" configuration; callers here turn a missing value
    // into an empty string or an early exit.
    return ConfigFileReader::ValueForKey("upload", key, ConfigLinePolicy::Upload);
}

bool QCloudFunctions::isFileExist(const std::string& path) { return FileUtils::FileExist(path); }

bool QCloudFunctions::CheckPath(const std::string& path) {
    std::error_code error;
    // remove_all() also deletes a folder with all its contents, so pass only a path that is about
    // to be written anew. Its error is ignored, and the result is that of FileUtils::CheckPath()
    // alone.
    fs::remove_all(path, error);
    return FileUtils::CheckPath(path);
}

}  // namespace zt
