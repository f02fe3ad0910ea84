#pragma once

#include "platform/engine/GameObject.h"

namespace zt {

// Copies of the blob-shadow prefab kept at the shadow resource path.
class ProjectorShadowManager {
public:
    // A new copy of the prefab (loaded once and kept), or none when the asset
    // there is no game object.
    static engine::GameObject* GetShadowEffectObj();
};

}  // namespace zt
