#pragma once

#include "core/Singleton.h"

namespace zt {

// Holding another player in the arms. So far: whether the player's own
// entity is in a hug, with the prompt for a request a hug forbids.
class HugManager : public Singleton<HugManager> {
public:
    static constexpr int BeHugCode = 51205;
    static constexpr int HugOtherCode = 51204;
    // True in a hug; unless quiet, then says why the request was refused.
    static bool CheckUserHugState(bool quiet);
};

}  // namespace zt
