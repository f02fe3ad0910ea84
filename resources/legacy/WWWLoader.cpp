/*
 * Downloads a bundle in a coroutine, reports completion, then waits out a delay before letting
 * itself be deleted. The bundle is reached through get_assetBundle, which gives null until the
 * download has finished without error, so the methods that read from it only test for null. The
 * full asset list read from the bundle is kept in allAssets until UnLoad drops it.
 */
#include "resources/legacy/WWWLoader.h"

#include "resources/loading/SystemSwitchConfig.h"

namespace zt::legacy {

WWWLoader::~WWWLoader() {
    if (download) download->Dispose();
}

engine::IEnumerator WWWLoader::BeginLoad() {
    // Keeps the loader alive across both waits.
    std::shared_ptr<Loader> self = shared_from_this();
    if (download) {
        // A repeated load releases the old bundle first, without asking for the objects already
        // loaded from it to be unloaded.
        UnLoad(false);
        download.reset();
    }
    download = std::make_unique<engine::WWW>(SystemSwitchConfig::GetAssetFullPath(url, pathType));
    engine::WWW* current = download.get();
    co_yield engine::WaitUntil([current] { return current->isDone(); });
    error = current->error();
    isDone = true;
    ActionComplete();
    // Comes after completion is reported, so the download stays available for the delay unless it
    // is cleared sooner.
    co_yield engine::WaitForSeconds{DeleteDelaySeconds};
    allowDelete = true;
    DestoryLoader();
}

std::shared_ptr<engine::AssetBundle> WWWLoader::get_assetBundle() const {
    if (!download || !download->isDone() || !download->error().empty()) return nullptr;
    return download->assetBundle();
}

std::shared_ptr<engine::Texture2D> WWWLoader::get_texture() const {
    if (!download || !download->isDone() || !download->error().empty()) return nullptr;
    // A new texture is decoded from the bytes on each call, so callers should keep the result.
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (!texture->LoadImage(download->bytes())) return nullptr;
    return texture;
}

// The downloader decodes no sound: a download never reads as a clip.
std::shared_ptr<engine::AudioClip> WWWLoader::get_audioClip() const { return nullptr; }

std::shared_ptr<engine::Object> WWWLoader::get_MainObject() const {
    if (!allAssets || allAssets->empty()) return nullptr;
    return allAssets->front();
}

std::vector<std::shared_ptr<engine::Object>> WWWLoader::LoadAll() {
    if (allLoaded) return allAssets ? *allAssets : std::vector<std::shared_ptr<engine::Object>>{};
    auto bundle = get_assetBundle();
    if (!bundle) return {};
    allAssets = bundle->LoadAllAssets();
    allLoaded = true;
    return *allAssets;
}

engine::Object* WWWLoader::Instantiate() {
    auto bundle = get_assetBundle();
    if (!bundle) return nullptr;
    if (!allAssets) allAssets = bundle->LoadAllAssets();
    if (allAssets->empty() || !allAssets->front()) return nullptr;
    return InstantiateAsset(allAssets->front());
}

std::shared_ptr<engine::Object> WWWLoader::Load(const std::string& name) {
    auto bundle = get_assetBundle();
    return bundle ? bundle->LoadAsset(name) : nullptr;
}

void WWWLoader::UnLoad(bool unloadAllLoadedObjects) {
    auto bundle = get_assetBundle();
    if (!bundle) return;
    allAssets.reset();
    bundle->Unload(unloadAllLoadedObjects);
}

void WWWLoader::Clear() {
    Loader::Clear();
    // Must come before the download is disposed and reset, since UnLoad finds the bundle through
    // it.
    UnLoad(false);
    if (download) download->Dispose();
    download.reset();
    allLoaded = false;
}

}  // namespace zt::legacy
