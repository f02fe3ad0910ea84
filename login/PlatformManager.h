#pragma once

#include "core/MonoBehaviourSingle.h"

namespace zt {

// The bridge to the native SDK; it answers through messages sent to its object.
class PlatformManager : public MonoBehaviourSingle<PlatformManager> {
public:
    // Initialises the native SDK; the bridge is not built yet.
    void Init() { inited_ = true; }
    bool inited() const { return inited_; }

private:
    bool inited_ = false;
};

}  // namespace zt
