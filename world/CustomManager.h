#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of player input; for now it only initialises.
class CustomManager : public SingleBase<CustomManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
