/*
 * Loads one built-in resource asynchronously by its url and keeps it as the loader's only asset.
 * BeginLoad runs as a coroutine and fills the asset, which the getters then view as text, texture
 * or sound; before that, or after a miss, they return empty or null.
 */
#include "resources/legacy/ResourceLoader.h"

#include <typeinfo>

#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"

namespace zt::legacy {

engine::IEnumerator ResourceLoader::BeginLoad() {
    // Held in the coroutine frame so the loader outlives the wait and the cleanup at the end.
    std::shared_ptr<Loader> self = shared_from_this();
    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(url);
    co_yield request;
    asset = request->asset;
    isDone = true;
    error = asset ? std::string() : std::string(NotFoundText) + url;
    ActionComplete();
    allowDelete = true;
    DestoryLoader();
}

std::string ResourceLoader::get_text() const {
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
    return text ? text->text() : std::string();
}

std::shared_ptr<engine::Texture2D> ResourceLoader::get_texture() const {
    // The type must match exactly: a subclass of Texture2D gives null.
    if (!asset || typeid(*asset) != typeid(engine::Texture2D)) return nullptr;
    return std::static_pointer_cast<engine::Texture2D>(asset);
}

std::shared_ptr<engine::AudioClip> ResourceLoader::get_audioClip() const {
    if (!asset || typeid(*asset) != typeid(engine::AudioClip)) return nullptr;
    return std::static_pointer_cast<engine::AudioClip>(asset);
}

engine::Object* ResourceLoader::Instantiate() {
    if (!asset) return nullptr;
    // A texture is handed out itself, so callers share it instead of getting a copy.
    if (std::dynamic_pointer_cast<engine::Texture>(asset)) return asset.get();
    engine::Object* copy = InstantiateAsset(asset);
    if (copy) copy->SetName(asset->name());
    return copy;
}

std::vector<std::shared_ptr<engine::Object>> ResourceLoader::LoadAll() {
    single[0] = asset;
    return single;
}

}  // namespace zt::legacy
