#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of cutscene challenges; for now it only initialises.
class CinemaChallengeManager : public SingleBase<CinemaChallengeManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
