#pragma once

#include "core/Singleton.h"

namespace zt {

// The melee (tangled fight) queue; for now the matching counts the HUD shows.
class TangledFightManager : public Singleton<TangledFightManager> {
public:
    int CurMatcherCount = 0;
    int maxMatcherCount = 0;
    // Seconds left until the match; the HUD's countdown decrements it.
    int leafMatchTime = 0;
};

}  // namespace zt
