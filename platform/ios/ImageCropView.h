#pragma once

#include <optional>

#include "platform/ios/CGGeometry.h"
#include "platform/ios/UIImageView.h"
#include "platform/ios/UIKitTypes.h"
#include "platform/ios/UIView.h"

namespace zt::iOS {

// The crop control: the picture, its look as settings, and the crop area in
// the picture's pixels. A new picture starts with the largest centred area
// of the crop aspect ratio (width / height; 0 = the whole picture) scaled by
// the initial scale factor; the player moves it (`SetCropArea` in tests).
class ImageCropView : public UIView {
public:
    void setToCropImage(const UIImage& image);
    const UIImage& toCropImage() const { return image_; }
    CGRect cropArea() const { return cropArea_; }
    // Test side: the player's handles; clipped to the picture.
    void SetCropArea(const CGRect& area);
    // The part of the picture inside the crop area.
    std::optional<UIImage> currentCroppedImage() const;

    bool showMidLines = false;
    bool needScaleCrop = false;
    bool showCrossLines = false;
    bool cornerBorderInImage = true;
    CGSize cropAreaCornerSize{15, 15};
    double minSpace = 20;
    double cropAreaCornerWidth = 3;
    double cropAreaBorderLineWidth = 1;
    double cropAreaMidLineWidth = 15;
    double cropAreaMidLineHeight = 3;
    double cropAreaCrossLineWidth = 1;
    UIColor cropAreaCornerLineColor = UIColor::whiteColor();
    UIColor cropAreaBorderLineColor = UIColor::whiteColor();
    UIColor cropAreaMidLineColor = UIColor::whiteColor();
    UIColor cropAreaCrossLineColor = UIColor::whiteColor();
    UIColor maskColor = UIColor::blackColor();
    double initialScaleFactor = 1.0;
    double cropAspectRatio = 0.0;

private:
    UIImage image_;
    CGRect cropArea_ = CGRectZero;
};

}  // namespace zt::iOS
