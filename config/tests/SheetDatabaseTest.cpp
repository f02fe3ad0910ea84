/*
 * Feeds whole containers, built in memory or spelled out as bytes, to the sheet database through a
 * stream, then queries them by sheet name and id or key. Adding a container checks its index,
 * while faults inside a row show up when that row is looked up. A row is decoded as the class
 * registered under its type name, which is why the fixture registers the test records before a
 * test runs. Errors the database logs are collected in the fixture for tests that count them.
 */
#include <gtest/gtest.h>

#include "config/ProtoBufInheritSupport.h"
#include "config/SheetDatabase.h"
#include "config/tests/TestRecords.h"
#include "platform/engine/Application.h"
#include "testing/ConfigContainerWriter.h"

namespace zt {
namespace {

using testing::ContainerBytes;
using testing::RowMessage;
using testing::SheetContainerBuilder;
using testrecords::ConfEquip;
using testrecords::ConfItemBase;
using testrecords::ConfSkillRow;

// Field 1 is the id the decoded record reports. The builder takes the entry's id separately, so
// tests pass the same number twice to make index and record agree.
std::string IdRow(std::int32_t id) { return RowMessage().Int32(1, id).bytes(); }
// Field 12 ends up in item_class(), which lets a test tell apart rows that share an id.
std::string ItemRow(std::int32_t id, std::int32_t itemClass) { return RowMessage().Int32(1, id).Int32(12, itemClass).bytes(); }

// Passes on the bytes alone; the row offsets kept beside them serve the tests that patch a
// finished container.
std::unique_ptr<ConfigStream> Stream(const ContainerBytes& c) { return std::make_unique<MemoryConfigStream>(c.bytes); }
std::unique_ptr<ConfigStream> Stream(std::vector<std::uint8_t> bytes) {
    return std::make_unique<MemoryConfigStream>(std::move(bytes));
}

class SheetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        testrecords::RegisterTestRecords();
        engine::Application::logMessageReceived += [this](const std::string& text, const std::string&, engine::LogType type) {
            // Warnings and plain messages are dropped, so a test can assert an exact number of
            // errors.
            if (type == engine::LogType::Error) errors.push_back(text);
        };
    }
    SheetDatabase& db() { return *SheetDatabase::get_Instance(); }
    std::vector<std::string> errors;
};

// Written byte by byte from the layout, not by the test writer: a reader and
// writer that agree on a wrong layout cannot pass this together.
TEST_F(SheetDatabaseTest, HandAssembledContainerIsIndexed) {
    std::vector<std::uint8_t> golden = {
        0x07, 0x00, 'g', 'r', 'o', 'u', 'p', ':', 'G',  // group name with the prefix
        0x01, 0x00,                                     // one sheet
        0x0F, 0x00, 0x00, 0x00,                         // its block at 15
        0x01, 0x00, 'S',                                // sheet name
        0x02, 0x00, 0x00, 0x00,                         // id sheet, two entries
        0xFD, 0xFF, 0xFF, 0xFF, 0x37, 0x00, 0x00, 0x00,  // id -3 -> row at 55
        0x09, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00, 0x00,  // id 9 -> row at 72
        0x01, 0x00, 0x0E, 'P', 'B', 'I', 'E', 'n', 't', 'i', 't', 'y', 'S', 'h', 'e', 'e', 't',  // type table
        0x00, 0x00, 0x0B, 0x00, 0x00, 0x00,                                                   // row 55: type 0, 11 bytes
        0x08, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,                     // id = -3 (ten-byte varint)
        0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x08, 0x09, 0x10, 0x05,                           // row 72: id 9, sheetType 5
    };
    // Offsets in the bytes are absolute. The header takes 15 bytes, the sheet block 23 (15 to 37),
    // the type table 17 (38 to 54), the first row 6 + 11 and the second 6 + 4, which ends at 82. A
    // byte inserted anywhere means moving the offsets that point behind it.
    ASSERT_EQ(golden.size(), 82u);
    EXPECT_EQ(db().AddToDatabaseFromStream(Stream(golden)), "G");
    // Ids are signed: read as unsigned, FD FF FF FF would be 4294967293 and the entries would no
    // longer ascend.
    EXPECT_EQ(db().GetSheetItemIds("S"), (std::vector<std::int32_t>{-3, 9}));
    auto low = db().GetSheetItems<PBIEntitySheet>("S", -3);
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0]->id(), -3);
    auto high = db().GetSheetItem<PBIEntitySheet>("S", 9);
    ASSERT_TRUE(high);
    EXPECT_EQ(high->id(), 9);
    EXPECT_EQ(high->sheettype(), eST_ConfSkill);
}

TEST_F(SheetDatabaseTest, RunsOfEqualIdsWidenToTheirBounds) {
    SheetContainerBuilder b("G");
    b.IdSheet("S");
    // Rows go in unordered, but the positions expected below are those of the ascending sequence
    // 5, 7, 7, 7, 9, where id 7 spans 1 to 3.
    for (int id : {9, 7, 5, 7, 7}) b.Row(id, "PBIEntitySheet", IdRow(id));
    b.IdSheet("Empty");
    ASSERT_TRUE(db().AddToDatabaseFromStream(Stream(b.Build())));
    auto* sheet = dynamic_cast<IdSheetData*>(db().FindSheet("S"));
    ASSERT_TRUE(sheet);
    struct Case {
        int id;
        bool found;
        long first, last;
    };
    // Id 6 falls into a gap and 10 lies past the last entry, two ways for a search to end without
    // a match. Ids 5 and 9 sit at the ends of the sheet, where widening a run has to stop.
    for (const Case& c : {Case{7, true, 1, 3}, Case{6, false, -1, -1}, Case{9, true, 4, 4}, Case{5, true, 0, 0},
                          Case{10, false, -1, -1}}) {
        // Start values no case expects: a miss must write -1 to both bounds rather than leave them
        // untouched.
        long first = 99, last = 99;
        EXPECT_EQ(sheet->GetItemIndex(c.id, first, last), c.found) << c.id;
        EXPECT_EQ(first, c.first) << c.id;
        EXPECT_EQ(last, c.last) << c.id;
    }
    EXPECT_EQ(db().GetSheetItems<PBIEntitySheet>("S", 7).size(), 3u);
    EXPECT_TRUE(db().GetSheetItemIds("Empty").empty());
    EXPECT_TRUE(db().GetSheetItems<PBIEntitySheet>("Empty", 7).empty());
    EXPECT_TRUE(db().GetSheetItems<PBIEntitySheet>("Missing", 7).empty());
}

TEST_F(SheetDatabaseTest, RowsOfARunAreFilteredByClassInEntryOrder) {
    SheetContainerBuilder b("G");
    // Four rows of different type names share id 100; the row at -4 lies outside that run and must
    // not show up in it.
    b.IdSheet("Items")
        .Row(-4, "ConfItemBase", ItemRow(-4, 1))
        .Row(100, "ConfItemBase", ItemRow(100, 2))
        .Row(100, "ConfEquip", RowMessage().Int32(1, 100).Int32(12, 3).Int32(30, 7).bytes())
        .Row(100, "NoSuchClass", ItemRow(100, 4))
        .Row(100, "ConfSkill", RowMessage().Int32(1, 100).Int32(11, 60).bytes());
    ASSERT_TRUE(db().AddToDatabaseFromStream(Stream(b.Build())));

    // Asking for the common base filters nothing out, so the rows come back as their own classes.
    auto all = db().GetSheetItems<PBIEntitySheet>("Items", 100);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(&all[0]->GetClass(), &ConfItemBase::StaticClass());
    EXPECT_EQ(&all[1]->GetClass(), &ConfEquip::StaticClass());
    EXPECT_EQ(&all[2]->GetClass(), &PBIEntitySheet::StaticClass());  // unknown type: decoded as asked
    EXPECT_EQ(&all[3]->GetClass(), &ConfSkillRow::StaticClass());

    // The skill row drops out because its class does not derive from ConfItemBase, while the
    // equipment row stays because ConfEquip does.
    auto items = db().GetSheetItems<ConfItemBase>("Items", 100);
    ASSERT_EQ(items.size(), 3u);  // base row, equipment row, unknown type as ConfItemBase
    EXPECT_EQ(items[0]->item_class(), 2);
    EXPECT_EQ(items[1]->item_class(), 3);
    EXPECT_EQ(items[2]->item_class(), 4);
    // The equipment row matches, and so does the row of the unknown type name, which is decoded as
    // whatever class is asked for. A ConfItemBase row is not turned into its subclass, hence also
    // the empty answer for id -4.
    auto equips = db().GetSheetItems<ConfEquip>("Items", 100);
    ASSERT_EQ(equips.size(), 2u);
    EXPECT_EQ(equips[0]->equip_type(), 7);
    EXPECT_EQ(db().GetSheetItems<ConfEquip>("Items", -4).size(), 0u);
    // The first resolution registered the class with the codec.
    EXPECT_TRUE(ProtoBufInheritSupport::IsRegistered(&ConfEquip::StaticClass()));
}

TEST_F(SheetDatabaseTest, KeySheetsAnswerByKeyOnly) {
    SheetContainerBuilder b("G");
    b.KeySheet("Texts")
        .Row(std::string("b"), "PBSEntitySheet", RowMessage().String(1, "b").bytes())
        .Row(std::string("a"), "PBSEntitySheet", RowMessage().String(1, "a").bytes());
    b.IdSheet("Ids").Row(1, "PBIEntitySheet", IdRow(1));
    ASSERT_TRUE(db().AddToDatabaseFromStream(Stream(b.Build())));
    // The rows were added as b, a. Without Unsorted() the builder stores keys in order.
    EXPECT_EQ(db().GetSheetItemKeys("Texts"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(db().GetSheetItemIds("Texts").empty());
    EXPECT_TRUE(db().GetSheetItemKeys("Ids").empty());
    auto rows = db().GetSheetItems<PBSEntitySheet>("Texts", std::string("b"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->id(), "b");
    // A look-up of the wrong kind finds nothing and does not convert: the string "1" does not
    // reach the row with id 1.
    EXPECT_TRUE(db().GetSheetItems<PBIEntitySheet>("Texts", 1).empty());
    EXPECT_TRUE(db().GetSheetItems<PBSEntitySheet>("Ids", std::string("1")).empty());
}

// The writing tool sorts keys with a collation of its own; look-ups must not depend on it.
TEST_F(SheetDatabaseTest, KeysStoredOutOfOrderAreStillFound) {
    SheetContainerBuilder b("G");
    // With "apple" following "cherry", the stored order is not ascending, and the two "apple"
    // entries sit at positions 0 and 3. A look-up can therefore rely neither on the order nor on
    // equal keys being neighbours.
    b.KeySheet("Texts").Unsorted();
    for (std::string key : {"apple", "Banana", "cherry", "apple", "Zed"})
        b.Row(key, "PBSEntitySheet", RowMessage().String(1, key).Int32(2, static_cast<int>(key.size())).bytes());
    ASSERT_TRUE(db().AddToDatabaseFromStream(Stream(b.Build())));
    auto* sheet = dynamic_cast<KeySheetData*>(db().FindSheet("Texts"));
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->isStoredSorted());
    EXPECT_EQ(db().GetSheetItemKeys("Texts").front(), "apple");  // stored order is kept
    for (std::string key : {"apple", "Banana", "cherry", "Zed"}) {
        auto rows = db().GetSheetItems<PBSEntitySheet>("Texts", key);
        ASSERT_FALSE(rows.empty()) << key;
        EXPECT_EQ(rows[0]->id(), key);
    }
    EXPECT_EQ(db().GetSheetItems<PBSEntitySheet>("Texts", std::string("apple")).size(), 2u);
    // Keys are case-sensitive: "Banana" is stored, "banana" is not found.
    EXPECT_TRUE(db().GetSheetItems<PBSEntitySheet>("Texts", std::string("banana")).empty());
}

TEST_F(SheetDatabaseTest, DuplicateGroupsAndSheetsKeepTheFirst) {
    SheetContainerBuilder first("group:G");
    first.IdSheet("Shared").Row(1, "PBIEntitySheet", IdRow(1));
    // The returned name has lost its "group:" prefix, so this group and the plain "G" below count
    // as the same one.
    ASSERT_EQ(db().AddToDatabaseFromStream(Stream(first.Build())), "G");
    SheetContainerBuilder again("G");
    again.IdSheet("Other").Row(2, "PBIEntitySheet", IdRow(2));
    // A repeated group gives an empty result, not an exception, and even its sheets with new names
    // stay out.
    EXPECT_EQ(db().AddToDatabaseFromStream(Stream(again.Build())), std::nullopt);
    EXPECT_FALSE(db().FindSheet("Other"));

    SheetContainerBuilder second("H");
    second.IdSheet("Shared").Row(3, "PBIEntitySheet", IdRow(3));
    second.IdSheet("Own").Row(4, "PBIEntitySheet", IdRow(4));
    ASSERT_EQ(db().AddToDatabaseFromStream(Stream(second.Build())), "H");
    // A sheet name clash costs H just the clashing sheet. The count of one also shows that
    // refusing the second "G" logged no error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Shared"), std::string::npos);
    EXPECT_EQ(db().GetSheetItemIds("Shared"), (std::vector<std::int32_t>{1}));

    auto stream = db().RemoveFromDatabase("H");
    ASSERT_TRUE(stream);
    EXPECT_TRUE(stream->isOpen());
    // "Shared" belongs to G, so removing H must leave it alone although H carried a sheet of that
    // name too.
    EXPECT_EQ(db().GetSheetItemIds("Shared"), (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(db().FindSheet("Own"));
    EXPECT_FALSE(db().RemoveFromDatabase("H"));
}

// Hostile or damaged files: an error and nothing registered, never a read outside the file.
TEST_F(SheetDatabaseTest, DamagedContainersRegisterNothing) {
    SheetContainerBuilder b("G");
    b.IdSheet("S").Row(1, "PBIEntitySheet", IdRow(1)).Row(2, "PBIEntitySheet", IdRow(2));
    const ContainerBytes good = b.Build();
    // The first sheet's offset is at byte 5, behind the name length (2), "G" (1) and the sheet
    // count (2). The count word follows at 12, after that offset (4) and the sheet name with its
    // length (2 + 1). Longer names or a second sheet would shift these positions.
    const std::size_t sheetOffsetAt = 2 + 1 + 2;
    const std::size_t countWordAt = 2 + 1 + 2 + 4 + 2 + 1;
    struct Case {
        const char* what;
        std::function<void(ContainerBytes&)> damage;
    };
    // Index entries start at byte 16 and take 8 bytes, so a cut at 20 leaves half of the first
    // one.
    const std::vector<Case> cases = {
        {"empty file", [](ContainerBytes& c) { c.bytes.clear(); }},
        {"cut inside the group name", [](ContainerBytes& c) { c.bytes.resize(2); }},
        {"cut inside the index", [](ContainerBytes& c) { c.bytes.resize(20); }},
        {"cut inside the type table", [&](ContainerBytes& c) { c.bytes.resize(static_cast<std::size_t>(c.rowOffsets[0]) - 3); }},
        {"negative sheet offset", [&](ContainerBytes& c) { c.PutI32(sheetOffsetAt, -8); }},
        {"sheet offset past the end", [&](ContainerBytes& c) { c.PutI32(sheetOffsetAt, 1 << 30); }},
        {"huge entry count", [&](ContainerBytes& c) { c.PutI32(countWordAt, 0x7FFFFFFF); }},
        {"huge key entry count", [&](ContainerBytes& c) { c.PutI32(countWordAt, static_cast<std::int32_t>(0xFFFFFFFFu)); }},
        {"over-long group name", [](ContainerBytes& c) {
             // The claimed 1500 bytes fit into the 2000 present, so the name itself does not run
             // past the end of the file.
             c.bytes.assign(2000, 'x');
             c.PutU16(0, 1500);
         }},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps one kind of damage from adding to the next.
        ContainerBytes bytes = good;
        c.damage(bytes);
        EXPECT_ANY_THROW(db().AddToDatabaseFromStream(Stream(bytes))) << c.what;
        EXPECT_FALSE(db().FindGroup("G")) << c.what;
        EXPECT_FALSE(db().FindSheet("S")) << c.what;
    }
    // Had a failed add left "G" behind, this one would be refused as a duplicate.
    EXPECT_TRUE(db().AddToDatabaseFromStream(Stream(good)));
}

TEST_F(SheetDatabaseTest, DamagedRowsGiveNothingOrAnError) {
    SheetContainerBuilder b("G");
    b.IdSheet("S");
    for (int id = 1; id <= 6; ++id) b.Row(id, "PBIEntitySheet", IdRow(id));
    ContainerBytes c = b.Build();
    // A row opens with a two-byte type index and a four-byte length, which puts the length at +2
    // and the message at +6.
    c.PutI32(static_cast<std::size_t>(c.rowOffsets[0]) + 2, 0);            // id 1: empty message
    c.PutI32(static_cast<std::size_t>(c.rowOffsets[1]) + 2, -1);           // id 2: negative length
    c.PutI32(static_cast<std::size_t>(c.rowOffsets[2]) + 2, 1 << 30);      // id 3: runs past the file
    // The type table holds one name, so 0 is the valid index and 1 the first past the end.
    c.PutU16(static_cast<std::size_t>(c.rowOffsets[3]), 1);                // id 4: type index == K
    // 0x0A is field 1 with the length-delimited wire type (1 << 3 | 2). The 0x7F behind it claims
    // 127 bytes, though the message ends there.
    c.bytes[static_cast<std::size_t>(c.rowOffsets[4]) + 6] = 0x0A;         // id 5: field 1 as a string...
    c.bytes[static_cast<std::size_t>(c.rowOffsets[4]) + 7] = 0x7F;         // ...longer than the message
    // What remains of the row is its type index and one byte of the length.
    c.bytes.resize(static_cast<std::size_t>(c.rowOffsets[5]) + 3);          // id 6: file ends in the length
    ASSERT_TRUE(db().AddToDatabaseFromStream(Stream(c)));

    auto empty = db().GetSheetItems<PBIEntitySheet>("S", 1);
    ASSERT_EQ(empty.size(), 1u);
    // The record's id comes from the message, not from the entry, so it is 0 although the entry
    // says 1.
    EXPECT_EQ(empty[0]->id(), 0);  // every field absent
    // A negative length or a row cut off in its header counts as no row; a length past the end, a
    // bad type index or a broken message throws.
    EXPECT_TRUE(db().GetSheetItems<PBIEntitySheet>("S", 2).empty());
    EXPECT_THROW(db().GetSheetItems<PBIEntitySheet>("S", 3), ConfigFormatException);
    EXPECT_THROW(db().GetSheetItems<PBIEntitySheet>("S", 4), runtime::IndexOutOfRangeException);
    EXPECT_THROW(db().GetSheetItems<PBIEntitySheet>("S", 5), ConfigFormatException);
    EXPECT_TRUE(db().GetSheetItems<PBIEntitySheet>("S", 6).empty());
}

TEST_F(SheetDatabaseTest, ResetReleasesEverything) {
    SheetContainerBuilder b("G");
    b.IdSheet("S").Row(1, "PBIEntitySheet", IdRow(1));
    ASSERT_TRUE(db().AddToDatabaseFromStream(Stream(b.Build())));
    db().Reset();
    EXPECT_FALSE(db().FindGroup("G"));
    EXPECT_TRUE(db().GetSheetItemIds("S").empty());
    // The same group name is accepted again, which shows that Reset also cleared what the
    // duplicate check looks at.
    EXPECT_TRUE(db().AddToDatabaseFromStream(Stream(b.Build())));
}

}  // namespace
}  // namespace zt
