#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "protocol/enums/entity.pb.h"
#include "protocol/enums/guild_team.pb.h"
#include "protocol/enums/item.pb.h"
#include "protocol/enums/social.pb.h"
#include "protocol/records/activity.pb.h"
#include "protocol/records/auction.pb.h"
#include "protocol/records/bag.pb.h"
#include "protocol/records/boss.pb.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/records/entity.pb.h"
#include "protocol/records/equip_slot.pb.h"
#include "protocol/records/guild.pb.h"
#include "protocol/records/guild_battle.pb.h"
#include "protocol/records/guild_challenge.pb.h"
#include "protocol/records/player.pb.h"
#include "protocol/records/recharge.pb.h"
#include "protocol/records/role_list.pb.h"
#include "protocol/records/settings_social.pb.h"
#include "protocol/records/skill.pb.h"
#include "protocol/records/star_sign.pb.h"
#include "protocol/records/task.pb.h"

namespace zt {

// The player's own numbers as the numerical-data records keep them up to date.
struct PlayerNumbers {
    std::int64_t curExp = 0;
    std::int64_t maxExp = 0;
    std::int64_t silver = 0;
    std::int64_t silverBind = 0;
    std::int64_t skillExp = 0;
    std::int32_t yuanbao = 0;
    std::int32_t yuanbaoBind = 0;
    std::int32_t curMp = 0;
    std::int32_t power = 0;
    std::int32_t fashionQuality = 0;
    std::int32_t bloodPool = 0;
    std::int32_t zhangong = 0;
    std::int32_t skillPower = 0;
    std::int32_t curAp = 0;
    std::int32_t bangGong = 0;
    std::int32_t titlePower = 0;
    std::int32_t jungong = 0;
    std::int32_t junxianNum = 0;
    std::int32_t killPoint = 0;
    // ARIES_POINT to PISCES_POINT, in that order.
    std::array<std::int32_t, 12> starSignPoints{};
    std::int32_t judianZiyuan = 0;
    std::int32_t judianZiyuanMax = 0;

    friend bool operator==(const PlayerNumbers&, const PlayerNumbers&) = default;
};

// One currency or counted value taken from an update, for the gain notices.
struct NumericalGain {
    pb::EItemChildType type;
    std::int64_t before;
    std::int64_t after;

    friend bool operator==(const NumericalGain&, const NumericalGain&) = default;
};

// What applying one numerical-data record asks the displays to do.
struct NumericalUpdate {
    bool experienceRefreshed = false;
    bool powerChanged = false;
    std::int32_t oldPower = 0;
    std::int32_t newPower = 0;
    bool treasureEnergyRefreshed = false;
    // In application order; empty for the record of entering the game.
    std::vector<NumericalGain> gains;
};

// Readings and small rules of the shared records that need nothing but the
// records (and what the caller passes in): the features that hold the records
// call them.
class RecordRules {
public:
    // --- Player data ---
    // Takes a numerical-data record into the player's numbers. Fields 1 to 10
    // count when >= 0 (power only when it differs). Fields 11 and above count
    // when >= 0 too; the record of entering the game carries every value, so
    // there an absent one reads 0, while an update that leaves one out keeps
    // the player's value (an update that only carries what changed must not
    // wipe the currencies it did not mention).
    static NumericalUpdate ApplyNumericalData(PlayerNumbers& numbers, const pb::PBPlayerNumericalData& record,
                                              bool enteringGame);
    // Whether a main-data broadcast changes the guild or name marks shown.
    static bool GuildOrNameMarksDiffer(const pb::PBPlayerMainData& before, const pb::PBPlayerMainData& after);
    static bool IsMarried(const pb::PBRoleMarryBase* marriage);
    // Another player is in the player's own place when both report the same,
    // non-empty city.
    static bool SharesCity(const pb::PBPlayerMainData& own, const pb::PBPlayerMainData& other);

    // --- Entities ---
    static bool FightsInMode(const pb::PBEntity& entity, pb::EEntityModeType mode);
    // The main data's guild counts whenever the main data is there.
    static std::int32_t GuildOf(const pb::PBEntity& entity);

    // --- Client data ---
    static bool SelectsChannel(const pb::PBAuctionADChannel& channel, pb::EnShowChat flag);
    // Gives the record an (empty) advertisement channel when it came without,
    // so later uploads always carry one.
    static void EnsureAuctionChannel(pb::PBClientData& clientData);

    // --- Activities, tasks ---
    static bool ActivityFinished(const pb::PBActivity& activity, std::int32_t configuredJoins);
    static std::int64_t ActivityPointsEarned(const pb::PBActivity& activity, std::int32_t pointsPerCompletion);
    static bool IsRunningLoopTask(const pb::PBTask& task, bool configuredAsLoop);
    static bool SevenDayEventEnded(const pb::SevenDayAwardList& awards);

    // --- Auction, recharge ---
    static pb::PBC2SAuctionShowRequest MakeAuctionShowRequest(std::int32_t auctionId, std::int32_t tplId,
                                                             std::int32_t showChat);
    // The seller's order: higher status first, then the later sale first.
    static bool SaleListedBefore(const pb::PBAuctionItemInfo& a, const pb::PBAuctionItemInfo& b);
    static bool ChargeItemShown(const pb::PBClientChargeItem& item);
    static bool AwardClaimed(const pb::PBChargeActiveInfo& entry);
    // The condition whose progress the recharge screen shows; null for none.
    static const pb::PBCondCheck* ProgressCondition(const pb::PBChargeActiveInfo& entry);

    // --- Chat and friends ---
    // Only a private message names its addressee.
    static pb::PBChatChannel MakeChatChannel(pb::EChatChannelType type, std::int32_t addressee);
    // Online friends first, then the higher relationship, then the later leave.
    static bool FriendListedBefore(const pb::PBFriend& a, const pb::PBFriend& b);

    // --- Guilds ---
    // Kinds 1 to 9 are the record's field numbers; anything else, or no
    // record, reads 0.
    static std::int32_t LivenessOfKind(const pb::PBGuildLivenessInfo* info, std::int32_t kind);
    static bool MemberOnline(const pb::PBGuildMember& member);
    // A later invitation from the same role replaces the earlier and stands last.
    static void AddInvite(google::protobuf::RepeatedPtrField<pb::PBGuildInvite>& invites,
                          const pb::PBGuildInvite& invite);
    static pb::EGuildBattleResult ResultForGuild(const pb::PBGuildBattleBattleInfo& battle, std::int32_t guildId);
    // The battles of one group of a round; null for a group with no list.
    static const google::protobuf::RepeatedPtrField<pb::PBGuildBattleBattleInfo>* BattlesOfGroup(
        const pb::PBGuildBattleRoundInfo& round, std::int32_t group);
    static const pb::PBGuildChallengeCompetition* RunningCompetition(const pb::PBGuildChallengeData& data);
    static std::int32_t LettersLeft(const pb::PBGuildChallengeData& data);
    static bool OnAttackingSide(const pb::PBGuildChallengeCompetition& competition, std::int32_t guildId);
    static bool GuildRowHighlighted(const pb::PBJudianGuildData& row, std::int32_t guildId);

    // --- Lines, awakening ---
    // cur / max; -1 for a line the record does not list, 1 (full) for a
    // line that takes nobody.
    static float LineLoad(const pb::PBLineData& lines, std::int32_t lineId);
    static bool CanAwaken(const pb::PBJianHunBase& awakening);

    // --- Skills ---
    static bool HasJianhunSkill(const pb::PBSkillInfoList& skills);

    // --- Equipment ---
    // Base power of kind n (from 1) at the equipment's stage plus offset; 0
    // when the kind or the stage is not listed.
    static std::int32_t StageBasePower(const pb::PBEquipObj& equip, std::int32_t kind, std::int32_t stageOffset);
    // Base power at the item's stage plus its rebuild power, for an occupation
    // counted from 1.
    static std::int32_t CombatPower(const pb::PBEquipObj& equip, std::int32_t occupation);
    static bool OffersRefineSave(const pb::PBEquipRebuildData& rebuild);
    // A re-strengthening answer for level L: replaces ratio L - 1 when there
    // is one, else appends it and takes L as the level.
    static void ApplyRestrengthen(pb::PBSlotStrengthen& strengthen, std::int32_t level, std::int32_t ratio);
    static std::int32_t SuitPower(const google::protobuf::RepeatedPtrField<pb::PBSuitPower>& powers,
                                  std::int32_t suitId);

    // --- Star signs ---
    static constexpr std::size_t kFortuneEntries = 4;
    // Clears the entries and fills them from the list in order. Elements past
    // the fourth have no entry and are left out; returns how many were.
    static std::size_t FillFortunes(std::array<pb::PBYunshi, kFortuneEntries>& entries,
                                    const google::protobuf::RepeatedPtrField<pb::PBYunshi>& fortunes);
    // The entry (0 to 11) of a soul star, or -1 when its star sign is none of 1 to 12.
    static int SoulStarEntry(const pb::PBSoulStar& star);

    // --- Bosses ---
    static bool WildBossLineAlive(std::int32_t state);
    // The shown percentage and the bar's fill of a damage share.
    static float DamagePercent(const pb::PBWildBossDamage& row);
    static float DamageFill(const pb::PBWildBossDamage& row);
    static bool XinmoGroupPassed(const pb::PBXinmoGroup& group);
};

}  // namespace zt
