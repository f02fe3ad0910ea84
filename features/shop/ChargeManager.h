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
    // Whether paying is open: the server's charge-info answer says so; closed until it has.
    bool IsOpenPay() const { return openPay_; }
    void SetOpenPay(bool open) { openPay_ = open; }

private:
    std::vector<std::string> requests_;
    bool openPay_ = false;
};

}  // namespace zt
