#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfAward.h"
#include "core/Singleton.h"
#include "features/items/ConsumeManager.h"
#include "protocol/messages/signin_award.pb.h"

namespace zt {

// The monthly sign-in as the server counts it (module 18): sign-ins this
// month, make-ups, the accumulated count and its claimed milestones, and the
// milestone the sign-in page shows. Its red point is the welfare tab 0's.
class SignInManager : public Singleton<SignInManager> {
public:
    static constexpr const char* ConfigName = "ConfSignins";
    static constexpr int RedrawEvent = 1801;
    // Static texts of group 0.
    static constexpr const char* AccumulateTitleKey = "signin_accumulate_title";

    void OnInit() override;
    // A return to login starts the next role without this one's sign-in
    // state, which is otherwise asked for only when the page shows.
    void Clear() override;

    static void SigninInfoRequest();
    static void SignIn();
    static void ReplenishSignin();
    void ObtainAccumulateSigninAward() const;

    void OnSigninInfoRes(const pb::PBMsgS2CSigninInfoRes* message);
    void OnSigninRes(const pb::PBMsgS2CSigninRes* message);
    void OnReplenishSigninRes(const pb::PBMsgS2SReplenishSigninRes* message);
    void OnObtainAccumulateSigninAwardRes(const pb::PBMsgS2CObtainAccumulateSigninAwardRes* message);

    void InitData();
    std::string GetReplenishSigninCost() const;
    std::optional<std::string> GetAccumulateTitle(int i) const;
    bool IsAccumulateAwardGet(int i) const;
    bool IsEnoughAccumulate(int i) const;
    bool IsGetAccumulateAward(int i) const { return !IsAccumulateAwardGet(i) && IsEnoughAccumulate(i); }
    bool IsHaveAccumulateAward() const;
    bool IsShowRedPoint() const { return !TodayIsSign || IsHaveAccumulateAward(); }
    int GetGetAccumulateAwardIndex() const;
    std::optional<std::vector<ConsumeInfo>> GetAccumulateAward(int i) const;
    std::optional<std::vector<ConsumeInfo>> GetAccumulateAward();
    void SetAccumulateSignInDaysIndex(int i);

    const ConfSignins* config() const { return config_; }
    const ConfMonth* get_ConfMonth() const { return ConfMonth_; }
    const ConfAccumulateAward* get_AccumulateAwardConf() const { return AccumulateAwardConf; }
    std::int32_t replenishTimes() const { return replenishTimes_; }

    std::int32_t SignTimes = 0;
    std::optional<std::vector<std::int32_t>> AccumulateSignInDays;
    bool TodayIsSign = false;
    std::int32_t AccumulateSignNum = 0;
    std::int32_t ReplenishSignNum = 0;
    int AccumulateSignInDaysIndex = 0;
    const ConfAccumulateAward* AccumulateAwardConf = nullptr;

private:
    // The milestone rows; null without configuration.
    const std::vector<ConfMonthAccumulateAward>* Milestones() const;
    void StoreCommon(const pb::PBSigninInfo& info);

    std::int32_t replenishTimes_ = 0;
    const ConfSignins* config_ = nullptr;
    const ConfMonth* ConfMonth_ = nullptr;
};

}  // namespace zt
