#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of the text enricher; for now it only initialises.
class StringEnricherMgr : public SingleBase<StringEnricherMgr> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
