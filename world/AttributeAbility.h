#pragma once

#include <cstdint>

namespace zt {

// A character's attributes; holds the level only so far.
class AttributeAbility {
public:
    int32_t get_level() const { return level_; }
    void set_level(int32_t level) { level_ = level; }

private:
    int32_t level_ = 0;
};

}  // namespace zt
