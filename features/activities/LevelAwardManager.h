#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of level awards; for now it holds no state of its own.
class LevelAwardManager : public Singleton<LevelAwardManager> {
};

}  // namespace zt
