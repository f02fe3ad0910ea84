#pragma once

#include "protocol/records/rank_title.pb.h"

namespace zt {

// One row of a leaderboard: a role row or a guild row, never both. It
// refers to the received record until the next board replaces it.
class RankInfo {
public:
    void SetData(const pb::PBRankRole* role) {
        RankRole = role;
        RankGuild = nullptr;
    }
    void SetData(const pb::PBRankGuild* guild) {
        RankGuild = guild;
        RankRole = nullptr;
    }
    const pb::PBRankRole* RankRole = nullptr;
    const pb::PBRankGuild* RankGuild = nullptr;
};

}  // namespace zt
