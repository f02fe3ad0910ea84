/*
 * Looks pictures up by name in the main bundle and gives them to image views.
 */
#include "platform/ios/UIImageView.h"

#include "platform/ios/Bundle.h"

namespace zt::iOS {

std::optional<UIImage> UIImage::imageNamed(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const Bundle& bundle = Bundle::mainBundle();
    // The first hit wins. The first element spells out the pair type so that the braced ones after
    // it can convert to it.
    for (const auto& [file, type] : {std::pair<std::string, std::string>{name, ""}, {name, "png"}, {name + "@2x", "png"}}) {
        std::string path = bundle.pathForResource(file, type);
        // Keeps the name as asked for, without the suffix that matched.
        if (!path.empty()) return UIImage{name, path};
    }
    return std::nullopt;
}

bool UIImageView::setImageNamed(const std::string& name) {
    image = UIImage::imageNamed(name);
    return image.has_value();
}

}  // namespace zt::iOS
