#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace zt::testing {

// The tianming window's object tree built by code (inactive, without its
// panel script): overview entries and buttons, per-branch slot groups with
// `slots` slots, titles, line sets with the named lines of each branch type,
// two point templates, the labels and buttons, and the star detail panel's
// children.
engine::GameObject* BuildTianMingWindow(int slots, const std::map<std::int32_t, std::vector<std::string>>& lines);

}  // namespace zt::testing
