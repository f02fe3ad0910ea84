#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// The recharge entry; for now it remembers where the recharge shop was
// asked for.
class ChargeManager : public Singleton<ChargeManager> {
public:
    static void GotoChargePanel(const std::string& fromPanel) { GetInstance()->requests_.push_back(fromPanel); }
    const std::vector<std::string>& requests() const { return requests_; }

private:
    std::vector<std::string> requests_;
};

}  // namespace zt
