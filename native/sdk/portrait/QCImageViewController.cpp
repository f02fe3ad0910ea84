/*
 * Shows the camera view or the album picker as a subview of the root controller's view and turns
 * the picture that comes back into a crop screen. Captured data and picked pictures arrive by
 * separate callbacks but meet in OpenClip, which names this controller as the crop screen's
 * delegate; the confirmed crop returns through clipPhoto. A start stores the delegate and
 * isTakePhoto first, because the end of the flow relies on both. The root must present nothing
 * whenever a source view or the crop screen is to appear.
 */
#include "native/sdk/portrait/QCImageViewController.h"

#include "native/sdk/portrait/ClipViewController.h"
#include "platform/engine/Debug.h"
#include "platform/ios/CATransition.h"
#include "platform/ios/ImageKit.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

namespace {

struct Shared {
    std::shared_ptr<QCImageViewController> instance;
};

void AddReveal(UIView& view) {
    auto transition = CATransition::animation();
    transition->type = kCATransitionReveal;
    transition->duration = QCImageViewController::RevealSeconds;
    transition->timingFunction = kCAMediaTimingFunctionEaseIn;
    view.layer().addAnimation(transition, kCATransitionReveal);
}

// The root controller when it presents nothing, else null.
std::shared_ptr<UIViewController> FreeRoot() {
    auto root = QCImageViewController::appRootViewController();
    return root && !root->presentedViewController() ? root : nullptr;
}

}  // namespace

std::shared_ptr<QCImageViewController> QCImageViewController::shareInstance() {
    // A reference to the stored slot, so the instance made below is the one later calls find.
    auto& shared = ProcessState<Shared>().instance;
    if (!shared) shared = std::make_shared<QCImageViewController>();
    return shared;
}

std::shared_ptr<UIViewController> QCImageViewController::appRootViewController() {
    auto window = UIApplication::sharedApplication().keyWindow();
    return window ? window->rootViewController() : nullptr;
}

void QCImageViewController::useCameraWithDelegate(const std::shared_ptr<QCImageDelegate>& receiver) {
    delegate = receiver;
    isTakePhoto = true;
    cameraView = UIView::Make<CameraCaptureView>(view()->frame());
    cameraView->load();
    // This controller owns the camera view, which owns the callbacks; a strong pointer captured
    // there would be a cycle that keeps both alive.
    std::weak_ptr<UIViewController> weakSelf = shared_from_this();
    // Only logged: the crop screen opens from the data callback below, so a capture reported in
    // both ways opens it once.
    cameraView->didCaptureImage = [](const UIImage&) { engine::Debug::Log("CAPTURED IMAGE"); };
    cameraView->didCaptureImageWithData = [weakSelf](const std::string& data) {
        engine::Debug::Log("CAPTURED IMAGE DATA");
        if (auto self = std::static_pointer_cast<QCImageViewController>(weakSelf.lock())) self->jumpImageView(data);
    };
    AddReveal(*cameraView);
    if (auto root = FreeRoot()) root->view()->addSubview(cameraView);
}

void QCImageViewController::usePhotoWithDelegate(const std::shared_ptr<QCImageDelegate>& receiver) {
    delegate = receiver;
    isTakePhoto = false;
    openImagePickerControllerWithType(UIImagePickerControllerSourceTypePhotoLibrary);
}

void QCImageViewController::openImagePickerControllerWithType(int sourceType) {
    // Leaves before imgPicker is replaced, so after an unavailable source the field still holds
    // the earlier picker, or null.
    if (!UIImagePickerController::isSourceTypeAvailable(sourceType)) return;
    imgPicker = std::make_shared<UIImagePickerController>();
    imgPicker->sourceType = sourceType;
    std::weak_ptr<UIViewController> weakSelf = shared_from_this();
    auto self = [weakSelf] { return std::static_pointer_cast<QCImageViewController>(weakSelf.lock()); };
    imgPicker->didFinishPickingMediaWithInfo = [self](UIImagePickerController& picker,
                                                      const UIImagePickerController::Info& info) {
        if (auto s = self()) s->imagePickerController_didFinishPickingMediaWithInfo(picker, info);
    };
    imgPicker->imagePickerControllerDidCancel = [self](UIImagePickerController& picker) {
        if (auto s = self()) s->imagePickerControllerDidCancel(picker);
    };
    imgPicker->allowsEditing = false;
    AddReveal(*imgPicker->view());
    // Added as a subview and not presented: the root goes on presenting nothing, so FreeRoot still
    // accepts it when OpenClip presents the crop screen.
    if (auto root = FreeRoot()) root->view()->addSubview(imgPicker->view());
}

void QCImageViewController::cropImage(const UIImage& image) { OpenClip(image, false); }

void QCImageViewController::jumpImageView(const std::string& data) {
    auto image = ImageKit::imageWithData(data);
    // Undecodable data ends here with the camera view still on screen and the delegate not told.
    if (!image) {
        engine::Debug::Log("jumpImageView: the captured data is no picture");
        return;
    }
    OpenClip(*image, true);
}

void QCImageViewController::OpenClip(const UIImage& image, bool takePhoto) {
    auto clip = std::make_shared<ClipViewController>();
    clip->image = image;
    clip->picker = imgPicker;
    clip->controller = shared_from_this();
    clip->delegate = std::static_pointer_cast<QCImageViewController>(shared_from_this());
    clip->isTakePhoto = takePhoto;
    if (auto root = FreeRoot()) root->presentViewController(clip, false);
}

void QCImageViewController::clipPhoto(const UIImage& image) {
    // The source view goes first, so the receiver runs with it already off the screen. A receiver
    // that no longer exists is skipped.
    removeSubView();
    if (auto receiver = delegate.lock()) receiver->didSelectImage(image);
}

void QCImageViewController::removeSubView() {
    // Goes by the kind of the latest start. The fields keep their views after removal, and the
    // isViewLoaded test avoids loading a picker's view just to remove it.
    if (isTakePhoto) {
        if (cameraView) cameraView->removeFromSuperview();
    } else if (imgPicker && imgPicker->isViewLoaded()) {
        imgPicker->view()->removeFromSuperview();
    }
}

void QCImageViewController::imagePickerController_didFinishPickingMediaWithInfo(
    UIImagePickerController&, const UIImagePickerController::Info& info) {
    // Without an original image in the info no crop screen opens and the picker stays.
    const auto it = info.find(UIImagePickerControllerOriginalImage);
    if (it != info.end()) cropImage(it->second);
}

void QCImageViewController::imagePickerControllerDidCancel(UIImagePickerController&) { removeSubView(); }

}  // namespace zt
