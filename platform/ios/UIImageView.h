#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ios/UIView.h"

namespace zt::iOS {

struct ImageBitmap;

// A picture by name; there are no pixels. imageNamed finds the file in the
// main bundle ("<name>", "<name>.png", "<name>@2x.png"). Pictures made in
// memory (camera, album, drawing; platform/ios/ImageKit.h) carry their
// pixels instead.
struct UIImage {
    std::string name;
    std::string path;
    std::shared_ptr<const ImageBitmap> bitmap;

    static std::optional<UIImage> imageNamed(const std::string& name);
};

class UIImageView : public UIView {
public:
    std::optional<UIImage> image;
    std::optional<UIImage> highlightedImage;
    bool highlighted = false;

    // Sets the image when the bundle has it; false (image cleared) when not.
    bool setImageNamed(const std::string& name);
};

}  // namespace zt::iOS
