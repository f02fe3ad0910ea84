#pragma once

#include "ui/tween/TweenerBase.h"

namespace zt {

// A pure timer. Each call takes a free pooled instance of the object, so
// several delays can run on one object at once.
class TweenerDelay final : public TweenerBase {
public:
    // Null (and no component left behind) for no time at all.
    static TweenerDelay* Delay(engine::GameObject* gameObject, float seconds);

    void onProgress(float) override {}
};

}  // namespace zt
