#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of achievements; for now it holds no state of its own.
class AchievementMgr : public Singleton<AchievementMgr> {
};

}  // namespace zt
