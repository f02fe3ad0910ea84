#pragma once

#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// The rule image panel; for now it records which rules were asked for.
class CommonRuleManager : public Singleton<CommonRuleManager> {
public:
    void ShowImageRule(int ruleId, bool limited) { shown_.emplace_back(ruleId, limited); }
    const std::vector<std::pair<int, bool>>& shownRules() const { return shown_; }

private:
    std::vector<std::pair<int, bool>> shown_;
};

}  // namespace zt
