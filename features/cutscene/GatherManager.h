#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of gather points; for now it holds no state of its own.
class GatherManager : public Singleton<GatherManager> {
};

}  // namespace zt
