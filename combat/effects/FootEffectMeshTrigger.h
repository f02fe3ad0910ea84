#pragma once

#include "combat/effects/FootEffectTrigger.h"

namespace zt {

// The foot effects of a volume shaped by a mesh: a convex mesh trigger
// instead of the box.
class FootEffectMeshTrigger : public FootEffectTrigger {
public:
    void initCollider() override;
};

}  // namespace zt
