#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace zt {

// A level-of-detail range that nothing reads yet.
class LodHelper : public engine::MonoBehaviour {
public:
    std::int32_t minLod = 0;
    std::int32_t maxLod = 1000;

    void Start() override {
        minLod = 0;
        maxLod = 1000;
    }
    void Update() override {}
};

}  // namespace zt
