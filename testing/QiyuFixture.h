#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "protocol/records/task.pb.h"

namespace zt::testing {

// One configured encounter; empty texts and a zero notice are left out.
struct QiyuSpec {
    std::int32_t id = 0;
    std::string title{}, desc{}, desc2{};
    std::string award{};  // "id,count;..."
    std::string tagImage{}, shareImage{};
    std::int32_t noticeId = 0;
};
// A ConfQiyuConfig object with the encounters in the given order.
std::string QiyuConfigBytes(const std::vector<QiyuSpec>& encounters, std::int32_t fadeTime = 0);

// A server record; stages as (task id, time).
pb::PBQiyu MakeQiyu(std::int32_t id, bool complete, std::vector<std::pair<std::int32_t, std::int32_t>> stages = {},
                    bool award = false);

}  // namespace zt::testing
