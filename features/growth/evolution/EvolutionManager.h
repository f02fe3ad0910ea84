#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of evolution; for now it only initialises.
class EvolutionManager : public SingleBase<EvolutionManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
