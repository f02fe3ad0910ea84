#pragma once

#include <vector>

#include "core/SingleManager.h"

namespace zt {

// Manager of guild challenges; for now it only initialises.
class GuildChallengeManager : public SingleBase<GuildChallengeManager> {
public:
    // For now settable.
    bool hasNewChallenge = false;
    void Init() override { SetInited(true); }
    // The countdown before the guild-kick challenge starts; kept until its panel is built.
    void OnShowKickGuildReadyTime(int ms) { kickReadyTimes.push_back(ms); }
    std::vector<int> kickReadyTimes;
};

}  // namespace zt
