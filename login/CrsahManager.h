#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of crash reports; for now it only initialises.
class CrsahManager : public SingleBase<CrsahManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
