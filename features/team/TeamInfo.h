#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "core/QuickList.h"
#include "protocol/messages/team.pb.h"
#include "protocol/records/team.pb.h"

namespace zt {

// The client's id of an assist member and back: the role id negated in a
// wider type, so the most negative id wraps to itself as a 32-bit negation
// does instead of overflowing.
inline int NegateRoleId(int roleId) { return static_cast<int>(static_cast<std::uint32_t>(-static_cast<std::int64_t>(roleId))); }

using TeamPlayerPtr = std::shared_ptr<pb::PBTeamPlayerData>;
using TeamBaseDataPtr = std::shared_ptr<pb::PBTeamBaseData>;
// Members by role id, walked in the order they joined: a new key goes last,
// a replaced value keeps its place.
using TeamMemberMap = InsertionOrderedMap<int, TeamPlayerPtr>;

// The player's team while he has one: the base record as the server sent it,
// the members, their last reported positions and at most one assist member
// (held under the negated role id, never among the members). Records are
// the decoded messages' own sub-records, held through aliasing handles, so a
// change made here is seen by whoever else holds the record.
class TeamInfo {
public:
    TeamInfo();
    ~TeamInfo();
    TeamInfo(const TeamInfo&) = delete;
    TeamInfo& operator=(const TeamInfo&) = delete;

    const TeamBaseDataPtr& get_TeamBaseData() const { return TeamBaseData; }
    TeamMemberMap& GetTeamMemberInfo() { return members; }
    const TeamMemberMap& GetTeamMemberInfo() const { return members; }
    bool get_ChangeLevel() const { return ChangeLevel; }
    int get_maxPlayerCount() const { return maxPlayerCount; }
    const TeamPlayerPtr& get_assistMember() const { return assistMember; }

    int GetCaptainId() const;
    bool IsCaptain(int roleId) const;
    bool CheckInTeamByRoleId(int roleId) const { return members.Contains(roleId); }
    TeamPlayerPtr GetPlayerDataByRoleId(int roleId) const;
    bool IsAssistMember(const pb::PBTeamPlayerData* data) const { return data && data == assistMember.get(); }
    const pb::PBPositionData* GetPlayerPositionByRoleId(int roleId) const;
    std::string GetRoleNameByRoleId(int roleId) const;
    int GetPlayerCount() const;
    int GetTeamPlayerCnt() const { return static_cast<int>(members.size()) + (assistMember ? 1 : 0); }
    bool IsFull() const { return GetPlayerCount() >= maxPlayerCount; }
    void GetTeamRoleIdList(QuickList<int>* list) const;
    TeamPlayerPtr GetPreTeamPlayerData(int roleId) const;
    // The positions reported by the dynamic broadcast, by role id.
    const InsertionOrderedMap<int, pb::PBPositionData>& get_positions() const { return positions; }

    void SetTeamInfo(const std::shared_ptr<pb::PBMsgS2CTeamInit>& msg);
    void FlushTeamBaseData(TeamBaseDataPtr data) {
        if (data) TeamBaseData = std::move(data);
    }
    void JoinPlayer(const TeamPlayerPtr& data);
    void LeavePlayer(int roleId);
    void FreshPlayersHp(const google::protobuf::RepeatedPtrField<pb::PBTeamMemberDynamicData>* list);
    // The member slots: members in order (ascending role id once sorted),
    // then for the captain the assist member; null without team settings.
    const std::vector<TeamPlayerPtr>* GetPlayers();
    void SortPlayer();
    void AddPlayerHpChangeEvent(int roleId, bool notify);
    void DeletePlayerHpChangeEvent(int roleId, bool notify);
    void OnEntityInVersion(int roleId);
    void OnEntityOutVersion(int roleId);
    void OnLevelChangeHandler(int level);
    void OnHpChangeHandler();
    // The player himself leaves: every member's level wiring is undone.
    void Clear();

private:
    TeamBaseDataPtr TeamBaseData;
    TeamMemberMap members;
    InsertionOrderedMap<int, pb::PBPositionData> positions;
    std::vector<TeamPlayerPtr> playerSlots;
    bool hasSlots = false;
    std::vector<TeamPlayerPtr> sortBuffer;
    bool ChangeLevel = false;
    int maxPlayerCount = 0;
    TeamPlayerPtr assistMember;
};

}  // namespace zt
