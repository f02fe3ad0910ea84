#pragma once

#include <memory>

#include "native/sdk/portrait/QCImageDelegate.h"
#include "platform/ios/CGGeometry.h"
#include "platform/ios/ImageCropView.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UIImagePickerController.h"
#include "platform/ios/UIViewController.h"

namespace zt {

// The crop screen: the picture in a square crop control, and a bar on the
// right edge with confirm, the crop toggle (crop the preview / back to the
// whole picture) and cancel. Confirming writes the camera's photo (and a
// toggled crop) to the album and hands the crop to the delegate.
class ClipViewController : public iOS::UIViewController {
public:
    iOS::UIImage image;
    std::shared_ptr<iOS::UIImagePickerController> picker;
    std::shared_ptr<iOS::UIViewController> controller;
    std::weak_ptr<ClipPhotoDelegate> delegate;
    bool isTakePhoto = false;
    bool isClip = false;

    std::shared_ptr<iOS::ImageCropView> cropView;
    std::shared_ptr<iOS::UIView> sideBar;
    iOS::CGSize sideBarSize;
    iOS::CGSize itemButtonSize;
    // The bar's buttons, top to bottom.
    std::shared_ptr<iOS::UIButton> sureButton, clipButton, cancelButton;

    void viewDidLoad() override;
    void createdTool();
    void clip(iOS::UIButton& button);
    void sure();
    void back();

    bool shouldAutorotate() const { return true; }
    // Landscape left and right.
    int supportedInterfaceOrientations() const { return 24; }
};

}  // namespace zt
