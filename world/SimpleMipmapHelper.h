#pragma once

namespace zt {

// The actor mipmap bias of the role screens.
class SimpleMipmapHelper {
public:
    static void SetActorMipmapBias(float bias) {
        enabled_ = true;
        bias_ = bias;
    }
    static void ClearMipmapSetting() {
        enabled_ = false;
        bias_ = 0.0f;
    }
    static bool enabled() { return enabled_; }
    static float bias() { return bias_; }

private:
    inline static bool enabled_ = false;
    inline static float bias_ = 0.0f;
};

}  // namespace zt
