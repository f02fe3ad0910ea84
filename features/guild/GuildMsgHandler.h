#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/guild.pb.h"
#include "protocol/messages/guild_admin.pb.h"
#include "protocol/messages/guild_battle.pb.h"
#include "protocol/messages/guild_building.pb.h"
#include "protocol/messages/guild_challenge.pb.h"
#include "protocol/messages/scene_world.pb.h"

namespace zt {

// The guild's messages: the guild module, the guild buildings and the manor
// entry. Each received record goes, with an owning handle, to the guild
// controller or the guild record; responses that carry a return code pass
// it to the network layer's return-code handler first unless the controller
// checks it itself. One class operation per request.
class GuildMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

#define ZT_GUILD_MSG(id, Record, Callback) void Callback(int id_, const std::shared_ptr<pb::Record>& message);
#include "features/guild/GuildMsgHandlerTable.h"
#include "features/guild/GuildMsgHandlerLeagueTable.h"
#undef ZT_GUILD_MSG
#define ZT_GUILD_MSG(id, Record, Callback) static void Callback(int id_, const std::shared_ptr<pb::Record>& message);
#include "features/guild/GuildMsgHandlerClassTable.h"
#undef ZT_GUILD_MSG

    // --- guild ---
    static void SendGuildListRequest(std::int32_t beginIndex, std::int32_t num);
    // Guild id 0 asks to join every listed guild.
    static void SendGuildApplyRequest(std::int32_t guildId);
    static void SendGuildInfoRequest();
    static void SendGuildSearchRequest(const std::string& keyword);
    static void SendGuildCreateRequest(const std::string& guildName, const std::string& imageId);
    static void SendGuildInviteRequest(std::int32_t roleId);
    static void SendReplyGuildInviteRequest(std::int32_t roleId, std::int32_t guildId, bool agree);
    static void SendGuildMemberRequest();
    // Each entry once, in the caller's order.
    static void SendGuildNickNameRequest(const std::vector<std::shared_ptr<pb::PBGuildNickname>>& entries);
    static void SendRenameGuildRequest(const std::string& newName);
    static void SendGuildChangeImageRequest(const std::string& imageId);
    static void SendGuildSetRequest(const pb::PBGuildSet& settings);
    static void SendLeaveGuildRequest();
    // Nothing is sent when either list is absent; each id goes once.
    static void SendGuildAppointRequest(const std::vector<int>* memberRoleIds, const std::vector<int>* appointRoleIds,
                                        std::int32_t title);
    static void SendGuildKickOutRequest(std::int32_t roleId);
    static void SendGuildDeclareRequest(const std::string& text);
    // Role id 0 answers every pending application.
    static void SendGuildReplyApplyRequest(std::int32_t roleId, bool agree);
    static void SendGuildClearInviteRequest();
    static void SendCallGuildBossRequest(std::int32_t bossId);
    static void SendGuildBossRequest();
    static void SendEnterGuildBossRequest();
    static void SendGuildLivenessRequest();
    // --- scene ---
    static void SendEnterGuildManorRequest(std::int32_t guildId);
    // --- buildings ---
    static void UpgradeRequest(std::int32_t buildingType);
    static void SendJJTLearnRequest(std::int32_t slotId);
    static void SendShowHomeRequest();
    static void SendShowJTDRequest();
    static void SendShowJJTRequest();
    static void SendJuBaoTreeInfoRequest();
    static void SendDonateInfoRequest(std::int32_t donateType);
    // --- inter-guild challenge ---
    static void SendGuildChallengeListRequest();
    static void SendGuildChallengeCompetitoinRequest();
    static void SendGuildChallengeDateRequest(std::int32_t guildId, std::int32_t competitionTime);
    static void SendGuildChallengeDateAnswerRequest(std::int32_t guildId, std::int32_t time, bool agree);
    static void SendGuildChallengeDateLetterRequest();
    static void SendGuildChallengeCompetitionTimeRequest(std::int32_t guildId);
    static void SendGuildChallengeEnterRequest();
    static void SendGuildChallengeStruggleRequest();
    // --- guild battle league ---
    static void SendGuildBattleSignupRequest();
    static void SendGuildBattleEnterRequest();
    static void SendGuildBattleInfoRequest();
};

}  // namespace zt
