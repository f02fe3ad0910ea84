/*
 * Turns resource names into load paths, works out which bundles a scene needs, and runs the
 * start-up preloads. Init requests the manifest, and its callback starts the shader and scene
 * configuration requests whether or not a manifest was read. Both of these end in OnInitEnd, which
 * runs the start-up action once both flags are set. The callbacks capture this object by raw
 * pointer, so it must outlive the requests.
 */
#include "resources/loading/BundleDependcies.h"

#include <algorithm>
#include <exception>

#include "core/SafePath.h"
#include "platform/engine/Debug.h"
#include "resources/loading/LoadPriority.h"
#include "resources/loading/ResourceConst.h"
#include "resources/loading/ResourceExplorer.h"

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
    // This test also guards the table index below: a kind of -1 or FolderKindCount returns here
    // before KindFolders is read.
    if (name.empty() || kind < 0 || kind >= ResourceConst::FolderKindCount || kind == 5 || kind == 6) return name;
    if (Refused(name)) return {};
    return std::string(ResourceConst::KindFolders[kind]) + "/" + name;
}

// No value means the question could not be answered, which GetSceneDependencies reports as an
// error; an empty list means the bundle has no dependencies.
std::optional<std::vector<std::string>> BundleDependcies::GetAllDependencies(const std::string& bundlePath) const {
    if (bundlePath.empty() || !manifest_) return std::nullopt;
    return manifest_->GetAllDependencies(bundlePath);
}

std::vector<std::string> BundleDependcies::GetSceneDependencies(const std::string& sceneName, bool exclude) const {
    std::vector<std::string> list;
    if (sceneName.empty()) return list;
    const std::string scenePath = GetPath(sceneName, 5);
    // Added before the manifest is asked, so the caller gets at least the scene's own bundle when
    // there is no answer.
    list.push_back(scenePath);
    const std::vector<std::string>* excluded = nullptr;
    if (exclude) {
        auto it = sceneConfs.find(sceneName);
        if (it != sceneConfs.end() && it->second && sceneConfAccess_.excluded)
            excluded = sceneConfAccess_.excluded(*it->second);
    }
    const auto dependencies = GetAllDependencies(scenePath);
    if (!dependencies) {
        engine::Debug::LogError("BundleDependcies: no dependency answer for the scene bundle " + scenePath);
        return list;
    }
    // Manifest order is kept. For scene bundle s with dependencies a, s, a, b and b excluded, the
    // result is s, a.
    for (const auto& dependency : *dependencies) {
        if (excluded && std::find(excluded->begin(), excluded->end(), dependency) != excluded->end()) continue;
        if (std::find(list.begin(), list.end(), dependency) != list.end()) continue;
        list.push_back(dependency);
    }
    return list;
}

void BundleDependcies::Init(Action onDone) {
    // Stored before the request, so the action is in place even if the callback runs before
    // Preload returns.
    onInitEnd = std::move(onDone);
    Preload(ResourceConst::get_BundleFolder(), LoadPriority::Manifest, &BundleDependcies::OnManifestLoaded);
}

void BundleDependcies::OnManifestLoaded(BaseResource* resource) {
    std::shared_ptr<engine::Object> main;
    if (resource && resource->Asset()) {
        resource->LoadAllAssets();
        main = resource->Asset()->MainObject();
    }
    if (main) {
        manifest_ = std::dynamic_pointer_cast<engine::AssetBundleManifest>(main);
    } else {
        // Waiting for a manifest that will not come would hold start-up for
        // good: go on without dependencies.
        engine::Debug::LogError("BundleDependcies: the bundle manifest could not be read; bundles load without their dependencies");
    }
    // Both preloads must start even without a manifest, because OnInitEnd waits for both flags.
    PreLoadShader();
    PreLoadSceneConf();
}

void BundleDependcies::PreLoadShader() {
    Preload(ResourceConst::get_bundleShader(), LoadPriority::Shader, &BundleDependcies::OnShaderLoaded);
}

void BundleDependcies::Preload(const std::string& path, int type, void (BundleDependcies::*loaded)(BaseResource*)) {
    ResourceExplorer::GetInstance()->ApplyResource(path, path, ResourceLoadedNotify([this, loaded](BaseResource* resource) {
        (this->*loaded)(resource);
    }), type, 0, true);
}

void BundleDependcies::OnShaderLoaded(BaseResource* resource) {
    // Marks the start of the shader read, not its end. If the scene configuration comes in while
    // the coroutine below is still reading, its call to OnInitEnd already runs the start-up
    // action.
    shaderStarted = true;
    ResourceExplorer::GetInstance()->StartCoroutine(LoadShaderAsync(resource));
}

engine::IEnumerator BundleDependcies::LoadShaderAsync(BaseResource* resource) {
    shaderResource = resource;
    if (!resource || !resource->asset()) {
        // A shader bundle that failed to load still reports its end, so it cannot hold up the
        // start-up action.
        OnInitEnd();
        co_return;
    }
    engine::Coroutine loading = ResourceExplorer::GetInstance()->StartCoroutine(BaseAsset::LoadAllAsync(resource->asset()));
    co_yield loading;
    OnInitEnd();
}

void BundleDependcies::PreLoadSceneConf() {
    Preload(ResourceConst::get_bundleSceneConf(), LoadPriority::SceneConf, &BundleDependcies::OnSceneConfLoaded);
}

void BundleDependcies::OnSceneConfLoaded(BaseResource* resource) {
    // Set before the content is looked at, so a failed or empty configuration bundle counts as
    // done too.
    sceneConfDone = true;
    if (resource) {
        if (const auto* objects = resource->LoadAllAssets()) {
            for (const auto& object : *objects) {
                if (!object || !sceneConfAccess_.cast) continue;
                // Objects that are not configurations are passed over, and a later one of the same
                // name replaces the earlier.
                if (auto conf = sceneConfAccess_.cast(object)) sceneConfs[object->name()] = std::move(conf);
            }
        }
    }
    OnInitEnd();
}

void BundleDependcies::OnInitEnd() {
    if (!sceneConfDone || !shaderStarted || !onInitEnd) return;
    // Emptied before the call, so the second of the two preloads to reach this method, or a call
    // made from inside the action, does not run it again.
    Action action = std::move(onInitEnd);
    onInitEnd = nullptr;
    try {
        action();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("BundleDependcies: the start-up action failed: ") + e.what());
    }
}

float BundleDependcies::shaderload_progress() const {
    if (!shaderResource || !shaderResource->Asset()) return 0.0f;
    return shaderResource->Asset()->asyncload_progress();
}

}  // namespace zt
