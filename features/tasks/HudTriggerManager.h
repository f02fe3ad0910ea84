#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of HUD button triggers; for now it only initialises.
class HudTriggerManager : public SingleBase<HudTriggerManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
