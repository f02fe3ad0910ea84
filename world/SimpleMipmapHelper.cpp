/*
 * Applies the current bias to actor textures and remembers the changed ones weakly, so clearing
 * can set them to 0 without keeping them alive.
 */
#include "world/SimpleMipmapHelper.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/StaticState.h"

namespace zt {

std::deque<std::weak_ptr<engine::Texture>>& SimpleMipmapHelper::fixedTextures() {
    static std::deque<std::weak_ptr<engine::Texture>> textures = [] {
        // Registered once, on first use; the hook itself calls fixedTextures() later, when the
        // static is already built.
        engine::StaticState::AddResetHook([] {
            fixedTextures().clear();
            enabled_ = false;
            bias_ = 0.0f;
        });
        return std::deque<std::weak_ptr<engine::Texture>>();
    }();
    return textures;
}

void SimpleMipmapHelper::ClearMipmapSetting() {
    enabled_ = false;
    bias_ = 0.0f;
    auto& textures = fixedTextures();
    while (!textures.empty()) {
        if (auto texture = textures.front().lock()) texture->mipMapBias = 0.0f;
        textures.pop_front();
    }
}

void SimpleMipmapHelper::FixActorMipmap(engine::Material* material) {
    if (!material) return;
    auto texture = material->mainTexture();
    // A texture shared by two materials is recorded once, as the second call finds the bias
    // already set.
    if (!texture || engine::Mathf::Approximately(texture->mipMapBias, bias_)) return;
    texture->mipMapBias = bias_;
    fixedTextures().push_back(texture);
}

}  // namespace zt
