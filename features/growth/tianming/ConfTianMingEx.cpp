/*
 * Finds rows in the tianming configuration and turns their text fields into ids and costs. The
 * look-ups build on one another: the entity is fetched, a branch is searched in it by type, then a
 * star in that branch by id, and a null at one stage is passed on as null. The id lists are parsed
 * from comma-separated text, into a list of the caller's or a new one, while cost texts go to
 * ConsumeManager.
 */
#include "features/growth/tianming/ConfTianMingEx.h"

#include <charconv>
#include <string_view>

#include "config/XmlConfigManager.h"

namespace zt {
namespace {

// A part counts only when it is a whole 32-bit integer (blanks around it and a
// sign allowed), as the data's integer texts are read everywhere else.
void AppendIds(std::string_view text, std::vector<std::int32_t>& list) {
    // The text "12, x,+7,,5" gives 12, 7 and 5. Emptying the list first lets a caller reuse one
    // buffer without old ids staying in it.
    list.clear();
    while (true) {
        const auto comma = text.find(',');
        // Without a comma left, npos as the length takes the rest of the text as the last part.
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
        std::int32_t value = 0;
        const char* first = part.data();
        // std::from_chars does not accept a leading plus, so it is stepped over by hand.
        if (!part.empty() && part.front() == '+') ++first;
        const auto [end, error] = std::from_chars(first, part.data() + part.size(), value);
        // Reaching the end of the part rejects "12a", and the error code rejects a number too
        // large for 32 bits, such as 3000000000.
        if (!part.empty() && first != part.data() + part.size() && error == std::errc() && end == part.data() + part.size())
            list.push_back(value);
        // The check stands after the parse, so the part behind the last comma is still handled.
        if (comma == std::string_view::npos) return;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

const ConfTianMing* ConfTianMingEx::GetConfTianMing() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfTianMing>(EntityName, "ConfTianMingEx");
}

// The result points at the element itself, so it is usable only while the entity that holds it
// exists.
const ConfTianMingBranch* ConfTianMingEx::FindBranch(const ConfTianMing& tianming, std::int32_t type) {
    if (!tianming.tianming_schedule()) return nullptr;
    for (const auto& branch : tianming.tianming_schedule()->tianming_branch())
        if (branch.type() == type) return &branch;
    return nullptr;
}

const ConfTianMingStar* ConfTianMingEx::FindStar(const ConfTianMingBranch& branch, std::int32_t id) {
    for (const auto& star : branch.star())
        if (star.id() == id) return &star;
    return nullptr;
}

const ConfTianMingBranch* ConfTianMingEx::GetConfTianMingBranch(std::int32_t type) {
    const auto* tianming = GetConfTianMing();
    // A missing entity and an unknown type both come back as null, so callers cannot tell them
    // apart here.
    return tianming ? FindBranch(*tianming, type) : nullptr;
}

const ConfTianMingStar* ConfTianMingEx::GetConfTianMingStar(std::int32_t type, std::int32_t id) {
    const auto* branch = GetConfTianMingBranch(type);
    return branch ? FindStar(*branch, id) : nullptr;
}

// Returns the list it was given, so the call can be used directly as an argument; earlier contents
// are lost.
std::vector<std::int32_t>& ConfTianMingEx::GetPreStarId(const ConfTianMingStar& star, std::vector<std::int32_t>& list) {
    AppendIds(star.pre_star(), list);
    return list;
}

std::vector<std::int32_t> ConfTianMingEx::GetPreStarId(const ConfTianMingStar& star) {
    std::vector<std::int32_t> list;
    return GetPreStarId(star, list);
}

std::vector<std::int32_t>& ConfTianMingEx::GetLatterStarId(const ConfTianMingStar& star, std::vector<std::int32_t>& list) {
    AppendIds(star.latter_star(), list);
    return list;
}

std::vector<std::int32_t> ConfTianMingEx::GetLatterStarId(const ConfTianMingStar& star) {
    std::vector<std::int32_t> list;
    return GetLatterStarId(star, list);
}

std::optional<std::vector<ConsumeInfo>> ConfTianMingEx::GetActiveConsmeInfo(const ConfTianMingStar* star) {
    // A null star is answered before any field is read, so the result of a failed look-up can be
    // passed straight in.
    if (!star) return std::nullopt;
    return ConsumeManager::GetConsumeInfoList(star->activate_consume());
}

std::optional<std::vector<ConsumeInfo>> ConfTianMingEx::GetInActiveConsumeInfo(const ConfTianMingStar* star) {
    if (!star) return std::nullopt;
    return ConsumeManager::GetConsumeInfoList(star->inactivate_consume());
}

std::optional<std::vector<ConsumeInfo>> ConfTianMingEx::GetRentConsumeInfo(const ConfTianMingStar* star) {
    if (!star) return std::nullopt;
    return ConsumeManager::GetConsumeInfoList(star->rent_consume());
}

}  // namespace zt
