#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "testing/AssetBundleBuilder.h"

namespace zt::testing {

// A whole bundle set as the loading facade reads it: the bundles with their
// dependencies, the manifest bundle named after the bundle folder, the
// shader bundle and the scene-configuration bundle, written into the
// writable or the packaged bundle folder of the current data root.
//   BundleSetBuilder set;
//   set.Bundle(1, "LoginPanel", {"ui/atlas.bundle"}).AddPrefab("assets/loginpanel.prefab", panel);
//   set.Bundle("ui/atlas.bundle").AddText("assets/atlas.txt", "atlas");
//   set.Write();
class BundleSetBuilder {
public:
    enum class Folder { Writable, Packaged };

    // A bundle at a path the manifest names it by.
    AssetBundleBuilder& Bundle(const std::string& path, std::vector<std::string> dependencies = {});
    // A bundle at the path of a resource name and folder kind.
    AssetBundleBuilder& Bundle(int kind, const std::string& name, std::vector<std::string> dependencies = {});
    // Shader names go into the shader bundle (and the shader registry, so they decode).
    BundleSetBuilder& Shaders(std::vector<std::string> names);
    BundleSetBuilder& SceneConf(const std::string& sceneName, std::vector<std::string> excludeBundles);
    // Leave out one of the fixed bundles, or write garbage in its place.
    BundleSetBuilder& WithoutManifest() { manifest_ = false; return *this; }
    BundleSetBuilder& WithoutShaders() { shaders_ = false; return *this; }
    BundleSetBuilder& WithoutSceneConf() { sceneConf_ = false; return *this; }
    BundleSetBuilder& CorruptBundle(const std::string& path) { corrupt_.push_back(path); return *this; }

    void Write(Folder folder = Folder::Writable) const;
    // Every file Write would write, by its path below the bundle folder (for
    // serving the set from an update site instead).
    void ForEachFile(const std::function<void(const std::string& path, const std::string& bytes)>& visit) const;
    static std::filesystem::path FolderPath(Folder folder);
    // The bundle paths in the order they were added (the manifest's order).
    std::vector<std::string> paths() const;

private:
    struct Entry {
        std::string path;
        std::vector<std::string> dependencies;
        AssetBundleBuilder builder;
    };
    std::deque<Entry> bundles_;
    std::vector<std::string> shaderNames_;
    std::vector<std::pair<std::string, std::vector<std::string>>> sceneConfs_;
    std::vector<std::string> corrupt_;
    bool manifest_ = true;
    bool shaders_ = true;
    bool sceneConf_ = true;
};

}  // namespace zt::testing
