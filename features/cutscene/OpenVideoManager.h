#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of the opening video; for now it only initialises.
class OpenVideoManager : public SingleBase<OpenVideoManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
