#pragma once

#include <functional>
#include <string>

#include "platform/ios/UIImageView.h"
#include "platform/ios/UIView.h"

namespace zt::iOS {

// The live camera view. There is no camera: a test "captures" a picture
// (`Capture`), which the view reports to its delegate slots twice, as the
// picture and as its encoded JPEG data. Loading the view (`load`) gives it
// a white background and the whole screen in landscape.
class CameraCaptureView : public UIView {
public:
    static constexpr double CaptureJpegQuality = 0.9;

    // The first access to the view: white, (0, 0, long side, short side).
    void load();
    bool isLoaded() const { return loaded_; }

    std::function<void(const UIImage&)> didCaptureImage;
    std::function<void(const std::string&)> didCaptureImageWithData;

    // Test side.
    void Capture(const UIImage& image);

private:
    bool loaded_ = false;
};

}  // namespace zt::iOS
