/*
 * Exercises the RecordRules functions, which draw decisions out of server records or update
 * numbers and lists from them. The first tests concern ApplyNumericalData: a known set of numbers
 * is updated from a record, and both the resulting numbers and the returned notices are compared.
 * The remaining tests build small records by hand and check the answers at the limits, such as
 * absent nested records, empty lists, null pointers, ids out of range and ties in sort orders.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/RecordCodec.h"
#include "protocol/RecordRules.h"

namespace {

namespace pb = zt::pb;
using zt::NumericalGain;
using zt::PlayerNumbers;
using zt::RecordRules;
using Bytes = std::vector<std::uint8_t>;

// Every value at 5, so a change to 0 and "unchanged" tell apart.
PlayerNumbers Fives() {
    PlayerNumbers n;
    n.curExp = n.maxExp = n.silver = n.silverBind = n.skillExp = 5;
    n.yuanbao = n.yuanbaoBind = n.curMp = n.power = n.fashionQuality = 5;
    n.bloodPool = n.zhangong = n.skillPower = n.curAp = n.bangGong = n.titlePower = 5;
    n.jungong = n.junxianNum = n.killPoint = n.judianZiyuan = n.judianZiyuanMax = 5;
    n.starSignPoints.fill(5);
    return n;
}

// Records as the server's bodies arrive, so presence is what was on the wire.
pb::PBPlayerNumericalData Received(const Bytes& body) {
    pb::PBPlayerNumericalData record;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_TRUE(zt::RecordCodec::Decode(record, body.data(), body.size()));
    return record;
}

TEST(RecordRulesTest, AnUpdateWithoutFieldsChangesNothing) {
    PlayerNumbers numbers = Fives();
    // The last argument tells an ordinary update (false) from the record of entering the game
    // (true). In an ordinary update absent fields leave their numbers alone.
    const auto update = RecordRules::ApplyNumericalData(numbers, Received({}), false);
    EXPECT_EQ(numbers, Fives());
    EXPECT_TRUE(update.gains.empty());
    EXPECT_FALSE(update.experienceRefreshed);
    EXPECT_FALSE(update.powerChanged);
    EXPECT_FALSE(update.treasureEnergyRefreshed);
}

TEST(RecordRulesTest, TheRecordOfEnteringTheGameCarriesEveryValueWithoutGainNotices) {
    PlayerNumbers numbers = Fives();
    // Only cur_exp 7 and silver 8; the numbers from field 11 on read 0.
    const auto update = RecordRules::ApplyNumericalData(numbers, Received({0x08, 0x07, 0x28, 0x08}), true);
    PlayerNumbers expected = Fives();
    expected.curExp = 7;
    expected.silver = 8;
    // With the flag set, an absent number in this group is taken as 0, whereas curAp, power and
    // the star-sign points keep their 5. Silver moves from 5 to 8 and still no gain is reported.
    expected.bloodPool = expected.zhangong = expected.skillPower = expected.bangGong = 0;
    expected.titlePower = expected.jungong = expected.junxianNum = expected.killPoint = 0;
    EXPECT_EQ(numbers, expected);
    EXPECT_TRUE(update.gains.empty());
    EXPECT_TRUE(update.experienceRefreshed);
}

TEST(RecordRulesTest, UpdatesTakeEachValueByItsRule) {
    // The expect function changes just the numbers the body should change, so comparing the full
    // set also catches a write to a wrong number. A gain lists the kind, the old value and the new
    // one.
    struct Case {
        const char* what;
        Bytes body;
        std::function<void(PlayerNumbers&)> expect;
        std::vector<NumericalGain> gains;
    };
    // Zero and negative values mean different things by field. Silver and zhangong accept a sent
    // 0; yuanbao at -1 and the blood pool at -3 keep the 5. Energy goes the other way: -5 stores
    // 0, while 0 changes nothing. Skill experience, title power and energy change without a gain.
    const std::vector<Case> cases = {
        {"silver 0 is taken", {0x28, 0x00}, [](PlayerNumbers& n) { n.silver = 0; }, {{pb::SILVER, 5, 0}}},
        {"yuanbao -1 is unchanged", {0x18, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         [](PlayerNumbers&) {}, {}},
        {"zhangong sent as 0 is taken", {0x60, 0x00}, [](PlayerNumbers& n) { n.zhangong = 0; },
         {{pb::ZHAN_GONG, 5, 0}}},
        {"a negative blood pool is unchanged", {0x58, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         [](PlayerNumbers&) {}, {}},
        {"energy -5 is taken as 0", {0x78, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         [](PlayerNumbers& n) { n.curAp = 0; }, {}},
        {"energy 0 is unchanged", {0x78, 0x00}, [](PlayerNumbers&) {}, {}},
        {"skill experience and title power come without notices", {0x48, 0x09, 0x98, 0x01, 0x0B},
         [](PlayerNumbers& n) {
             n.skillExp = 9;
             n.titlePower = 11;
         },
         {}},
        {"currencies are announced in their order",
         {0xC0, 0x01, 0x02, 0x20, 0x03, 0x88, 0x01, 0x04, 0x30, 0x06, 0x50, 0x07},
         [](PlayerNumbers& n) {
             // The body sends kill points first and fashion quality last, but the gains come in a
             // fixed order that follows neither the wire nor the tags: silver bind is field 6 and
             // still precedes yuanbao bind, field 4.
             n.killPoint = 2;
             n.yuanbaoBind = 3;
             n.bangGong = 4;
             n.silverBind = 6;
             n.fashionQuality = 7;
         },
         {{pb::SILVER_BIND, 5, 6}, {pb::YUANBAO_BIND, 5, 3}, {pb::FASHION_QUALITY_POINT, 5, 7},
          {pb::BANG_GONG, 5, 4}, {pb::KILL_POINT, 5, 2}}},
        // numerical: ARIES -1, YUANBAO 9, PISCES 9, JUDIAN_ZIYUAN_MAX 0.
        {"star-sign and stronghold values only, when not negative",
         {0xCA, 0x01, 0x0E, 0x08, 0xE1, 0x01, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,
          0xCA, 0x01, 0x05, 0x08, 0xCB, 0x01, 0x10, 0x09, 0xCA, 0x01, 0x05, 0x08, 0xEC, 0x01, 0x10, 0x09,
          0xCA, 0x01, 0x05, 0x08, 0xEE, 0x01, 0x10, 0x00},
         [](PlayerNumbers& n) {
             // The list names its values by number. PISCES is 236 and ARIES 225, so the entry is
             // 236 - 225 = 11. YUANBAO at 9 leaves the currency at 5, because this list does not
             // feed currencies.
             n.starSignPoints[11] = 9;
             n.judianZiyuanMax = 0;
         },
         {{pb::PISCES_POINT, 5, 9}, {pb::JUDIAN_ZIYUAN_MAX, 5, 0}}},
    };
    for (const auto& c : cases) {
        PlayerNumbers numbers = Fives();
        const auto update = RecordRules::ApplyNumericalData(numbers, Received(c.body), false);
        PlayerNumbers expected = Fives();
        c.expect(expected);
        EXPECT_EQ(numbers, expected) << c.what;
        EXPECT_EQ(update.gains, c.gains) << c.what;
    }
}

TEST(RecordRulesTest, PowerExperienceAndEnergyAskForTheirDisplays) {
    PlayerNumbers numbers = Fives();
    pb::PBPlayerNumericalData same;
    // Sent but equal to the current 5: presence alone does not count as a power change, the value
    // has to differ.
    same.set_power(5);
    auto update = RecordRules::ApplyNumericalData(numbers, same, false);
    EXPECT_FALSE(update.powerChanged);

    pb::PBPlayerNumericalData stronger;
    stronger.set_power(12);
    stronger.set_max_exp(0);
    stronger.set_cur_ap(3);
    update = RecordRules::ApplyNumericalData(numbers, stronger, false);
    EXPECT_TRUE(update.powerChanged);
    // The old value has to be captured before numbers is overwritten; afterwards both ends would
    // read 12.
    EXPECT_EQ(update.oldPower, 5);
    EXPECT_EQ(update.newPower, 12);
    EXPECT_EQ(numbers.power, 12);
    EXPECT_TRUE(update.experienceRefreshed);
    EXPECT_EQ(numbers.maxExp, 0);
    EXPECT_TRUE(update.treasureEnergyRefreshed);
    EXPECT_EQ(numbers.curAp, 3);
}

TEST(RecordRulesTest, PlayerAndEntityReadings) {
    pb::PBPlayerMainData before;
    before.set_role_level(10);
    pb::PBPlayerMainData redNamed = before;
    redNamed.set_red_name(true);
    pb::PBPlayerMainData levelled = before;
    levelled.set_role_level(11);
    EXPECT_TRUE(RecordRules::GuildOrNameMarksDiffer(before, redNamed));
    EXPECT_FALSE(RecordRules::GuildOrNameMarksDiffer(before, levelled));
    pb::PBPlayerMainData nicknamed = before;
    nicknamed.set_guild_nickname("x");
    EXPECT_TRUE(RecordRules::GuildOrNameMarksDiffer(before, nicknamed));

    pb::PBRoleMarryBase marriage;
    // A null pointer and a record whose marry type is unset both read as unmarried, so callers
    // need not test for absence first.
    EXPECT_FALSE(RecordRules::IsMarried(nullptr));
    EXPECT_FALSE(RecordRules::IsMarried(&marriage));
    marriage.set_marry_type(static_cast<pb::PBMarryType>(1));
    EXPECT_TRUE(RecordRules::IsMarried(&marriage));

    pb::PBPlayerMainData own, other;
    // Two unset cities are equal strings but do not count as shared; a name is needed on both
    // sides.
    EXPECT_FALSE(RecordRules::SharesCity(own, other));
    other.mutable_lbs_info()->set_city("Lanzhou");
    EXPECT_FALSE(RecordRules::SharesCity(own, other));
    own.mutable_lbs_info()->set_city("Lanzhou");
    EXPECT_TRUE(RecordRules::SharesCity(own, other));

    pb::PBEntity entity;
    // The modes act as bits: 1 answers for PVE, 2 for PVP, 3 for both and 0 for neither.
    for (int modes : {0, 1, 2, 3}) {
        entity.set_modes(modes);
        EXPECT_EQ(RecordRules::FightsInMode(entity, pb::ENTITY_MODE_PVE), (modes & 1) != 0) << modes;
        EXPECT_EQ(RecordRules::FightsInMode(entity, pb::ENTITY_MODE_PVP), (modes & 2) != 0) << modes;
    }
    entity.set_guild_id(7);
    EXPECT_EQ(RecordRules::GuildOf(entity), 7);
    entity.mutable_player_main_data()->set_guild_id(9);
    // The guild id in the player's main data, 9, wins over the 7 on the entity itself, which
    // serves when there is no such data.
    EXPECT_EQ(RecordRules::GuildOf(entity), 9);
}

TEST(RecordRulesTest, ClientDataActivitiesAndTasks) {
    pb::PBAuctionADChannel channel;
    // 5 is binary 101: the channel id works as a set of flags, so one stored value selects two
    // channels.
    channel.set_channel_id(5);
    EXPECT_TRUE(RecordRules::SelectsChannel(channel, pb::EnShow_World));
    EXPECT_TRUE(RecordRules::SelectsChannel(channel, pb::EnShow_Guild));
    EXPECT_FALSE(RecordRules::SelectsChannel(channel, pb::EnShow_Camp));
    EXPECT_FALSE(RecordRules::SelectsChannel(channel, pb::EnShow_Friend));

    pb::PBClientData clientData;
    clientData.mutable_auction_channel()->set_channel_id(8);
    RecordRules::EnsureAuctionChannel(clientData);
    EXPECT_EQ(clientData.auction_channel().channel_id(), 8);

    // Purchases widen the allowance: an activity is finished once gains reach joins plus bought.
    // With 2 gains, 2 joins and 1 purchase, 2 is below 3, so it goes on; without the purchase it
    // is over. An allowance of 0 counts as finished at once.
    struct Activity {
        int gains, bought, joins;
        bool finished;
    };
    for (const auto& a : {Activity{2, 1, 2, false}, Activity{3, 1, 2, true}, Activity{2, 0, 2, true},
                          Activity{0, 0, 0, true}}) {
        pb::PBActivity activity;
        activity.set_gains_times(a.gains);
        activity.set_buy_times(a.bought);
        EXPECT_EQ(RecordRules::ActivityFinished(activity, a.joins), a.finished) << a.gains << "/" << a.bought;
    }
    pb::PBActivity activity;
    activity.set_gains_times(3);
    EXPECT_EQ(RecordRules::ActivityPointsEarned(activity, 20), 60);

    pb::PBTask task;
    task.set_task_status(2);
    EXPECT_TRUE(RecordRules::IsRunningLoopTask(task, true));
    EXPECT_FALSE(RecordRules::IsRunningLoopTask(task, false));
    task.set_task_status(3);
    EXPECT_FALSE(RecordRules::IsRunningLoopTask(task, true));

    pb::SevenDayAwardList awards;
    // The time left may run below zero, and -3 ends the event just as 0 does.
    for (int left : {0, -3}) {
        awards.set_left_time(left);
        EXPECT_TRUE(RecordRules::SevenDayEventEnded(awards)) << left;
    }
    awards.set_left_time(1);
    EXPECT_FALSE(RecordRules::SevenDayEventEnded(awards));
}

TEST(RecordRulesTest, CommerceAndFriendOrders) {
    // Status 0 hides a product, and so does a used-up limit, 1 bought of 1, under status 1 with
    // the forever flag. The last row has used its limit too, but with status 2 and no forever flag
    // it stays.
    struct Product {
        int showStatus, foreverFlag, limit, bought;
        bool shown;
    };
    for (const auto& p : {Product{0, 0, 0, 0, false}, Product{1, 1, 1, 1, false}, Product{1, 1, 1, 0, true},
                          Product{2, 0, 1, 1, true}}) {
        pb::PBClientChargeItem item;
        item.set_show_status(p.showStatus);
        item.set_forever_flag(p.foreverFlag);
        item.set_daily_limit_cnt(p.limit);
        item.set_daily_charge_times(p.bought);
        EXPECT_EQ(RecordRules::ChargeItemShown(item), p.shown) << p.showStatus << p.foreverFlag << p.bought;
    }

    pb::PBChargeActiveInfo entry;
    entry.set_can_get_awards_times(1);
    entry.set_get_awards_times(1);
    EXPECT_TRUE(RecordRules::AwardClaimed(entry));
    entry.set_can_get_awards_times(2);
    EXPECT_FALSE(RecordRules::AwardClaimed(entry));

    // The calls add one layer at a time: no list, an empty list, a check without a condition, and
    // last a check with one. Only that last state gives a pointer, so a caller can read cond()
    // straight away.
    EXPECT_EQ(RecordRules::ProgressCondition(entry), nullptr);
    entry.mutable_cond_check_list();
    EXPECT_EQ(RecordRules::ProgressCondition(entry), nullptr);
    entry.mutable_cond_check_list()->add_cond_check()->set_check_value(3);
    EXPECT_EQ(RecordRules::ProgressCondition(entry), nullptr);
    entry.mutable_cond_check_list()->mutable_cond_check(0)->mutable_cond()->set_value(10);
    ASSERT_NE(RecordRules::ProgressCondition(entry), nullptr);
    EXPECT_EQ(RecordRules::ProgressCondition(entry)->cond().value(), 10);

    // Sales: higher status first, later sale first within one status.
    std::vector<pb::PBAuctionItemInfo> sales(4);
    // Auction ids equal the starting index. Status 4 puts id 1 first, 2 puts id 3 next, and ids 0
    // and 2 tie at status 1 until their times, 100 and 300, part them.
    const int statuses[] = {1, 4, 1, 2}, times[] = {100, 50, 300, 10};
    for (int i = 0; i < 4; ++i) {
        sales[i].set_auction_id(i);
        sales[i].set_item_status(static_cast<pb::EItemStatus>(statuses[i]));
        sales[i].set_sale_time(times[i]);
    }
    // std::sort needs a strict order, so the comparison must answer false for two equal records.
    std::sort(sales.begin(), sales.end(), RecordRules::SaleListedBefore);
    std::vector<int> order;
    for (const auto& s : sales) order.push_back(s.auction_id());
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0}));

    // Friends: online first, then relationship, then the later leave.
    std::vector<pb::PBFriend> friends(4);
    // Friend 0 has the highest relationship, 99, but is offline and goes last. Friend 3 leads with
    // 8 against 5, and friends 1 and 2 are split by leaving at 100 and 200.
    const int online[] = {0, 1, 1, 1}, relation[] = {99, 5, 5, 8}, left[] = {0, 100, 200, 0};
    for (int i = 0; i < 4; ++i) {
        friends[i].mutable_role_info()->set_role_id(i);
        friends[i].set_is_online(online[i]);
        friends[i].set_relationship(relation[i]);
        friends[i].set_leave_time(left[i]);
    }
    std::sort(friends.begin(), friends.end(), RecordRules::FriendListedBefore);
    order.clear();
    for (const auto& f : friends) order.push_back(f.role_info().role_id());
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
}

TEST(RecordRulesTest, GuildReadings) {
    pb::PBGuildLivenessInfo liveness;
    const auto* descriptor = pb::PBGuildLivenessInfo::descriptor();
    const auto* reflection = pb::PBGuildLivenessInfo::GetReflection();
    // Reflection gives field n the value n * 10, so a kind wired to the wrong field shows up at
    // once. Kinds 0 and 10 fall outside and must give 0.
    for (int number = 1; number <= 9; ++number) {
        reflection->SetInt32(&liveness, descriptor->FindFieldByNumber(number), number * 10);
    }
    for (int kind = 0; kind <= 10; ++kind) {
        const int expected = kind >= 1 && kind <= 9 ? kind * 10 : 0;
        EXPECT_EQ(RecordRules::LivenessOfKind(&liveness, kind), expected) << kind;
    }
    EXPECT_EQ(RecordRules::LivenessOfKind(nullptr, 1), 0);

    pb::PBGuildMember member;
    for (int logout : {0, -1}) {
        member.set_logout_time(logout);
        EXPECT_TRUE(RecordRules::MemberOnline(member)) << logout;
    }
    member.set_logout_time(1700000000);
    EXPECT_FALSE(RecordRules::MemberOnline(member));

    google::protobuf::RepeatedPtrField<pb::PBGuildInvite> invites;
    for (int role : {1, 2}) {
        pb::PBGuildInvite invite;
        invite.set_role_id(role);
        invite.mutable_guild_brief()->set_guild_id(100 + role);
        RecordRules::AddInvite(invites, invite);
    }
    // A second invite with role id 1 replaces the first and moves to the end: the list stays at
    // two entries, role 2 and then role 1 with guild 300.
    pb::PBGuildInvite again;
    again.set_role_id(1);
    again.mutable_guild_brief()->set_guild_id(300);
    RecordRules::AddInvite(invites, again);
    ASSERT_EQ(invites.size(), 2);
    EXPECT_EQ(invites.Get(0).role_id(), 2);
    EXPECT_EQ(invites.Get(1).guild_brief().guild_id(), 300);

    // Both readings derive from side A's result. Guild 22 on side B reads a win as a loss and the
    // reverse, while a draw and NONE look the same from both sides.
    pb::PBGuildBattleBattleInfo battle;
    battle.set_guild_id_a(11);
    battle.set_guild_id_b(22);
    struct Result {
        pb::EGuildBattleResult a, forA, forB;
    };
    for (const auto& r : {Result{pb::EGUILDBATTLE_WIN, pb::EGUILDBATTLE_WIN, pb::EGUILDBATTLE_LOSE},
                          Result{pb::EGUILDBATTLE_LOSE, pb::EGUILDBATTLE_LOSE, pb::EGUILDBATTLE_WIN},
                          Result{pb::EGUILDBATTLE_DRAW, pb::EGUILDBATTLE_DRAW, pb::EGUILDBATTLE_DRAW},
                          Result{pb::EGUILDBATTLE_NONE, pb::EGUILDBATTLE_NONE, pb::EGUILDBATTLE_NONE}}) {
        battle.set_result_a(r.a);
        EXPECT_EQ(RecordRules::ResultForGuild(battle, 11), r.forA);
        EXPECT_EQ(RecordRules::ResultForGuild(battle, 22), r.forB);
    }

    // The lists get 1, 2 and 3 battles, so the size alone tells which list a group number reached.
    // Groups 0 and 4 have no list and give null.
    pb::PBGuildBattleRoundInfo round;
    round.add_battles_jia();
    round.add_battles_yi();
    round.add_battles_yi();
    round.add_battles_bing();
    round.add_battles_bing();
    round.add_battles_bing();
    for (int group = 0; group <= 4; ++group) {
        const auto* battles = RecordRules::BattlesOfGroup(round, group);
        if (group >= 1 && group <= 3) {
            ASSERT_NE(battles, nullptr) << group;
            EXPECT_EQ(battles->size(), group);
        } else {
            EXPECT_EQ(battles, nullptr) << group;
        }
    }

    // The match is on the exact time: 1500 lies between the two and finds nothing, while 2000
    // finds the second. The pointer leads into the challenge record itself, so it must not outlive
    // that record.
    pb::PBGuildChallengeData challenge;
    challenge.add_competition_list()->set_competition_time(1000);
    challenge.add_competition_list()->set_competition_time(2000);
    challenge.set_cur_competition(1500);
    EXPECT_EQ(RecordRules::RunningCompetition(challenge), nullptr);
    challenge.set_cur_competition(2000);
    ASSERT_NE(RecordRules::RunningCompetition(challenge), nullptr);
    EXPECT_EQ(RecordRules::RunningCompetition(challenge), &challenge.competition_list(1));
    challenge.set_max_send_letter_count(3);
    challenge.set_send_letter_count(1);
    EXPECT_EQ(RecordRules::LettersLeft(challenge), 2);

    pb::PBGuildChallengeCompetition competition;
    competition.mutable_attacker()->set_guild_id(5);
    competition.mutable_defender()->set_guild_id(6);
    EXPECT_TRUE(RecordRules::OnAttackingSide(competition, 5));
    EXPECT_FALSE(RecordRules::OnAttackingSide(competition, 6));

    pb::PBJudianGuildData row;
    // Both ids are 0 here, yet the row is not highlighted: an unset guild must not match itself.
    EXPECT_FALSE(RecordRules::GuildRowHighlighted(row, 0));
    row.set_guild_id(4);
    EXPECT_TRUE(RecordRules::GuildRowHighlighted(row, 4));
    EXPECT_FALSE(RecordRules::GuildRowHighlighted(row, 5));
}

TEST(RecordRulesTest, LinesAwakeningAndSkills) {
    pb::PBLineData lines;
    auto* line = lines.add_line_info();
    line->set_line_id(2);
    line->set_cur_player_count(50);
    line->set_max_player_count(200);
    // A line with room for 0 players would lead to a division by zero; it is reported as full,
    // 1.0. A line id that is not listed gives -1, which a caller has to tell from a real load.
    auto* closed = lines.add_line_info();
    closed->set_line_id(3);
    closed->set_cur_player_count(0);
    closed->set_max_player_count(0);
    EXPECT_FLOAT_EQ(RecordRules::LineLoad(lines, 2), 0.25f);
    EXPECT_FLOAT_EQ(RecordRules::LineLoad(lines, 7), -1.0f);
    EXPECT_FLOAT_EQ(RecordRules::LineLoad(lines, 3), 1.0f);

    // Exactly three steps and a status not yet set are needed; a fourth step rules it out as much
    // as a missing one.
    struct Awakening {
        int steps;
        bool done, can;
    };
    for (const auto& a : {Awakening{3, false, true}, Awakening{3, true, false}, Awakening{2, false, false},
                          Awakening{4, false, false}}) {
        pb::PBJianHunBase awakening;
        for (int i = 0; i < a.steps; ++i) awakening.add_jianhun_step(i + 1);
        awakening.set_jianhun_status(a.done);
        EXPECT_EQ(RecordRules::CanAwaken(awakening), a.can) << a.steps << a.done;
    }

    pb::PBSkillInfoList skills;
    EXPECT_FALSE(RecordRules::HasJianhunSkill(skills));
    // A rune makes the nested record present, but the skill counts only with a skill id.
    skills.mutable_jianhun()->add_runeinfo()->set_rune_id(4);
    EXPECT_FALSE(RecordRules::HasJianhunSkill(skills));
    skills.mutable_jianhun()->set_skill_id(900);
    EXPECT_TRUE(RecordRules::HasJianhunSkill(skills));
}

TEST(RecordRulesTest, EquipmentPowersAndStrengthening) {
    pb::PBEquipObj equip;
    equip.set_stage(2);
    // Each power is occupation * 100 + stage, so a result names the cell it came from. Occupations
    // count from 1, and stages are relative to the item's own stage 2: offset 1 for occupation 2
    // reads stage 3, 203. Offset 2 asks for a stage 4 that is not there and gives 0, as do
    // occupations 0 and 3.
    for (int occupation = 1; occupation <= 2; ++occupation) {
        auto* list = equip.add_base_power();
        for (int stage = 1; stage <= 3; ++stage) {
            auto* power = list->add_stage_power();
            power->set_stage(stage);
            power->set_base_power(occupation * 100 + stage);
        }
    }
    equip.add_rebuild_power(7);
    equip.add_rebuild_power(9);
    EXPECT_EQ(RecordRules::StageBasePower(equip, 2, 0), 202);
    EXPECT_EQ(RecordRules::StageBasePower(equip, 2, 1), 203);
    EXPECT_EQ(RecordRules::StageBasePower(equip, 2, 2), 0);
    EXPECT_EQ(RecordRules::StageBasePower(equip, 3, 0), 0);
    EXPECT_EQ(RecordRules::StageBasePower(equip, 0, 0), 0);
    // The rebuild power is picked by occupation as well: 202 + 9 = 211 for the second. Once that
    // entry is removed, the sum falls back to the base power instead of reading past the end.
    EXPECT_EQ(RecordRules::CombatPower(equip, 2), 202 + 9);
    equip.mutable_rebuild_power()->RemoveLast();
    EXPECT_EQ(RecordRules::CombatPower(equip, 2), 202);
    EXPECT_EQ(RecordRules::CombatPower(equip, 1), 102 + 7);

    pb::PBEquipRebuildData rebuild;
    EXPECT_FALSE(RecordRules::OffersRefineSave(rebuild));
    rebuild.mutable_refine();
    EXPECT_TRUE(RecordRules::OffersRefineSave(rebuild));

    pb::PBSlotStrengthen three;
    three.set_strength_level(3);
    for (int ratio : {10, 20, 30}) three.add_addtion_ratio(ratio);
    // Level n owns entry n - 1 of the ratios. Level 3 exists here, so 30 becomes 35 and the level
    // stays.
    RecordRules::ApplyRestrengthen(three, 3, 35);
    EXPECT_EQ(std::vector<int>(three.addtion_ratio().begin(), three.addtion_ratio().end()),
              (std::vector<int>{10, 20, 35}));
    EXPECT_EQ(three.strength_level(), 3);
    pb::PBSlotStrengthen two;
    two.set_strength_level(2);
    for (int ratio : {10, 20}) two.add_addtion_ratio(ratio);
    // One level past the end appends 31 and raises the level from 2 to 3; level 0 below has no
    // entry and is ignored.
    RecordRules::ApplyRestrengthen(two, 3, 31);
    EXPECT_EQ(std::vector<int>(two.addtion_ratio().begin(), two.addtion_ratio().end()),
              (std::vector<int>{10, 20, 31}));
    EXPECT_EQ(two.strength_level(), 3);
    RecordRules::ApplyRestrengthen(two, 0, 99);
    EXPECT_EQ(two.addtion_ratio_size(), 3);

    google::protobuf::RepeatedPtrField<pb::PBSuitPower> suits;
    for (int i : {4, 5, 4}) {
        auto* suit = suits.Add();
        suit->set_suit_id(i);
        // Add has already run, so size() is 1, 2, 3 and the powers are 41, 52 and 43. Suit 4
        // appears twice and the first entry wins.
        suit->set_suit_power(i * 10 + suits.size());
    }
    EXPECT_EQ(RecordRules::SuitPower(suits, 4), 41);
    EXPECT_EQ(RecordRules::SuitPower(suits, 6), 0);
}

TEST(RecordRulesTest, FortunesKeepFourEntriesWhateverTheListHolds) {
    std::array<pb::PBYunshi, RecordRules::kFortuneEntries> entries;
    // Filled with 77 so that the entries beyond a short list show whether they were really
    // cleared.
    for (auto& entry : entries) entry.set_yunshi_value(77);
    google::protobuf::RepeatedPtrField<pb::PBYunshi> two;
    for (int i = 1; i <= 2; ++i) two.Add()->set_yunshi_value(i);
    EXPECT_EQ(RecordRules::FillFortunes(entries, two), 0u);
    EXPECT_EQ(entries[0].yunshi_value(), 1);
    EXPECT_EQ(entries[1].yunshi_value(), 2);
    EXPECT_EQ(entries[2].ByteSizeLong(), 0u);
    EXPECT_EQ(entries[3].ByteSizeLong(), 0u);

    google::protobuf::RepeatedPtrField<pb::PBYunshi> six;
    for (int i = 1; i <= 6; ++i) six.Add()->set_yunshi_value(i * 10);
    // The result counts the fortunes that did not fit: 6 - 4 = 2 here, and 0 for the short list
    // above.
    EXPECT_EQ(RecordRules::FillFortunes(entries, six), 2u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(entries[i].yunshi_value(), (i + 1) * 10);
}

TEST(RecordRulesTest, SoulStarsAndBosses) {
    pb::PBSoulStar star;
    struct Sign {
        int id, entry;
    };
    // Sign ids run from 1 to 12 and map to entries 0 to 11; the ids outside that range give -1,
    // which must not be used as an index.
    for (const auto& s : {Sign{1, 0}, Sign{12, 11}, Sign{0, -1}, Sign{13, -1}, Sign{-2, -1}}) {
        star.set_star_sign_id(s.id);
        EXPECT_EQ(RecordRules::SoulStarEntry(star), s.entry) << s.id;
    }

    pb::PBWildBossDamage damage;
    // The value is in hundredths of a percent: 2550 is 25.5 percent, and the fill is the same
    // number over 10000.
    damage.set_damage_percent(2550);
    EXPECT_NEAR(RecordRules::DamagePercent(damage), 25.5f, 1e-4f);
    EXPECT_NEAR(RecordRules::DamageFill(damage), 0.255f, 1e-6f);
    EXPECT_TRUE(RecordRules::WildBossLineAlive(2));
    EXPECT_FALSE(RecordRules::WildBossLineAlive(4));
    EXPECT_FALSE(RecordRules::WildBossLineAlive(1));

    pb::PBXinmoGroup group;
    // An empty group has no undefeated boss and therefore passes. Once there are bosses, a single
    // undefeated one is enough to hold the group back.
    EXPECT_TRUE(RecordRules::XinmoGroupPassed(group));
    group.add_boss_list()->set_defeated(true);
    group.add_boss_list()->set_defeated(false);
    EXPECT_FALSE(RecordRules::XinmoGroupPassed(group));
    group.mutable_boss_list(1)->set_defeated(true);
    EXPECT_TRUE(RecordRules::XinmoGroupPassed(group));
}

}  // namespace
