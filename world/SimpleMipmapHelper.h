#pragma once

#include <deque>
#include <memory>

#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"

namespace zt {

// The actor mipmap bias of the role screens: textures of actors built while
// it is set take the bias, and get theirs back when it is cleared.
class SimpleMipmapHelper {
public:
    static void SetActorMipmapBias(float bias) {
        enabled_ = true;
        bias_ = bias;
    }
    static void ClearMipmapSetting();
    static void FixActorMipmap(engine::Material* material);
    static bool get_IsFixActorMipmap() { return enabled_; }
    static bool enabled() { return enabled_; }
    static float bias() { return bias_; }

private:
    inline static bool enabled_ = false;
    inline static float bias_ = 0.0f;
    static std::deque<std::weak_ptr<engine::Texture>>& fixedTextures();
};

}  // namespace zt
