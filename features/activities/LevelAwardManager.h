#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of level awards; for now it holds no state of its own: no red
// point, and its welfare tab is listed.
class LevelAwardManager : public Singleton<LevelAwardManager> {
public:
    bool IsShowRedPoint() const { return false; }
    bool IsShowLevelAwardLeftTag() const { return true; }
};

}  // namespace zt
