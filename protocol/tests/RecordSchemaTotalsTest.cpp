/*
 * Compares the protobuf schema linked into the test binary with hand-written expectations about
 * its shape. The table from Files() lists .proto files with the enumerations and records they
 * should hold, and LoadFile() turns each path into a descriptor from the generated pool. Two tests
 * walk that table and check counts, names, field labels and defaults by reflection. The other two
 * look at single enumeration members: their numbers, the gaps between them and their conversion to
 * and from text. Expected lists are compared by position, so they have to follow the declaration
 * order of the schema.
 */
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "protocol/enums/entity.pb.h"
#include "protocol/enums/social.pb.h"
#include "protocol/enums/task.pb.h"
#include "protocol/records/item.pb.h"
#include "protocol/records/position.pb.h"

namespace {

namespace pb = zt::pb;

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using DescriptorTable = google::protobuf::internal::DescriptorTable;

// One expected enumeration or record. The name carries no package, because it is compared with the
// descriptor's short name.
struct Shape {
    std::string_view name;
    int count;  // members of an enumeration, fields of a record
};

// Entry i of each list is compared with entry i of the descriptor, so reordering a list fails just
// like a wrong name. An empty list is an expectation too: the file must then declare nothing of
// that kind at top level.
struct SchemaFile {
    // Has to match the name the .proto was compiled under, as the pool looks files up by that
    // exact string.
    std::string_view path;
    // Naming the table links the file in, so the generated pool knows it.
    const DescriptorTable* table;
    std::vector<Shape> enums;
    std::vector<Shape> records;
};

// The table is built on the first call and shared by reference afterwards. A new entry also shifts
// the grand totals in the first test, and may add to the list of enumeration defaults or to the
// count of repeated fields in the second.
const std::vector<SchemaFile>& Files() {
    static const std::vector<SchemaFile> files = {
        {"protocol/enums/entity.proto",
         &descriptor_table_protocol_2fenums_2fentity_2eproto,
         {{"PBCreatureType", 16}, {"PBCreatureAttackType", 4}, {"PBEntityLayer", 4}, {"EEntityState", 3},
          {"EEntityModeType", 3}, {"EViewDataType", 3}, {"PBGenderType", 3}, {"PBOccupationType", 11},
          {"EOccopationType", 3}, {"EFightMode", 4}, {"ERelationType", 4}, {"EHoldType", 3}, {"EHoldState", 6},
          {"EExpAddition", 6}, {"EDynamicBlockType", 3}, {"EWeatherType", 4}},
         {}},
        {"protocol/enums/social.proto",
         &descriptor_table_protocol_2fenums_2fsocial_2eproto,
         {{"EChatChannelType", 15}, {"EChatContentType", 2}, {"ESpeakerType", 2}, {"EnShowChat", 4},
          {"EMailType", 20}, {"EMailStatus", 5}, {"EMarryStatus", 2}, {"EMarryAffirm", 2}, {"PBMarryType", 3},
          {"PBMarryMarchType", 2}, {"EXiTangTYPE", 3}, {"ESeatTYPE", 2}, {"EFriendInvitePermission", 3},
          {"ERecommendType", 2}, {"EShieldType", 3}, {"ESocialIconType", 2}, {"TPortraitOperate", 5}},
         {}},
        {"protocol/enums/task.proto",
         &descriptor_table_protocol_2fenums_2ftask_2eproto,
         {{"ETaskType", 14}, {"ETaskStatus", 5}, {"ETaskListType", 9}, {"ETaskAwardType", 5},
          {"EAchievementFirstType", 5}, {"EAchievementSecondType", 5}, {"EAchievementNoticeType", 4},
          {"ENotificationType", 2}, {"EnCounterType", 7}, {"ECangbaotuEventType", 4}, {"ESearchDealType", 4},
          {"EFeedDealType", 3}, {"EWoYaoBianQiangType", 14}},
         {}},
        {"protocol/records/position.proto",
         &descriptor_table_protocol_2frecords_2fposition_2eproto,
         {},
         {{"PBPosition", 3}, {"PBPositionData", 6}, {"PBViewData", 2}, {"PBReviveInfo", 4}, {"PBShield", 2},
          {"PBShieldData", 1}, {"PBSpawnArea", 3}, {"PBSimServerData", 4}}},
        {"protocol/records/item.proto",
         &descriptor_table_protocol_2frecords_2fitem_2eproto,
         {},
         {{"PBPropsInfo", 3}, {"PBPropsList", 1}, {"PBPropsRepoInfo", 2}, {"PBSearchAuctionData", 1},
          {"PBS2CAuctionShowResponse", 1}, {"PBS2CRoleCountNofity", 1}, {"PBCount", 4}}},
    };
    return files;
}

// The descriptor belongs to the pool and must not be deleted. The result is null when no linked
// file has this name, so callers assert on it before use.
const FileDescriptor* LoadFile(std::string_view path) {
    return DescriptorPool::generated_pool()->FindFileByName(std::string(path));
}

TEST(RecordSchemaTotalsTest, FilesHoldTheirEnumerationsAndRecordsWithTheirSizes) {
    // These sums come from the descriptors, not from the table, so a change made to the schema and
    // the table alike still has to be confirmed in the totals at the end.
    int enums = 0, members = 0, records = 0, fields = 0;
    for (const auto& file : Files()) {
        SCOPED_TRACE(std::string(file.path));
        ASSERT_NE(file.table, nullptr);
        const FileDescriptor* descriptor = LoadFile(file.path);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor->package(), "zt.pb");
        EXPECT_EQ(descriptor->syntax(), FileDescriptor::SYNTAX_PROTO2);
        // The sizes must agree before the loop starts, because i runs up to the descriptor's count
        // while it indexes file.enums. The assertion ends the test here instead of reading past
        // the end of the list.
        ASSERT_EQ(descriptor->enum_type_count(), static_cast<int>(file.enums.size()));
        for (int i = 0; i < descriptor->enum_type_count(); ++i) {
            EXPECT_EQ(descriptor->enum_type(i)->name(), file.enums[i].name);
            EXPECT_EQ(descriptor->enum_type(i)->value_count(), file.enums[i].count) << file.enums[i].name;
            members += descriptor->enum_type(i)->value_count();
        }
        ASSERT_EQ(descriptor->message_type_count(), static_cast<int>(file.records.size()));
        for (int i = 0; i < descriptor->message_type_count(); ++i) {
            const Descriptor* record = descriptor->message_type(i);
            EXPECT_EQ(record->name(), file.records[i].name);
            EXPECT_EQ(record->field_count(), file.records[i].count) << file.records[i].name;
            // The counts above cover top-level types alone. A record or enumeration nested in this
            // one would be missing from the totals, so none may exist.
            EXPECT_EQ(record->nested_type_count(), 0);
            EXPECT_EQ(record->enum_type_count(), 0);
            EXPECT_EQ(record->oneof_decl_count(), 0);
            fields += record->field_count();
        }
        enums += descriptor->enum_type_count();
        records += descriptor->message_type_count();
    }
    // By file in table order, the enumerations add up as 16 + 17 + 13 = 46 and their members as 80
    // + 77 + 81 = 238. The records add up as 8 + 7 = 15 and their fields as 25 + 13 = 38.
    EXPECT_EQ(enums, 46);
    EXPECT_EQ(members, 238);
    EXPECT_EQ(records, 15);
    EXPECT_EQ(fields, 38);
}

TEST(RecordSchemaTotalsTest, FieldsAreOptionalOrUnpackedListsAndEnumerationFieldsNameTheirDefault) {
    struct EnumDefault {
        std::string_view field;
        std::string_view member;
    };
    // Every enumeration field of these records, with the member it defaults to.
    const std::vector<EnumDefault> expected = {
        {"zt.pb.PBPositionData.layer", "LAYER_GROUND"},
        {"zt.pb.PBViewData.data_type", "EVIEW_DATA_CUR_HP"},
        {"zt.pb.PBShield.shield_type", "EShield_PlayerPk"},
        {"zt.pb.PBCount.count_type", "COUNTER_NONE"},
    };
    // Filled in the order of files, then records, then fields as declared, which is the order the
    // expected list needs.
    std::vector<EnumDefault> found;
    int repeated = 0;
    for (const auto& file : Files()) {
        const FileDescriptor* descriptor = LoadFile(file.path);
        ASSERT_NE(descriptor, nullptr);
        for (int m = 0; m < descriptor->message_type_count(); ++m) {
            const Descriptor* record = descriptor->message_type(m);
            for (int f = 0; f < record->field_count(); ++f) {
                const FieldDescriptor* field = record->field(f);
                SCOPED_TRACE(field->full_name());
                EXPECT_FALSE(field->is_required());
                EXPECT_LE(field->number(), 37);
                // Lists leave the loop body early: they have no default to compare, and they must
                // stay unpacked, meaning one key per element on the wire.
                if (field->is_repeated()) {
                    ++repeated;
                    EXPECT_FALSE(field->is_packed());
                    continue;
                }
                if (field->type() == FieldDescriptor::TYPE_ENUM) {
                    // Without an explicit default in the schema, default_value_enum() would still
                    // return the first member, and the comparison below could pass by accident.
                    // This check demands that the default is written out.
                    EXPECT_TRUE(field->has_default_value());
                    // Descriptor names live as long as the process.
                    found.push_back({field->full_name(), field->default_value_enum()->name()});
                }
            }
        }
    }
    EXPECT_EQ(repeated, 4);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].field, expected[i].field);
        EXPECT_EQ(found[i].member, expected[i].member);
    }
    // The one default that is not its enumeration's first member.
    EXPECT_EQ(pb::PBPositionData().layer(), pb::LAYER_GROUND);
    // Shows that the ground layer above comes from the field's declared default and not from the
    // fallback to the first member.
    EXPECT_EQ(pb::PBEntityLayer_descriptor()->value(0)->name(), "LAYER_UNKNOW");
}

TEST(RecordSchemaTotalsTest, MembersWithSpecialValuesAndSpellings) {
    // Names are looked up letter for letter, so the unusual spellings are part of what is checked
    // and a corrected one would fail.
    struct Member {
        std::string_view name;
        int value;
    };
    const Member members[] = {
        {"CREATURE_TYPE_PICKUP2", 14}, {"CREATURE_TYPE_MARCH_NPC", 15}, {"HOLD_STATE_CHUANGONG", 5},
        {"ATTACKT_TYPE_NEVER", 3},     {"LAYER_HIGH_SKY", 4},          {"EVIEW_DATA_CUR_LEVEL", 4},
        {"FIGHT_MODE_KILL", 1},        {"NUKNOW_OCCOPATION", 0},       {"HOLD_TYPE_NONDE", 0},
        {"RELATION_NETURAL", 1},       {"CONTENT_VOICEl", 2},          {"MAIL_TYPE_SYS_END", 1000},
        {"MAIL_TYPE_ERATING", 12},     {"CHANNEL_COUNT", 14},          {"EXiTang_SanZhunag", 1},
        {"PORTRAIT_OPERATOR_FROM_PHOTE", 2}, {"Marry_Refuse", 2},      {"TASK_TYPE_COMMON", 100},
        {"NOTIFICATION_NONE", 1},      {"EBIANQIANG_COUNT", 13},       {"COUNTER_CHUANGONG_BE", 6},
    };
    for (const auto& member : members) {
        // Protobuf scopes enumeration members beside their type, not inside it. The full name is
        // therefore the package plus the member, such as zt.pb.LAYER_HIGH_SKY, without
        // PBEntityLayer in between.
        const auto* value = DescriptorPool::generated_pool()->FindEnumValueByName("zt.pb." + std::string(member.name));
        ASSERT_NE(value, nullptr) << member.name;
        EXPECT_EQ(value->number(), member.value) << member.name;
    }
    // Gaps stay gaps.
    EXPECT_FALSE(pb::PBEntityLayer_IsValid(3));
    // The number 3 is skipped although EVIEW_DATA_CUR_LEVEL above is 4, so a range check could not
    // replace the membership test.
    EXPECT_FALSE(pb::EViewDataType_IsValid(3));
    EXPECT_FALSE(pb::EFightMode_IsValid(0));
    EXPECT_FALSE(pb::EMailType_IsValid(11));
    EXPECT_FALSE(pb::EShieldType_IsValid(0));
    EXPECT_FALSE(pb::ENotificationType_IsValid(0));
    EXPECT_FALSE(pb::EChatChannelType_IsValid(15));
    EXPECT_TRUE(pb::EChatChannelType_IsValid(14));
}

TEST(RecordSchemaTotalsTest, MembersConvertToTheirExactNamesAndBack) {
    EXPECT_EQ(pb::ETaskType_Name(pb::TASK_TYPE_COMMON), "TASK_TYPE_COMMON");
    EXPECT_EQ(pb::PBOccupationType_Name(pb::OCCUPATION_WUSHENG), "OCCUPATION_WUSHENG");
    // Value-initialised so that the comparison after a failed parse reads a defined value.
    pb::ETaskType type{};
    EXPECT_TRUE(pb::ETaskType_Parse("TASK_TYPE_SHIMEN", &type));
    EXPECT_EQ(type, pb::TASK_TYPE_SHIMEN);
    // Parsing is case-sensitive and confined to the one enumeration: the lower-case spelling is
    // refused, and so is a name that ETaskType does not declare.
    EXPECT_FALSE(pb::ETaskType_Parse("task_type_shimen", &type));
    EXPECT_FALSE(pb::ETaskType_Parse("TASK_STATUS_NONE", &type));
}

}  // namespace
