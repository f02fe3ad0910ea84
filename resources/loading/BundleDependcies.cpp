#include "resources/loading/BundleDependcies.h"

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

}  // namespace zt
