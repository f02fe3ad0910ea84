#pragma once

#include <string>

#include <optional>

#include "core/Singleton.h"

namespace zt {

// Manager of recharge offers; for now it holds no state of its own.
class RechargeManager : public Singleton<RechargeManager> {
public:
    // For now settable values the HUD reads.
    bool redPoint = false;
    std::optional<std::string> rechargeButtonName = std::string("");
    bool CheckRedPoint() const { return redPoint; }
    // The first-charge button's caption; none keeps the button as it was.
    std::optional<std::string> ShowRechargeHudButtonName() const { return rechargeButtonName; }
};

}  // namespace zt
