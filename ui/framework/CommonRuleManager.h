#pragma once

#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// The rule panels; for now it records which rules were asked for.
class CommonRuleManager : public Singleton<CommonRuleManager> {
public:
    void ShowImageRule(int ruleId, bool limited) { shown_.emplace_back(ruleId, limited); }
    const std::vector<std::pair<int, bool>>& shownRules() const { return shown_; }
    void ShowCommonRule(int ruleId) { common_.push_back(ruleId); }
    const std::vector<int>& shownCommonRules() const { return common_; }

private:
    std::vector<std::pair<int, bool>> shown_;
    std::vector<int> common_;
};

}  // namespace zt
