/*
 * Opens rule panels from config records and keeps the per-rule showing count that limits image
 * rules. Each request is noted in memory first, then the record is looked up, and only a found
 * record goes to the UI manager, boxed as the panel's argument. For a limited image rule the
 * stored count is tested and raised before the panel opens.
 */
#include "ui/framework/CommonRuleManager.h"

#include "config/XmlSheetConfigManager.h"
#include "core/PlayerPrefsUtils.h"
#include "platform/runtime/Box.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

const ConfRuleInfo* CommonRuleManager::GetRuleInfo(std::int32_t ruleId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuleInfo>(ruleId, true);
}

void CommonRuleManager::ShowCommonRule(std::int32_t ruleId) {
    common_.push_back(ruleId);
    const ConfRuleInfo* rule = GetRuleInfo(ruleId);
    if (!rule) return;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(RulePanelName, true, "", {runtime::Box(rule)});
}

void CommonRuleManager::ShowImageRule(std::int32_t ruleId, bool limited) {
    shown_.emplace_back(ruleId, limited);
    const ConfRuleInfo* rule = GetRuleInfo(ruleId);
    if (!rule) return;
    if (limited) {
        if (!CanShowRule(ruleId, rule->limit_times())) return;
        // Unlimited requests skip this, so they do not use up the count.
        SetShowTimes(ruleId);
    }
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ImageRulePanelName, true, "", {runtime::Box(rule)});
}

bool CommonRuleManager::CanShowRule(std::int32_t ruleId, std::int32_t limitTimes) {
    // A limit of zero or less means no limit. With a limit of 3, stored counts 0, 1 and 2 pass and
    // 3 is refused.
    if (limitTimes <= 0) return true;
    return PlayerPrefsUtils::Read(ShowTimesKey(ruleId), std::int32_t{0}) < limitTimes;
}

void CommonRuleManager::SetShowTimes(std::int32_t ruleId) {
    const std::string key = ShowTimesKey(ruleId);
    const std::int32_t shown = PlayerPrefsUtils::Read(key, std::int32_t{0});
    // A count at the top stays there rather than wrapping to a negative one.
    PlayerPrefsUtils::Save(key, shown == INT32_MAX ? shown : shown + 1);
}

std::string CommonRuleManager::ShowTimesKey(std::int32_t ruleId) { return "RuleShowTimes_" + std::to_string(ruleId); }

}  // namespace zt
