#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/bundle/AssetBundleManifest.h"

namespace zt {

// What the loading facade knows about bundles: how a resource name and a
// folder kind become the path the loaders read (and the manifest names).
// Kinds 0 to 13 have folders of their own (ResourceConst::KindFolders);
// scenes (5) and scene configuration (6) always come from bundles.
class BundleDependcies {
public:
    // The bundle path in bundle mode or for kinds 5 and 6, else the resource path.
    static std::string GetPath(const std::string& name, int kind);
    // "{folder}/{lower name}{suffix}" for kinds 0 to 13, the lower name for
    // other kinds, the name unchanged when empty or for kind -1. A name that
    // could lead out of the bundle folder gives empty, with a logged error.
    static std::string GetBundleResPath(const std::string& name, int kind);
    // "{folder}/{name}" in the name's own case for kinds 0 to 13 except 5
    // and 6; the name unchanged otherwise. Refused names give empty.
    static std::string GetResourcePath(const std::string& name, int kind);

    // Every direct and indirect dependency of a bundle, in the manifest's
    // order; nothing for an empty path or before the manifest is read.
    std::optional<std::vector<std::string>> GetAllDependencies(const std::string& bundlePath) const;
    // The scene's bundle first, then its dependencies, each once; with
    // `exclude`, without those the scene's configuration leaves out.
    std::vector<std::string> GetSceneDependencies(const std::string& sceneName, bool exclude) const;

    void set_manifest(std::shared_ptr<engine::AssetBundleManifest> manifest) { manifest_ = std::move(manifest); }
    const engine::AssetBundleManifest* manifest() const { return manifest_.get(); }
    // By scene name: the bundles its dependency list may leave out.
    std::unordered_map<std::string, std::vector<std::string>> sceneConfs;

private:
    std::shared_ptr<engine::AssetBundleManifest> manifest_;
};

}  // namespace zt
