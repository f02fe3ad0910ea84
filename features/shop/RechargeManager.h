#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of recharge offers; for now it holds no state of its own.
class RechargeManager : public Singleton<RechargeManager> {
};

}  // namespace zt
