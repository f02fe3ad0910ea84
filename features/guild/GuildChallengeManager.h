#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of guild challenges; for now it only initialises.
class GuildChallengeManager : public SingleBase<GuildChallengeManager> {
public:
    // For now settable.
    bool hasNewChallenge = false;
    void Init() override { SetInited(true); }
};

}  // namespace zt
