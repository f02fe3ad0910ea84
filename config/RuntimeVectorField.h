#pragma once

#include <vector>

#include "platform/engine/Vector3.h"

namespace zt::ConfRuntime {

// A stored vector is valid only with exactly three values; anything else reads as zero.
inline engine::Vector3 ToVector3(const std::vector<float>& list) {
    return list.size() == 3 ? engine::Vector3(list[0], list[1], list[2]) : engine::Vector3(0, 0, 0);
}

inline void FromVector3(std::vector<float>& list, const engine::Vector3& v) { list = {v.x, v.y, v.z}; }

}  // namespace zt::ConfRuntime
