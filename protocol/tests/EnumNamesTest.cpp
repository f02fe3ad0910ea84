/*
 * Checks the conversion between enumeration members and their exact names through EnumNames, both
 * with a descriptor chosen at run time and with the enumeration given as a template argument.
 * Tables of members, aliases and gaps run through NameOf, ValueOf and IsMember, while refused
 * texts go through TryParse, which answers with an empty optional, and Parse, which throws. Names
 * are matched letter for letter within one enumeration, and a number without a member is shown as
 * digits.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "protocol/EnumNames.h"
#include "protocol/enums/activity_event.pb.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/enums/camp_battle.pb.h"
#include "protocol/enums/combat.pb.h"
#include "protocol/enums/condition.pb.h"
#include "protocol/enums/growth.pb.h"
#include "protocol/enums/guild_team.pb.h"
#include "protocol/enums/item.pb.h"
#include "protocol/enums/mount_pet_fashion.pb.h"
#include "protocol/enums/rank.pb.h"
#include "protocol/enums/shop.pb.h"

namespace {

using google::protobuf::EnumDescriptor;
using zt::EnumNames;
using zt::EnumParseError;
namespace pb = zt::pb;

// One row of the table below. The type is held as a pointer to the generated descriptor function,
// which is called when the row is tested; the name views a string literal, so it stays valid.
struct NamedMember {
    const EnumDescriptor* (*type)();
    std::string_view name;
    int value;
};

// Names as the server, the configuration and the static texts spell them:
// misspellings, mixed and lower case, sentinels and flag values included.
TEST(EnumNamesTest, MembersAndNamesConvertBothWays) {
    // The spellings are data, not typing slips to tidy up: ZAHN_GONG (220) and ZHAN_GONG (210) are
    // two members of one enumeration, so correcting the first would make it name the other. A row
    // must hold the name that NameOf gives; a range mark such as STAR_SIGN_BEGIN would fail here,
    // as its value 1 is shown as ARIES.
    const std::vector<NamedMember> table = {
        {pb::PBEntityProp_descriptor, "PROPERTY_VITALITY", 0},
        {pb::PBEntityProp_descriptor, "PROPERTY_RUN_SPEED", 80},
        {pb::PBEntityProp_descriptor, "PROPERTY_END", 81},
        {pb::EPropertyType_descriptor, "PROPERTY_HP_FIXED", 10},
        {pb::EPropertyType_descriptor, "PROPERTY_HP_PERCENTAGE", 11},
        {pb::EPropertyType_descriptor, "PROPERTY_MAGIC_BONUS_FIXED", 50},
        {pb::EPropertyType_descriptor, "PROPERTY_FIRE_ELEMENT_REGIST_FIXED", 76},
        {pb::EPropertyType_descriptor, "PROPERTY_SKILL_DODGE_FIXED", 194},
        {pb::EPropertyType_descriptor, "PROPERTY_SKILL_DODGE_PERCENT", 195},
        {pb::EPropertyType_descriptor, "PROPERTY_COUNT", 198},
        {pb::EFightAction_descriptor, "TAKE_MADICINE", 13},
        {pb::EFightAction_descriptor, "CAST_SON_SKILL_END", 20},
        {pb::EFightDamageType_descriptor, "DAMAGE_NORAML", 0},
        {pb::EFightDamageType_descriptor, "DAMAGE_THORMS", 7},
        {pb::ESkillType_descriptor, "CastNow", 0},
        {pb::EBuffEffect_descriptor, "BUFF_EFFECT_COUNT", 12},
        {pb::EImmuneType_descriptor, "IMMUNE_ACTION_PUSH", 256},
        {pb::ESkillBreakOption_descriptor, "BREAK_XUNYUN", 2},
        {pb::ESkillBreakOption_descriptor, "BREAK_TELEPORT", 8192},
        {pb::EReviveType_descriptor, "REVIVE_TYPE_HUICHENG", 4},
        {pb::EReviveType_descriptor, "REVIVE_TYPE_COUNT", 5},
        {pb::ECAMP_TYPE_descriptor, "ECAMP_XUEYUEDAO", 2},
        {pb::EMatchType_descriptor, "MATCH_TYPE_DALUANDOU", 3},
        {pb::EDaluandouStage_descriptor, "EDALUANDOU_STAGE_3", 3},
        {pb::EDungeonType_descriptor, "newbie", 1},
        {pb::EDungeonType_descriptor, "daluandou_guide", 20},
        {pb::EWildBossState_descriptor, "WILD_BOSS_STATE_KILLED", 4},
        {pb::EGuildBattleSeasonState_descriptor, "EGUILDBATTLE_SEASON_BEING", 2},
        {pb::PBEnumGuildCount_descriptor, "EGUILD_COUNT_CHAIREMAN_ONLINE_LIVENESS", 1},
        {pb::PBEnumGuildCount_descriptor, "EGUILD_COUNT_MEMBER_ONLINE_LIVENESS", 3},
        {pb::PBEnumGuildCount_descriptor, "EGUILD_COUNT_ENTER_GUILD_BATTLE_PER", 18},
        {pb::EAimReturnCode_descriptor, "RETURN_CODE_UKNOWN", 0},
        {pb::ETeamMemberStatus_descriptor, "EMember_Afk", 3},
        {pb::EActiveEvent_descriptor, "EACTIVE_LOAD_4_DB", 1},
        {pb::EActiveEvent_descriptor, "EACTIVE_SIGN_ACCMULATE", 27},
        {pb::EActiveEvent_descriptor, "EACTIVE_EQUIP_DOWN", 59},
        {pb::EActiveEvent_descriptor, "EACTIVE_USE_CANBAOTU", 68},
        {pb::EActiveEvent_descriptor, "EACTIVE_ACHIEVEMENT_LEVEL", 126},
        {pb::EFreshTimeUnit_descriptor, "fresh_unit_never", 5},
        {pb::ECondType_descriptor, "COND_TYPE_MAX_ROLE_LV", 5},
        {pb::ECondType_descriptor, "SUB_TASK_PROGRESS_CHECKER", 14},
        {pb::ECondType_descriptor, "COND_TYPE_KILL_MONSTER_ANY", 48},
        {pb::ECondType_descriptor, "COND_TYPE_ACHEVEMENT_SPEC", 60},
        {pb::ECondType_descriptor, "COND_TYPE_EQUIP_PERFECT_QIANHUA_COUNT", 52},
        {pb::ECondType_descriptor, "COND_TYPE_SOUL_STAR_TRAIN_COUNT", 119},
        {pb::ECondType_descriptor, "COND_TYPE_MAX", 999},
        {pb::EPlayerEventType_descriptor, "ITEM_FUNCTION_ACCEPT_TASK", 3},
        {pb::ERankType_descriptor, "RANK_TYPE_EQUIP_RING", 20},
        {pb::ERankType_descriptor, "RANK_TYPE_COUNT", 40},
        {pb::ERankScope_descriptor, "RANK_SCOPE_XUEYUEDAO", 2},
        {pb::ERankUnitType_descriptor, "RANK_UNIT_TYPE_GUILD", 1},
        {pb::ENewServerRankType_descriptor, "NS_RANK_TYPE_UNKNOW", 0},
        {pb::EItemChildType_descriptor, "ZHAN_GONG", 210},
        {pb::EItemChildType_descriptor, "ZAHN_GONG", 220},
        {pb::EItemChildType_descriptor, "KILL_POINT", 222},
        {pb::EItemChildType_descriptor, "GEMIMIN_POINT", 227},
        {pb::EItemChildType_descriptor, "VIRGO_POINT", 230},
        {pb::EItemChildType_descriptor, "REGEN_MIDICINE_HP", 302},
        {pb::EItemChildType_descriptor, "MISSIONITEM_RECIVE", 306},
        {pb::EItemChildType_descriptor, "ITEM_TIANJNLING", 608},
        {pb::EItemChildType_descriptor, "ITEM_NO_TYPE", 10000},
        {pb::EItemColor_descriptor, "ITEM_COLOR_RED", 5},
        {pb::EEquipType_descriptor, "EQUIP_POS_COUNT", 11},
        {pb::EEquipGemType_descriptor, "GEM_TYPE_ACCURATE", 18},
        {pb::EPackType_descriptor, "E_PACK_REPO", 9},
        {pb::EMountEquipType_descriptor, "EMount_END", 7},
        {pb::EFashionPos_descriptor, "EFASHION_POS_CLOAK", 4},
        {pb::ETitleType_descriptor, "ETitleType_ACHIEVEMENT", 1},
        {pb::ETitleType_descriptor, "ETitleType_Special", 4},
        {pb::ETitleRangeType_descriptor, "TITLE_CHARM_RANGE_TYPE_OCCUPATIO", 4},
        {pb::ETianMingType_descriptor, "TIANMING_JINLONG", 1},
        {pb::EEightDiagrams_descriptor, "EIGHT_DIAGRAMS_DUI", 128},
        {pb::EJianHunStep_descriptor, "EJianHun_JianFeng", 3},
        {pb::EChargeYBType_descriptor, "CHARGE_CUMULATIVE_YB", 2},
        {pb::EnAuctionOrder_descriptor, "en_price_desc", 2},
        {pb::EItemStatus_descriptor, "EStatus_ReSale", 4},
        {pb::EPresentGifts_descriptor, "Item_Present_Add", 0},
    };
    for (const auto& row : table) {
        const EnumDescriptor* type = row.type();
        // The trace names the row in a failure message, as all rows share the same three
        // expectations. The view is turned into a string first because it cannot be appended to
        // one with a plus sign.
        SCOPED_TRACE(type->name() + "." + std::string(row.name));
        EXPECT_EQ(EnumNames::NameOf(type, row.value), row.name);
        // Comparing with a filled optional keeps an unknown name apart from a member whose value
        // is 0, such as CastNow: an empty optional does not equal an optional holding 0.
        EXPECT_EQ(EnumNames::ValueOf(type, row.name), std::optional<int32_t>(row.value));
        EXPECT_TRUE(EnumNames::IsMember(type, row.value));
    }
}

TEST(EnumNamesTest, TypedConversionKeepsTheEnumeration) {
    // The enumeration is deduced from the argument here, while parsing has only text to go by and
    // must be told the type.
    EXPECT_EQ(EnumNames::NameOf(pb::COND_TYPE_KILL_MONSTER_ANY), "COND_TYPE_KILL_MONSTER_ANY");
    EXPECT_EQ(EnumNames::Parse<pb::ECondType>("COND_TYPE_KILL_MONSTER_ANY"), pb::COND_TYPE_KILL_MONSTER_ANY);
    // TryParse returns an optional, which equals the member only when it holds one, so a refused
    // name would fail here too.
    EXPECT_EQ(EnumNames::TryParse<pb::EItemColor>("ITEM_COLOR_PURPLE"), pb::ITEM_COLOR_PURPLE);
    // The static-text key of a member is its name.
    EXPECT_EQ(EnumNames::NameOf(pb::PROPERTY_MAGIC_BONUS_FIXED), "PROPERTY_MAGIC_BONUS_FIXED");
    EXPECT_EQ(EnumNames::NameOf(pb::EFASHION_POS_WEAPON), "EFASHION_POS_WEAPON");
    EXPECT_EQ(EnumNames::NameOf(pb::EQUIP_NECKLACE), "EQUIP_NECKLACE");
}

TEST(EnumNamesTest, OnlyTheExactNameOfAMemberParses) {
    // Held as std::string so that the sixth text keeps its trailing zero byte: the name has 26
    // characters and the length given is 27. A comparison that stopped at the zero would wrongly
    // accept it. The text 48 is the number of the very member spelt above it, and the last text
    // joins two valid names, which does not make a combined value.
    const std::vector<std::string> refused = {
        "cond_type_kill_monster_any",    // lower case
        "Cond_Type_Kill_Monster_Any",    // mixed case
        " COND_TYPE_KILL_MONSTER_ANY",   // blanks are not trimmed
        "COND_TYPE_KILL_MONSTER_ANY ",
        "COND_TYPE_KILL_MONSTER",        // a prefix
        std::string("COND_TYPE_KILL_MONSTER_ANY\0", 27),
        "48",                            // numbers are no names
        "",
        "PROPERTY_END",                  // another enumeration's member
        "COND_TYPE_MAX_ROLE_LV|COND_TYPE_MAX",
    };
    for (const auto& text : refused) {
        SCOPED_TRACE("'" + text + "'");
        EXPECT_EQ(EnumNames::TryParse<pb::ECondType>(text), std::nullopt);
        // Parse must refuse the same texts by throwing. The line after the call is reached only if
        // it returned, and it records a failure without ending the loop, so the remaining texts
        // are still tried.
        try {
            EnumNames::Parse<pb::ECondType>(text);
            ADD_FAILURE() << "parsed";
        } catch (const EnumParseError& error) {
            // The error carries the enumeration's bare name, without its package, and the text
            // exactly as passed in, blanks and zero byte included.
            EXPECT_EQ(error.enumName(), "ECondType");
            EXPECT_EQ(error.text(), text);
        }
    }
    // The real member ends in GUILD; changing the case of the last word alone is enough to be
    // refused.
    EXPECT_EQ(EnumNames::TryParse<pb::ERankUnitType>("RANK_UNIT_TYPE_Guild"), std::nullopt);
    EXPECT_EQ(EnumNames::TryParse<pb::EItemColor>("item_color_red"), std::nullopt);
    // The rule also holds the other way round: these members are declared in lower case, so the
    // upper-case form is refused.
    EXPECT_EQ(EnumNames::TryParse<pb::EnAuctionOrder>("EN_PRICE_ORDER"), std::nullopt);
}

// Two pairs of members of different enumerations differ only by case.
TEST(EnumNamesTest, NamesThatDifferOnlyByCaseStayApart) {
    // Each enumeration accepts its own spelling and refuses the other's, so a lookup that ignored
    // case or searched across enumerations would fail one of each pair.
    EXPECT_EQ(EnumNames::TryParse<pb::ESkillType>("None"), pb::None);
    EXPECT_EQ(EnumNames::TryParse<pb::ESkillType>("NONE"), std::nullopt);
    EXPECT_EQ(EnumNames::TryParse<pb::EFightAction>("NONE"), pb::NONE);
    EXPECT_EQ(EnumNames::TryParse<pb::EFightAction>("None"), std::nullopt);
    EXPECT_EQ(EnumNames::TryParse<pb::EDungeonType>("xinmo"), pb::xinmo);
    EXPECT_EQ(EnumNames::TryParse<pb::EDungeonType>("XINMO"), std::nullopt);
    EXPECT_EQ(EnumNames::TryParse<pb::EItemChildType>("XINMO"), pb::XINMO);
    // The lookups above compare with the constants and would pass whatever their numbers were;
    // these two lines fix the numbers themselves, 14 for the dungeon type and 221 for the item
    // type.
    EXPECT_EQ(pb::xinmo, 14);
    EXPECT_EQ(pb::XINMO, 221);
}

// A shared value converts to the sign or fate name players see, never to the
// range mark that shares it; both names read as the value.
TEST(EnumNamesTest, SharedValuesNameTheMemberPlayersSee) {
    // Two names of one value: the one that NameOf must give, and the range mark that is accepted
    // as input only.
    struct Alias {
        std::string_view shown;
        std::string_view mark;
        int value;
    };
    // Both ends of each range are covered, since first and last member each share their value with
    // a mark.
    const std::vector<std::pair<const EnumDescriptor*, Alias>> aliases = {
        {pb::EStarSign_descriptor(), {"ARIES", "STAR_SIGN_BEGIN", 1}},
        {pb::EStarSign_descriptor(), {"PISCES", "STAR_SIGN_END", 12}},
        {pb::EYunshiType_descriptor(), {"YUNSHI_TAOHUA", "YUNSHI_BEGIN", 1}},
        {pb::EYunshiType_descriptor(), {"YUNSHI_ZHIYE", "YUNSHI_END", 4}},
    };
    for (const auto& [type, alias] : aliases) {
        SCOPED_TRACE(std::string(alias.mark));
        // Number to name has one answer, name to number accepts two: 12 gives PISCES, while PISCES
        // and STAR_SIGN_END both give 12. A mark that is read and shown again therefore comes back
        // under the other name.
        EXPECT_EQ(EnumNames::NameOf(type, alias.value), alias.shown);
        EXPECT_EQ(EnumNames::ValueOf(type, alias.shown), std::optional<int32_t>(alias.value));
        EXPECT_EQ(EnumNames::ValueOf(type, alias.mark), std::optional<int32_t>(alias.value));
    }
    // STAR_SIGN_BEGIN and ARIES are the same number once compiled, so the typed call cannot tell
    // which one was written and must pick the shown name too.
    EXPECT_EQ(EnumNames::NameOf(pb::STAR_SIGN_BEGIN), "ARIES");
    EXPECT_EQ(EnumNames::Parse<pb::EStarSign>("STAR_SIGN_END"), pb::PISCES);
}

TEST(EnumNamesTest, ValuesThatNameNoMemberAreNoMembers) {
    // A number that falls between, before or after the members of its enumeration.
    struct Gap {
        const EnumDescriptor* (*type)();
        int value;
    };
    // Many of these lie inside the range of their enumeration, so a check of lowest and highest
    // value would not do: 998 is just below COND_TYPE_MAX at 999, and guild count 2 sits between
    // members 1 and 3. Others lie outside, such as 82, one past PROPERTY_END. For the power-of-two
    // values of EEightDiagrams, 3 has two bits set and names no member.
    const std::vector<Gap> gaps = {
        {pb::PBEntityProp_descriptor, 82},    {pb::EReviveType_descriptor, 3},   {pb::EMatchType_descriptor, 2},
        {pb::EWildBossState_descriptor, 3},   {pb::PBEnumGuildCount_descriptor, 2},
        {pb::PBEnumGuildCount_descriptor, 16}, {pb::ECondType_descriptor, 47},   {pb::ECondType_descriptor, 78},
        {pb::ECondType_descriptor, 120},      {pb::ECondType_descriptor, 998},   {pb::EPlayerEventType_descriptor, 2},
        {pb::ERankType_descriptor, 9},        {pb::ERankType_descriptor, 19},    {pb::ERankType_descriptor, 39},
        {pb::EItemChildType_descriptor, 201}, {pb::EPackType_descriptor, 8},     {pb::EMountLayerType_descriptor, 0},
        {pb::EEightDiagrams_descriptor, 3},   {pb::EnAuctionOrder_descriptor, 0}, {pb::EStarSign_descriptor, -1},
    };
    for (const auto& gap : gaps) {
        const EnumDescriptor* type = gap.type();
        SCOPED_TRACE(type->name() + " " + std::to_string(gap.value));
        // IsMember is the way to tell a gap from a member, because NameOf returns a text for both.
        EXPECT_FALSE(EnumNames::IsMember(type, gap.value));
        // Shown as its number, as the managed conversion of a non-member does.
        EXPECT_EQ(EnumNames::NameOf(type, gap.value), std::to_string(gap.value));
    }
    EXPECT_FALSE(EnumNames::IsMember<pb::ECondType>(47));
    // The cast yields a typed value without a member, and it is shown as digits as well. Such a
    // text does not read back, since parsing refuses numbers.
    EXPECT_EQ(EnumNames::NameOf(static_cast<pb::ECondType>(47)), "47");
}

}  // namespace
