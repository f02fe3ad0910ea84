#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfOpenFunctionConfig.h"
#include "core/Singleton.h"

namespace zt {

// Opens the rule help panels for a rule id; an image rule may be limited to
// a number of showings on this device, counted in the key-value store.
class CommonRuleManager : public Singleton<CommonRuleManager> {
public:
    static constexpr const char* RulePanelName = "UICommonRulePanel";
    static constexpr const char* ImageRulePanelName = "UIImageRulePanel";

    static const ConfRuleInfo* GetRuleInfo(std::int32_t ruleId);
    // Opens the rule panel with the record; nothing without one.
    void ShowCommonRule(std::int32_t ruleId);
    // Opens the image rule panel with the record; when limited, only while
    // the device has shown it fewer than limit_times times, and counts it.
    void ShowImageRule(std::int32_t ruleId, bool limited);
    static bool CanShowRule(std::int32_t ruleId, std::int32_t limitTimes);
    // Adds one showing and saves the store at once.
    static void SetShowTimes(std::int32_t ruleId);
    static std::string ShowTimesKey(std::int32_t ruleId);

    // Every rule asked for, shown or not, for diagnostics.
    const std::vector<std::pair<int, bool>>& shownRules() const { return shown_; }
    const std::vector<int>& shownCommonRules() const { return common_; }

private:
    std::vector<std::pair<int, bool>> shown_;
    std::vector<int> common_;
};

}  // namespace zt
