#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Vector3.h"
#include "protocol/records/task.pb.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

// One task row of the sheet; zero fields are left out of the row.
struct TaskRowSpec {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::string name{};
    std::int32_t level = 0;
    std::int32_t groupId = 0;
    std::int32_t acceptNpc = 0;
    std::int32_t commitNpc = 0;
    bool loop = false;
    bool autoTrack = false;
    std::string target{}, targetInit{}, targetComplete{};
    // (track type, item id), one per progress entry.
    std::vector<std::pair<std::int32_t, std::int32_t>> tracks{};
    std::int32_t commitItem = 0;  // item id to hand in
    std::int32_t acceptMap = 0;
    std::int32_t commitMap = 0;
    // The track rows' argument texts, by the index of `tracks`.
    std::vector<std::string> trackArgs{};
    // (story type, story id) before accepting, while accepted, before committing.
    std::pair<std::int32_t, std::int32_t> preacceptStory{}, acceptedStory{}, precommitStory{};
    bool directAward = false;
    bool trackPath = false;
    // The task's item used at a spot: item id, map, spot and the distance it reaches.
    std::int32_t useItem = 0, useItemMap = 0;
    engine::Vector3 useItemSpot{};
    float useItemDistance = 0;
};

std::string TaskRowBytes(const TaskRowSpec& spec);
std::string ChapterRowBytes(std::int32_t id, const std::string& name, const std::vector<std::int32_t>& taskIds);

// Function opening: one function with its conditions and event texts.
struct OpenConditionSpec {
    std::int32_t type = 0, msgCode = 0, level = 0;
    bool hasGuild = false, hasCamp = false;
};
struct OpenFunctionSpec {
    std::int32_t id = 0;
    std::vector<OpenConditionSpec> conditions;
    std::string success, failed;
};
std::string OpenFunctionConfigBytes(const std::vector<OpenFunctionSpec>& functions);

// The client settings' task section: the name styles and, when `sprites`
// is set, every kind's sprite named after its field ("main_sprite", ...).
struct TaskSettingSpec {
    std::string acceptable{}, accepted{}, completed{}, defaultStyle{};
    std::string main{}, branch{}, daily{}, loopProgress{}, item{};
    bool sprites = false;
};
// A ConfClientSetting object that holds only that section.
std::string TaskSettingClientBytes(const TaskSettingSpec& spec);

// Adds the rows to the builder's default sheet.
void AddTaskRows(ItemFixtureBuilder& builder, const std::vector<TaskRowSpec>& rows);

// A server record; progress entries as (current, maximum).
pb::PBTask MakeTask(std::int32_t id, std::int32_t status, std::vector<std::pair<int, int>> progress = {},
                    std::int32_t subTaskId = 0);

}  // namespace zt::testing
