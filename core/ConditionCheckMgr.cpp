/*
 * Parses requirement strings into a shared list and judges the conditions against the player's
 * current facts. Init refills conditionList_; IsReachCondAll and GetAllCondtionOutputStr then walk
 * it, and both forms of CheckCondtion end in Check. A judgement made with a user present also
 * leaves its outcome in notReachConditionStr_, from which the tip event takes its text. Both are
 * class-wide, so a later parse or judgement replaces what an earlier one left.
 */
#include "core/ConditionCheckMgr.h"

#include <array>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "core/services/PlayerFacts.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/EnumNames.h"
#include "protocol/records/cond.pb.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

namespace {

// Table authors type these with a Chinese input method as often as not.
constexpr std::array<std::string_view, 2> kConditionSeparators{";", "\xEF\xBC\x9B"};  // ; and ；
constexpr std::array<std::string_view, 2> kFieldSeparators{",", "\xEF\xBC\x8C"};      // , and ，

// Splits at any of the separators, keeping empty pieces.
std::vector<std::string_view> SplitAny(std::string_view text, const std::array<std::string_view, 2>& separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    size_t pos = 0;
    // Scanning byte by byte is enough: in UTF-8 the first byte of a wide separator never occurs
    // inside another character.
    while (pos < text.size()) {
        size_t matched = 0;
        for (std::string_view separator : separators) {
            if (text.substr(pos, separator.size()) == separator) {
                matched = separator.size();
                break;
            }
        }
        if (matched == 0) {
            ++pos;
            continue;
        }
        pieces.push_back(text.substr(start, pos - start));
        // Skips the whole separator, one byte for the ASCII form and three for the wide one, so no
        // stray bytes begin the next piece.
        pos += matched;
        start = pos;
    }
    // The rest after the last separator is added even when empty: "1,2," gives "1", "2" and "",
    // and an empty text gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// A member name, or a number (any int32, member or not), as the managed
// enumeration parse took it.
pb::ECondType ParseKind(std::string_view field) {
    std::string_view text = Trim(field);
    // A member name cannot begin with a sign or a digit, so the first character decides: " 6" is
    // trimmed and read as the number 6.
    if (!text.empty() && (text.front() == '-' || text.front() == '+' || (text.front() >= '0' && text.front() <= '9')))
        return static_cast<pb::ECondType>(runtime::Int32::Parse(text));
    return EnumNames::Parse<pb::ECondType>(text);
}

}  // namespace

void ConditionCheckMgr::EnsureResetHook() {
    // The static's initializer runs once, so the hook is registered a single time however often
    // this is called.
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] {
            // Back to the starting state: no conditions, and a null text rather than the empty one
            // that a met condition leaves.
            conditionList_.clear();
            notReachConditionStr_.reset();
        });
        return true;
    }();
    (void)registered;
}

void ConditionCheckMgr::Init(std::string_view condStr) {
    EnsureResetHook();
    conditionList_.clear();
    if (condStr.empty()) return;
    for (std::string_view piece : SplitAny(condStr, kConditionSeparators)) {
        std::vector<std::string_view> fields = SplitAny(piece, kFieldSeparators);
        // "6,2,0,0" has four fields and is skipped. The empty piece after a closing ';' has one
        // field and drops out the same way.
        if (fields.size() != 5) continue;
        Condition cond;
        cond.condType = ParseKind(fields[0]);
        cond.param1 = runtime::Int32::Parse(fields[1]);
        cond.param2 = runtime::Int32::Parse(fields[2]);
        cond.param3 = runtime::Int32::Parse(fields[3]);
        cond.param4 = runtime::Int32::Parse(fields[4]);
        conditionList_.push_back(cond);
    }
}

std::vector<Condition>& ConditionCheckMgr::GetConditionListByCondStr(std::string_view condStr) {
    Init(condStr);
    return conditionList_;
}

bool ConditionCheckMgr::IsReachCondAll(std::string_view condStr, bool showTip) {
    Init(condStr);
    for (const Condition& cond : conditionList_) {
        if (CheckCondtion(&cond)) continue;
        if (showTip) {
            // The text can still be null here: without a user CheckCondtion fails before it stores
            // one, and the event then carries a null box.
            runtime::Box text = notReachConditionStr_ ? runtime::Box(*notReachConditionStr_) : runtime::Box(nullptr);
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(kTipEventId, true, 0.0f, std::move(text));
        }
        return false;
    }
    return true;
}

bool ConditionCheckMgr::CheckCondtion(const Condition* cond) {
    if (!cond) return false;
    return Check(cond->condType, cond->param1, true);
}

bool ConditionCheckMgr::CheckCondtion(const pb::PBMsgCond* cond) {
    if (!cond) return false;
    return Check(cond->type(), cond->value(), false);
}

bool ConditionCheckMgr::Check(int32_t condType, int32_t param1, bool checkZizhi) {
    EnsureResetHook();
    services::IPlayerFacts& facts = services::PlayerFacts();
    if (!facts.HasUser()) return false;
    const bool pet = facts.HasPet();

    switch (condType) {
        case pb::ROLE_LV_CHECKER:
            // The limit itself is enough: for a param1 of 30, level 29 fails and level 30 passes.
            if (facts.UserLevel() < param1) return NotReached(kNotReachLevelKey);
            break;
        case pb::ROLE_OCCUP_CHECKER:
            if (facts.UserOccupation() != param1) return NotReached(kNotReachOccupKey);
            break;
        case pb::ROLE_GENDER_CHECKER:
            if (facts.UserGender() != param1) return NotReached(kNotReachGenderKey);
            break;
        case pb::COND_TYPE_PET_MIN_LV:
            // For a param1 of 10, a pet at level 9 fails, one at level 10 passes, and having no
            // pet passes too.
            if (pet && facts.PetLevel() < param1) return NotReached(kNotReachPetLevelKey);
            break;
        case pb::COND_TYPE_PET_COMBAT_POWER:
            if (pet && facts.PetPower() < param1) return NotReached(kNotReachPetPowerKey);
            break;
        case pb::COND_TYPE_PET_ZIZHI_SUM:
            // No pet out counts as met, as for the other pet kinds; a failure
            // gets its own text so the tip never shows a stale one.
            if (checkZizhi && pet && facts.PetZizhiSum() < param1) return NotReached(kNotReachPetZizhiKey);
            break;
        case pb::COND_TYPE_NOT_BIANSHEN:
            if (facts.UserHasTransformBuff()) return NotReached(kNotReachBianshenKey);
            break;
        default:
            break;
    }
    // Empty, not null, so that a met condition stays distinct from the state before the first
    // judgement. It also wipes the text of an earlier failure.
    notReachConditionStr_ = std::string();
    return true;
}

bool ConditionCheckMgr::NotReached(std::string_view key) {
    notReachConditionStr_ = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(kCondStringGroup, key);
    return false;
}

std::string ConditionCheckMgr::GetConditionOuputStr(const Condition* cond) {
    if (!cond) return {};
    // The kind's member name is the key of its display template, in the same string group as the
    // not-reached texts.
    std::string format =
        Singleton<StaticStringMgr>::GetInstance()->GetStaticString(kCondStringGroup, EnumNames::NameOf(cond->condType));
    // Tested before the condition is judged, so a kind without a template leaves the shared text
    // as it was.
    if (format.empty()) return {};
    std::string_view prefix = CheckCondtion(cond) ? kReachedPrefix : kNotReachedPrefix;
    // With the template "{0} Level {1}" and an unmet param1 of 30, the line reads "× Level 30".
    return runtime::Format(format, prefix, cond->param1);
}

std::optional<std::vector<std::string>> ConditionCheckMgr::GetAllCondtionOutputStr(std::string_view condStr) {
    // Parsing comes before the user test, so the shared list is refilled, and a malformed kind or
    // number throws, even when the result is nullopt.
    Init(condStr);
    if (!services::PlayerFacts().HasUser()) return std::nullopt;
    std::vector<std::string> lines;
    for (const Condition& cond : conditionList_) {
        std::string line = GetConditionOuputStr(&cond);
        // Conditions without a template leave no line, so a line's index can differ from its
        // condition's index in the list.
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

const std::optional<std::string>& ConditionCheckMgr::get_NotReachConditionStr() {
    EnsureResetHook();
    return notReachConditionStr_;
}

void ConditionCheckMgr::set_NotReachConditionStr(std::optional<std::string> text) {
    // The text can be set before anything was parsed, so the hook is ensured here as well.
    EnsureResetHook();
    notReachConditionStr_ = std::move(text);
}

}  // namespace zt
