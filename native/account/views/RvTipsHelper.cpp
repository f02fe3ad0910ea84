#include "native/account/views/RvTipsHelper.h"

#include <algorithm>
#include <fstream>

#include "native/sdk/common/BundleHelper.h"
#include "native/sdk/common/ConfigFileReader.h"
#include "platform/ios/UIWindow.h"

namespace zt {

std::optional<std::string> RvTipsHelper::frameGetConfigWithKey(const std::string& key) {
    auto bundle = BundleHelper::resourceBundle("RvSDKResource");
    if (!bundle) return std::nullopt;
    auto bounds = iOS::UIScreen::mainScreen().bounds();
    double shorter = std::min(bounds.size.width, bounds.size.height);
    const char* file = shorter > 320 ? "frame_config.cfg" : "frame_config_5_portrait.cfg";
    auto text = Rvxtension::data(*bundle, file);
    if (!text || text->size() > ConfigFileReader::MaxFileBytes) return std::nullopt;
    // Frames hold blanks and commas but never "=", so the plain rule fits.
    auto values = ConfigFileReader::Parse(*text, ConfigLinePolicy::Ux, file);
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

}  // namespace zt
