#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of cutscenes; for now it only initialises.
class CinemaManager : public SingleBase<CinemaManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
