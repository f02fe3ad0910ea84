#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Condition.h"
#include "core/SingletonBase.h"

namespace zt::pb {
class PBMsgCond;
}

namespace zt {

// Requirement strings of the configuration tables:
//   "ROLE_LV_CHECKER,30,0,0,0;6,2,0,0,0"
// conditions split by ';' or '；', fields by ',' or '，'; the kind is an
// ECondType member name or number, then four integers. Only the kinds below
// are judged here; every other kind is the server's to judge and counts as met.
// All state is class-wide; main thread only.
class ConditionCheckMgr : public SingletonBase<ConditionCheckMgr> {
public:
    // Static-string group of the condition texts and display templates.
    static constexpr int32_t kCondStringGroup = 12;
    // Client event that shows a tip text.
    static constexpr int kTipEventId = 107;

    // Not-reached texts, keys in the condition string group.
    static constexpr std::string_view kNotReachLevelKey = "cond_not_reach_level";
    static constexpr std::string_view kNotReachOccupKey = "cond_not_reach_occup";
    static constexpr std::string_view kNotReachGenderKey = "cond_not_reach_gender";
    static constexpr std::string_view kNotReachPetLevelKey = "cond_not_reach_pet_level";
    static constexpr std::string_view kNotReachPetPowerKey = "cond_not_reach_pet_power";
    static constexpr std::string_view kNotReachPetZizhiKey = "cond_not_reach_pet_zizhi";
    static constexpr std::string_view kNotReachBianshenKey = "cond_not_reach_bianshen";

    // Status prefixes handed to the display templates as argument 0.
    static constexpr std::string_view kReachedPrefix = "\xE2\x88\x9A";     // √
    static constexpr std::string_view kNotReachedPrefix = "\xC3\x97";      // ×

    // Clears the shared list and refills it from `condStr`. A piece without
    // exactly five fields is skipped; a kind or parameter that does not parse
    // throws (EnumParseError, runtime::FormatException or
    // runtime::OverflowException), leaving the conditions read before it.
    static void Init(std::string_view condStr);

    // The shared list itself: valid, and unchanged, only until the next parse
    // by any operation of this class, which clears and refills the same list.
    static std::vector<Condition>& GetConditionListByCondStr(std::string_view condStr);

    // True when every condition is met (also when there is none). At the
    // first one not met, with showTip, pushes the tip event with the
    // not-reached text; later conditions are not judged.
    static bool IsReachCondAll(std::string_view condStr, bool showTip);

    // False for a null condition or without the player's own entity (the text
    // is then left as it was). Otherwise the text becomes empty on success
    // and the kind's not-reached text on failure.
    static bool CheckCondtion(const Condition* cond);
    // The protocol form: `value` stands in for param1; the pet aptitude kind
    // is not judged here.
    static bool CheckCondtion(const pb::PBMsgCond* cond);

    // The kind's display template, formatted with (status prefix, param1);
    // empty for a null condition or an empty template.
    static std::string GetConditionOuputStr(const Condition* cond);

    // One non-empty display line per condition; nullopt without the player's
    // own entity.
    static std::optional<std::vector<std::string>> GetAllCondtionOutputStr(std::string_view condStr);

    // Null before the first judgement.
    static const std::optional<std::string>& get_NotReachConditionStr();
    static void set_NotReachConditionStr(std::optional<std::string> text);

private:
    static bool Check(int32_t condType, int32_t param1, bool checkZizhi);
    // Stores the kind's not-reached text; always false.
    static bool NotReached(std::string_view key);
    static void EnsureResetHook();

    inline static std::vector<Condition> conditionList_;
    inline static std::optional<std::string> notReachConditionStr_;
};

}  // namespace zt
