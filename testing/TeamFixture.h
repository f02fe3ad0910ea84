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

namespace zt {
class CTeamHudPanel;
}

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
// captaincy count-downs (seconds), and the name of the team HUD function list.
ConfigObject TeamSettingObject(std::int32_t maxMembers = 4, float remindSeconds = 10.0f, float captainSeconds = 15.0f,
                               const std::string& hudListName = "");
// One entry of the team HUD function list.
struct TeamHudFuncSpec {
    std::string templateName{};
    std::string clickName{};
    std::string checkName{};
    std::string label{};
    std::int32_t funcType = 0;
};
// One button of the shortcut menu (hud_button_list).
struct TeamHudButtonSpec {
    std::string label{};
    std::string clickName{};
    std::string checkName{};
};
ConfigObject TeamHudFuncListObject(const std::string& name, const std::vector<TeamHudFuncSpec>& entries,
                                   const std::vector<TeamHudButtonSpec>& buttons = {});
// The HUD team list as its prefab gives it: a grid (the entries' parent,
// cells 100 high, one column) inside a scroll view, and the three inactive
// templates "FuncEntry" (a function entry: label and button), "MemberCard"
// (a member card: label, "Select", "Head" with its level label, "HpBar",
// "HpLabel", "Captain", "MenuAnchor") and "SpareEntry" (no entry component).
CTeamHudPanel* TeamHudListTree();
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
