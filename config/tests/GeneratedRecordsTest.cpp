#include <gtest/gtest.h>

#include <algorithm>

#include "config/ConfCommonProgress.h"
#include "config/ConfCutscene.h"
#include "config/ConfMail.h"
#include "config/ConfSkillLogic.h"
#include "config/DatabaseStreamReader.h"
#include "config/RecordTypeRegistry.h"
#include "config/records/cfg_options.pb.h"
#include "config/tests/SchemaRows.h"

// Checks over every record type of the schema, from its descriptors: the
// generated class is registered, reads a row with every field set and one
// with none, and skips what it does not know.
namespace zt {
namespace {

std::string Decode(const RecordClass& type, const std::string& bytes) {
    auto record = type.create();
    record->MergeFromBytes(bytes);
    return record->ToString();
}

// Fields of no record: a varint, a fixed64, a length-delimited and a fixed32 under tags no level uses.
const std::string UnknownFields = std::string("\xf8\x3f\x07", 3) + std::string("\xf9\x3f", 2) + std::string(8, '\x01') +
                                  std::string("\xfa\x3f\x02\x08\x01", 5) + std::string("\xfd\x3f", 2) + std::string(4, '\x02');

TEST(GeneratedRecordsTest, EveryRecordTypeReadsFullEmptyAndUnknownRows) {
    const auto& registry = RecordTypeRegistry::Instance();
    const auto messages = schemarows::RecordMessages();
    ASSERT_GT(messages.size(), 600u);
    for (const auto* m : messages) {
        const std::string name = schemarows::RegistryName(m);
        SCOPED_TRACE(name);
        const RecordClass* type = registry.Find(name);
        ASSERT_TRUE(type);
        EXPECT_STREQ(type->name, name.c_str());
        const std::string fresh = type->create()->ToString();
        EXPECT_EQ(Decode(*type, std::string()), fresh);
        const std::string full = schemarows::FullRow(m);
        const std::string text = Decode(*type, full);
        if (m->field_count() > 0) {
            EXPECT_NE(text, fresh);
        }
        EXPECT_EQ(Decode(*type, UnknownFields + full + UnknownFields), text);
    }
}

TEST(GeneratedRecordsTest, TextFollowsTheDeclarationOrderOfTheSchema) {
    // The own fields of a record appear in the order the .proto declares them.
    const auto& registry = RecordTypeRegistry::Instance();
    for (const auto* m : schemarows::RecordMessages()) {
        SCOPED_TRACE(m->name());
        const std::string text = registry.Find(schemarows::RegistryName(m))->create()->ToString();
        std::size_t at = 0;
        for (int i = 0; i < m->field_count(); ++i) {
            const auto* f = m->field(i);
            std::string label = f->name();
            for (const auto* derived : {&f->options().GetExtension(cfg::localized), &f->options().GetExtension(cfg::localized_list),
                                        &f->options().GetExtension(cfg::vec2), &f->options().GetExtension(cfg::vec3)})
                if (!derived->empty()) label = *derived;
            std::size_t found = std::min(text.find(", " + label + "=", at), text.find("{" + label + "=", at));
            ASSERT_NE(found, std::string::npos) << label << " in " << text;
            at = found + 1;
        }
    }
}

TEST(GeneratedRecordsTest, BrokenRowsAreFormatErrors) {
    const std::vector<std::string> broken = {
        std::string("\x08", 1),                       // varint missing
        std::string("\x08\xff", 2),                   // varint cut short
        std::string("\x12\x05" "abc", 5),             // length past the end
        std::string("\x15\x01\x02", 3),               // fixed32 cut short
        std::string("\x11\x01\x02\x03", 4),           // fixed64 cut short
        std::string("\x0b", 1),                       // group start
        std::string("\x0e\x00", 2),                   // wire type 6
        std::string("\x00\x00", 2),                   // field number 0
        std::string("\xff\xff\xff\xff\xff\x01", 6),   // tag beyond 32 bits
    };
    for (const std::string& row : broken) {
        PBIEntitySheet record;
        EXPECT_THROW(record.MergeFromBytes(row), ConfigFormatException) << ::testing::PrintToString(row);
    }
    // A packed int32 list (need_cdlist, tag 36) that ends inside a value.
    ConfSkillLogic logic;
    EXPECT_THROW(logic.MergeFromBytes(std::string("\xa2\x02\x02\x05\xff", 5)), ConfigFormatException);
}

TEST(GeneratedRecordsTest, DerivedPropertiesReadTheirMarks) {
    // Vectors need exactly their number of stored components; colours unpack 0xRRGGBBAA.
    ConfCutscene cutscene;
    *cutscene.mutable__fog() = {1.5f, 2.5f};
    EXPECT_EQ(cutscene.fog(), engine::Vector2(1.5f, 2.5f));
    *cutscene.mutable__fog() = {1.5f, 2.5f, 3.5f};
    EXPECT_EQ(cutscene.fog(), engine::Vector2(0, 0));
    ConfMiniMapIcon icon;
    icon.set_hp_bar_pos(engine::Vector3(1, 2, 3));
    EXPECT_EQ(icon._hp_bar_pos(), (std::vector<float>{1, 2, 3}));
    *icon.mutable__size() = {4, 5, 6};
    EXPECT_EQ(icon.size(), engine::Vector2(0, 0));
    ConfCommonInfo info;
    info.set__normal_color(static_cast<std::int32_t>(0xFF223344u));
    EXPECT_EQ(info.normal_color(), engine::Color32(0xFF, 0x22, 0x33, 0x44));
    info.set_enemy_color(engine::Color32(0x80, 1, 2, 3));
    EXPECT_EQ(static_cast<std::uint32_t>(info._enemy_color()), 0x80010203u);
}

}  // namespace
}  // namespace zt
