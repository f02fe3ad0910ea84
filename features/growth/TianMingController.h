#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of the tianming growth system; for now it only initialises.
class TianMingController : public SingleBase<TianMingController> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
