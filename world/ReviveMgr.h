#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of revival; for now it only initialises.
class ReviveMgr : public SingleBase<ReviveMgr> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
