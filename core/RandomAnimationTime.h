#pragma once

#include "platform/engine/Component.h"

namespace zt {

// Starts every animation below its object at a random point whenever the
// object becomes active, so copies of one model do not move in step.
class RandomAnimationTime : public engine::MonoBehaviour {
public:
    void OnEnable() override;
};

}  // namespace zt
