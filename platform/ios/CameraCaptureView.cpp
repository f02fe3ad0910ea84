/*
 * Sizes the view for landscape and passes test pictures to its slots.
 */
#include "platform/ios/CameraCaptureView.h"

#include <algorithm>

#include "platform/ios/ImageKit.h"
#include "platform/ios/UIWindow.h"

namespace zt::iOS {

void CameraCaptureView::load() {
    if (loaded_) return;
    loaded_ = true;
    const CGRect screen = UIScreen::mainScreen().bounds();
    // Sorting the sides makes the result independent of orientation: 400 by 800 and 800 by 400
    // both give 800 by 400.
    const double longSide = std::max(screen.size.width, screen.size.height);
    const double shortSide = std::min(screen.size.width, screen.size.height);
    setBackgroundColor(UIColor::whiteColor());
    setFrame(CGRectMake(0, 0, longSide, shortSide));
}

void CameraCaptureView::Capture(const UIImage& image) {
    if (didCaptureImage) didCaptureImage(image);
    if (didCaptureImageWithData) didCaptureImageWithData(ImageKit::UIImageJPEGRepresentation(image, CaptureJpegQuality));
}

}  // namespace zt::iOS
