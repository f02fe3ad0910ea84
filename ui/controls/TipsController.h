#pragma once

#include "platform/engine/Component.h"

namespace zt {

// A tips component kept for prefabs that carry it; it does nothing.
class TipsController : public engine::MonoBehaviour {
public:
    void Start() override {}
    void Update() override {}
    void showTips() {}
    void init() {}
};

}  // namespace zt
