#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of the speech bubbles; for now it only initialises.
class BubbleTalkMgr : public SingleBase<BubbleTalkMgr> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
