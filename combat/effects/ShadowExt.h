#pragma once

#include "world/entities/BaseEntityExt.h"

namespace zt {

// The projector shadow under a character; drawing comes with the shadows.
class ShadowExt : public BaseEntityExt {
public:
    using BaseEntityExt::BaseEntityExt;
    void Init() { ++inits; }
    void OnUpdate() { ++updates; }
    void Dispose() { ++disposes; }

    int inits = 0;
    int updates = 0;
    int disposes = 0;
};

}  // namespace zt
