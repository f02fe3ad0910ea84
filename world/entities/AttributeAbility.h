#pragma once

#include <cstdint>

namespace zt {

// A character's attributes: its level and its walk and run speeds, the
// speeds in thousandths of a unit per second as configured.
class AttributeAbility {
public:
    int32_t get_level() const { return level_; }
    void set_level(int32_t level) { level_ = level; }

    void SetSpeeds(int32_t walkThousandths, int32_t runThousandths) {
        walkSpeed_ = walkThousandths;
        runSpeed_ = runThousandths;
    }
    // Units per second: walk while walking (state 1), run otherwise.
    float MovingSpeed(int movingState) const {
        return static_cast<float>(movingState == 1 ? walkSpeed_ : runSpeed_) * 0.001f;
    }

private:
    int32_t level_ = 0;
    int32_t walkSpeed_ = 0;
    int32_t runSpeed_ = 0;
};

}  // namespace zt
