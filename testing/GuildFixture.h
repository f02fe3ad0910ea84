#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "protocol/records/guild.pb.h"
#include "testing/ChatFixture.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// Records and configuration of the guild, and the guild's side of a
// loopback game server, for tests and the demo.
struct GuildMemberSpec {
    std::int32_t roleId = 0;
    std::string name{};
    std::int32_t title = 5;
    std::int32_t level = 30;
    std::int32_t totalContribution = 0;
    bool online = true;
};

// Five members, one of each title from chairman (1) to member (5); the
// player (`playerRole`, "Wanderer") holds `playerTitle` and the others take
// the remaining titles, with roles 601 to 604 in title order.
std::vector<GuildMemberSpec> FiveGuildMembers(std::int32_t playerRole, std::int32_t playerTitle);
pb::PBGuildMember GuildMember(const GuildMemberSpec& spec);
pb::PBGuildBrief GuildBrief(std::int32_t guildId, const std::string& name, std::int32_t minLevel = 1,
                            bool autoJoin = false);

// The guild configuration: the titles of the five ranks (chairman 1 seat,
// vice 2, guard 2, special 3, member 50), the join cooldown, the boss's
// free summons, the donation liveness (limit 3, styles
// "{0}/{1} done" and "{0}/{1}"), the invasion target (5, 0, 7) and, when
// `challenge`, the challenge record: a hold distance of 6, activity 4400,
// the guild's assets shown as item 7001, a result shown for 10 s and the
// baby announced for 3 s, and the war book's days `challengeDays` (week
// day, "hh:mm:ss" texts) at the cost `challengeCost`.
// With `hotpot`, the manor is scene 3001 and its hot pot (`HotpotSpec`) is
// configured.
struct GuildConfigSpec {
    std::int32_t joinCd = 3600;
    std::int32_t freeSummons = 2;
    bool challenge = false;
    bool hotpot = false;
    std::vector<std::pair<std::int32_t, std::vector<std::string>>> challengeDays;
    std::string challengeCost;
};
// The hot pot of the manor: activity 950 in area 31, 3 eats, 2 gifts a
// member, a sweep of 1 to 3 s, the pot at (10, 0, 20), sounds 70 (the pot)
// and 71 (taking food out).
struct HotpotSpec {
    static constexpr std::int32_t ManorSceneId = 3001;
    static constexpr std::int32_t ActivityId = 950;
    static constexpr std::int32_t AreaId = 31;
    static constexpr std::int32_t EatTimes = 3;
    static constexpr std::int32_t FeedCount = 2;
    static constexpr float SweepMin = 1.0f;
    static constexpr float SweepMax = 3.0f;
    static constexpr std::int32_t PotSound = 70;
    static constexpr std::int32_t TakeOutSound = 71;
};
ConfigObject GuildConfigObject(const GuildConfigSpec& spec = {});
// The buildings: hall (type 1, levels 1 and 2) and JiJianTai (type 2, level
// 1); slots 11 (levels 0 to 2, levels listed out of order, level 2 needs
// JiJianTai level 3) and 12 (levels 1 and 2) in one base group; the
// ordinary donation at most `ordinaryMax` a day, costing `donateCost`. The
// treasure tree caps the day's gains at 500 experience and 1000 assets; an
// ordinary donation gives two of item 7101, 50 experience and 20 assets,
// a luxury one (at most 3, costing "3,100") item 7102, 100 and 300.
ConfigObject GuildBuildingObject(std::int32_t ordinaryMax = 2, const std::string& donateCost = {});
ConfigObject ModuleOpenObject(std::int32_t guildLevel);

// The guild's side of the loopback server. It holds one guild and the
// role of the player who asks, and answers like the server:
//   5634 list: 5635 with this guild and one other (`OtherGuildId`);
//   5636 apply: 5637 admitting the player to this guild (guild information),
//     any other id pending (the ids applied to);
//   5639 information: 5640; 5713 liveness: 5714; 5650 members: 5651;
//   5660 leave: 5661 with the join cooldown;
//   5662 appoint, 5664 kick, 5658 settings, 5666 declaration, 5654 rename,
//   5668 answer applications, 5673 boss summon, 6144 upgrade: applied and
//     answered, or answered with `NoRightCode` alone when the asker's title
//     lacks the right (titles 1 and 2 run the guild, the chairman alone
//     renames it or names a vice chairman; guards answer applications; no
//     one kicks a rank at or above his own);
//   6148 buildings: 6149; 6150 hall: 6151; 6156 donate: 6157 (exp + 30,
//     assets - 5);
//   565 manor: 566 accepted;
//   5652 seat names: 5653 with the names, or `NoRightCode` but for the chairman.
class GuildServerScript {
public:
    static constexpr int NoRightCode = 50120;
    static constexpr int OtherGuildId = 77;
    static constexpr int JoinCd = 1800;

    // Without a guild the player is in none: the list offers the other guild alone.
    void SetGuild(std::int32_t guildId, std::string name, std::vector<GuildMemberSpec> members);
    // The role whose requests arrive (the one connected player).
    void SetAsker(std::int32_t roleId);
    bool HasGuild() const;
    std::int32_t GuildId() const;
    std::int32_t TitleOf(std::int32_t roleId) const;
    void Install(FakeGameServer& server);

    pb::PBGuildInfo Info() const;
    pb::PBGuildLivenessInfo Liveness() const;

private:
    using Out = std::vector<FakeGameServer::OutFrame>;
    void Answer(FakeGameServer& server, std::int32_t requestId, Out (GuildServerScript::*handler)(const std::string&));
    Out OnList(const std::string&);
    Out OnApply(const std::string&);
    Out OnInfo(const std::string&);
    Out OnLiveness(const std::string&);
    Out OnMembers(const std::string&);
    Out OnLeave(const std::string&);
    Out OnAppoint(const std::string&);
    Out OnKick(const std::string&);
    Out OnSet(const std::string&);
    Out OnDeclare(const std::string&);
    Out OnRename(const std::string&);
    Out OnReplyApply(const std::string&);
    Out OnBossCall(const std::string&);
    Out OnUpgrade(const std::string&);
    Out OnShowHome(const std::string&);
    Out OnShowHall(const std::string&);
    Out OnDonate(const std::string&);
    Out OnManor(const std::string&);
    Out OnNickname(const std::string&);
    pb::PBGuildInfo InfoLocked() const;
    std::int32_t AskerTitle() const;
    GuildMemberSpec* Member(std::int32_t roleId);

    mutable std::mutex lock_;
    std::int32_t guildId_ = 0;
    std::string name_;
    std::string declaration_ = "Welcome";
    pb::PBGuildSet set_;
    std::vector<GuildMemberSpec> members_;
    std::int32_t asker_ = 0;
    std::int32_t exp_ = 100, assets_ = 50, hallLevel_ = 1;
};

}  // namespace zt::testing
