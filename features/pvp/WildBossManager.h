#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of wild bosses; for now it only initialises.
class WildBossManager : public SingleBase<WildBossManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
