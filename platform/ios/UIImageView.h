#pragma once

#include <optional>
#include <string>

#include "platform/ios/UIView.h"

namespace zt::iOS {

// A picture by name; there are no pixels. imageNamed finds the file in the
// main bundle ("<name>", "<name>.png", "<name>@2x.png").
struct UIImage {
    std::string name;
    std::string path;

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
