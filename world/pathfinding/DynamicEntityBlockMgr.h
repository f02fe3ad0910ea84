#pragma once

#include "core/Singleton.h"

namespace zt {

// The characters' dynamic blockers on the walkable grid; for now it counts
// the resets a new grid asks for.
class DynamicEntityBlockMgr : public Singleton<DynamicEntityBlockMgr> {
public:
    void Init() { ++inits_; }
    int inits() const { return inits_; }

private:
    int inits_ = 0;
};

}  // namespace zt
