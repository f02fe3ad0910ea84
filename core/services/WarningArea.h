#pragma once

#include "core/services/ServiceSlot.h"
#include "platform/engine/Color.h"

namespace engine {
class GameObject;
}

namespace zt {
class DynamicMesh;
}

namespace zt::services {

// The circle mesh of a warning area, a combat effect above the core. The
// default adds none.
class IWarningAreaMesh {
public:
    virtual ~IWarningAreaMesh() = default;
    virtual DynamicMesh* AddCircleMesh(engine::GameObject*, const engine::Color&, float /*radius*/,
                                       float /*circleValue*/, float /*lifeTime*/) {
        return nullptr;
    }
};

inline IWarningAreaMesh& WarningAreaMesh() {
    static IWarningAreaMesh fallback;
    return Slot<IWarningAreaMesh>::Get(fallback);
}

}  // namespace zt::services
