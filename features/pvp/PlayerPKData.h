#pragma once

#include <cstdint>
#include <string>

namespace zt {

// One pending duel invitation that involves the player.
class PlayerPKData {
public:
    std::int32_t srcRoleId = 0;
    std::string srcName;
    std::int32_t decRoleId = 0;
    std::string decName;
    // Scaled engine time after which the invitation is dropped; 0 = never.
    float expireTime = 0.0f;
    bool isSrcSelf = false;
};

}  // namespace zt
