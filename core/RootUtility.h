#pragma once

#include "platform/engine/Transform.h"

namespace zt {

// The two persistent roots: pooled objects and engine-component managers.
// Each is created on first read (again after the engine destroyed it) and
// survives scene loads.
class RootUtility {
public:
    static engine::Transform* poolRootTran();
    static engine::Transform* managerRoot();
};

}  // namespace zt
