#pragma once

#include "platform/engine/GameObject.h"

namespace zt {

// Shows or hides the characters' shadows.
class ShadowManager : public engine::MonoBehaviour {
public:
    // The component on its own object that survives scene loads, created on first use.
    static ShadowManager* Manager();
    void ShowShadow(bool visible) { visible_ = visible; }
    bool visible() const { return visible_; }

private:
    bool visible_ = false;
};

}  // namespace zt
