/*
 * Checks the protobuf enumerations of message identifiers against a table of expected module
 * shapes, and then MessageIdTable against those enumerations. Modules() is the shared ground: its
 * rows carry the enum descriptors, so most checks reach the schema through it and compare what
 * they find with the figures beside each descriptor. One test instead starts from the .proto files
 * in protobuf's generated pool, which shows up an enumeration that has no row. An identifier added
 * or renumbered has to be changed in the schema, in MessageIdTable and in the figures here
 * together.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/generated_enum_reflection.h>
#include <gtest/gtest.h>

#include "protocol/MessageIdTable.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/social.pb.h"
#include "protocol/ids/task_activity.pb.h"

namespace {

namespace pb = zt::pb;
using google::protobuf::EnumDescriptor;
using google::protobuf::EnumValueDescriptor;
using zt::MessageDirection;
using zt::MessageIdTable;

// Stands for an absent marker both in the rows and in the result of MarkerValue, so a missing
// marker equals a row that expects none. INT_MIN lies far outside the 256 to 12550 that the schema
// uses.
constexpr int kNone = INT_MIN;

template <class E>
const EnumDescriptor* Enum() {
    // Gives the descriptor in the generated pool, the same object that a lookup by file in that
    // pool yields, so sets of these pointers can be compared directly.
    return google::protobuf::GetEnumDescriptor<E>();
}

struct ModuleShape {
    const EnumDescriptor* type;
    int module;
    // Must be module * 256: CORE is 1 and starts at 256. BEGIN need not equal it, as ITEM has base
    // 1024 and BEGIN 1088.
    int base;
    // Includes the markers, so ITEM with 47 members and 45 identifiers has two of them, a BEGIN
    // and an END.
    int members;
    int identifiers;  // members that are no range markers
    int lowest;       // of the identifiers
    int highest;
    int begin;  // kNone: no marker
    int end;
};

// The module table of the protocol.
const std::vector<ModuleShape>& Modules() {
    // Gaps in a range are normal: CORE has 33 identifiers between 257 and 323. TIANMING has a
    // lowest of 5121, below its base of 5888, because ID_S2C_TIANMING_INIT carries a value from
    // module 20's range. The vector is static, so pointers to its rows, which the last test keeps,
    // stay valid.
    static const std::vector<ModuleShape> modules = {
        {Enum<pb::MSGID_MODULE_CORE>(), 1, 256, 34, 33, 257, 323, 256, kNone},
        {Enum<pb::MSGID_MODULE_SCENE>(), 2, 512, 64, 64, 513, 616, kNone, kNone},
        {Enum<pb::MSGID_MODULE_FIGHT>(), 3, 768, 24, 24, 769, 794, kNone, kNone},
        {Enum<pb::MSGID_MODULE_ITEM>(), 4, 1024, 47, 45, 1089, 1133, 1088, 1279},
        {Enum<pb::MSGID_MODULE_TASK>(), 5, 1280, 17, 16, 1281, 1334, 1280, kNone},
        {Enum<pb::MSGID_MODULE_MOUNT>(), 6, 1536, 20, 20, 1536, 1555, kNone, kNone},
        {Enum<pb::MSGID_MODULE_CHAT>(), 7, 1792, 7, 6, 1794, 1799, 1793, kNone},
        {Enum<pb::MSGID_MODULE_FRIEND>(), 8, 2048, 31, 29, 2049, 2077, 2048, 2303},
        {Enum<pb::MSGID_MODULE_RANK>(), 9, 2304, 4, 4, 2305, 2308, kNone, kNone},
        {Enum<pb::MSGID_MODULE_MAIL>(), 10, 2560, 11, 10, 2561, 2610, 2560, kNone},
        {Enum<pb::MSGID_MODULE_GATHER>(), 11, 2816, 6, 6, 2817, 2822, kNone, kNone},
        {Enum<pb::MSGID_MODULE_PLAYER>(), 12, 3072, 10, 9, 3073, 3081, 3072, kNone},
        {Enum<pb::MSGID_MODULE_SHOP>(), 13, 3328, 15, 14, 3329, 3348, 3328, kNone},
        {Enum<pb::MSGID_MODULE_TEAM>(), 14, 3584, 74, 72, 3585, 3662, 3584, 3839},
        {Enum<pb::MSGID_MODULE_PET>(), 15, 3840, 39, 38, 3841, 3933, 3840, kNone},
        {Enum<pb::MSGID_MODULE_ACTIVITY>(), 16, 4096, 77, 77, 4096, 4226, kNone, kNone},
        {Enum<pb::MSGID_MODULE_TREASURE>(), 17, 4352, 11, 11, 4353, 4403, kNone, kNone},
        {Enum<pb::MSGID_MODULE_SIGNIN>(), 18, 4608, 10, 8, 4737, 4744, 4736, 4752},
        {Enum<pb::MSGID_MODULE_FURNANCE>(), 20, 5120, 4, 2, 5121, 5122, 5120, 5375},
        {Enum<pb::MSGID_MODULE_FASHION>(), 21, 5376, 22, 20, 5377, 5396, 5376, 5397},
        {Enum<pb::MSGID_MODULE_GUILD>(), 22, 5632, 51, 49, 5633, 5714, 5632, 5887},
        {Enum<pb::MSGID_MODULE_TIANMING>(), 23, 5888, 12, 10, 5121, 5904, 5888, 6143},
        {Enum<pb::MSGID_MODULE_GUILD_BUILDING>(), 24, 6144, 14, 14, 6144, 6157, kNone, kNone},
        {Enum<pb::MSGID_MODULE_SEVENDAY_ACTIVITY>(), 25, 6400, 4, 4, 6400, 6403, kNone, kNone},
        {Enum<pb::MSGID_MODULE_PLAYERPK>(), 26, 6656, 8, 8, 6656, 6663, kNone, kNone},
        {Enum<pb::MSGID_MODULE_CAMP>(), 27, 6912, 17, 17, 6913, 6930, kNone, kNone},
        {Enum<pb::MSGID_MODULE_AUCTION>(), 28, 7168, 22, 21, 7169, 7189, 7168, kNone},
        {Enum<pb::MSGID_MODULE_COUNT>(), 29, 7424, 4, 2, 7425, 7426, 7424, 7679},
        {Enum<pb::MSGID_MODULE_MARRY>(), 30, 7680, 32, 30, 7681, 7710, 7680, 7935},
        {Enum<pb::MSGID_MODULE_HOT_POT>(), 32, 8192, 13, 13, 8192, 8205, kNone, kNone},
        {Enum<pb::MSGID_MODULE_PRESENT_GIFTS>(), 33, 8448, 2, 2, 8448, 8449, kNone, kNone},
        {Enum<pb::MSGID_MODULE_GUILD_CHALLENGE>(), 34, 8704, 21, 21, 8704, 8730, kNone, kNone},
        {Enum<pb::MSGID_MODULE_HOLD>(), 35, 8960, 12, 12, 8960, 8971, kNone, kNone},
        {Enum<pb::MSGID_MODULE_TITEL>(), 36, 9216, 10, 10, 9216, 9225, kNone, kNone},
        {Enum<pb::MSGID_MODULE_SOCIAL>(), 37, 9472, 8, 8, 9473, 9480, kNone, kNone},
        {Enum<pb::MSGID_MODULE_GUILD_BATTLE>(), 38, 9728, 10, 10, 9729, 9739, kNone, kNone},
        {Enum<pb::MSGID_MODULE_GUIDE>(), 39, 9984, 4, 4, 9985, 9988, kNone, kNone},
        {Enum<pb::MSGID_MODULE_STAR_SIGN>(), 40, 10240, 27, 27, 10240, 10267, kNone, kNone},
        {Enum<pb::MSGID_MODULE_ACHIEVEMENT>(), 41, 10496, 3, 2, 10497, 10498, 10496, kNone},
        {Enum<pb::MSGID_MODULE_MONTH_CARD>(), 42, 10752, 4, 3, 10753, 10755, 10752, kNone},
        {Enum<pb::MSGID_MODULE_GROWTH_FUND>(), 43, 11008, 4, 3, 11009, 11011, 11008, kNone},
        {Enum<pb::MSGID_MODULE_ONLINE_WHEEL>(), 44, 11264, 6, 5, 11265, 11269, 11264, kNone},
        {Enum<pb::MSGID_MODULE_LEVEL_AWARD>(), 45, 11520, 4, 4, 11520, 11523, kNone, kNone},
        {Enum<pb::MSGID_MODULE_GUILD_CHUANGONG>(), 46, 11776, 10, 10, 11777, 11786, kNone, kNone},
        {Enum<pb::MSGID_MODULE_WORLD_LEVEL>(), 47, 12032, 9, 8, 12033, 12040, 12032, kNone},
        {Enum<pb::MSGID_MODULE_CHARGE_ACTIVE>(), 48, 12288, 5, 4, 12289, 12292, 12288, kNone},
        {Enum<pb::MSGID_MODULE_NEWSERVER_RANK>(), 49, 12544, 6, 6, 12545, 12550, kNone, kNone},
    };
    return modules;
}

const std::vector<std::string> kIdFiles = {
    "protocol/ids/core.proto",          "protocol/ids/scene.proto",
    "protocol/ids/fight_growth.proto",  "protocol/ids/possessions.proto",
    "protocol/ids/social.proto",        "protocol/ids/guild.proto",
    "protocol/ids/task_activity.proto", "protocol/ids/reward_shop_rank.proto",
};

std::string Word(const EnumDescriptor* type) {
    // Cuts 13 characters without looking at them, so MSGID_MODULE_CORE gives CORE; an enumeration
    // in Modules() has to be named in this form.
    return type->name().substr(std::string("MSGID_MODULE_").size());
}

// Compares whole names built from the enumeration's own word, such as ID_MODULE_CORE_BEGIN in
// MSGID_MODULE_CORE. A marker built on another word would count as an identifier and could move
// the range.
bool IsMarker(const EnumDescriptor* type, const EnumValueDescriptor* value) {
    return value->name() == "ID_MODULE_" + Word(type) + "_BEGIN" || value->name() == "ID_MODULE_" + Word(type) + "_END";
}

int MarkerValue(const EnumDescriptor* type, const std::string& suffix) {
    const auto* value = type->FindValueByName("ID_MODULE_" + Word(type) + suffix);
    return value ? value->number() : kNone;
}

// Counts and range are recomputed from the descriptor and then held against the row. For ITEM that
// means 45 identifiers from 1089 to 1133, with the markers 1088 and 1279 left out of both bounds.
TEST(MessageIdSchemaTest, EveryModuleHasTheMembersRangeAndMarkersOfTheModuleTable) {
    int begins = 0, ends = 0;
    for (const auto& shape : Modules()) {
        SCOPED_TRACE(shape.type->name());
        EXPECT_EQ(shape.base, shape.module * 256);
        EXPECT_EQ(shape.type->value_count(), shape.members);
        int identifiers = 0, lowest = INT_MAX, highest = INT_MIN;
        for (int i = 0; i < shape.type->value_count(); ++i) {
            const auto* value = shape.type->value(i);
            if (IsMarker(shape.type, value)) continue;
            ++identifiers;
            lowest = std::min(lowest, value->number());
            highest = std::max(highest, value->number());
        }
        EXPECT_EQ(identifiers, shape.identifiers);
        EXPECT_EQ(lowest, shape.lowest);
        EXPECT_EQ(highest, shape.highest);
        EXPECT_EQ(MarkerValue(shape.type, "_BEGIN"), shape.begin);
        EXPECT_EQ(MarkerValue(shape.type, "_END"), shape.end);
        // Adds the comparison as 0 or 1. The totals of 24 and 10 make up the 34 markers.
        begins += shape.begin != kNone;
        ends += shape.end != kNone;
    }
    EXPECT_EQ(begins, 24);
    EXPECT_EQ(ends, 10);
}

// Integer division recovers the module: 323 / 256 is 1 and 12550 / 256 is 49, with the sub number
// as the remainder.
TEST(MessageIdSchemaTest, ValuesAreModuleTimes256PlusSubSaveTheTianMingInit) {
    for (const auto& shape : Modules()) {
        for (int i = 0; i < shape.type->value_count(); ++i) {
            const auto* value = shape.type->value(i);
            // Its 5121 is 20 * 256 + 1, so the division gives 20 although the enumeration is
            // module 23. Only this name is let off, and the checks after the loop pin the value it
            // shares.
            if (value->name() == "ID_S2C_TIANMING_INIT") continue;
            EXPECT_EQ(value->number() / 256, shape.module) << value->name();
        }
    }
    EXPECT_EQ(pb::ID_S2C_TIANMING_INIT, 5121);
    EXPECT_EQ(pb::ID_C2S_EQUIP_FUSE_REQUEST, 5121);
}

// Works from the files and not from Modules(), so that the two can be held against each other.
// Names are gathered by value: 849 members on 848 values leave one value with two names.
TEST(MessageIdSchemaTest, TheIdentifierFilesHoldFortySevenEnumerationsWith849MembersAnd848Values) {
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    std::set<const EnumDescriptor*> declared;
    std::map<int, std::vector<std::string>> namesByValue;
    int members = 0;
    for (const auto& path : kIdFiles) {
        const auto* file = pool->FindFileByName(path);
        ASSERT_NE(file, nullptr) << path;
        EXPECT_EQ(file->package(), "zt.pb");
        EXPECT_EQ(file->message_type_count(), 0) << path;
        for (int e = 0; e < file->enum_type_count(); ++e) {
            const auto* type = file->enum_type(e);
            declared.insert(type);
            for (int i = 0; i < type->value_count(); ++i) {
                ++members;
                namesByValue[type->value(i)->number()].push_back(type->value(i)->name());
            }
        }
    }
    std::set<const EnumDescriptor*> tabled;
    for (const auto& shape : Modules()) tabled.insert(shape.type);
    // Equal sets mean that no enumeration in the files lacks a row and no row names one from
    // elsewhere.
    EXPECT_EQ(declared, tabled);
    EXPECT_EQ(declared.size(), 47u);
    EXPECT_EQ(members, 849);
    EXPECT_EQ(namesByValue.size(), 848u);
    // The map is ordered, so its two ends are the smallest and the largest value in the schema.
    EXPECT_EQ(namesByValue.begin()->first, 256);
    EXPECT_EQ(namesByValue.rbegin()->first, 12550);
    for (const auto& [value, names] : namesByValue) {
        if (value == 5121) {
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
                      (std::set<std::string>{"ID_C2S_EQUIP_FUSE_REQUEST", "ID_S2C_TIANMING_INIT"}));
        } else {
            EXPECT_EQ(names.size(), 1u) << value;
        }
    }
}

// The table is what the code queries and the schema what the enumerations
// are; a member added or renumbered on one side only must show.
TEST(MessageIdSchemaTest, TheTableHoldsExactlyTheSchemaMembersWithTheirValuesAndModules) {
    // Names can serve as keys because protobuf scopes enum members beside their type: a name
    // cannot recur within the package zt.pb, and no member is overwritten here.
    std::map<std::string, std::pair<int, const ModuleShape*>> schema;
    for (const auto& shape : Modules())
        for (int i = 0; i < shape.type->value_count(); ++i)
            schema[shape.type->value(i)->name()] = {shape.type->value(i)->number(), &shape};

    // Equal sizes and a schema match for each row would still allow one name listed twice while
    // another is missing. The comparison of addresses at the end of the loop rules that out, as a
    // name leads to one row only.
    EXPECT_EQ(MessageIdTable::All().size(), schema.size());
    for (const auto& entry : MessageIdTable::All()) {
        SCOPED_TRACE(std::string(entry.name));
        auto found = schema.find(std::string(entry.name));
        ASSERT_NE(found, schema.end());
        EXPECT_EQ(entry.id, found->second.first);
        EXPECT_EQ(entry.enumeration, found->second.second->type->name());
        EXPECT_EQ(entry.module, found->second.second->module);
        EXPECT_EQ(
            entry.direction == MessageDirection::Marker,
            IsMarker(found->second.second->type, found->second.second->type->FindValueByName(std::string(entry.name))));
        EXPECT_EQ(MessageIdTable::FindByName(entry.name), &entry);
    }
}

}  // namespace
