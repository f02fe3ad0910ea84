#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace zt::testing {

// An item slot (members 0 to 25) made from a prefab under `parent`, so the
// copies a list or a template makes of it keep their members. Needs the
// widget and UI scripts registered.
engine::GameObject* PrefabItemSlot(engine::GameObject* parent, const std::string& name);

// One achievement row; zero fields are left out of the row.
struct AchievementRowSpec {
    std::int32_t taskId = 0;
    std::int32_t dropPoint = 0;
    std::string name{};
    std::int32_t lv = 0;
    bool hide = false;
    std::string icon{};
    std::int32_t mileStone = 0;
    std::string mileStoneIcon{};
    std::int32_t achieveClass = 0;
};
struct AchievementType2Spec {
    std::int32_t id = 0;
    std::string name{};
    std::vector<AchievementRowSpec> achievements{};
};
struct AchievementType1Spec {
    std::int32_t id = 0;
    std::string name{};
    std::vector<AchievementType2Spec> seconds{};
};
struct AchievementLevelSpec {
    std::int32_t level = 0;
    std::string name{};
    std::int32_t minPoint = 0, maxPoint = 0;
    std::string icon{}, desc{};
};
// The ConfAchievement object: the category tree, the levels and, when not
// zero, the notice timings.
struct AchievementConfigSpec {
    std::vector<AchievementType1Spec> firsts{};
    std::vector<AchievementLevelSpec> levels{};
    float stayTime = 0, fadeTime = 0;
};
std::string AchievementConfigBytes(const AchievementConfigSpec& spec);

// The task-sheet row behind an achievement: type 11, its description and
// its completion conditions, one condition string per entry.
std::string AchievementTaskRowBytes(std::int32_t id, const std::string& desc, const std::vector<std::string>& conds,
                                    std::int32_t level = 0);

}  // namespace zt::testing
