#pragma once

#include <cstdint>

#include "protocol/enums/condition.pb.h"

namespace zt {

// One condition read from a condition string: a kind and four parameters.
class Condition {
public:
    pb::ECondType condType = pb::TASK_CHECKER_INVALID;
    // The threshold or expected value of every kind the client judges.
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
    int32_t param4 = 0;

    bool operator==(const Condition&) const = default;
};

}  // namespace zt
