#include "native/sdk/common/BundleHelper.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Debug.h"
#include "platform/ios/FileManager.h"

namespace zt {

namespace {

// Names from callers stay inside the bundle.
bool SafeName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

std::optional<iOS::Bundle> BundleHelper::resourceBundle(const std::string& name) {
    return iOS::Bundle::mainBundle().resourceBundle(name);
}

std::optional<iOS::UIImage> BundleHelper::rvUserImageForName(const std::string& name) {
    auto bundle = resourceBundle("RvSDKResource");
    if (!bundle) {
        engine::Debug::Log("bundle is nil");
        return std::nullopt;
    }
    engine::Debug::Log(bundle->bundlePath().string());
    return Rvxtension::image(*bundle, name);
}

std::optional<iOS::UIImage> Rvxtension::image(const iOS::Bundle& bundle, const std::string& name) {
    std::string file = name;
    while (!file.empty() && file.front() == '/') file.erase(file.begin());
    std::size_t dot = file.rfind('.');
    if (!SafeName(file) || dot == std::string::npos || dot == 0) return std::nullopt;
    std::string base = file.substr(0, dot);
    std::string extension = file.substr(dot + 1);
    for (const std::string& candidate : {base + "@2x." + extension, base + "." + extension}) {
        auto path = bundle.bundlePath() / candidate;
        if (iOS::FileManager::fileExistsAtPath(path)) return iOS::UIImage{name, path.string()};
    }
    return std::nullopt;
}

std::optional<std::string> Rvxtension::data(const iOS::Bundle& bundle, const std::string& name) {
    if (!SafeName(name)) return std::nullopt;
    std::ifstream in(bundle.bundlePath() / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace zt
