#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "protocol/records/recharge.pb.h"

namespace zt::pb {
class PBMsgS2CChargeInfoResponse;
}

namespace zt {

// The charge products the server offers for real money, and the one way a
// purchase of one starts: the platform layer's payment. The outcome never
// comes back here; the next list the server sends shows it.
class ChargeManager : public Singleton<ChargeManager> {
public:
    static constexpr int ChargeListEvent = 10110;
    // Show types with a meaning of their own.
    static constexpr int MonthCardType = 2, GrowthFundType = 3, ForeverCardType = 4;
    // Static text of group 0: the purchases left today.
    static constexpr const char* LimitTextKey = "ChargeDailyLimit";

    const std::string limitTextKey = LimitTextKey;

    void OnReConnect() override { Clear(); }
    // Drops the list; the two switches keep their last values.
    void Clear() override { ChargeList.reset(); }

    void OnGetChargeInfoResponse(const pb::PBMsgS2CChargeInfoResponse& response);
    const pb::PBClientChargeItem* GetChargeInfoByIndex(int index) const;
    const pb::PBClientChargeItem* GetChargeInfoById(std::int32_t chargeId) const;
    std::int32_t GetSpChargeId(int showType) const;
    void Payment(std::int32_t chargeId);
    void CheckUserUI();
    static void GotoChargePanel(const std::string& opener);

    bool userUi() const { return userUi_; }
    // Whether the server has opened paying: read by the platform layer before it pays.
    bool IsOpenPay() const { return openPay_; }

    // The shown products in server order; none until the server's first list.
    std::optional<std::vector<pb::PBClientChargeItem>> ChargeList;

private:
    bool userUi_ = false;
    bool openPay_ = false;
};

}  // namespace zt
