/*
 * Reads the compiled protobuf descriptors at run time and compares them with a hand-written
 * picture of the record schema, so that a changed field, number, type or default shows up as a
 * test failure. One table lists the schema files with the records they hold, and both the
 * structural test and a shared field walker run over it. The structural test checks files and
 * records in order, and the tests built on the walker collect counts or sets of full field names
 * and compare them with exact expectations. The condition record stays outside the table and has a
 * test of its own. The tests share no mutable state and can run in any order.
 */
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "protocol/records/activity.pb.h"
#include "protocol/records/auction.pb.h"
#include "protocol/records/bag.pb.h"
#include "protocol/records/boss.pb.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/records/cond.pb.h"
#include "protocol/records/entity.pb.h"
#include "protocol/records/equip_slot.pb.h"
#include "protocol/records/equipment.pb.h"
#include "protocol/records/fashion.pb.h"
#include "protocol/records/fight.pb.h"
#include "protocol/records/guild.pb.h"
#include "protocol/records/guild_battle.pb.h"
#include "protocol/records/guild_challenge.pb.h"
#include "protocol/records/item.pb.h"
#include "protocol/records/player.pb.h"
#include "protocol/records/position.pb.h"
#include "protocol/records/rank_title.pb.h"
#include "protocol/records/recharge.pb.h"
#include "protocol/records/role_list.pb.h"
#include "protocol/records/settings_social.pb.h"
#include "protocol/records/skill.pb.h"
#include "protocol/records/star_sign.pb.h"
#include "protocol/records/task.pb.h"
#include "protocol/records/team.pb.h"

namespace {

namespace pb = zt::pb;

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using DescriptorTable = google::protobuf::internal::DescriptorTable;

// The expected outline of one record. Field numbers are unique and start at 1, so equal values
// mean the numbers run without a gap, as with 14 and 14 for AccountRole4Login. A larger
// highestNumber means some are unused: PBEntity has 33 fields up to number 37, which leaves four
// numbers free.
struct RecordShape {
    std::string_view name;
    int fields;
    int highestNumber;
};

struct RecordFile {
    // The name the file was registered under when protoc ran, relative to the import root. It has
    // to match exactly, since the pool looks files up by this string.
    std::string_view path;
    // Naming the table links the file in, so the generated pool knows it.
    const DescriptorTable* table;
    // Its size is also the expected number of top-level messages, so adding a record to the .proto
    // file means adding an entry here at the same position.
    std::vector<RecordShape> records;
};

// The shared records, file by file, in their files' order.
const std::vector<RecordFile>& SharedRecordFiles() {
    // Built once, on the first call, and then shared by reference, so the string views and the
    // returned reference stay valid for the whole run. The table symbols are the paths with
    // special characters written as hexadecimal ASCII codes: "/" becomes _2f, "_" becomes _5f and
    // "." becomes _2e, so role_list.proto ends in role_5flist_2eproto. A new file needs its
    // generated header included above, its path and its symbol.
    static const std::vector<RecordFile> files = {
        {"protocol/records/role_list.proto",
         &descriptor_table_protocol_2frecords_2frole_5flist_2eproto,
         {
          {"AccountRole4Login", 14, 14}, {"AccountRoleList4Login", 1, 1}, {"PBClientData", 9, 9},
          {"PBAutoBattleData", 7, 7}, {"PBAutoBattleSkillData", 2, 2}, {"PBGuideInfo", 2, 2},
          {"PBAuctionADChannel", 1, 1}
         }},
        {"protocol/records/entity.proto",
         &descriptor_table_protocol_2frecords_2fentity_2eproto,
         {
          {"PBEntity", 33, 37}, {"PBEntityBuffList", 1, 1}, {"PBEntityBuff", 5, 5},
          {"PBEntityBuffEffect", 1, 1}, {"PBEntityPropInfo", 2, 2}, {"PBS2CMsgEntityPropertyUpdate", 2, 2}
         }},
        {"protocol/records/fight.proto",
         &descriptor_table_protocol_2frecords_2ffight_2eproto,
         {
          {"PBFightReport", 1, 1}, {"PBFightAction", 3, 3}, {"PBBattleFiledRoleData", 5, 5},
          {"PBDungeonStatics", 5, 5}, {"PBDungeonAddition", 1, 1}, {"PBAddition", 2, 2}
         }},
        {"protocol/records/activity.proto",
         &descriptor_table_protocol_2frecords_2factivity_2eproto,
         {
          {"PBActivity", 9, 9}, {"PBCountData", 1, 1}, {"PBCounterInfo", 3, 3}, {"DayAwardList", 3, 3},
          {"PBDayAwardData", 3, 3}, {"PBTimeSpace", 2, 2}
         }},
        {"protocol/records/auction.proto",
         &descriptor_table_protocol_2frecords_2fauction_2eproto,
         {
          {"PBAuctionItemInfo", 5, 5}, {"PBAuctionItemList", 1, 1}, {"PBAuctionSimpleItem", 4, 4},
          {"PBAuctionSimpleItemList", 1, 1}, {"PBGoodsInfo", 2, 2}, {"PBGoodsList", 1, 1},
          {"PBC2SAuctionShowRequest", 3, 3}
         }},
        {"protocol/records/recharge.proto",
         &descriptor_table_protocol_2frecords_2frecharge_2eproto,
         {
          {"PBClientChargeItem", 18, 18}, {"PBChargeActive", 2, 2}, {"PBChargeActiveList", 4, 4},
          {"PBChargeActiveInfo", 12, 12}, {"PBCondCheckList", 1, 1}, {"PBCondCheck", 2, 2}
         }},
        {"protocol/records/chat_social.proto",
         &descriptor_table_protocol_2frecords_2fchat_5fsocial_2eproto,
         {
          {"PBChatChannel", 5, 5}, {"PBChatContent", 5, 5}, {"PBChatSpeaker", 2, 2}, {"PBFriend", 5, 5},
          {"PBBlack", 1, 1}, {"PBFeedCount", 2, 2}, {"PBFeedRole", 3, 3}, {"PBCandyData", 2, 2},
          {"PBC2STitleRequest", 1, 1}
         }},
        {"protocol/records/equipment.proto",
         &descriptor_table_protocol_2frecords_2fequipment_2eproto,
         {
          {"PBEquipStorage", 4, 4}, {"PBEquipSlot", 4, 4}, {"PBEquipStamp", 4, 4}
         }},
        {"protocol/records/fashion.proto",
         &descriptor_table_protocol_2frecords_2ffashion_2eproto,
         {
          {"PBFashion", 4, 4}, {"PBColorSolution", 3, 3}, {"PBColourGroup", 1, 1}, {"PBFashionView", 2, 2},
          {"PBRoleFashionView", 1, 1}
         }},
        {"protocol/records/guild.proto",
         &descriptor_table_protocol_2frecords_2fguild_2eproto,
         {
          {"PBGuildBrief", 16, 19}, {"PBGuildSet", 3, 3}, {"PBGuildShowBrief", 1, 1},
          {"PBGuildInfo", 10, 11}, {"PBGuildMember", 10, 10}, {"PBGuildApplicant", 2, 2},
          {"PBGuildInvite", 2, 2}, {"PBGuildNickname", 3, 3}, {"PBGuildLivenessInfo", 9, 9},
          {"PBGuildBossData", 7, 10}
         }},
        {"protocol/records/guild_battle.proto",
         &descriptor_table_protocol_2frecords_2fguild_5fbattle_2eproto,
         {
          {"PBGuildBattleUnitInfo", 9, 9}, {"PBGuildBattleMyRank", 3, 3}, {"PBGuildBattleSeasonInfo", 6, 6},
          {"PBGuildBattleBattleInfo", 12, 12}, {"PBGuildBattleRoundInfo", 4, 4},
          {"PBGuildBattleUpDownInfo", 4, 4}, {"PBGuildBattleRoleData", 7, 7},
          {"PBGuildBattlePointData", 4, 4}
         }},
        {"protocol/records/guild_challenge.proto",
         &descriptor_table_protocol_2frecords_2fguild_5fchallenge_2eproto,
         {
          {"PBGuildChallengeLetter", 3, 9}, {"PBGuildChallengeCompetition", 7, 13},
          {"PBGuildChallengeData", 7, 9}, {"PBGuildChallengeDateLetter", 2, 2},
          {"PBGuildChallengeRoleData", 4, 4}, {"PBGuildBaobeiData", 3, 4}, {"PBJudian", 3, 3},
          {"PBJudianRoleData", 7, 7}, {"PBJudianGuildData", 9, 9}
         }},
        {"protocol/records/player.proto",
         &descriptor_table_protocol_2frecords_2fplayer_2eproto,
         {
          {"PBPlayerMainData", 25, 25}, {"PBPlayerNumericalData", 25, 26}, {"PBNumerical", 2, 2},
          {"PBPetMainData", 3, 3}, {"PBLbsInfo", 13, 13}, {"PBRoleMarryBase", 10, 10},
          {"PBCurNumerical", 2, 2}
         }},
        {"protocol/records/bag.proto",
         &descriptor_table_protocol_2frecords_2fbag_2eproto,
         {
          {"PBItem", 5, 5}, {"PBItemExtend", 1, 1}, {"PBItemList", 1, 1}, {"PBItemPack", 3, 3},
          {"PBItemUpdate", 4, 4}, {"PBMount", 3, 3}, {"PBMountPro", 1, 1}, {"PBMountEquipItem", 5, 5},
          {"PBMountEquipItemList", 1, 1}, {"PBPropsGrid", 2, 2}, {"PBEquipObj", 4, 4},
          {"PBEquipRebuildData", 4, 4}, {"PBEquipRefine", 3, 3}, {"PBBasicProperty", 2, 2},
          {"PBRefineAttr", 2, 2}, {"PBStagePower", 2, 2}, {"PBStagePowerList", 1, 1}
         }},
        {"protocol/records/settings_social.proto",
         &descriptor_table_protocol_2frecords_2fsettings_5fsocial_2eproto,
         {
          {"PBHudTriggerInfo", 2, 2}, {"PBMedicineSettingData", 2, 2}, {"PBInviter", 2, 2},
          {"PBLineData", 3, 3}, {"PBLineInfo", 3, 3}, {"PBLuckyStarSign", 2, 2}, {"PBJianHunBase", 3, 3},
          {"PBMarchData", 1, 3}, {"PBMarryInfoNotice", 1, 1}, {"PBMatchRoleInfo", 5, 5},
          {"PBMonthCardData", 4, 4}
         }},
        {"protocol/records/position.proto",
         &descriptor_table_protocol_2frecords_2fposition_2eproto,
         {
          {"PBPosition", 3, 3}, {"PBPositionData", 6, 6}, {"PBViewData", 2, 2}, {"PBReviveInfo", 4, 4},
          {"PBShield", 2, 2}, {"PBShieldData", 1, 1}, {"PBSpawnArea", 3, 3}, {"PBSimServerData", 4, 4}
         }},
        {"protocol/records/item.proto",
         &descriptor_table_protocol_2frecords_2fitem_2eproto,
         {
          {"PBPropsInfo", 3, 3}, {"PBPropsList", 1, 1}, {"PBPropsRepoInfo", 2, 2},
          {"PBSearchAuctionData", 1, 1}, {"PBS2CAuctionShowResponse", 1, 1}, {"PBS2CRoleCountNofity", 1, 1},
          {"PBCount", 4, 4}
         }},
        {"protocol/records/skill.proto",
         &descriptor_table_protocol_2frecords_2fskill_2eproto,
         {
          {"PBSkillInfoList", 3, 6}, {"PBUserSkillInfo", 4, 4}, {"PBUserRuneInfo", 2, 2},
          {"PBUserJianHunSkillInfo", 4, 4}, {"PBSkillCDNotice", 2, 2}, {"PBSkillCDInfo", 2, 2},
          {"PBSkillEquipRune", 2, 2}, {"PBRuneViewData", 2, 2}, {"PBRuneCaseSingleView", 3, 3},
          {"PBRuneCaseSingleViewItem", 2, 2}
         }},
        {"protocol/records/team.proto",
         &descriptor_table_protocol_2frecords_2fteam_2eproto,
         {
          {"PBTeamAim", 3, 3}, {"PBTeamBaseData", 9, 9}, {"PBTeamData", 2, 2}, {"PBTeamPlayerData", 8, 8},
          {"PBTeamMemberDynamicData", 7, 7}, {"PBTeamC2SCaptainAutoFightReport", 1, 1},
          {"PBTeamS2CCaptainAutoFightBroadcast", 1, 1}
         }},
        {"protocol/records/task.proto",
         &descriptor_table_protocol_2frecords_2ftask_2eproto,
         {
          {"PBTask", 5, 5}, {"PBTaskProgress", 3, 3}, {"PBSigninInfo", 6, 7}, {"SevenDayAwardList", 3, 3},
          {"PBWorldLevelData", 4, 4}, {"PBWorldLevelRankItem", 2, 2}, {"PBRoleQiyu", 1, 1}, {"PBQiyu", 4, 4},
          {"PBQiyuHistory", 2, 2}, {"PBRolePlayedDramaList", 1, 1}
         }},
        {"protocol/records/rank_title.proto",
         &descriptor_table_protocol_2frecords_2frank_5ftitle_2eproto,
         {
          {"PBRankRole", 5, 10}, {"PBRankGuild", 3, 8}, {"PBRankAwardList", 4, 4}, {"PBRoleTitleNode", 2, 2},
          {"PBS2CRoleTitleList", 3, 4}, {"PBS2CAddNewTitleNotify", 1, 1}, {"PBS2CDelTitleListNotify", 1, 1},
          {"PBS2CTitleResponse", 2, 3}, {"PBRoleMarryData", 4, 4}
         }},
        {"protocol/records/equip_slot.proto",
         &descriptor_table_protocol_2frecords_2fequip_5fslot_2eproto,
         {
          {"PBSlotData", 3, 3}, {"PBSlotEngrave", 4, 4}, {"PBSlotEngraveAttr", 3, 3},
          {"PBSlotStrengthen", 2, 2}, {"PBSuitPower", 2, 2}, {"PBGemData", 1, 1}
         }},
        {"protocol/records/star_sign.proto",
         &descriptor_table_protocol_2frecords_2fstar_5fsign_2eproto,
         {
          {"PBSoulStarList", 2, 2}, {"PBSoulStar", 6, 6}, {"PBTianmingBranch", 2, 2},
          {"PBTianmingStar", 3, 3}, {"PBTianmingAttr", 2, 2}, {"PBStarSignComment", 6, 6},
          {"PBYunshi", 4, 4}
         }},
        {"protocol/records/boss.proto",
         &descriptor_table_protocol_2frecords_2fboss_2eproto,
         {
          {"PBWildBossData", 11, 11}, {"PBWildBossState", 3, 3}, {"PBWildBossStateNotify", 1, 1},
          {"PBWildBossDamage", 6, 6}, {"PBXinmoGroup", 5, 5}, {"PBXinmoBoss", 3, 3}
         }},
    };
    return files;
}

// Returns null when the pool has no file of that name. The descriptor belongs to the generated
// pool and lives as long as the program, so callers keep the plain pointer and must not delete it.
const FileDescriptor* LoadFile(std::string_view path) {
    return DescriptorPool::generated_pool()->FindFileByName(std::string(path));
}

template <class Visit>
void ForEachSharedField(Visit visit) {
    for (const auto& file : SharedRecordFiles()) {
        const FileDescriptor* descriptor = LoadFile(file.path);
        // A file that cannot be found is passed over here so that the walk can go on. The
        // structural test stops on the same condition, and the exact comparisons in the callers
        // would come out short by that file's fields.
        if (descriptor == nullptr) continue;
        for (int m = 0; m < descriptor->message_type_count(); ++m) {
            const Descriptor* record = descriptor->message_type(m);
            for (int f = 0; f < record->field_count(); ++f) visit(*record->field(f));
        }
    }
}

// Compares the table with the descriptors file by file. The ASSERT checks guard the pointer and
// index uses that follow and end the whole test when they fail, so later files and the totals then
// go unchecked. The EXPECT checks let the run continue and report several differences at once.
TEST(SharedRecordSchemaTest, EveryRecordIsInItsFileWithItsFieldsAndNumbers) {
    int records = 0, fields = 0;
    for (const auto& file : SharedRecordFiles()) {
        // Adds the path to failures raised in this pass of the loop, since checks such as the
        // package name would not otherwise say which file they concern.
        SCOPED_TRACE(std::string(file.path));
        ASSERT_NE(file.table, nullptr);
        const FileDescriptor* descriptor = LoadFile(file.path);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor->package(), "zt.pb");
        // The tests on defaults depend on this: explicit default values are a proto2 feature, and
        // proto3 does not allow them.
        EXPECT_EQ(descriptor->syntax(), FileDescriptor::SYNTAX_PROTO2);
        // Enumerations used by these records must be declared elsewhere. The enumeration test
        // reaches them through the field descriptors, not through these files.
        EXPECT_EQ(descriptor->enum_type_count(), 0);
        // Must be fatal, because the loop below uses one index for both the descriptor's messages
        // and file.records. With fewer table entries than messages it would read past the end of
        // the vector.
        ASSERT_EQ(descriptor->message_type_count(), static_cast<int>(file.records.size()));
        for (int i = 0; i < descriptor->message_type_count(); ++i) {
            const Descriptor* record = descriptor->message_type(i);
            const RecordShape& shape = file.records[i];
            // Comparing by position also pins the order: two records swapped in the .proto file
            // fail here even though both still exist.
            EXPECT_EQ(record->name(), shape.name);
            EXPECT_EQ(record->field_count(), shape.fields) << shape.name;
            // Starting from 0 gives a record without fields a highest number of 0, below the
            // smallest legal field number.
            int highest = 0;
            for (int f = 0; f < record->field_count(); ++f) highest = std::max(highest, record->field(f)->number());
            EXPECT_EQ(highest, shape.highestNumber) << shape.name;
            // Keeps the records flat. The shared walker does not descend into nested messages, so
            // a nested type would escape the other tests if it were allowed here.
            EXPECT_EQ(record->nested_type_count(), 0);
            EXPECT_EQ(record->enum_type_count(), 0);
            EXPECT_EQ(record->oneof_decl_count(), 0);
            EXPECT_EQ(record->extension_range_count(), 0);
            fields += record->field_count();
        }
        records += descriptor->message_type_count();
    }
    // These totals are written out separately from the table, so dropping a record from both the
    // schema and the table still fails. The condition record and its six fields are not part of
    // them.
    EXPECT_EQ(records, 187);
    EXPECT_EQ(fields, 752);
}

// Covers the file left out of the shared table. It reaches the file through the generated class,
// which also links its descriptor in, and then checks that it imports nothing, so other schema
// files can import it without creating a cycle.
TEST(SharedRecordSchemaTest, TheConditionRecordIsALeafThatTheRechargeRecordsImport) {
    const FileDescriptor* cond = pb::PBMsgCond::descriptor()->file();
    EXPECT_EQ(cond->name(), "protocol/records/cond.proto");
    EXPECT_EQ(cond->dependency_count(), 0);
    // Fatal because message_type(0) on the next line needs at least one message.
    ASSERT_EQ(cond->message_type_count(), 1);
    const Descriptor* record = cond->message_type(0);
    const char* names[] = {"type", "value", "target_id", "param1", "param2", "param3"};
    ASSERT_EQ(record->field_count(), 6);
    for (int i = 0; i < 6; ++i) {
        // Field numbers start at 1 and array positions at 0, so names[2], "target_id", must be
        // field number 3. Looking up by number ties name and number together, whatever the
        // declaration order.
        const FieldDescriptor* field = record->FindFieldByNumber(i + 1);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->name(), names[i]);
        EXPECT_EQ(field->type(), FieldDescriptor::TYPE_INT32);
        EXPECT_EQ(field->default_value_int32(), 0);
    }
    // Comparing pointers is enough, because a pool holds one descriptor for a message type.
    // Equality shows that the recharge record refers to this very type and not to a similar one.
    EXPECT_EQ(pb::PBCondCheck::descriptor()->FindFieldByName("cond")->message_type(), record);
}

// Sorts the fields by kind and compares the whole tally, so a changed type shows up as one count
// too low and another too high. Along the way it checks rules that hold for the whole schema:
// nothing is required, repeated fields are unpacked and singular scalars declare their defaults.
TEST(SharedRecordSchemaTest, FieldKindsAddUpToTheDeclaredSchema) {
    std::map<std::string, int> kinds;
    ForEachSharedField([&](const FieldDescriptor& field) {
        SCOPED_TRACE(field.full_name());
        EXPECT_FALSE(field.is_required());
        EXPECT_GE(field.number(), 1);
        // The upper bound is the largest highestNumber in the table, that of PBEntity. A field
        // numbered above it needs this limit raised as well.
        EXPECT_LE(field.number(), 37);
        // Messages and enumerations get the tally's own labels. Other types keep protobuf's name
        // for the declared type, so int32 and sint32 would be counted apart although both are the
        // same C++ type.
        std::string kind = field.type() == FieldDescriptor::TYPE_MESSAGE ? "record"
                           : field.type() == FieldDescriptor::TYPE_ENUM  ? "enumeration"
                                                                         : field.type_name();
        if (field.is_repeated()) {
            // In proto2 a repeated number is packed only on request. Packing changes the bytes a
            // serializer writes, so turning it on for one of the repeated int32 fields must show
            // up here.
            EXPECT_FALSE(field.is_packed());
            EXPECT_FALSE(field.has_default_value());
            // Message fields cannot have a default, and the bytes fields are exempt. That leaves
            // 581 of the 752 fields to pass this check: 79 are repeated, 89 are single records and
            // 3 are bytes.
            kind = "repeated " + kind;
        } else if (field.type() != FieldDescriptor::TYPE_MESSAGE && field.type() != FieldDescriptor::TYPE_BYTES) {
            // Every default is spelt out, so none silently follows protoc's choice.
            EXPECT_TRUE(field.has_default_value());
        }
        // A kind seen for the first time starts at zero, so an unlisted one, such as a repeated
        // bool, becomes an extra key and fails the comparison.
        ++kinds[kind];
    });
    // The counts add up to 752, the field total of the structural test. Adding or removing a field
    // means changing both places, along with the record's entry in the table.
    const std::map<std::string, int> expected = {
        {"int32", 429},        {"record", 89},          {"repeated record", 65}, {"string", 53},
        {"bool", 41},          {"enumeration", 36},     {"repeated int32", 13},  {"float", 9},
        {"int64", 7},          {"uint32", 4},           {"bytes", 3},            {"uint64", 1},
        {"repeated string", 1}, {"double", 1},
    };
    EXPECT_EQ(kinds, expected);
}

// Pins the default of the singular enumeration fields by member name, so reordering an enumeration
// or renaming a member cannot change a default unnoticed. The map's 36 entries match the
// "enumeration" count in the kind tally.
TEST(SharedRecordSchemaTest, EnumerationFieldsDefaultToTheirNamedMembers) {
    // Seven of them are not their enumeration's first member.
    const std::map<std::string, std::string> expected = {
        {"zt.pb.PBEntity.layer", "LAYER_UNKNOW"}, {"zt.pb.PBEntity.fight_mode", "FIGHT_MODE_PEACE"},
        {"zt.pb.PBEntityPropInfo.type", "PROPERTY_VITALITY"}, {"zt.pb.PBFightAction.action_type", "NONE"},
        {"zt.pb.PBAddition.add_type", "EExp_TeamFull"},
        {"zt.pb.PBAuctionItemInfo.item_status", "EStatus_None"},
        {"zt.pb.PBChargeActiveInfo.charge_type", "CHARGE_YB"},
        {"zt.pb.PBChatChannel.channel_type", "CHANNEL_NONE"},
        {"zt.pb.PBChatContent.content_type", "CONTENT_TEXT"},
        {"zt.pb.PBChatSpeaker.speaker_type", "SPEAKER_ROLE"},
        {"zt.pb.PBCandyData.xitang_type", "EXiTang_SanZhunag"},
        {"zt.pb.PBColorSolution.state", "EFASHION_SLN_NONE"},
        {"zt.pb.PBGuildBattleMyRank.group", "EGUILDBATTLE_GROUP_NONE"},
        {"zt.pb.PBGuildBattleSeasonInfo.season_status", "EGUILDBATTLE_SEASON_UNKNOWN"},
        {"zt.pb.PBGuildBattleSeasonInfo.round_status", "EGUILDBATTLE_ROUND_UNKNOWN"},
        {"zt.pb.PBGuildBattleBattleInfo.result_a", "EGUILDBATTLE_NONE"},
        {"zt.pb.PBPlayerMainData.occupation", "OCCUPATION_WUSHENG"},
        {"zt.pb.PBPlayerMainData.gender", "GENDER_MALE"}, {"zt.pb.PBNumerical.num_type", "KILL_POINT"},
        {"zt.pb.PBRoleMarryBase.marry_type", "E_MARRY_SINGLE"},
        {"zt.pb.PBItemPack.pack_type", "E_PACK_MAIN"}, {"zt.pb.PBItemUpdate.pack_type", "E_PACK_NULL"},
        {"zt.pb.PBItemUpdate.notify_type", "E_PACK_UPDATE"},
        {"zt.pb.PBMountEquipItem.equip_id", "EMount_NONE"},
        {"zt.pb.PBBasicProperty.property_type", "PROPERTY_VITALITY_FIXED"},
        {"zt.pb.PBPositionData.layer", "LAYER_GROUND"}, {"zt.pb.PBViewData.data_type", "EVIEW_DATA_CUR_HP"},
        {"zt.pb.PBShield.shield_type", "EShield_PlayerPk"}, {"zt.pb.PBCount.count_type", "COUNTER_NONE"},
        {"zt.pb.PBTeamAim.aim_type", "TEAM_AIM_NONE"},
        {"zt.pb.PBTeamPlayerData.member_status", "EMember_Online"},
        {"zt.pb.PBTeamMemberDynamicData.member_status", "EMember_Online"},
        {"zt.pb.PBSlotEngraveAttr.bg_type", "EIGHT_DIAGRAMS_NULL"},
        {"zt.pb.PBTianmingBranch.tianming_type", "TIANMING_JINLONG"},
        {"zt.pb.PBTianmingStar.star_state", "TIANMING_STATE_NULL"},
        {"zt.pb.PBXinmoGroup.award_state", "AWARD_NULL"},

    };
    std::map<std::string, std::string> found;
    std::set<std::string> notFirst;
    ForEachSharedField([&](const FieldDescriptor& field) {
        // Repeated fields have no default to read, and default_value_enum applies to enumeration
        // fields alone.
        if (field.is_repeated() || field.type() != FieldDescriptor::TYPE_ENUM) return;
        found[field.full_name()] = field.default_value_enum()->name();
        // Without an explicit default, proto2 uses the member declared first, which is value(0) by
        // position and need not have the number 0. The fields collected here would therefore
        // change value if their default clause were lost. For the others the value would stay the
        // same, and the has_default_value check in the kind tally catches the loss.
        if (field.default_value_enum() != field.enum_type()->value(0)) notFirst.insert(field.full_name());
    });
    EXPECT_EQ(found, expected);
    const std::set<std::string> expectedNotFirst = {
        "zt.pb.PBEntity.fight_mode",   "zt.pb.PBPlayerMainData.occupation", "zt.pb.PBPlayerMainData.gender",
        "zt.pb.PBNumerical.num_type",  "zt.pb.PBItemPack.pack_type",        "zt.pb.PBPositionData.layer",
        "zt.pb.PBTianmingBranch.tianming_type",
    };
    EXPECT_EQ(notFirst, expectedNotFirst);
}

// Divides the singular numeric fields in two: those that default to -1 are collected by name, and
// those with another default must be zero. Comparing the collected set exactly catches both a lost
// -1 and a new one.
TEST(SharedRecordSchemaTest, OnlyThePiecemealNumbersDefaultToMinusOne) {
    std::set<std::string> minusOne;
    ForEachSharedField([&](const FieldDescriptor& field) {
        if (field.is_repeated()) return;
        SCOPED_TRACE(field.full_name());
        // The choice is by C++ type because the default_value accessors must match it. Calling the
        // int32 accessor on an int64 field, for instance, is a usage error in protobuf.
        switch (field.cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                // A default of 5, say, is not collected and fails the comparison with 0, so -1 and
                // 0 are the two values accepted here.
                if (field.default_value_int32() == -1) minusOne.insert(field.full_name());
                else EXPECT_EQ(field.default_value_int32(), 0);
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                if (field.default_value_int64() == -1) minusOne.insert(field.full_name());
                else EXPECT_EQ(field.default_value_int64(), 0);
                break;
            case FieldDescriptor::CPPTYPE_UINT32: EXPECT_EQ(field.default_value_uint32(), 0u); break;
            case FieldDescriptor::CPPTYPE_UINT64: EXPECT_EQ(field.default_value_uint64(), 0u); break;
            case FieldDescriptor::CPPTYPE_FLOAT: EXPECT_EQ(field.default_value_float(), 0.0f); break;
            case FieldDescriptor::CPPTYPE_DOUBLE: EXPECT_EQ(field.default_value_double(), 0.0); break;
            case FieldDescriptor::CPPTYPE_BOOL: EXPECT_FALSE(field.default_value_bool()); break;
            // Bytes fields have this C++ type too, so they pass through the same check as strings.
            case FieldDescriptor::CPPTYPE_STRING: EXPECT_EQ(field.default_value_string(), ""); break;
            // Enumerations and messages end up here. Enumeration defaults have their own test, and
            // messages have none.
            default: break;
        }
    });
    std::set<std::string> expected;
    for (const char* name : {"cur_exp", "max_exp", "yuanbao", "yuanbao_bind", "silver", "silver_bind", "cur_mp",
                             "power", "skill_exp", "fashion_quality"}) {
        // The ten names share one record, so a -1 default in any other record makes the sets
        // differ.
        expected.insert(std::string("zt.pb.PBPlayerNumericalData.") + name);
    }
    EXPECT_EQ(minusOne, expected);
    // They are fields 1 to 10, and a fresh record holds them.
    const Descriptor* numbers = pb::PBPlayerNumericalData::descriptor();
    // Ten different numbers must lead to names within a set of ten, so the names fill numbers 1 to
    // 10 exactly, with no other field between them.
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(expected.count(numbers->FindFieldByNumber(number)->full_name()), 1u) << number;
    }
    // Moves from descriptors to the generated class: the getter of an unset field returns its
    // declared default. The first and last of the ten names are sampled, and blood_pool shows that
    // another field of the same record still starts at 0.
    const pb::PBPlayerNumericalData fresh;
    EXPECT_EQ(fresh.cur_exp(), -1);
    EXPECT_EQ(fresh.fashion_quality(), -1);
    EXPECT_EQ(fresh.blood_pool(), 0);
}

// The kind tally fixes how many bytes fields there are, and this test fixes which ones. Giving one
// of them a proper type means updating both.
TEST(SharedRecordSchemaTest, FieldsGivenOnlyInWordsAreBytes) {
    std::set<std::string> bytes;
    ForEachSharedField([&](const FieldDescriptor& field) {
        if (field.type() == FieldDescriptor::TYPE_BYTES) bytes.insert(field.full_name());
    });
    const std::set<std::string> expected = {"zt.pb.PBActivity.buy_consume", "zt.pb.PBJudian.guild",
                                            "zt.pb.PBSimServerData.position"};
    EXPECT_EQ(bytes, expected);
}

// Looks fields up by exact name, so tidying the case or spelling fails even when the number stays
// the same. Similar fields are deliberately kept apart: PBAutoBattleSkillData has "secialID" where
// PBUserSkillInfo has "secial_id".
TEST(SharedRecordSchemaTest, WireNamesKeepTheirCaseAndSpelling) {
    struct Name {
        std::string_view record;
        std::string_view field;
        int number;
    };
    const Name names[] = {
        {"PBClientData", "simSeverData", 1},        {"PBClientData", "medicineSettingDataPet", 7},
        {"PBAutoBattleData", "isAutoRevive", 3},    {"PBAutoBattleSkillData", "secialID", 1},
        {"PBHudTriggerInfo", "isTrigger", 2},       {"PBMedicineSettingData", "itemID", 1},
        {"PBUserSkillInfo", "secial_id", 1},        {"PBUserJianHunSkillInfo", "skil_lv", 2},
        {"PBSkillInfoList", "skilllist", 1},        {"PBRuneViewData", "runeCaseIndex", 1},
        {"PBRuneCaseSingleView", "runeCaseSingleViewItemList", 3}, {"PBRuneCaseSingleViewItem", "runeID", 2},
        {"PBBattleFiledRoleData", "max_mutli_kill", 3}, {"PBSlotStrengthen", "addtion_ratio", 2},
        {"PBEntity", "droper_id", 33},              {"PBEntity", "seat_entityid", 36},
        {"PBGuildBattleRoundInfo", "battles_bing", 4}, {"PBSigninInfo", "obtained_accumulate_signin_awards", 3},
    };
    for (const auto& name : names) {
        // The pool expects the full name, package included and without a leading dot, so
        // "PBEntity" becomes "zt.pb.PBEntity".
        const Descriptor* record =
            DescriptorPool::generated_pool()->FindMessageTypeByName("zt.pb." + std::string(name.record));
        ASSERT_NE(record, nullptr) << name.record;
        // This lookup is case-sensitive and does not treat a camel-case spelling as equal to an
        // underscored one.
        const FieldDescriptor* field = record->FindFieldByName(std::string(name.field));
        ASSERT_NE(field, nullptr) << name.record << "." << name.field;
        // Binary messages carry the number and not the name, while JSON and text output use names,
        // so both have to stay fixed. PBEntity's "seat_entityid", for example, is 36 although the
        // record has just 33 fields.
        EXPECT_EQ(field->number(), name.number) << name.field;
    }
    // Record names spelt as the server spells them.
    for (const char* record : {"AccountRole4Login", "PBBattleFiledRoleData", "PBS2CMsgEntityPropertyUpdate",
                               "PBS2CRoleCountNofity", "DayAwardList", "SevenDayAwardList"}) {
        // Checks existence alone, and as an EXPECT, so one missing name does not hide the rest.
        EXPECT_NE(DescriptorPool::generated_pool()->FindMessageTypeByName("zt.pb." + std::string(record)), nullptr)
            << record;
    }
}

}  // namespace
