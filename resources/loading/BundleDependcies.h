#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/bundle/AssetBundleManifest.h"
#include "platform/runtime/Delegate.h"

namespace zt {

class SceneConfData;

// What the loading facade knows about bundles: how a resource name and a
// folder kind become the path the loaders read (and the manifest names).
// Kinds 0 to 13 have folders of their own (ResourceConst::KindFolders);
// scenes (5) and scene configuration (6) always come from bundles.
class BaseResource;

class BundleDependcies {
public:
    using Action = runtime::Delegate<void()>;

    // How a loaded object is read as a scene configuration, a world record:
    // installed by the shell; without it no object is one and nothing is
    // left out of a scene's dependencies.
    struct SceneConfAccess {
        // The object as a scene configuration, or null.
        std::shared_ptr<SceneConfData> (*cast)(const std::shared_ptr<engine::Object>&);
        // The bundles the configuration lets its scene leave out.
        const std::vector<std::string>* (*excluded)(const SceneConfData&);
    };
    static void SetSceneConfAccess(SceneConfAccess access) { sceneConfAccess_ = access; }

    // Requests the manifest bundle; when it is in, the shader and the scene
    // configuration preloads start, and `onDone` runs once both are in.
    void Init(Action onDone);
    float shaderload_progress() const;
    bool shaderStarted = false;
    bool sceneConfDone = false;

    void PreLoadShader();
    void PreLoadSceneConf();
    void OnInitEnd();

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
    // The scene configurations, by scene name.
    std::unordered_map<std::string, std::shared_ptr<SceneConfData>> sceneConfs;

private:
    inline static SceneConfAccess sceneConfAccess_{};

    // Requests one of the start-up bundles (read from bundles whatever the load mode).
    void Preload(const std::string& path, int type, void (BundleDependcies::*loaded)(BaseResource*));
    void OnManifestLoaded(BaseResource* resource);
    void OnShaderLoaded(BaseResource* resource);
    void OnSceneConfLoaded(BaseResource* resource);
    engine::IEnumerator LoadShaderAsync(BaseResource* resource);

    Action onInitEnd;
    BaseResource* shaderResource = nullptr;
    std::shared_ptr<engine::AssetBundleManifest> manifest_;
};

}  // namespace zt
