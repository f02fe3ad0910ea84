#pragma once

#include <optional>
#include <string>

#include "platform/ios/Bundle.h"
#include "platform/ios/UIImageView.h"

namespace zt {

// Resource bundles of the main bundle and their images.
class BundleHelper {
public:
    // "<name>.bundle" inside the main bundle, or nothing.
    static std::optional<iOS::Bundle> resourceBundle(const std::string& name);
    // The image of "RvSDKResource.bundle" (logs the bundle, or "bundle is nil").
    static std::optional<iOS::UIImage> rvUserImageForName(const std::string& name);
};

// The bundle class's file and image lookup.
class Rvxtension {
public:
    // "<base>@2x.<ext>", else "<base>.<ext>", in the bundle's folder; nothing
    // for a name without extension.
    static std::optional<iOS::UIImage> image(const iOS::Bundle& bundle, const std::string& name);
    static std::optional<std::string> data(const iOS::Bundle& bundle, const std::string& name);
};

}  // namespace zt
