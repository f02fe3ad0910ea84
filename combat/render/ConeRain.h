#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace zt {

// Keeps the shared material of its rain cone's mesh; nothing changes per frame.
class ConeRain : public engine::MonoBehaviour {
public:
    engine::MaterialPtr rainMaterial;

    void Start() override;
};

}  // namespace zt
