/*
 * Shows a picture in a square crop control beside a bar of three buttons, and passes the chosen
 * crop on. viewDidLoad() builds the control from `image` and then calls createdTool() for the bar.
 * The crop toggle swaps the picture inside the control while `image` keeps the original, so it can
 * be undone. `image` and isTakePhoto have to be set before the view loads, because both are read
 * there.
 */
#include "native/sdk/portrait/ClipViewController.h"

#include "platform/ios/DeviceProfile.h"
#include "platform/ios/ImageKit.h"

namespace zt {

using namespace iOS;

void ClipViewController::viewDidLoad() {
    cropView = UIView::Make<ImageCropView>(view()->frame());
    cropView->showMidLines = true;
    cropView->needScaleCrop = true;
    cropView->showCrossLines = true;
    cropView->cornerBorderInImage = false;
    cropView->cropAreaCornerSize = {20, 20};
    cropView->minSpace = 30;
    cropView->cropAreaCornerWidth = 6;
    cropView->cropAreaBorderLineWidth = 1;
    cropView->cropAreaMidLineWidth = 20;
    cropView->cropAreaMidLineHeight = 6;
    cropView->cropAreaCrossLineWidth = 0.5;
    cropView->cropAreaCornerLineColor = UIColor::whiteColor();
    cropView->cropAreaBorderLineColor = UIColor::whiteColor();
    cropView->cropAreaMidLineColor = UIColor::whiteColor();
    cropView->cropAreaCrossLineColor = UIColor::whiteColor();
    cropView->maskColor = {1, 1, 1, 0.5 * 0.8};
    cropView->initialScaleFactor = 1.0;
    cropView->cropAspectRatio = 1.0;
    cropView->setToCropImage(image);
    view()->addSubview(cropView);
    // Matches the new toggle button, which starts unselected; sure() reads this flag to decide
    // whether the crop goes to the album.
    isClip = false;
    createdTool();
}

void ClipViewController::createdTool() {
    const CGRect frame = view()->frame();
    const double width = frame.size.width, height = frame.size.height;
    const bool tablet = DeviceProfile::current().interfaceIdiom == 1;
    // On a phone view of 800 x 400 the bar is 120 wide with its centre at x = 740, and the buttons
    // are 84 square, centred at y = 66.7, 200 and 333.3.
    sideBarSize = {width * (tablet ? 0.1 : 0.15), height};
    const double side = height * (tablet ? 0.1 : 0.21);
    itemButtonSize = {side, side};

    sideBar = UIView::Make(CGRectMake(0, 0, sideBarSize.width, sideBarSize.height));
    const double centreX = width - sideBarSize.width / 2.0;
    sideBar->setCenter({centreX, height / 2.0});
    sideBar->setBackgroundColor({0.176, 0.478, 0.529, 0.64});
    view()->addSubview(sideBar);

    // The buttons are added to the screen's view, not to the bar, so they share its coordinates;
    // being added after the bar, they lie on top of it.
    auto button = [&](double centreY, const char* imageName) {
        auto made = UIView::Make<UIButton>(CGRectMake(0, 0, itemButtonSize.width, itemButtonSize.height));
        made->setCenter({centreX, centreY});
        made->setImage(imageName, UIControlStateNormal);
        view()->addSubview(made);
        return made;
    };
    // The buttons belong to this screen's view, so their actions never
    // outlive it; a weak self keeps them from keeping it alive.
    std::weak_ptr<UIViewController> weakSelf = shared_from_this();
    auto self = [weakSelf] { return std::static_pointer_cast<ClipViewController>(weakSelf.lock()); };
    sureButton = button(height / 6.0, "surePhoto");
    sureButton->addTarget(this, [self](UIControl&) { if (auto s = self()) s->sure(); }, UIControlEventTouchUpInside);
    clipButton = button(height / 2.0, "clipPhoto");
    clipButton->setImage("backPhoto", UIControlStateSelected);
    // The downcast of the sender holds because this action is attached to a UIButton only.
    clipButton->addTarget(
        this, [self](UIControl& sender) { if (auto s = self()) s->clip(static_cast<UIButton&>(sender)); },
        UIControlEventTouchUpInside);
    cancelButton = button(height * 5.0 / 6.0, isTakePhoto ? "cancleCamera" : "canclePhoto");
    cancelButton->addTarget(this, [self](UIControl&) { if (auto s = self()) s->back(); }, UIControlEventTouchUpInside);
}

void ClipViewController::clip(UIButton& button) {
    // The button's selected state drives everything: selecting it makes the current crop the new
    // picture, deselecting it brings back `image`. If no crop can be made, the control keeps its
    // picture although isClip is now true.
    button.setSelected(!button.isSelected());
    isClip = button.isSelected();
    if (isClip) {
        if (auto cropped = cropView->currentCroppedImage()) cropView->setToCropImage(*cropped);
    } else {
        cropView->setToCropImage(image);
    }
}

void ClipViewController::sure() {
    if (isTakePhoto) SavedPhotosAlbum::UIImageWriteToSavedPhotosAlbum(image);
    // The crop comes from what the control shows now, so with the toggle on it is a crop of the
    // already cropped picture. Without a crop the delegate hears nothing, but the screen still
    // closes.
    const auto cropped = cropView->currentCroppedImage();
    if (cropped && isClip) SavedPhotosAlbum::UIImageWriteToSavedPhotosAlbum(*cropped);
    if (auto receiver = delegate.lock(); receiver && cropped) receiver->clipPhoto(*cropped);
    dismissViewControllerAnimated(true);
    // Neither presents anything in this flow; asked all the same.
    if (picker && picker->presentedViewController()) picker->dismissViewControllerAnimated(true);
    if (controller && controller->presentedViewController()) controller->dismissViewControllerAnimated(true);
}

void ClipViewController::back() { dismissViewControllerAnimated(true); }

}  // namespace zt
