#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Vector4.h"

namespace engine {
class Transform;
}

namespace zt {

// The lightmap settings a mesh-built terrain piece lost when it was baked
// into a prefab; given back to its children and grandchildren on start.
class TerrainLightmapData : public engine::MonoBehaviour {
public:
    struct LightmapInfo {
        bool active = false;
        int index = -1;
        engine::Vector4 scaleOffset = engine::Vector4(1.0f, 1.0f, 0.0f, 0.0f);

        static void Fields(engine::RecordFields<LightmapInfo>& f) {
            f.Field("active", &LightmapInfo::active)
                .Field("index", &LightmapInfo::index)
                .Field("scaleOffset", &LightmapInfo::scaleOffset);
        }
    };

    void Start() override { LoadLightmapData(transform(), lightmapInfo); }
    void PostPartLightmap() { LoadLightmapData(transform(), lightmapInfo); }
    // Two levels below root only: a child's mesh renderer, else its children's.
    static void LoadLightmapData(engine::Transform* root, const LightmapInfo& info);

    bool LightmapActive() const { return lightmapInfo.active; }
    int LightmapIndex() const { return lightmapInfo.index; }
    engine::Vector4 LightmapScaleOffset() const { return lightmapInfo.scaleOffset; }

    LightmapInfo lightmapInfo;
};

}  // namespace zt
