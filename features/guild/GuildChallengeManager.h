#pragma once

#include <map>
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
    // The side (1 or 2) of a guild in the challenge; 0 for a guild not in
    // it. Least form: the sides are set until the challenge data is read.
    int GetRoleCampByGuildId(int guildId) const {
        const auto found = guildCamps.find(guildId);
        return found == guildCamps.end() ? 0 : found->second;
    }
    std::map<int, int> guildCamps;
};

}  // namespace zt
