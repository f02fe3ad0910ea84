#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of the portal table; for now it only initialises.
class PortalManager : public SingleBase<PortalManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
