#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of the gems set in the worn equipment; the bag asks it to look at
// the bag again after each change. Nothing to do yet.
class GemManager : public Singleton<GemManager> {
public:
    void InitData() {}
};

}  // namespace zt
