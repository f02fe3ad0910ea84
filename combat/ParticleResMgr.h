#pragma once

#include "core/Singleton.h"

namespace zt {

// The particle templates; for now it counts the clean-ups asked of it.
class ParticleResMgr : public Singleton<ParticleResMgr> {
public:
    // Drops the templates nobody holds.
    static void ClearAllUseless() { ++GetInstance()->clears_; }
    int clears() const { return clears_; }

private:
    int clears_ = 0;
};

}  // namespace zt
