/*
 * Keeps loaded content either as a list of objects or as a bundle still to be read, and turns the
 * second into the first on request. Attaching content replaces the previous state; LoadAll,
 * TryExtract and the coroutine LoadAllAsync then fill the list from the bundle. The typed getters
 * look at the first object in the list only, and answer null until the list has been filled.
 */
#include "resources/loading/BaseAsset.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/TextAsset.h"

namespace zt {

std::optional<std::string> BaseAsset::Text() const {
    std::shared_ptr<engine::Object> first = MainObject();
    if (!first) return std::nullopt;
    if (auto text = std::dynamic_pointer_cast<engine::TextAsset>(first)) return text->text();
    // Any other object answers with its name, so a result does not prove that the asset is a text.
    return first->name();
}

std::shared_ptr<engine::Texture2D> BaseAsset::Texture() const {
    return std::dynamic_pointer_cast<engine::Texture2D>(MainObject());
}

std::shared_ptr<engine::AudioClip> BaseAsset::AudioClip() const {
    return std::dynamic_pointer_cast<engine::AudioClip>(MainObject());
}

std::shared_ptr<engine::Object> BaseAsset::MainObject() const {
    return hasAssets && !assets.empty() ? assets.front() : nullptr;
}

const std::vector<std::shared_ptr<engine::Object>>* BaseAsset::LoadAll() {
    if (hasAssets) return &assets;
    if (!bundle) return nullptr;
    assets = bundle->LoadAllAssets();
    hasAssets = true;
    asyncProgress = 1.0f;
    return &assets;
}

void BaseAsset::AttachContent(std::shared_ptr<engine::Object> object) {
    assets.assign(1, std::move(object));
    hasAssets = true;
    bundle.reset();
}

void BaseAsset::AttachContent(engine::AssetBundlePtr attached) {
    assets.clear();
    hasAssets = false;
    bundle = std::move(attached);
}

void BaseAsset::UnLoad(bool unloadAll) {
    if (!bundle) return;
    bundle->Unload(unloadAll);
    bundle.reset();
}

void BaseAsset::TryExtract() {
    if (extracted || !bundle) return;
    assets = bundle->LoadAllAssets();
    hasAssets = true;
    extracted = true;
}

engine::IEnumerator BaseAsset::LoadAllAsync(std::shared_ptr<BaseAsset> asset) {
    if (!asset || asset->hasAssets || !asset->bundle) co_return;
    const std::vector<std::string> names = asset->bundle->GetAllAssetNames();
    if (names.empty()) co_return;
    // One null slot per name keeps positions in step with the names: an object that fails to load
    // leaves its slot null. The flag is set before the loop, so LoadAll returns this partly filled
    // list in the meantime.
    asset->assets.assign(names.size(), nullptr);
    asset->hasAssets = true;
    for (size_t i = 0; i < names.size(); ++i) {
        // The bundle may have been unloaded while we waited for the frame.
        if (asset->bundle) {
            try {
                asset->assets[i] = asset->bundle->LoadAsset(names[i]);
            } catch (const std::exception& e) {
                engine::Debug::LogWarning("BaseAsset: could not load " + names[i] + ": " + e.what());
            }
        }
        // Counts from zero, so four names give 0, 0.25, 0.5 and 0.75; the full 1 is set after the
        // loop.
        asset->asyncProgress = static_cast<float>(i) / static_cast<float>(names.size());
        co_yield nullptr;
    }
    asset->asyncProgress = 1.0f;
}

// These numbers differ from what AssetType returns: 14 makes a StringAsset, whose own type is 1.
// An unknown number gives a BundleAsset, never null.
std::shared_ptr<BaseAsset> AssetFactory::CreateAsset(int type) {
    switch (type) {
        case 14: return std::make_shared<StringAsset>();
        case 13: return std::make_shared<TextureAsset>();
        case 9: return std::make_shared<AudioClipAsset>();
        default: return std::make_shared<BundleAsset>();
    }
}

}  // namespace zt
