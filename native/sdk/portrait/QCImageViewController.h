#pragma once

#include <memory>
#include <string>

#include "native/sdk/portrait/QCImageDelegate.h"
#include "platform/ios/CameraCaptureView.h"
#include "platform/ios/UIImagePickerController.h"
#include "platform/ios/UIViewController.h"

namespace zt {

// Runs the portrait picture flow: the camera view or the album picker
// shown on the root controller's view, then the crop screen
// (ClipViewController) presented above it; a confirmed crop takes the
// source view off the screen and goes to `delegate`. Leaving the flow early
// reports nothing. One shared instance; main thread.
class QCImageViewController : public iOS::UIViewController, public ClipPhotoDelegate {
public:
    static constexpr double RevealSeconds = 0.6;

    static std::shared_ptr<QCImageViewController> shareInstance();

    std::weak_ptr<QCImageDelegate> delegate;
    std::shared_ptr<iOS::CameraCaptureView> cameraView;
    std::shared_ptr<iOS::UIImagePickerController> imgPicker;
    bool isTakePhoto = false;
    bool canCa = false;

    void useCameraWithDelegate(const std::shared_ptr<QCImageDelegate>& receiver);
    void usePhotoWithDelegate(const std::shared_ptr<QCImageDelegate>& receiver);
    void openImagePickerControllerWithType(int sourceType);
    void cropImage(const iOS::UIImage& image);
    // An encoded picture from the camera.
    void jumpImageView(const std::string& data);
    void clipPhoto(const iOS::UIImage& image) override;
    void removeSubView();
    static std::shared_ptr<iOS::UIViewController> appRootViewController();

    void imagePickerController_didFinishPickingMediaWithInfo(iOS::UIImagePickerController& picker,
                                                            const iOS::UIImagePickerController::Info& info);
    void imagePickerControllerDidCancel(iOS::UIImagePickerController& picker);

    bool shouldAutorotate() const { return true; }
    // Landscape left and right.
    int supportedInterfaceOrientations() const { return 24; }

private:
    void OpenClip(const iOS::UIImage& image, bool takePhoto);
};

}  // namespace zt
