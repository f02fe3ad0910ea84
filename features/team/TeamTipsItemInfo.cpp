/*
 * Fills one row of the tips list from an activity, a dungeon, a team, a friend or a player. The
 * dungeon overload builds on the activity one, and the team overload on both, each then
 * overwriting what differs; SetHead copies the portrait data for the rows that show a person. An
 * overload writes only the fields its source covers, so a reused row needs Reset first or it keeps
 * old values such as the relationship.
 */
#include "features/team/TeamTipsItemInfo.h"

#include "features/activities/ActivityManager.h"
#include "features/team/TeamManager.h"

namespace zt {

namespace {

TeamManager* Team() { return Singleton<TeamManager>::GetInstance(); }
std::string Text(ETeamStaticStringType type) { return TeamManager::TeamText(type); }
std::string Count(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

}  // namespace

void TeamTipsItemInfo::SetHead(const pb::PBPlayerMainData& player, int state) {
    playerData = player;
    memberState = state;
    level = player.role_level();
    combatPower = player.combat_power();
}

void TeamTipsItemInfo::SetData(const ActivityInfo& activity) {
    name = activity.get_name();
    selected = Team()->CheckIsSelectTips(activity.get_id(), 0);
    // With 2 and 5 the text ends in "2/5".
    description = Text(ETeamStaticStringType::TeamJoinCount) + Count(activity.get_canJoinNum(), activity.get_maxJoinNum());
    id = activity.get_id();
    icon = activity.get_iconSpr();
    extra.clear();
    dungeonId = 0;
    kind = 1;
}

void TeamTipsItemInfo::SetData(const ActivityInfo& activity, const ConfDungeonItem& dungeon) {
    // Must come first, because it sets dungeonId to 0, kind to 1 and the selection for the bare
    // activity. A dungeon id of 0 leaves the row an activity.
    SetData(activity);
    selected = Team()->CheckIsSelectTips(activity.get_id(), dungeon.dungeon_id());
    dungeonId = dungeon.dungeon_id();
    kind = dungeonId != 0 ? 2 : 1;
}

void TeamTipsItemInfo::SetData(const pb::PBTeamBaseData& team) {
    // Without a captain there is no one to portray, and the row stays untouched.
    if (!team.has_captain()) return;
    const ActivityInfo* activity =
        Singleton<ActivityManager>::GetInstance()->GetActivityInfo(team.team_aim().aim_id());
    if (!activity) {
        description = Text(ETeamStaticStringType::TeamNoTeamTarget);
    } else {
        const ConfDungeonItem* dungeon = nullptr;
        // A dungeon id of 0, or one the activity does not list, leaves dungeon null, and the row
        // falls back to the activity alone.
        if (team.team_aim().dun_id() != 0)
            for (const ConfDungeonItem* item : activity->get_dungeonItemList())
                if (item && item->dungeon_id() == team.team_aim().dun_id()) {
                    dungeon = item;
                    break;
                }
        if (dungeon)
            SetData(*activity, *dungeon);
        else
            SetData(*activity);
        description = Text(ETeamStaticStringType::TeamTargetPrefix) + activity->get_name();
    }
    // The calls above filled in the activity's id, name, icon and selection, so the team's values
    // have to follow them. Only dungeonId and kind remain from the target.
    selected = Team()->CheckIsSelectTips(team.team_id(), 0);
    id = team.team_id();
    SetHead(team.captain(), 1);
    icon.clear();
    name = team.captain().name();
    // Three members give "3/4".
    extra = Count(team.num(), 4);
}

void TeamTipsItemInfo::SetData(const pb::PBFriend& friendRecord) {
    if (!friendRecord.has_role_info()) return;
    const pb::PBPlayerMainData& role = friendRecord.role_info();
    name = role.name();
    selected = Team()->CheckIsSelectTips(role.role_id(), 0);
    description.clear();
    id = role.role_id();
    // Only the value 1 counts as online; any other becomes state 3.
    SetHead(role, friendRecord.is_online() == 1 ? 1 : 3);
    icon.clear();
    extra.clear();
    relationship = friendRecord.relationship();
    relationText = Text(ETeamStaticStringType::TeamFriendship) + std::to_string(relationship);
}

void TeamTipsItemInfo::SetData(const pb::PBPlayerMainData& player, int state) {
    name = player.name();
    selected = Team()->CheckIsSelectTips(player.role_id(), 0);
    description.clear();
    id = player.role_id();
    // The state is the caller's to supply, as the player record is not asked for it.
    SetHead(player, state);
    icon.clear();
    extra.clear();
}

}  // namespace zt
