#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The kit's and the game's scripts, which the prefabs below name; once a test.
void RegisterTaskPanelScripts();
// The task windows as their prefabs bring them.
std::unique_ptr<PrefabBuilder> TaskPanelPrefab();
std::unique_ptr<PrefabBuilder> TaskDialogPrefab();
std::unique_ptr<PrefabBuilder> LoopTaskAwardPrefab();
std::unique_ptr<PrefabBuilder> SubmitItemPrefab();

// One line of a story sheet row.
struct StoryLineSpec {
    std::string speaker, name, content, audio;
    std::int32_t shakeId = 0;
};
// A ConfStoryConfig row.
std::string StoryRowBytes(std::int32_t id, const std::vector<StoryLineSpec>& lines);

}  // namespace zt::testing
