#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/activities/ActivityManager.h"
#include "protocol/messages/team.pb.h"
#include "testing/ChatFixture.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// Records of the team and guild features, for tests and the demo.
struct TeamMemberSpec {
    std::int32_t roleId = 0;
    std::string name{};
    std::int32_t level = 1;
};

// A member record as the server sends it (health 100 of 100, online).
pb::PBTeamPlayerData TeamMember(const TeamMemberSpec& spec);
// The team message: the team's base record (its captain a member, its
// target `aimId`/`dunId`/`aimType`) and up to four members in order.
pb::PBMsgS2CTeamInit TeamInit(std::int32_t teamId, std::int32_t captainRoleId, const std::vector<TeamMemberSpec>& members,
                              std::int32_t aimId = 0, std::int32_t dunId = 0, std::int32_t aimType = 0);

// The client settings' team section: team size, follow reminder and
// captaincy count-downs (seconds).
ConfigObject TeamSettingObject(std::int32_t maxMembers = 4, float remindSeconds = 10.0f, float captainSeconds = 15.0f);
struct TeamMatchRowSpec {
    std::int32_t activityId = 0, dungeonId = 0, minLevel = 0, maxLevel = 0;
};
ConfigObject TeamMatchInfoObject(std::int32_t defaultMin, std::int32_t defaultMax, const std::vector<TeamMatchRowSpec>& rows);
struct GuildTitleSpec {
    std::int32_t title = 0;
    std::string name{};
    std::int32_t maxNum = 0;
};
// The guild configuration's titles; by default chairman (1 seat), vice
// chairman (2) and member (50).
ConfigObject GuildObject(const std::vector<GuildTitleSpec>& titles = {{1, "Chairman", 1}, {2, "Vice", 2}, {5, "Member", 50}});

// Two team activities for the activity manager: 101 "Caves" (type 1, a
// dungeon of its own, 9001) and 102 "Towers" (type 1) with the dungeons
// 9101 "Lower" and 9102 "Upper".
std::vector<ActivityInfoPtr> TwoTeamActivities();

// The module-14 replies of the loopback server: a create request (3585) is
// answered with 3586 and a 3604 of the creator (asked for when the request
// comes) as captain with `partner` joined, in that order, with the target,
// levels and automatic joining the request asked for.
void ScriptTeamReplies(FakeGameServer& server, std::int32_t teamId, std::function<TeamMemberSpec()> creator,
                       TeamMemberSpec partner);

}  // namespace zt::testing
