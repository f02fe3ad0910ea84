/*
 * Answers questions about protocol records and builds or adjusts a few of them, from merging a
 * player's numbers to ordering lists and picking entries by number. The functions keep no state
 * between calls; they work on what is passed in and write only through the references they are
 * handed. The longest path is ApplyNumericalData, which copies usable values into PlayerNumbers
 * and passes the announced amounts through TakeCurrency into a NumericalUpdate. CombatPower
 * likewise builds on StageBasePower. Lookups report a miss as null, 0 or a negative value instead
 * of throwing.
 */
#include "protocol/RecordRules.h"

#include <algorithm>
#include <string>

#include "protocol/enums/camp_battle.pb.h"

namespace zt {

namespace {

constexpr std::int32_t kTaskAccepted = 2;
constexpr std::int32_t kWildBossAlive = pb::WILD_BOSS_STATE_NOT_KILLED;

// Applies one currency-like value and remembers it for the gain notices.
template <class T>
void TakeCurrency(T& value, std::int64_t received, pb::EItemChildType type, bool announce, NumericalUpdate& update) {
    const std::int64_t before = value;
    value = static_cast<T>(received);
    // The new amount is read back from value, so the notice shows what was stored after the cast
    // to T. An entry is added even when the amount stayed equal or fell; a reader has to compare
    // the two.
    if (announce) update.gains.push_back({type, before, static_cast<std::int64_t>(value)});
}

}  // namespace

// Negative values are skipped, except for cur_ap. Fields read without carried get no presence
// test, so an absent one takes part with its schema default.
NumericalUpdate RecordRules::ApplyNumericalData(PlayerNumbers& numbers, const pb::PBPlayerNumericalData& record,
                                                bool enteringGame) {
    NumericalUpdate update;
    // Fields 11 and above: the full record of entering the game carries them
    // all, an update only those it names.
    auto carried = [&](bool has, std::int32_t value) { return (enteringGame || has) && value >= 0; };
    // On entering the game the amounts are a starting state, not gains, so update.gains stays
    // empty.
    const bool announce = !enteringGame;

    // The character's values.
    if (record.cur_mp() >= 0) numbers.curMp = record.cur_mp();
    if (record.cur_exp() >= 0) numbers.curExp = record.cur_exp();
    if (record.max_exp() >= 0) numbers.maxExp = record.max_exp();
    update.experienceRefreshed = record.cur_exp() >= 0 || record.max_exp() >= 0;
    // An update that leaves the field out keeps the old value; on entering the game an absent
    // field is read as its default and stored unless that is negative.
    if (carried(record.has_blood_pool(), record.blood_pool())) numbers.bloodPool = record.blood_pool();
    // The old power has to be saved before it is overwritten, and a record that repeats the
    // current power reports no change.
    if (record.power() >= 0 && record.power() != numbers.power) {
        update.powerChanged = true;
        update.oldPower = numbers.power;
        update.newPower = record.power();
        numbers.power = record.power();
    }
    if (carried(record.has_skill_power(), record.skill_power())) numbers.skillPower = record.skill_power();
    // Here 0 means no news and a negative value means empty: 5 stores 5, -1 stores 0, and 0 leaves
    // curAp alone.
    if (record.cur_ap() != 0) {
        numbers.curAp = std::max(record.cur_ap(), 0);
        update.treasureEnergyRefreshed = true;
    }
    if (record.skill_exp() >= 0) numbers.skillExp = record.skill_exp();

    // The currencies.
    if (record.silver() >= 0) TakeCurrency(numbers.silver, record.silver(), pb::SILVER, announce, update);
    if (record.silver_bind() >= 0) {
        TakeCurrency(numbers.silverBind, record.silver_bind(), pb::SILVER_BIND, announce, update);
    }
    if (record.yuanbao() >= 0) TakeCurrency(numbers.yuanbao, record.yuanbao(), pb::YUANBAO, announce, update);
    if (record.yuanbao_bind() >= 0) {
        TakeCurrency(numbers.yuanbaoBind, record.yuanbao_bind(), pb::YUANBAO_BIND, announce, update);
    }
    if (record.fashion_quality() >= 0) {
        TakeCurrency(numbers.fashionQuality, record.fashion_quality(), pb::FASHION_QUALITY_POINT, announce, update);
    }
    if (carried(record.has_bang_gong(), record.bang_gong())) {
        TakeCurrency(numbers.bangGong, record.bang_gong(), pb::BANG_GONG, announce, update);
    }
    if (carried(record.has_jungong(), record.jungong())) {
        TakeCurrency(numbers.jungong, record.jungong(), pb::JUNGONG, announce, update);
    }
    if (carried(record.has_junxian_num(), record.junxian_num())) {
        TakeCurrency(numbers.junxianNum, record.junxian_num(), pb::JUNXIAN_NUM, announce, update);
    }
    // Skill experience and title power are taken without a notice.
    if (record.skill_exp() >= 0) numbers.skillExp = record.skill_exp();
    if (carried(record.has_kill_point(), record.kill_point())) {
        TakeCurrency(numbers.killPoint, record.kill_point(), pb::KILL_POINT, announce, update);
    }
    if (carried(record.has_title_power(), record.title_power())) numbers.titlePower = record.title_power();
    if (carried(record.has_zhangong(), record.zhangong())) {
        TakeCurrency(numbers.zhangong, record.zhangong(), pb::ZHAN_GONG, announce, update);
    }
    // Values that travel as type and amount pairs. A type matched by no branch below is ignored
    // without a notice.
    for (const auto& element : record.numerical()) {
        if (element.numerical_value() < 0) continue;
        const std::int32_t type = element.numerical_type();
        const auto kind = static_cast<pb::EItemChildType>(type);
        // Both ends belong to the range, and ARIES_POINT lands at index 0. This relies on the
        // enumeration numbering these types without gaps and on starSignPoints having a place for
        // each.
        if (type >= pb::ARIES_POINT && type <= pb::PISCES_POINT) {
            TakeCurrency(numbers.starSignPoints[static_cast<std::size_t>(type - pb::ARIES_POINT)],
                         element.numerical_value(), kind, announce, update);
        } else if (type == pb::JUDIAN_ZIYUAN) {
            TakeCurrency(numbers.judianZiyuan, element.numerical_value(), kind, announce, update);
        } else if (type == pb::JUDIAN_ZIYUAN_MAX) {
            TakeCurrency(numbers.judianZiyuanMax, element.numerical_value(), kind, announce, update);
        }
    }
    return update;
}

bool RecordRules::GuildOrNameMarksDiffer(const pb::PBPlayerMainData& before, const pb::PBPlayerMainData& after) {
    return before.guild_id() != after.guild_id() || before.guild_title() != after.guild_title() ||
           before.guild_name() != after.guild_name() || before.guild_nickname() != after.guild_nickname() ||
           before.red_name() != after.red_name();
}

// A null record counts as unmarried, and any type other than E_MARRY_SINGLE as married.
bool RecordRules::IsMarried(const pb::PBRoleMarryBase* marriage) {
    return marriage != nullptr && marriage->marry_type() != pb::E_MARRY_SINGLE;
}

// The empty test keeps two players who both have no city from counting as neighbours.
bool RecordRules::SharesCity(const pb::PBPlayerMainData& own, const pb::PBPlayerMainData& other) {
    const std::string& city = other.lbs_info().city();
    return !city.empty() && city == own.lbs_info().city();
}

// modes is a bit mask indexed by the mode's number: mode 3 tests the bit worth 8.
bool RecordRules::FightsInMode(const pb::PBEntity& entity, pb::EEntityModeType mode) {
    const int bit = static_cast<int>(mode);
    // Shifting a 32-bit value by a negative count or by more than 31 is undefined, so such modes
    // are answered before the shift.
    if (bit < 0 || bit > 31) return false;
    return ((static_cast<std::uint32_t>(entity.modes()) >> bit) & 1u) != 0;
}

// The player's main data wins whenever it is present, even if its guild_id is 0; the entity's own
// field is read only without it.
std::int32_t RecordRules::GuildOf(const pb::PBEntity& entity) {
    return entity.has_player_main_data() ? entity.player_main_data().guild_id() : entity.guild_id();
}

// One shared bit is enough, and a flag of 0 selects nothing.
bool RecordRules::SelectsChannel(const pb::PBAuctionADChannel& channel, pb::EnShowChat flag) {
    return (channel.channel_id() & static_cast<std::int32_t>(flag)) != 0;
}

// The mutable accessor creates an empty record and marks it present; a channel already there keeps
// its content.
void RecordRules::EnsureAuctionChannel(pb::PBClientData& clientData) {
    if (!clientData.has_auction_channel()) clientData.mutable_auction_channel();
}

// Bought runs raise the limit: with 5 configured and 2 bought, the activity is finished at 7. The
// sum is made in 64 bits so it cannot overflow.
bool RecordRules::ActivityFinished(const pb::PBActivity& activity, std::int32_t configuredJoins) {
    return std::int64_t{activity.gains_times()} >= std::int64_t{configuredJoins} + activity.buy_times();
}

// Widened before multiplying: 50000 times 50000 is 2500000000, which does not fit 32 bits.
std::int64_t RecordRules::ActivityPointsEarned(const pb::PBActivity& activity, std::int32_t pointsPerCompletion) {
    return std::int64_t{activity.gains_times()} * pointsPerCompletion;
}

bool RecordRules::IsRunningLoopTask(const pb::PBTask& task, bool configuredAsLoop) {
    return configuredAsLoop && task.task_status() == kTaskAccepted;
}

bool RecordRules::SevenDayEventEnded(const pb::SevenDayAwardList& awards) { return awards.left_time() <= 0; }

// Both ids travel as decimal text, so 42 is sent as "42", while show_chat stays a number.
pb::PBC2SAuctionShowRequest RecordRules::MakeAuctionShowRequest(std::int32_t auctionId, std::int32_t tplId,
                                                               std::int32_t showChat) {
    pb::PBC2SAuctionShowRequest request;
    request.set_auction_id(std::to_string(auctionId));
    request.set_tpl_id(std::to_string(tplId));
    request.set_show_chat(showChat);
    return request;
}

// Higher status first, then the later sale_time. Full ties give false both ways, as a sort's
// comparison must.
bool RecordRules::SaleListedBefore(const pb::PBAuctionItemInfo& a, const pb::PBAuctionItemInfo& b) {
    if (a.item_status() != b.item_status()) return a.item_status() > b.item_status();
    return a.sale_time() > b.sale_time();
}

// The daily limit hides an item only when forever_flag is 1: 3 of 3 bought hides it, 2 of 3 does
// not.
bool RecordRules::ChargeItemShown(const pb::PBClientChargeItem& item) {
    if (item.show_status() == 0) return false;
    return !(item.forever_flag() == 1 && item.daily_charge_times() >= item.daily_limit_cnt());
}

// True when nothing is left to collect, so an entry with 0 available and 0 taken also counts as
// claimed.
bool RecordRules::AwardClaimed(const pb::PBChargeActiveInfo& entry) {
    return std::int64_t{entry.can_get_awards_times()} - entry.get_awards_times() <= 0;
}

// Only the first condition is looked at; if it has no cond the result is null, whatever follows
// it. The pointer leads into entry and lives no longer than that.
const pb::PBCondCheck* RecordRules::ProgressCondition(const pb::PBChargeActiveInfo& entry) {
    if (!entry.has_cond_check_list() || entry.cond_check_list().cond_check_size() == 0) return nullptr;
    const pb::PBCondCheck& first = entry.cond_check_list().cond_check(0);
    return first.has_cond() ? &first : nullptr;
}

// The addressee is used for private chat only; for other types channel_id stays unset.
pb::PBChatChannel RecordRules::MakeChatChannel(pb::EChatChannelType type, std::int32_t addressee) {
    pb::PBChatChannel channel;
    channel.set_channel_type(type);
    if (type == pb::CHANNEL_PRIVATE) channel.set_channel_id(addressee);
    return channel;
}

// Online friends come first whatever their relationship, then the higher relationship, then the
// later leave_time. Only an is_online of exactly 1 counts as online.
bool RecordRules::FriendListedBefore(const pb::PBFriend& a, const pb::PBFriend& b) {
    const bool aOnline = a.is_online() == 1, bOnline = b.is_online() == 1;
    if (aOnline != bOnline) return aOnline;
    if (a.relationship() != b.relationship()) return a.relationship() > b.relationship();
    return a.leave_time() > b.leave_time();
}

// A null record and an unknown kind both give 0, which a caller cannot tell from no progress.
std::int32_t RecordRules::LivenessOfKind(const pb::PBGuildLivenessInfo* info, std::int32_t kind) {
    if (info == nullptr) return 0;
    switch (kind) {
        case 1: return info->chairman_online();
        case 2: return info->member_online();
        case 3: return info->donate();
        case 4: return info->dotask();
        case 5: return info->open_hot_pot();
        case 6: return info->eat_hot_pot();
        case 7: return info->open_boss();
        case 8: return info->kill_boss();
        case 9: return info->enter_guild_battle();
        default: return 0;
    }
}

bool RecordRules::MemberOnline(const pb::PBGuildMember& member) { return member.logout_time() <= 0; }

// Keeps one invite per role_id: earlier ones from the same role are dropped and the new one goes
// to the end.
void RecordRules::AddInvite(google::protobuf::RepeatedPtrField<pb::PBGuildInvite>& invites,
                            const pb::PBGuildInvite& invite) {
    // Walks backwards because a deletion shifts the later elements down; those have been visited
    // already.
    for (int i = invites.size() - 1; i >= 0; --i) {
        if (invites.Get(i).role_id() == invite.role_id()) invites.DeleteSubrange(i, 1);
    }
    *invites.Add() = invite;
}

// The record stores the result as side A sees it. Any id other than guild_id_a is taken as side B
// without a check, so the caller passes one of the two guilds.
pb::EGuildBattleResult RecordRules::ResultForGuild(const pb::PBGuildBattleBattleInfo& battle, std::int32_t guildId) {
    if (guildId == battle.guild_id_a()) return battle.result_a();
    switch (battle.result_a()) {
        case pb::EGUILDBATTLE_WIN: return pb::EGUILDBATTLE_LOSE;
        case pb::EGUILDBATTLE_LOSE: return pb::EGUILDBATTLE_WIN;
        // Results other than a win or a loss read the same from both sides.
        default: return battle.result_a();
    }
}

// Null means an unknown group; a known group without battles gives an empty list. The pointer
// leads into round.
const google::protobuf::RepeatedPtrField<pb::PBGuildBattleBattleInfo>* RecordRules::BattlesOfGroup(
    const pb::PBGuildBattleRoundInfo& round, std::int32_t group) {
    switch (group) {
        case pb::EGUILDBATTLE_GROUP_JIA: return &round.battles_jia();
        case pb::EGUILDBATTLE_GROUP_YI: return &round.battles_yi();
        case pb::EGUILDBATTLE_GROUP_BING: return &round.battles_bing();
        default: return nullptr;
    }
}

// Matched by competition_time, not by position in the list; the first match wins, and the pointer
// leads into data.
const pb::PBGuildChallengeCompetition* RecordRules::RunningCompetition(const pb::PBGuildChallengeData& data) {
    for (const auto& competition : data.competition_list()) {
        if (competition.competition_time() == data.cur_competition()) return &competition;
    }
    return nullptr;
}

std::int32_t RecordRules::LettersLeft(const pb::PBGuildChallengeData& data) {
    // Wraps like 32-bit int arithmetic instead of overflowing.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(data.max_send_letter_count()) -
                                     static_cast<std::uint32_t>(data.send_letter_count()));
}

bool RecordRules::OnAttackingSide(const pb::PBGuildChallengeCompetition& competition, std::int32_t guildId) {
    return guildId == competition.attacker().guild_id();
}

// Without the test for 0, a player whose guild id is 0 would match rows that have no guild.
bool RecordRules::GuildRowHighlighted(const pb::PBJudianGuildData& row, std::int32_t guildId) {
    return row.guild_id() != 0 && row.guild_id() == guildId;
}

// Gives a fraction, 30 of 120 players being 0.25, and -1 for a line not in the list. It can exceed
// 1 when a line holds more than its maximum.
float RecordRules::LineLoad(const pb::PBLineData& lines, std::int32_t lineId) {
    for (const auto& line : lines.line_info()) {
        if (line.line_id() != lineId) continue;
        // A line without a positive maximum counts as full, which also avoids dividing by zero.
        if (line.max_player_count() <= 0) return 1.0f;
        return static_cast<float>(line.cur_player_count()) / static_cast<float>(line.max_player_count());
    }
    return -1.0f;
}

bool RecordRules::CanAwaken(const pb::PBJianHunBase& awakening) {
    return awakening.jianhun_step_size() == 3 && !awakening.jianhun_status();
}

bool RecordRules::HasJianhunSkill(const pb::PBSkillInfoList& skills) {
    return skills.has_jianhun() && skills.jianhun().skill_id() != 0;
}

// kind counts from 1 while the list counts from 0. The stage is searched by value: an item at
// stage 4 with offset 1 looks for stage 5, and a missing one gives 0.
std::int32_t RecordRules::StageBasePower(const pb::PBEquipObj& equip, std::int32_t kind, std::int32_t stageOffset) {
    if (kind < 1 || kind > equip.base_power_size()) return 0;
    const std::int64_t stage = std::int64_t{equip.stage()} + stageOffset;
    for (const auto& power : equip.base_power(kind - 1).stage_power()) {
        if (power.stage() == stage) return power.base_power();
    }
    return 0;
}

// The occupation serves as the kind and as the 1-based place in rebuild_power; a part that is
// missing adds nothing.
std::int32_t RecordRules::CombatPower(const pb::PBEquipObj& equip, std::int32_t occupation) {
    std::int64_t power = StageBasePower(equip, occupation, 0);
    if (occupation >= 1 && occupation <= equip.rebuild_power_size()) power += equip.rebuild_power(occupation - 1);
    return static_cast<std::int32_t>(power);
}

bool RecordRules::OffersRefineSave(const pb::PBEquipRebuildData& rebuild) { return rebuild.has_refine(); }

// With 3 ratios stored, level 2 replaces the second and leaves strength_level alone, while level 4
// is appended as the fourth and becomes the strength_level.
void RecordRules::ApplyRestrengthen(pb::PBSlotStrengthen& strengthen, std::int32_t level, std::int32_t ratio) {
    // No level 0 or below has a ratio.
    if (level < 1) return;
    if (level <= strengthen.addtion_ratio_size()) {
        strengthen.set_addtion_ratio(level - 1, ratio);
        return;
    }
    strengthen.add_addtion_ratio(ratio);
    strengthen.set_strength_level(level);
}

std::int32_t RecordRules::SuitPower(const google::protobuf::RepeatedPtrField<pb::PBSuitPower>& powers,
                                    std::int32_t suitId) {
    for (const auto& power : powers) {
        if (power.suit_id() == suitId) return power.suit_power();
    }
    return 0;
}

// Returns how many fortunes did not fit: two more than kFortuneEntries give 2.
std::size_t RecordRules::FillFortunes(std::array<pb::PBYunshi, kFortuneEntries>& entries,
                                      const google::protobuf::RepeatedPtrField<pb::PBYunshi>& fortunes) {
    // Cleared first, so that entries past a shorter list do not keep their earlier content.
    for (auto& entry : entries) entry.Clear();
    const std::size_t count = static_cast<std::size_t>(fortunes.size());
    const std::size_t kept = std::min(count, kFortuneEntries);
    for (std::size_t i = 0; i < kept; ++i) entries[i].CopyFrom(fortunes.Get(static_cast<int>(i)));
    return count - kept;
}

// Signs 1 to 12 become indexes 0 to 11; anything else gives -1.
int RecordRules::SoulStarEntry(const pb::PBSoulStar& star) {
    const std::int32_t sign = star.star_sign_id();
    return sign >= 1 && sign <= 12 ? sign - 1 : -1;
}

bool RecordRules::WildBossLineAlive(std::int32_t state) { return state == kWildBossAlive; }

// The field counts hundredths of a percent: 2550 becomes 25.5.
float RecordRules::DamagePercent(const pb::PBWildBossDamage& row) {
    return static_cast<float>(row.damage_percent()) * 0.01f;
}

// The same field as a fraction: 2550 becomes 0.255, and 10000 fills the bar.
float RecordRules::DamageFill(const pb::PBWildBossDamage& row) {
    return static_cast<float>(row.damage_percent()) * 0.0001f;
}

// A group with an empty boss list counts as passed, as all_of is true for an empty range.
bool RecordRules::XinmoGroupPassed(const pb::PBXinmoGroup& group) {
    return std::all_of(group.boss_list().begin(), group.boss_list().end(),
                       [](const pb::PBXinmoBoss& boss) { return boss.defeated(); });
}

}  // namespace zt
