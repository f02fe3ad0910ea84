#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// The frame-rate display. So far only its delay source exists: whoever
// measures the network delay (in milliseconds) installs itself here.
class FPSCounter : public engine::MonoBehaviour {
public:
    using FloatDelegate = runtime::Delegate<float()>;

    // Null until the ping starts; replaced by every later start.
    static FloatDelegate getDelay;
};

}  // namespace zt
