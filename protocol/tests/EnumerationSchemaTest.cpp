/*
 * Pins the protocol's enumerations in two ways. The schema tests walk the descriptors in
 * protobuf's generated pool and compare them with the table in OwnEnumFiles, with overall totals
 * and with naming and bit rules. The wire tests build message types at run time around the same
 * enumerations and pass hand-made bytes through RecordCodec, expecting members to decode and other
 * numbers to fail. Both halves depend on the enumeration files being linked in, which the table
 * pointers ensure. A change to an enumeration therefore usually needs its row, its file's sum and
 * the totals changed together.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/RecordCodec.h"
#include "protocol/enums/activity_event.pb.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/enums/camp_battle.pb.h"
#include "protocol/enums/combat.pb.h"
#include "protocol/enums/condition.pb.h"
#include "protocol/enums/entity.pb.h"
#include "protocol/enums/growth.pb.h"
#include "protocol/enums/guild_team.pb.h"
#include "protocol/enums/item.pb.h"
#include "protocol/enums/mount_pet_fashion.pb.h"
#include "protocol/enums/rank.pb.h"
#include "protocol/enums/shop.pb.h"
#include "protocol/enums/social.pb.h"
#include "protocol/enums/task.pb.h"

namespace {

using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using google::protobuf::FileDescriptor;
using DescriptorTable = google::protobuf::internal::DescriptorTable;

// Expected outline of one enumeration. The field members counts names, while distinctValues counts
// numbers, so the two differ when names share a number: EStarSign has 15 names for 13 numbers. If
// highest - lowest + 1 exceeds distinctValues, the range has gaps, as in EMatchType with 4 numbers
// between 0 and 4.
struct EnumShape {
    std::string_view name;
    int members;
    int distinctValues;
    int lowest;
    int highest;
};

struct EnumFile {
    std::string_view path;
    // Naming the file's table links it in, so the generated pool knows it.
    const DescriptorTable* table;
    // Sum of the members of the enumerations below, counting names that share a number separately;
    // for attribute.proto 82 + 199 = 281.
    int members;
    std::vector<EnumShape> enums;  // in declaration order
};

const std::vector<EnumFile>& OwnEnumFiles() {
    // Built once on first use and then shared by the schema tests and the wire fixture. The order
    // of the files is free, but the enumerations inside a row must follow the .proto file, because
    // the shape test pairs them by index.
    static const std::vector<EnumFile> files = {
        {"protocol/enums/attribute.proto", &descriptor_table_protocol_2fenums_2fattribute_2eproto, 281,
         {{"PBEntityProp", 82, 82, 0, 81}, {"EPropertyType", 199, 199, 0, 198}}},
        {"protocol/enums/combat.proto", &descriptor_table_protocol_2fenums_2fcombat_2eproto, 79,
         {{"EFightAction", 21, 21, 0, 20},
          {"EFightDamageType", 8, 8, 0, 7},
          {"ESkillType", 4, 4, 0, 3},
          {"ESkillState", 3, 3, 0, 2},
          {"EPassiveSkillType", 3, 3, 0, 2},
          {"EBuffEffect", 13, 13, 0, 12},
          {"EImmuneType", 9, 9, 1, 256},
          {"ESkillBreakOption", 14, 14, 1, 8192},
          {"EReviveType", 4, 4, 1, 5}}},
        {"protocol/enums/camp_battle.proto", &descriptor_table_protocol_2fenums_2fcamp_5fbattle_2eproto, 65,
         {{"EBattlefieldCamp", 3, 3, 0, 2},
          {"ECAMP_TYPE", 3, 3, 0, 2},
          {"EJudianState", 7, 7, 0, 6},
          {"EMatchType", 4, 4, 0, 4},
          {"EDaluandouStage", 5, 5, 0, 4},
          {"EDungeonType", 20, 20, 1, 20},
          {"EWildBossState", 4, 4, 0, 4},
          {"EXinmoAwardState", 4, 4, 0, 3},
          {"TLixianjingjiNodeType", 2, 2, 1, 2},
          {"PBEnumReply", 3, 3, 0, 2},
          {"PBEnumResult", 4, 4, 0, 3},
          {"PBEnumGiveUp", 3, 3, 0, 2},
          {"PBEnumIgnore", 3, 3, 0, 2}}},
        {"protocol/enums/guild_team.proto", &descriptor_table_protocol_2fenums_2fguild_5fteam_2eproto, 79,
         {{"EGuildTitle", 6, 6, 0, 5},
          {"EGuildLeave", 3, 3, 0, 2},
          {"EGuildBossStatus", 3, 3, 0, 2},
          {"EGuildBattleSeasonState", 3, 3, 0, 2},
          {"EGuildBattleRoundState", 5, 5, 0, 4},
          {"EGuildBattleResult", 4, 4, 0, 3},
          {"EGuildBattleGroup", 4, 4, 0, 3},
          {"EGuildBuildingType", 6, 6, 0, 5},
          {"EGuildBuildingDonateType", 4, 4, 0, 3},
          {"PBEnumGuildCount", 14, 14, 1, 18},
          {"ETeamAim", 4, 4, 0, 3},
          {"ETeamAffirmType", 3, 3, 0, 2},
          {"EAssistType", 2, 2, 0, 1},
          {"EMemberLeaveReason", 2, 2, 1, 2},
          {"EAimReturnCode", 11, 11, 0, 10},
          {"ETeamMemberStatus", 3, 3, 1, 3},
          {"EAskCaptain", 2, 2, 1, 2}}},
        {"protocol/enums/activity_event.proto", &descriptor_table_protocol_2fenums_2factivity_5fevent_2eproto, 133,
         {{"EActiveEvent", 127, 127, 0, 126}, {"EFreshTimeUnit", 6, 6, 0, 5}}},
        {"protocol/enums/condition.proto", &descriptor_table_protocol_2fenums_2fcondition_2eproto, 148,
         {{"ECondType", 117, 117, 0, 999}, {"EPlayerEventType", 31, 31, 0, 31}}},
        {"protocol/enums/rank.proto", &descriptor_table_protocol_2fenums_2frank_2eproto, 51,
         {{"ERankType", 36, 36, 0, 40},
          {"ERankScope", 4, 4, 0, 3},
          {"ERankUnitType", 2, 2, 0, 1},
          {"ENewServerRankType", 9, 9, 0, 8}}},
        {"protocol/enums/item.proto", &descriptor_table_protocol_2fenums_2fitem_2eproto, 131,
         {{"EItemChildType", 82, 82, 100, 10000},
          {"EItemColor", 7, 7, 0, 6},
          {"EItemFamilyType", 8, 8, 0, 7},
          {"EEquipType", 12, 12, 0, 11},
          {"EEquipGemType", 7, 7, 0, 32},
          {"EPackType", 9, 9, 0, 9},
          {"EPackUpdate", 3, 3, 0, 2},
          {"EPropsLoseType", 3, 3, 0, 2}}},
        {"protocol/enums/mount_pet_fashion.proto", &descriptor_table_protocol_2fenums_2fmount_5fpet_5ffashion_2eproto,
         48,
         {{"EMountEquipType", 8, 8, 0, 7},
          {"EMountLayerType", 2, 2, 1, 2},
          {"EMountStatus", 4, 4, 0, 3},
          {"EPetSkillSlotType", 3, 3, 0, 2},
          {"EPetSkillType", 2, 2, 1, 2},
          {"EFashionPos", 8, 8, 0, 7},
          {"EFashionSolutionID", 6, 6, 0, 5},
          {"EFashionSolutionState", 4, 4, 0, 3},
          {"ETitleType", 6, 6, 0, 5},
          {"ETitleRangeType", 5, 5, 1, 5}}},
        {"protocol/enums/growth.proto", &descriptor_table_protocol_2fenums_2fgrowth_2eproto, 43,
         {{"EStarSign", 15, 13, 0, 12},
          {"EYunshiType", 7, 5, 0, 4},
          {"ETianMingType", 5, 5, 0, 4},
          {"ETianmingState", 4, 4, 0, 3},
          {"EEightDiagrams", 9, 9, 0, 128},
          {"EJianHunStep", 3, 3, 1, 3}}},
        {"protocol/enums/shop.proto", &descriptor_table_protocol_2fenums_2fshop_2eproto, 32,
         {{"MonthCardType", 3, 3, 0, 2},
          {"EChargeActiveType", 4, 4, 1, 4},
          {"EChargeYBType", 2, 2, 1, 2},
          {"EShopType", 7, 7, 0, 6},
          {"EShopRefreshType", 5, 5, 0, 4},
          {"EnAuctionOrder", 4, 4, 1, 4},
          {"EItemStatus", 5, 5, 0, 4},
          {"EPresentGifts", 2, 2, 0, 1}}},
    };
    return files;
}

// The enumeration files written with the entity, social and task records.
const std::vector<const DescriptorTable*>& OtherEnumFileTables() {
    static const std::vector<const DescriptorTable*> tables = {
        &descriptor_table_protocol_2fenums_2fentity_2eproto,
        &descriptor_table_protocol_2fenums_2fsocial_2eproto,
        &descriptor_table_protocol_2fenums_2ftask_2eproto,
    };
    return tables;
}

// Returns null when no file with this path is registered in the generated pool, so callers assert
// on the result before using it.
const FileDescriptor* LoadFile(std::string_view path) {
    return DescriptorPool::generated_pool()->FindFileByName(std::string(path));
}

// Takes the bare enumeration name and adds the package, so "EImmuneType" is looked up as
// "zt.pb.EImmuneType"; an unknown name gives null.
const EnumDescriptor* LoadEnum(std::string_view name) {
    return DescriptorPool::generated_pool()->FindEnumTypeByName("zt.pb." + std::string(name));
}

TEST(EnumerationSchemaTest, EveryFileHoldsItsEnumerationsWithTheirMembersAndRanges) {
    int enums = 0;
    int members = 0;
    for (const auto& file : OwnEnumFiles()) {
        SCOPED_TRACE(std::string(file.path));
        ASSERT_NE(file.table, nullptr);
        const FileDescriptor* descriptor = LoadFile(file.path);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor->package(), "zt.pb");
        // This must stop the test on a mismatch, since the loop below uses the descriptor's count
        // to index file.enums.
        ASSERT_EQ(descriptor->enum_type_count(), static_cast<int>(file.enums.size()));
        int fileMembers = 0;
        for (int i = 0; i < descriptor->enum_type_count(); ++i) {
            const EnumDescriptor* type = descriptor->enum_type(i);
            const EnumShape& shape = file.enums[i];
            SCOPED_TRACE(std::string(shape.name));
            EXPECT_EQ(type->name(), shape.name);
            EXPECT_EQ(type->value_count(), shape.members);
            std::vector<int> values;
            for (int v = 0; v < type->value_count(); ++v) values.push_back(type->value(v)->number());
            // Sorting serves both checks that follow: the ends become the lowest and highest
            // number, and equal numbers become neighbours, which std::unique needs in order to
            // drop them. The ends are read first because std::unique leaves unspecified values in
            // the tail. For EYunshiType, 7 sorted numbers shrink to 5.
            std::sort(values.begin(), values.end());
            EXPECT_EQ(values.front(), shape.lowest);
            EXPECT_EQ(values.back(), shape.highest);
            EXPECT_EQ(std::unique(values.begin(), values.end()) - values.begin(), shape.distinctValues);
            fileMembers += type->value_count();
        }
        EXPECT_EQ(fileMembers, file.members);
        enums += descriptor->enum_type_count();
        members += fileMembers;
    }
    // Totals over the rows of OwnEnumFiles alone; a new row or member must be added here as well
    // as in its file's sum.
    EXPECT_EQ(enums, 81);
    EXPECT_EQ(members, 1090);
}

TEST(EnumerationSchemaTest, AllProtocolEnumerationsTogetherMakeTheSchemaTotals) {
    for (const auto* table : OtherEnumFileTables()) ASSERT_NE(table, nullptr);
    std::vector<std::string> files;
    // The database lists the files registered by linked-in generated code, even those whose
    // descriptors have not been built yet; LoadFile then builds each one on demand. A file that is
    // not linked would be missing from the totals without any other sign.
    ASSERT_TRUE(DescriptorPool::internal_generated_database()->FindAllFileNames(&files));
    int enums = 0;
    int members = 0;
    for (const auto& path : files) {
        if (!path.starts_with("protocol/enums/")) continue;
        const FileDescriptor* file = LoadFile(path);
        ASSERT_NE(file, nullptr) << path;
        enums += file->enum_type_count();
        for (int i = 0; i < file->enum_type_count(); ++i) members += file->enum_type(i)->value_count();
    }
    // With 81 enumerations and 1090 members from OwnEnumFiles, this leaves 46 enumerations and 238
    // members for the other files under the prefix.
    EXPECT_EQ(enums, 127);
    EXPECT_EQ(members, 1328);
}

TEST(EnumerationSchemaTest, FlagEnumerationsHaveOneBitPerMember) {
    for (std::string_view name : {"EImmuneType", "ESkillBreakOption", "EEightDiagrams"}) {
        const EnumDescriptor* type = LoadEnum(name);
        ASSERT_NE(type, nullptr) << name;
        // Collects the bits used so far. One bit per member and no overlap with seen together mean
        // that a set of flags can be combined and taken apart without ambiguity. EImmuneType, for
        // example, has 9 members from 1 to 256, which are exactly bits 0 to 8.
        uint32_t seen = 0;
        for (int i = 0; i < type->value_count(); ++i) {
            const auto* member = type->value(i);
            if (member->number() == 0) continue;  // the "none" member of the diagrams
            const auto bits = static_cast<uint32_t>(member->number());
            EXPECT_EQ(std::popcount(bits), 1) << member->name();
            EXPECT_EQ(seen & bits, 0u) << member->name();
            seen |= bits;
        }
    }
    // The gem types are powers of two but for the accuracy gem.
    EXPECT_EQ(zt::pb::GEM_TYPE_DODGE, 32);
    EXPECT_EQ(zt::pb::GEM_TYPE_ACCURATE, 18);
}

TEST(EnumerationSchemaTest, AttributeBonusesPairAnAbsoluteWithTheRelativeOfTheSameAttribute) {
    const EnumDescriptor* type = zt::pb::EPropertyType_descriptor();
    constexpr std::string_view fixed = "_FIXED";
    constexpr std::string_view percentage = "_PERCENTAGE";
    // Even numbers hold the absolute bonus and the next odd number the relative one, giving 86
    // pairs from 0/1 to 170/171. EPropertyType runs on to 198, but numbers from 172 upwards are
    // not held to this pairing.
    for (int value = 0; value < 172; value += 2) {
        const auto* absolute = type->FindValueByNumber(value);
        const auto* relative = type->FindValueByNumber(value + 1);
        ASSERT_NE(absolute, nullptr) << value;
        ASSERT_NE(relative, nullptr) << value + 1;
        // The suffix checks are fatal because the stems below are cut by subtracting the suffix
        // length, which would wrap around for a name shorter than the suffix.
        ASSERT_TRUE(std::string_view(absolute->name()).ends_with(fixed)) << absolute->name();
        ASSERT_TRUE(std::string_view(relative->name()).ends_with(percentage)) << relative->name();
        const std::string_view stem(absolute->name().data(), absolute->name().size() - fixed.size());
        EXPECT_EQ(std::string_view(relative->name()).substr(0, relative->name().size() - percentage.size()), stem);
    }
}

TEST(EnumerationSchemaTest, StarSignPointsFollowTheSigns) {
    const EnumDescriptor* points = zt::pb::EItemChildType_descriptor();
    const EnumDescriptor* signs = zt::pb::EStarSign_descriptor();
    // The points lie in one run, 225 for sign 1 up to 236 for sign 12. Where two sign names share
    // a number, FindValueByNumber returns the one declared first, so reordering such names in the
    // .proto file changes the expected point name.
    for (int sign = 1; sign <= 12; ++sign) {
        const auto* point = points->FindValueByNumber(224 + sign);
        ASSERT_NE(point, nullptr) << sign;
        std::string expected = signs->FindValueByNumber(sign)->name() + "_POINT";
        if (sign == zt::pb::GEMINI) expected = "GEMIMIN_POINT";  // the server's spelling
        EXPECT_EQ(point->name(), expected);
    }
}

// Records built at run time around the enumerations, decoded and encoded by
// the protocol's codec: the records that carry these enumerations in the
// protocol belong to other schema files, and the decoder's judgement of a
// value depends on the enumeration alone.
class EnumerationWireTest : public ::testing::Test {
protected:
    struct ProbeField {
        std::string_view enumName;
        int member;    // decodes
        int nonMember;  // fails the message
    };

    // Each entry becomes one field of EnumProbe, numbered by its position from 1, so an
    // enumeration may appear more than once to test several gaps, as ERankType does with 9, 19 and
    // 37. The non-members include numbers just past the end, holes inside the range and, for
    // EEightDiagrams, 3, which is the flags 1 and 2 combined and not a member itself.
    static const std::vector<ProbeField>& ProbeFields() {
        static const std::vector<ProbeField> fields = {
            {"PBEntityProp", 81, 82},      {"EPropertyType", 198, 199},   {"EFightAction", 20, 21},
            {"EBuffEffect", 12, 13},       {"EReviveType", 5, 3},         {"EMatchType", 4, 2},
            {"EWildBossState", 4, 3},      {"EXinmoAwardState", 3, 4},    {"EGuildBattleRoundState", 4, 5},
            {"PBEnumGuildCount", 18, 2},   {"ECondType", 999, 47},        {"ECondType", 119, 120},
            {"EPlayerEventType", 31, 2},   {"ERankType", 40, 9},          {"ERankType", 20, 19},
            {"ERankType", 36, 37},         {"EItemChildType", 10000, 0},  {"EPackType", 9, 8},
            {"EEquipGemType", 18, 16},     {"EMountLayerType", 1, 0},     {"EStarSign", 12, 13},
            {"EEightDiagrams", 4, 3},      {"EnAuctionOrder", 1, 0},      {"EChargeActiveType", 4, -1},
        };
        return fields;
    }

    // Describes a file with two message types, builds it in a pool of its own and keeps the
    // resulting descriptors for the tests. It runs before each test, so no test sees a pool or
    // factory used by another.
    void SetUp() override {
        google::protobuf::FileDescriptorProto file;
        file.set_name("enum_wire_probe.proto");
        file.set_package("zt.pb.probe");
        // The syntax matters: proto2 allows the explicit default value set on the type field
        // below, which proto3 rejects.
        file.set_syntax("proto2");
        // A type can be used only if its file is a declared dependency; without these entries
        // BuildFile would fail to resolve the enumeration names.
        for (const auto& own : OwnEnumFiles()) file.add_dependency(std::string(own.path));

        auto* probe = file.add_message_type();
        probe->set_name("EnumProbe");
        int number = 0;
        for (const auto& field : ProbeFields()) {
            auto* f = probe->add_field();
            f->set_name(std::string("f").append(std::to_string(++number)));
            f->set_number(number);
            f->set_label(google::protobuf::FieldDescriptorProto::LABEL_OPTIONAL);
            f->set_type(google::protobuf::FieldDescriptorProto::TYPE_ENUM);
            // The leading dot makes the name fully qualified, so it is resolved from the root and
            // not relative to zt.pb.probe.
            f->set_type_name(".zt.pb." + std::string(field.enumName));
        }

        // One attribute value of an entity, as the entity records declare it.
        auto* propInfo = file.add_message_type();
        propInfo->set_name("PBEntityPropInfo");
        auto* type = propInfo->add_field();
        type->set_name("type");
        type->set_number(1);
        type->set_label(google::protobuf::FieldDescriptorProto::LABEL_OPTIONAL);
        type->set_type(google::protobuf::FieldDescriptorProto::TYPE_ENUM);
        type->set_type_name(".zt.pb.PBEntityProp");
        type->set_default_value("PROPERTY_VITALITY");
        auto* state = propInfo->add_field();
        state->set_name("state");
        state->set_number(2);
        state->set_label(google::protobuf::FieldDescriptorProto::LABEL_OPTIONAL);
        state->set_type(google::protobuf::FieldDescriptorProto::TYPE_INT32);

        // The generated pool serves as underlay: names not found in the new pool are looked up
        // there, so the enumerations are the linked-in ones and the probe file never enters the
        // global pool.
        pool_ = std::make_unique<DescriptorPool>(DescriptorPool::generated_pool());
        const FileDescriptor* built = pool_->BuildFile(file);
        // BuildFile returns null on any error in the description. A fatal failure in SetUp also
        // keeps the test body from running with null descriptors.
        ASSERT_NE(built, nullptr);
        factory_ = std::make_unique<google::protobuf::DynamicMessageFactory>(pool_.get());
        probe_ = built->FindMessageTypeByName("EnumProbe");
        propInfo_ = built->FindMessageTypeByName("PBEntityPropInfo");
    }

    // The factory creates the prototype on first request and keeps it; the caller owns the new
    // instance, which must be destroyed before the factory.
    std::unique_ptr<google::protobuf::Message> New(const google::protobuf::Descriptor* type) {
        return std::unique_ptr<google::protobuf::Message>(factory_->GetPrototype(type)->New());
    }

    // Writes seven bits per byte, lowest group first, with the top bit set on every byte but the
    // last. 999 becomes E7 07: 999 & 0x7F is 0x67, plus 0x80 gives E7, and 999 >> 7 is 7. Zero
    // skips the loop and still yields one byte.
    static std::string Varint(uint64_t value) {
        std::string out;
        while (value >= 0x80) {
            out.push_back(static_cast<char>((value & 0x7F) | 0x80));
            value >>= 7;
        }
        out.push_back(static_cast<char>(value));
        return out;
    }

    // An int32 field as it travels: negative values sign-extended to 64 bits.
    static std::string Int32Field(int number, int32_t value) {
        // The shift leaves the low three bits zero, which is the varint wire type. Field 24 gives
        // the tag 192, written as C0 01, and the value -1 follows as nine FF bytes and 01.
        return Varint(static_cast<uint64_t>(number) << 3) + Varint(static_cast<uint64_t>(static_cast<int64_t>(value)));
    }

    static std::string Hex(const std::string& bytes) {
        static const char* digits = "0123456789ABCDEF";
        std::string out;
        // The bytes are read as unsigned char, since a negative char would shift to a negative
        // index into digits.
        for (unsigned char byte : bytes) {
            if (!out.empty()) out.push_back(' ');
            out.push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 0xF]);
        }
        return out;
    }

    // Declared before the factory so that it is destroyed after it: the factory's prototypes refer
    // to descriptors owned by this pool.
    std::unique_ptr<DescriptorPool> pool_;
    std::unique_ptr<google::protobuf::DynamicMessageFactory> factory_;
    const google::protobuf::Descriptor* probe_ = nullptr;
    const google::protobuf::Descriptor* propInfo_ = nullptr;
};

TEST_F(EnumerationWireTest, MembersAndSentinelsDecodeAndGapsFailTheMessage) {
    int number = 0;
    for (const auto& field : ProbeFields()) {
        // Counts the same way as SetUp, from 1 in list order, so the number picks the field built
        // for this entry.
        ++number;
        SCOPED_TRACE(std::string(field.enumName) + " in field " + std::to_string(number));
        auto record = New(probe_);
        const std::string good = Int32Field(number, field.member);
        ASSERT_TRUE(zt::RecordCodec::Decode(*record, good.data(), good.size()));
        const auto* descriptor = probe_->FindFieldByNumber(number);
        EXPECT_EQ(record->GetReflection()->GetEnumValue(*record, descriptor), field.member);

        const std::string bad = Int32Field(number, field.nonMember);
        // Decodes into a fresh record, so the failure cannot come from anything left by the
        // successful decode above.
        EXPECT_FALSE(zt::RecordCodec::Decode(*New(probe_), bad.data(), bad.size())) << field.nonMember;
    }
}

TEST_F(EnumerationWireTest, EntityAttributeValuesEncodeAsTheProtocolWritesThem) {
    auto info = New(propInfo_);
    const auto* reflection = info->GetReflection();
    const auto* type = propInfo_->FindFieldByName("type");
    const auto* state = propInfo_->FindFieldByName("state");

    reflection->SetEnumValue(info.get(), type, zt::pb::PROPERTY_VITALITY);
    reflection->SetInt32(info.get(), state, 0);
    // Both fields were set explicitly, yet nothing is written, because each holds its default:
    // PROPERTY_VITALITY for the type and 0 for the state.
    EXPECT_EQ(zt::RecordCodec::EncodeToString(*info), "");

    reflection->SetEnumValue(info.get(), type, zt::pb::PROPERTY_RUN_SPEED);
    reflection->SetInt32(info.get(), state, 5);
    // 08 is the tag of field 1 and 50 is PROPERTY_RUN_SPEED, number 80; 10 is the tag of field 2
    // and 05 the state.
    EXPECT_EQ(Hex(zt::RecordCodec::EncodeToString(*info)), "08 50 10 05");

    // An empty body reads the attribute as its default.
    auto empty = New(propInfo_);
    ASSERT_TRUE(zt::RecordCodec::Decode(*empty, "", 0));
    EXPECT_EQ(reflection->GetEnumValue(*empty, type), zt::pb::PROPERTY_VITALITY);
}

TEST_F(EnumerationWireTest, AttributeCountDecodesButOneBeyondFailsTheMessage) {
    const auto* type = propInfo_->FindFieldByName("type");
    auto info = New(propInfo_);
    // PROPERTY_END is 81, the highest number of PBEntityProp, and counts as an ordinary member for
    // the decoder. The body below with 82 differs only in that value, and its valid second field
    // does not save the message.
    const std::string end = Int32Field(1, zt::pb::PROPERTY_END) + Int32Field(2, 7);
    ASSERT_TRUE(zt::RecordCodec::Decode(*info, end.data(), end.size()));
    EXPECT_EQ(info->GetReflection()->GetEnumValue(*info, type), 81);

    const std::string beyond = Int32Field(1, 82) + Int32Field(2, 7);
    EXPECT_FALSE(zt::RecordCodec::Decode(*New(propInfo_), beyond.data(), beyond.size()));
}

}  // namespace
