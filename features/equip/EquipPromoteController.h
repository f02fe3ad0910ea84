#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of equipment promotion; for now it only initialises.
class EquipPromoteController : public SingleBase<EquipPromoteController> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
