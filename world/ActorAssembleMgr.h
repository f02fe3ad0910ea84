#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of actor assembly; for now it only initialises.
class ActorAssembleMgr : public SingleBase<ActorAssembleMgr> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
