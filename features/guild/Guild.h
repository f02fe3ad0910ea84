#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/records/guild.pb.h"

namespace zt {

using GuildMemberPtr = std::shared_ptr<pb::PBGuildMember>;
using GuildNicknamePtr = std::shared_ptr<pb::PBGuildNickname>;
using GuildMemberList = std::vector<GuildMemberPtr>;

// The player's own guild: its summary as the server last described it, the
// player's standing in it, the members (kept in member order) and the seat
// names of its titled positions. Members are the decoded records of the
// member-list answer themselves, held through aliasing handles.
class Guild {
public:
    Guild() = default;
    void Initialization() {}

    void InitGuildInfo(const pb::PBGuildInfo* info);
    void InitGuildBriefInfo(const pb::PBGuildBrief* brief);
    void InitGuildSetInfo(const pb::PBGuildSet* set);
    void Rename(std::string name) { guildName = std::move(name); }
    void InitDeclare(std::string text) { declaration = std::move(text); }
    void UpdateLocalPublishAd(std::string text) { publishAd = std::move(text); }
    void SetGuildAssets(int assets) { guildAssets = assets; }
    void SetGuildExp(int exp) { guildExp = exp; }
    void SetGuildTotalContribution(int total) { selfTotalContribution = total; }

    // A null list changes nothing.
    void InitGuildMemberList(const GuildMemberList* members);
    void GuildMemberAdd(GuildMemberPtr member);
    void KickOutMember(int roleId);
    void SetMemberTitle(int title, int roleId);
    // The seats from the configuration's titles, then the server's names.
    void InitNickNameList(const std::vector<GuildNicknamePtr>* serverList);
    void SetNickName(const pb::PBGuildNickname* entry);

    const GuildMemberList& GetMemberList() const { return memberList; }
    const std::vector<GuildNicknamePtr>& GetNickNameList() const { return nickNameList; }
    GuildMemberList GetMemberListByTitle(int title) const;
    // The members of that title or a lower rank (a larger number).
    GuildMemberList GetMemberListByLessAndEqualTitle(int title) const;
    GuildMemberPtr GetMemberByNick(int title, int index) const;
    GuildMemberPtr GetMemberByRoleId(int roleId) const;
    std::string GetNickName(int title, int index) const;

    // Member order: online before offline, then the larger total
    // contribution; null records last. A strict order for sorting.
    static bool MemberNewSortFun(const GuildMemberPtr& a, const GuildMemberPtr& b);
    // The weighted order kept beside it: -1 `a` first, 1 `b` first, 0 equal.
    static int MemberSortFun(const pb::PBGuildMember* a, const pb::PBGuildMember* b);

    int get_guildId() const { return guildId; }
    const std::string& get_guildName() const { return guildName; }
    const std::string& get_imageId() const { return imageId; }
    int get_camp() const { return camp; }
    int get_level() const { return level; }
    int get_curMemNum() const { return curMemNum; }
    int get_maxMemNum() const { return maxMemNum; }
    const std::string& get_chairmanName() const { return chairmanName; }
    int get_chairmanId() const { return chairmanId; }
    const std::string& get_declaration() const { return declaration; }
    const std::string& get_createRole() const { return createRole; }
    int get_combatPower() const { return combatPower; }
    int get_liveness() const { return liveness; }
    int get_guildExp() const { return guildExp; }
    int get_guildAssets() const { return guildAssets; }
    int get_selfContribution() const { return selfContribution; }
    int get_selfTotalContribution() const { return selfTotalContribution; }
    bool get_imageFree() const { return imageFree; }
    const std::string& get_advertisement() const { return advertisement; }
    bool get_autoJoin() const { return autoJoin; }
    int get_minJoinLevel() const { return minJoinLevel; }
    const std::string& get_publishAd() const { return publishAd; }
    int get_selfTitle() const { return selfTitle; }
    int get_selfIndex() const { return selfIndex; }

private:
    void SortMembers();

    int guildId = 0;
    std::string guildName;
    std::string imageId;
    int camp = 0;
    int level = 0;
    int curMemNum = 0;
    int maxMemNum = 0;
    std::string chairmanName;
    int chairmanId = 0;
    std::string declaration;
    std::string createRole;
    int combatPower = 0;
    int liveness = 0;
    int guildExp = 0;
    int guildAssets = 0;
    int selfContribution = 0;
    int selfTotalContribution = 0;
    bool imageFree = false;
    std::string advertisement;
    bool autoJoin = false;
    int minJoinLevel = 0;
    std::string publishAd;
    int selfTitle = 0;
    int selfIndex = 0;
    GuildMemberList memberList;
    std::vector<GuildNicknamePtr> nickNameList;
};

}  // namespace zt
