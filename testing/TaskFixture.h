#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "protocol/records/task.pb.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

// One task row of the sheet; zero fields are left out of the row.
struct TaskRowSpec {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::string name;
    std::int32_t level = 0;
    std::int32_t groupId = 0;
    std::int32_t acceptNpc = 0;
    std::int32_t commitNpc = 0;
    bool loop = false;
    bool autoTrack = false;
    std::string target, targetInit, targetComplete;
    // (track type, item id), one per progress entry.
    std::vector<std::pair<std::int32_t, std::int32_t>> tracks;
    std::int32_t commitItem = 0;  // item id to hand in
};

std::string TaskRowBytes(const TaskRowSpec& spec);
std::string ChapterRowBytes(std::int32_t id, const std::string& name, const std::vector<std::int32_t>& taskIds);

// Adds the rows to the builder's default sheet.
void AddTaskRows(ItemFixtureBuilder& builder, const std::vector<TaskRowSpec>& rows);

// A server record; progress entries as (current, maximum).
pb::PBTask MakeTask(std::int32_t id, std::int32_t status, std::vector<std::pair<int, int>> progress = {},
                    std::int32_t subTaskId = 0);

}  // namespace zt::testing
