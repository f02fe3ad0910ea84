/*
 * Holds one team's state: member records and reported positions by role id, the captain data, and
 * an assist member kept apart under a negative role id. JoinPlayer, LeavePlayer and FreshPlayersHp
 * change that state and push events through which the rest of the client learns of it. Level
 * subscriptions on member entities in view point back at this object, so they have to be added and
 * removed as members join, leave, appear and disappear. GetPlayers lays the members out in a fixed
 * number of slots, sorted by role id.
 */
#include "features/team/TeamInfo.h"

#include <algorithm>

#include "config/ConfClientSetting.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientSettings.h"
#include "features/team/TeamManager.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

namespace {

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
PlayerEntity* PlayerInView(int roleId) { return Singleton<EntityManager>::GetInstance()->GetPlayerEntityByRoleId(roleId); }

}  // namespace

TeamInfo::TeamInfo() {
    const ConfTeamSetting* setting = services::ClientSettings().get_team_setting();
    // Without the team setting there are no slots, and GetPlayers returns null instead of a list.
    if (!setting) return;
    maxPlayerCount = setting->team_player_max_num();
    playerSlots.assign(static_cast<std::size_t>(std::max(0, maxPlayerCount)), nullptr);
    hasSlots = true;
}

// The record goes while member entities may stay in view: their level
// notification must not keep calling into it.
TeamInfo::~TeamInfo() {
    // At shutdown the entity manager may be gone already, and then there is no entity to
    // unsubscribe from.
    if (!Singleton<EntityManager>::HasInstance()) return;
    for (const auto& [roleId, member] : members)
        if (PlayerEntity* entity = PlayerInView(roleId))
            entity->get_Attributes()->remove_OnLevelChangeEvent(ZT_DELEGATE(this, &TeamInfo::OnLevelChangeHandler));
}

int TeamInfo::GetCaptainId() const {
    // Returns 0 when no captain is known.
    return TeamBaseData && TeamBaseData->has_captain() ? TeamBaseData->captain().role_id() : 0;
}

bool TeamInfo::IsCaptain(int roleId) const {
    // Does not compare with GetCaptainId, whose 0 for "no captain" would make IsCaptain(0) true.
    return TeamBaseData && TeamBaseData->has_captain() && TeamBaseData->captain().role_id() == roleId;
}

TeamPlayerPtr TeamInfo::GetPlayerDataByRoleId(int roleId) const {
    // Negative ids belong to the assist member, who is not looked up in members; the id must match
    // his exactly.
    if (roleId < 0) {
        if (assistMember && assistMember->has_player_data() && assistMember->player_data().role_id() == roleId)
            return assistMember;
        return nullptr;
    }
    const TeamPlayerPtr* found = members.Find(roleId);
    return found ? *found : nullptr;
}

// Points into the positions table, so use it before the table changes. Null means no position was
// reported for that id.
const pb::PBPositionData* TeamInfo::GetPlayerPositionByRoleId(int roleId) const { return positions.Find(roleId); }

std::string TeamInfo::GetRoleNameByRoleId(int roleId) const {
    const TeamPlayerPtr* found = members.Find(roleId);
    if (!found || !*found || !(*found)->has_player_data()) return {};
    return (*found)->player_data().name();
}

int TeamInfo::GetPlayerCount() const {
    const bool anyNegative = std::any_of(members.begin(), members.end(), [](const auto& e) { return e.first < 0; });
    return static_cast<int>(members.size()) - (anyNegative ? 1 : 0);
}

void TeamInfo::GetTeamRoleIdList(QuickList<int>* list) const {
    if (!list) return;
    list->Clear();
    for (const auto& [roleId, member] : members) list->Add(roleId);
}

// Gives the member just before roleId in the table's order, which SortPlayer makes ascending by
// role id. With 10, 20 and 30, asking for 20 gives the record of 10, and asking for 10 gives null.
TeamPlayerPtr TeamInfo::GetPreTeamPlayerData(int roleId) const {
    const TeamPlayerPtr* previous = nullptr;
    for (const auto& [key, member] : members) {
        if (key == roleId) return previous ? *previous : nullptr;
        previous = &member;
    }
    return nullptr;
}

void TeamInfo::SetTeamInfo(const std::shared_ptr<pb::PBMsgS2CTeamInit>& msg) {
    if (!msg || !msg->has_team_data()) return;
    pb::PBTeamData* data = msg->mutable_team_data();
    // An incomplete message is ignored and the earlier base data stays. The member list is only
    // checked here, not stored; records enter through JoinPlayer.
    if (data->team_member_list_size() == 0 || !data->has_team_base_data()) return;
    // Shares ownership of the whole message while pointing at the base data inside it, so nothing
    // is copied and the message lives as long as this pointer.
    TeamBaseData = TeamBaseDataPtr(msg, data->mutable_team_base_data());
}

void TeamInfo::JoinPlayer(const TeamPlayerPtr& data) {
    if (!data || !data->has_player_data()) return;
    const int roleId = data->player_data().role_id();
    if (roleId < 0)
        assistMember = data;
    else
        members.Set(roleId, data);
    const UserEntity* user = User();
    // The player's own joining raises no head info event; while no user entity exists, every join
    // does.
    const bool notify = !(user && user->get_role_id() == roleId);
    AddPlayerHpChangeEvent(roleId, notify);
    // Pushed after the record is stored, so a handler that looks the member up finds him.
    Events()->PushEvent(TeamManager::EventMemberStored, true, 0.0f, roleId);
    Singleton<TeamManager>::GetInstance()->NoticeEntityDungeon();
}

void TeamInfo::LeavePlayer(int roleId) {
    // The assist member is held outside members, so his leaving needs its own check and also
    // clears the manager's assist data.
    if (assistMember && assistMember->player_data().role_id() == roleId) {
        assistMember.reset();
        Singleton<TeamManager>::GetInstance()->ClearAssistData();
    }
    members.Erase(roleId);
    DeletePlayerHpChangeEvent(roleId, true);
    // These events follow the removal, so handlers reading the team no longer see the member.
    Events()->PushEvent(TeamManager::EventMemberLeft, true, 0.0f, roleId);
    Events()->PushEvent(TeamManager::EventTeamWindow, true, 0.0f);
    Events()->PushEvent(TeamManager::EventTeamChanged, true, 0.0f);
}

void TeamInfo::FreshPlayersHp(const google::protobuf::RepeatedPtrField<pb::PBTeamMemberDynamicData>* list) {
    ChangeLevel = false;
    if (!list || list->empty()) return;
    for (const pb::PBTeamMemberDynamicData& entry : *list) {
        // Stored before the member lookup, so a position is kept even for a role id that has no
        // record yet.
        positions.Set(entry.role_id(), entry.pos_data());
        TeamPlayerPtr* found = members.Find(entry.role_id());
        if (!found || !*found) continue;
        pb::PBTeamPlayerData& member = **found;
        member.set_cur_hp(entry.cur_hp());
        member.set_max_hp(entry.max_hp());
        *member.mutable_pos_data() = entry.pos_data();
        // Only a changed status pushes an event from here; new hit points are stored silently. Two
        // members changing status in one update push two events.
        if (member.member_status() != entry.member_status()) {
            member.set_member_status(entry.member_status());
            Events()->PushEvent(TeamManager::EventTeamChanged, true, 0.0f);
        }
        if (member.has_player_data()) {
            // Compared before the new level overwrites the old. One difference is enough for the
            // whole update: 40 to 41 for one member sets ChangeLevel even if the others stay the
            // same.
            if (member.player_data().role_level() != entry.level()) ChangeLevel = true;
            member.mutable_player_data()->set_role_level(entry.level());
        }
    }
}

const std::vector<TeamPlayerPtr>* TeamInfo::GetPlayers() {
    // The same vector is reused for each call, so old entries are emptied first and an earlier
    // result changes with the next call.
    std::fill(playerSlots.begin(), playerSlots.end(), nullptr);
    SortPlayer();
    if (!hasSlots) return nullptr;
    std::size_t i = 0;
    for (const auto& [roleId, member] : members) {
        if (i < playerSlots.size()) playerSlots[i] = member;
        // Counts members beyond the last slot too, so the check below fails when the team is full.
        ++i;
    }
    const UserEntity* user = User();
    // Only the captain sees the assist member, in the first free slot. With 5 slots and 3 members
    // he goes to index 3 and index 4 stays null; with 5 members he is left out.
    if (assistMember && user && IsCaptain(user->get_role_id()) && static_cast<int>(i) < maxPlayerCount)
        playerSlots[i] = assistMember;
    return &playerSlots;
}

void TeamInfo::SortPlayer() {
    sortBuffer.clear();
    // With no captain or no user entity, the members keep their present order.
    if (!TeamBaseData || !TeamBaseData->has_captain() || !User()) return;
    for (const auto& [roleId, member] : members) sortBuffer.push_back(member);
    std::stable_sort(sortBuffer.begin(), sortBuffer.end(), [](const TeamPlayerPtr& a, const TeamPlayerPtr& b) {
        return a->player_data().role_id() < b->player_data().role_id();
    });
    // The table is emptied and filled again in sorted order, so 30, 10, 20 is stored again as 10,
    // 20, 30. The buffer holds the records meanwhile and is then cleared, so it does not keep
    // departed members alive.
    members.Clear();
    for (const TeamPlayerPtr& member : sortBuffer) members.Set(member->player_data().role_id(), member);
    sortBuffer.clear();
}

void TeamInfo::AddPlayerHpChangeEvent(int roleId, bool notify) {
    PlayerEntity* entity = PlayerInView(roleId);
    if (!entity) return;
    AttributeAbility* attributes = entity->get_Attributes();
    // Removing first keeps a single subscription when joining and coming into view both lead here
    // for the same entity.
    attributes->remove_OnLevelChangeEvent(ZT_DELEGATE(this, &TeamInfo::OnLevelChangeHandler));
    attributes->add_OnLevelChangeEvent(ZT_DELEGATE(this, &TeamInfo::OnLevelChangeHandler));
    if (notify) Events()->PushEvent(TeamManager::EventHeadInfo, true, 0.0f, entity->get_entityId());
}

void TeamInfo::DeletePlayerHpChangeEvent(int roleId, bool notify) {
    PlayerEntity* entity = PlayerInView(roleId);
    if (!entity) return;
    entity->get_Attributes()->remove_OnLevelChangeEvent(ZT_DELEGATE(this, &TeamInfo::OnLevelChangeHandler));
    if (notify) Events()->PushEvent(TeamManager::EventHeadInfo, false, 0.0f, entity->get_entityId());
}

void TeamInfo::OnEntityInVersion(int roleId) {
    // A member who joined while out of view got no subscription then, so it is added when his
    // entity appears.
    if (members.Contains(roleId)) AddPlayerHpChangeEvent(roleId, false);
}

void TeamInfo::OnEntityOutVersion(int roleId) {
    if (members.Contains(roleId)) DeletePlayerHpChangeEvent(roleId, false);
}

// The level passed in is ignored; the manager is only told that one changed.
void TeamInfo::OnLevelChangeHandler(int) { Singleton<TeamManager>::GetInstance()->SendTeamPlayerLevelChangeEvent(); }

void TeamInfo::OnHpChangeHandler() { Singleton<TeamManager>::GetInstance()->SendTeamPlayerHpChangeEvent(); }

void TeamInfo::Clear() {
    const UserEntity* user = User();
    if (!user) return;
    const int own = user->get_role_id();
    // Must run before the table is cleared, since the role ids to unsubscribe come from it.
    for (const auto& [roleId, member] : members)
        if (roleId != own) DeletePlayerHpChangeEvent(roleId, true);
    members.Clear();
}

}  // namespace zt
