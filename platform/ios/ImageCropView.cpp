/*
 * Holds a crop rectangle in picture pixels: a new picture gets a centred start area, the handles
 * replace it after clipping, and cropping passes picture and rectangle to ImageKit.
 */
#include "platform/ios/ImageCropView.h"

#include <algorithm>

#include "platform/ios/ImageKit.h"

namespace zt::iOS {

void ImageCropView::setToCropImage(const UIImage& image) {
    image_ = image;
    const CGSize size = ImageKit::size(image);
    double width = size.width, height = size.height;
    if (cropAspectRatio > 0.0 && width > 0.0 && height > 0.0) {
        // Only the side that is too long shrinks: 400 x 300 at ratio 1 gives 300 x 300, at (50, 0)
        // when the scale is 1.
        if (width / height > cropAspectRatio)
            width = height * cropAspectRatio;
        else
            height = width / cropAspectRatio;
    }
    width *= initialScaleFactor;
    height *= initialScaleFactor;
    cropArea_ = CGRectMake((size.width - width) / 2.0, (size.height - height) / 2.0, width, height);
}

void ImageCropView::SetCropArea(const CGRect& area) {
    const CGSize size = ImageKit::size(image_);
    const double x0 = std::clamp(area.origin.x, 0.0, size.width);
    const double y0 = std::clamp(area.origin.y, 0.0, size.height);
    // Using x0 as the lower bound turns a negative width into 0.
    const double x1 = std::clamp(area.origin.x + area.size.width, x0, size.width);
    const double y1 = std::clamp(area.origin.y + area.size.height, y0, size.height);
    cropArea_ = CGRectMake(x0, y0, x1 - x0, y1 - y0);
}

std::optional<UIImage> ImageCropView::currentCroppedImage() const {
    return ImageKit::CGImageCreateWithImageInRect(image_, cropArea_);
}

}  // namespace zt::iOS
