#include "resources/loading/BundleDependcies.h"

#include <algorithm>

#include "core/SafePath.h"
#include "platform/engine/Debug.h"
#include "resources/loading/ResourceConst.h"

namespace zt {

namespace {

bool Refused(const std::string& name) {
    if (SafePath::IsSafeName(name)) return false;
    engine::Debug::LogError("BundleDependcies: refused the resource name \"" + name + "\"");
    return true;
}

}  // namespace

std::string BundleDependcies::GetPath(const std::string& name, int kind) {
    if (ResourceConst::get_LoadMode() == 1 || kind == 5 || kind == 6) return GetBundleResPath(name, kind);
    return GetResourcePath(name, kind);
}

std::string BundleDependcies::GetBundleResPath(const std::string& name, int kind) {
    if (name.empty() || kind == -1) return name;
    if (Refused(name)) return {};
    return ResourceConst::BundlePathOf(kind, name);
}

std::string BundleDependcies::GetResourcePath(const std::string& name, int kind) {
    if (name.empty() || kind < 0 || kind >= ResourceConst::FolderKindCount || kind == 5 || kind == 6) return name;
    if (Refused(name)) return {};
    return std::string(ResourceConst::KindFolders[kind]) + "/" + name;
}

std::optional<std::vector<std::string>> BundleDependcies::GetAllDependencies(const std::string& bundlePath) const {
    if (bundlePath.empty() || !manifest_) return std::nullopt;
    return manifest_->GetAllDependencies(bundlePath);
}

std::vector<std::string> BundleDependcies::GetSceneDependencies(const std::string& sceneName, bool exclude) const {
    std::vector<std::string> list;
    if (sceneName.empty()) return list;
    const std::string scenePath = GetPath(sceneName, 5);
    list.push_back(scenePath);
    const std::vector<std::string>* excluded = nullptr;
    if (exclude) {
        auto it = sceneConfs.find(sceneName);
        if (it != sceneConfs.end()) excluded = &it->second;
    }
    const auto dependencies = GetAllDependencies(scenePath);
    if (!dependencies) {
        engine::Debug::LogError("BundleDependcies: no dependency answer for the scene bundle " + scenePath);
        return list;
    }
    for (const auto& dependency : *dependencies) {
        if (excluded && std::find(excluded->begin(), excluded->end(), dependency) != excluded->end()) continue;
        if (std::find(list.begin(), list.end(), dependency) != list.end()) continue;
        list.push_back(dependency);
    }
    return list;
}

}  // namespace zt
