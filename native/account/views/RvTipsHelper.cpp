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
    // Nothing is trimmed: a blank before a key is part of it, and a CR of a
    // CRLF file stays in the value (the rectangle reader passes over it).
    auto values = ConfigFileReader::Parse(*text, ConfigLinePolicy::Upload, file);
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

}  // namespace zt

namespace zt {

iOS::CGRect RvTipsHelper::frameWithKey(const std::string& key) {
    auto text = frameGetConfigWithKey(key);
    return text ? iOS::CGRectFromString(*text) : iOS::CGRectZero;
}

}  // namespace zt
