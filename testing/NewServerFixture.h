#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zt::testing {

class ItemFixtureBuilder;

// The activity group of static strings (ConfStaticString "Activity").
void AddActivityStrings(ItemFixtureBuilder& items, const std::vector<std::pair<std::string, std::string>>& entries);

// One sub-tab of a rank tab.
struct NewServerSubTabSpec {
    std::int32_t rankType = 0;
    std::string tab{}, topTip{}, myRank{}, myValue{};
};

// One tab row of the new-server window; btnType names a FunctionBtnType member.
struct NewServerTabSpec {
    std::string btnType;
    std::int32_t weight = 0;
    bool isOpen = true;
    std::string tab{};
    std::vector<NewServerSubTabSpec> subTabs{};
};
std::string NewServerConfigBytes(const std::vector<NewServerTabSpec>& tabs);

std::string NewServerRankConfigBytes(std::int32_t updateTime);

// One chapter of the seven-day tasks.
struct SevendayChapterSpec {
    std::int32_t dayIndex = 0;
    std::vector<std::int32_t> taskIds{};
    std::string name{}, description{};
};
struct SevendayTaskConfigSpec {
    std::int32_t day = 7;
    std::int32_t maxNum = 0;
    std::vector<SevendayChapterSpec> chapters{};
    // The award keys in configured order: the final award (0) first.
    std::vector<std::int32_t> awardDays{};
    // (occupation, icon sprite).
    std::vector<std::pair<std::int32_t, std::string>> icons{};
};
std::string SevendayTaskConfigBytes(const SevendayTaskConfigSpec& spec);

}  // namespace zt::testing
