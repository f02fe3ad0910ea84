/*
 * Keeps loose textures by key with a count of requests: GetTextureByKey makes the entry,
 * SetTexture fills it once loaded, and TextureRecycle removes it with the last request.
 */
#include "resources/runtime/UITextureCache.h"

namespace zt {

std::shared_ptr<engine::Texture2D> UITextureCache::GetTextureByKey(const std::string& key, bool addReference) {
    if (key.empty()) return nullptr;
    auto& info = textures[key];
    if (!info) info = std::make_unique<UITextureInfo>();
    if (addReference) ++info->refCount;
    return info->texture;
}

void UITextureCache::SetTexture(const std::string& key, std::shared_ptr<engine::Texture2D> texture) {
    if (key.empty() || !texture) return;
    auto it = textures.find(key);
    // A texture whose entry was recycled before the load ended is not stored.
    if (it == textures.end()) return;
    if (!it->second) {
        textures.erase(it);
        return;
    }
    it->second->texture = std::move(texture);
}

bool UITextureCache::TextureRecycle(const std::string& key) {
    if (key.empty()) return true;
    auto it = textures.find(key);
    if (it == textures.end() || !it->second) return true;
    // From a count of 2, the first call leaves 1 and returns false; the second removes the entry.
    if (--it->second->refCount > 0) return false;
    it->second->texture.reset();
    textures.erase(it);
    return true;
}

const UITextureInfo* UITextureCache::Find(const std::string& key) const {
    auto it = textures.find(key);
    return it == textures.end() ? nullptr : it->second.get();
}

}  // namespace zt
