#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zt::testing {

// One welfare tab (ConfAwardDetail).
struct AwardTabSpec {
    std::int32_t index = 0;
    std::string des{};
    std::int32_t weight = 0;
    std::string param1{};
    std::string funcType{};
};
// The welfare window's configuration object (ConfAward).
std::string ConfAwardBytes(const std::vector<AwardTabSpec>& tabs);

// One growth-fund award (ConfGrowupAwardItem).
struct GrowupAwardSpec {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::string award{};
};
std::string ConfGrowupAwardBytes(const std::vector<GrowupAwardSpec>& awards);

// The seven-day login award days (ConfActivitySevenDay), by day index.
std::string ConfActivitySevenDayBytes(const std::vector<std::int32_t>& dayIndexes);

// One day of a month (ConfMonthAward).
struct SignInDaySpec {
    std::string awardList{};
    std::string awardMultiple{};
};
struct SignInMonthSpec {
    std::int32_t month = 0;
    std::string title{};
    std::vector<SignInDaySpec> days{};
};
// (signin_times, award_list) of one milestone.
struct SignInMilestoneSpec {
    std::int32_t signinTimes = 0;
    std::string awardList{};
};
// The sign-in configuration (ConfSignins with ConfMonth, ConfReplenishCost
// and ConfAccumulateAward); `prices` are the make-up consume texts in order.
struct SignInConfigSpec {
    std::vector<std::string> prices{};
    std::vector<SignInMonthSpec> months{};
    std::vector<SignInMilestoneSpec> milestones{};
};
std::string ConfSigninsBytes(const SignInConfigSpec& spec);

}  // namespace zt::testing
