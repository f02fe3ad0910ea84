#pragma once

#include <optional>
#include <string>

#include "protocol/records/chat_social.pb.h"
#include "protocol/records/player.pb.h"
#include "protocol/records/team.pb.h"

namespace zt {

class ActivityInfo;
class ConfDungeonItem;

// One row of the team tips list: a match target (an activity or one of its
// dungeons), a nearby team, or a player to invite. The first four fields
// are the row's portrait data the candidate orders read (online state 1
// online, 3 offline; the player's level and combat power).
struct TeamTipsItemInfo {
    int memberState = 0;
    int relationship = 0;
    int level = 0;
    int combatPower = 0;
    std::optional<pb::PBPlayerMainData> playerData{};
    std::string name{};
    bool selected = false;
    std::string description{};
    // Activity id, team id or role id (negated for an assist candidate).
    int id = 0;
    std::string icon{};
    std::string extra{};
    std::string relationText{};
    int dungeonId = 0;
    // Match targets: 1 activity, 2 dungeon.
    int kind = 0;

    void SetData(const ActivityInfo& activity);
    void SetData(const ActivityInfo& activity, const ConfDungeonItem& dungeon);
    void SetData(const pb::PBTeamBaseData& team);
    void SetData(const pb::PBFriend& friendRecord);
    void SetData(const pb::PBPlayerMainData& player, int state);
    // Back to a fresh row, for reuse from the pool.
    void Reset() { *this = TeamTipsItemInfo(); }

private:
    void SetHead(const pb::PBPlayerMainData& player, int state);
};

}  // namespace zt
