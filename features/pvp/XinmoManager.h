#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of the xinmo battles; for now it only initialises.
class XinmoManager : public SingleBase<XinmoManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
