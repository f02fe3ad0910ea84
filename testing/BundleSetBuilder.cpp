/*
 * Collects a description of a set of asset bundles and turns it into files. The Bundle, Shaders
 * and SceneConf calls only record what is wanted; ForEachFile builds the bytes and passes each
 * path with its content to a visitor, and Write is such a visitor that stores them under a bundle
 * folder. The listed bundles come first, followed by the manifest, shader and scene configuration
 * bundles when their flags are set.
 */
#include "testing/BundleSetBuilder.h"

#include <algorithm>
#include <fstream>

#include "core/AsciiText.h"
#include "platform/engine/Shader.h"
#include "resources/loading/ResourceConst.h"
#include "resources/loading/ResourcePath.h"

namespace zt::testing {

AssetBundleBuilder& BundleSetBuilder::Bundle(const std::string& path, std::vector<std::string> dependencies) {
    Entry& entry = bundles_.emplace_back(Entry{path, dependencies, AssetBundleBuilder(path)});
    // Dependencies are kept twice: in the entry, from which the manifest is made, and in the
    // bundle's own builder. Calling DependsOn on the returned builder later does not reach the
    // manifest.
    for (const auto& dependency : dependencies) entry.builder.DependsOn(dependency);
    return entry.builder;
}

AssetBundleBuilder& BundleSetBuilder::Bundle(int kind, const std::string& name, std::vector<std::string> dependencies) {
    return Bundle(ResourceConst::BundlePathOf(kind, name), std::move(dependencies));
}

BundleSetBuilder& BundleSetBuilder::Shaders(std::vector<std::string> names) {
    shaderNames_ = std::move(names);
    return *this;
}

BundleSetBuilder& BundleSetBuilder::SceneConf(const std::string& sceneName, std::vector<std::string> excludeBundles) {
    // Each call adds an entry, and a scene named twice gets two.
    sceneConfs_.emplace_back(sceneName, std::move(excludeBundles));
    return *this;
}

std::filesystem::path BundleSetBuilder::FolderPath(Folder folder) {
    return folder == Folder::Writable ? ResourcePath::persistentBundlePath() : ResourcePath::streamingBundlePath();
}

std::vector<std::string> BundleSetBuilder::paths() const {
    std::vector<std::string> out;
    for (const auto& entry : bundles_) out.push_back(entry.path);
    return out;
}

void BundleSetBuilder::Write(Folder folder) const {
    const std::filesystem::path root = FolderPath(folder);
    ForEachFile([&](const std::string& path, const std::string& bytes) {
        const std::filesystem::path file = root / path;
        // Bundle paths may contain subfolders. Existing files of the same path are replaced, but
        // others left in the folder by an earlier set stay there.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
}

void BundleSetBuilder::ForEachFile(const std::function<void(const std::string&, const std::string&)>& visit) const {
    auto write = [&](const std::string& path, const AssetBundleBuilder& bundle) {
        // Matched by path at output time. The manifest, shader and scene configuration bundles
        // pass through here as well, so they can be made corrupt in the same way.
        const bool corrupt = std::find(corrupt_.begin(), corrupt_.end(), path) != corrupt_.end();
        visit(path, corrupt ? std::string("not a bundle") : bundle.Bytes());
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> listed;
    for (const auto& entry : bundles_) {
        write(entry.path, entry.builder);
        listed.emplace_back(entry.path, entry.dependencies);
    }
    const std::string folderName = ResourceConst::get_BundleFolder();
    // The manifest's path is the bundle folder's own name. It lists only the bundles added through
    // Bundle, not the shader or scene configuration ones.
    if (manifest_) {
        AssetBundleBuilder manifest(folderName);
        manifest.AddManifest("assetbundlemanifest", listed);
        write(folderName, manifest);
    }
    if (shaders_) {
        const std::string path = ResourceConst::get_bundleShader();
        AssetBundleBuilder shaders(path);
        for (const auto& name : shaderNames_) {
            // Registers names the engine does not know yet, so visiting the files changes the
            // engine's shader table although this method is const.
            if (!engine::Shader::Find(name)) engine::Shader::Register({name});
            shaders.AddShader("assets/shaders/" + name + ".shader", name);
        }
        write(path, shaders);
    }
    if (sceneConf_) {
        const std::string path = ResourceConst::get_bundleSceneConf();
        AssetBundleBuilder confs(path);
        for (const auto& [scene, excluded] : sceneConfs_) {
            engine::pb::ScriptableObjectData data;
            data.set_type("SceneConfData");
            auto* name = data.add_fields();
            name->set_name("sceneName");
            name->mutable_value()->set_string(scene);
            auto* list = data.add_fields();
            list->set_name("excludeBundles");
            // Taken before the loop so that a scene with no exclusions still carries a list, only
            // an empty one.
            auto* items = list->mutable_value()->mutable_list();
            for (const auto& bundle : excluded) items->add_items()->set_string(bundle);
            // Only the asset path is lower-cased; the `sceneName` field and the last argument keep
            // the scene's spelling. Scenes that differ in case alone would share a path.
            confs.Add("assets/sceneconf/" + AsciiLower(scene) + ".asset", "ScriptableObject", data, scene);
        }
        write(path, confs);
    }
}

}  // namespace zt::testing
