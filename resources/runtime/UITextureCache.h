#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Texture.h"

namespace zt {

// One loose texture and the number of outstanding requests for it.
class UITextureInfo {
public:
    std::shared_ptr<engine::Texture2D> texture;
    int refCount = 0;
    void Clear() {
        texture.reset();
        refCount = 0;
    }
};

// Loose textures of the interface by texture key, counted per request.
class UITextureCache {
public:
    // The cached texture (none before it has loaded); a new key gets an empty
    // entry. With `addReference` the count rises first. An empty key: none.
    std::shared_ptr<engine::Texture2D> GetTextureByKey(const std::string& key, bool addReference);
    void SetTexture(const std::string& key, std::shared_ptr<engine::Texture2D> texture);
    // True once nobody references the key any more (the entry is then gone).
    bool TextureRecycle(const std::string& key);
    const UITextureInfo* Find(const std::string& key) const;

private:
    std::unordered_map<std::string, std::unique_ptr<UITextureInfo>> textures;
};

}  // namespace zt
