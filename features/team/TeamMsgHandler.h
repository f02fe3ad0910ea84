#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/team.pb.h"
#include "protocol/messages/team_captain.pb.h"
#include "protocol/messages/team_match.pb.h"
#include "protocol/records/team.pb.h"

namespace zt {

struct TeamTipsItemInfo;

// The team's messages (module 14): every received message goes to the team
// manager, with an owning handle on the decoded record; the assist
// messages and the captain's auto-fight are settled here. One static send
// operation per request. Assist members travel with their positive role id
// and are held under the negated one.
class TeamMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

#define ZT_TEAM_MSG(id, Record, Callback) void Callback(int id_, const std::shared_ptr<pb::Record>& message);
#include "features/team/TeamMsgHandlerTable.h"
#undef ZT_TEAM_MSG

    static void CreateRequest(int aimId, bool autoJoin, int lowestLevel, int maxLevel, int dunId, int aimType);
    static void JoinRequest(const std::vector<int>& teamIds);
    static void LeaveRequest();
    static void TickoutRequest(int roleId);
    static void InviteRequest(const std::vector<int>& roleIds);
    static void ReplyInviteRequest(int teamId, bool agree);
    static void ReplyApplyRequest(int roleId, bool agree);
    static void ClearApplyRequest();
    static void InviteFollowRequest(int roleId);
    static void ReplyFollowInviteRequest(bool isFollow);
    static void TeamFollowRequest(bool isFollow);
    static void SetRequest(int aimId, bool autoJoin, int lowestLevel, int maxLevel, int dunId, int aimType);
    static void SetMatchRequest(bool autoMatch);
    static void AutoMatchRequest(const std::vector<std::shared_ptr<TeamTipsItemInfo>>& targets, bool autoMatch);
    static void AutoFollowRequest(bool autoFollow);
    static void NearbyTeamsRequest();
    static void TeamListRequest(int aimId, int aimType, int dunId);
    static void ReplyStartTeamAimRequest(bool agree);
    static void AppointCaptainRequest(int roleId);
    static void TeamAutoFightRequest(bool isAutoFight);
    static void InviteHelpRequest(int roleId);
    static void CaptainCancelTeamAffirmRequest();
    // `roleId` is the client's negative assist-member id.
    static void KickAssistRequest(int roleId);
    static void ApplyCaptainRequest();
    static void ApplyAffirmCaptainRequest(int ask);

private:
    // Negates the assist member's role id and marks its name; false when the
    // record has no main data.
    static bool TakeAssistMember(pb::PBTeamPlayerData* playerData, bool showJoined);
};

}  // namespace zt
