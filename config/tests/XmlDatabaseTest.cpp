/*
 * Loads containers of config rows from memory into the shared XmlDatabase and checks what can be
 * read back. The fixture registers the test record classes, collects error log messages and wraps
 * byte vectors as streams. One test spells the bytes out by hand; the others let
 * ObjectContainerBuilder make them. Each test adds a group first and then queries it by object
 * name, so lookups depend on what that load registered.
 */
#include <gtest/gtest.h>

#include "config/XmlDatabase.h"
#include "config/tests/TestRecords.h"
#include "platform/engine/Application.h"
#include "testing/ConfigContainerWriter.h"

namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testrecords::OtherSettings;
using testrecords::TestSettings;

class XmlDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        testrecords::RegisterTestRecords();
        engine::Application::logMessageReceived += [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        };
    }
    XmlDatabase& db() { return *XmlDatabase::get_Instance(); }
    // Takes the bytes by value and moves them into the stream, so a test that passes a named
    // vector keeps its own copy and can alter it for a second load.
    static std::unique_ptr<ConfigStream> Stream(std::vector<std::uint8_t> bytes) {
        return std::make_unique<MemoryConfigStream>(std::move(bytes));
    }
    // Only messages of type Error land here; the duplicate-name test counts them to see that
    // refused entries are reported.
    std::vector<std::string> errors;
};

// Assembled by hand from the layout, independently of the test writer.
TEST_F(XmlDatabaseTest, HandAssembledContainerIsIndexed) {
    // Lengths and counts are little-endian, and the offset counts from the start of the container:
    // 3 bytes of group name, 2 of count, 7 for the entry and 14 for the type table put the row at
    // 26. The row holds a type index, a 4-byte length of 3 and the message itself. Changing a
    // name's length means changing the offset too.
    std::vector<std::uint8_t> golden = {
        0x01, 0x00, 'O',                                                     // group name
        0x01, 0x00,                                                          // one object
        0x01, 0x00, 'A', 0x1A, 0x00, 0x00, 0x00,                             // "A" -> row at 26
        0x01, 0x00, 0x0B, 'P', 'B', 'E', 'n', 't', 'i', 't', 'y', 'X', 'm', 'l',  // type table
        0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x0A, 0x01, 'z',                 // row: name = "z"
    };
    ASSERT_EQ(golden.size(), 35u);
    EXPECT_EQ(db().AddToDatabaseFromStream(Stream(golden)), "O");
    std::vector<std::string> names;
    db().GetAllXmls(&names);
    EXPECT_EQ(names, (std::vector<std::string>{"A"}));
    auto object = db().Get<PBEntityXml>("A");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->name(), "z");  // the database hands out what is stored
}

TEST_F(XmlDatabaseTest, ClassTestAndDecodingAnew) {
    ObjectContainerBuilder b("G");
    b.Add("S", "TestSettings", RowMessage().Int32(11, 3).bytes()).Add("Empty", "TestSettings", "");
    ASSERT_TRUE(db().AddToDatabaseFromStream(Stream(b.Build().bytes)));
    auto exact = db().Get<TestSettings>("S");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->level(), 3);
    auto base = db().Get<PBEntityXml>("S");
    ASSERT_TRUE(base);
    // Asking for the base class still yields an object of the class stored with the row.
    EXPECT_EQ(&base->GetClass(), &TestSettings::StaticClass());
    // Two reads of one name give two separate objects, so neither caller sees the other's changes.
    EXPECT_NE(base.get(), static_cast<PBEntityXml*>(exact.get()));
    EXPECT_FALSE(db().Get<OtherSettings>("S"));
    EXPECT_FALSE(db().Get<PBEntityXml>(""));
    EXPECT_FALSE(db().Get<PBEntityXml>("Nope"));
    auto empty = db().Get<TestSettings>("Empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->level(), 0);
    db().Test_LoadAllData();
    // One item for each registered name, "S" and "Empty"; the row without bytes counts as well.
    EXPECT_EQ(db().loadedItems().size(), 2u);
}

// The levels 1 to 4 tell the rows apart: only level 1 may answer for "Shared", whichever group is
// added or removed later.
TEST_F(XmlDatabaseTest, DuplicateNamesKeepTheFirstAndRemoveOnlyWhatWasRegistered) {
    ObjectContainerBuilder first("G");
    first.Add("Shared", "TestSettings", RowMessage().Int32(11, 1).bytes())
        .Add("Shared", "TestSettings", RowMessage().Int32(11, 2).bytes());
    ASSERT_TRUE(db().AddToDatabaseFromStream(Stream(first.Build().bytes)));
    EXPECT_EQ(errors.size(), 1u);
    ObjectContainerBuilder second("H");
    second.Add("Shared", "TestSettings", RowMessage().Int32(11, 3).bytes())
        .Add("Own", "TestSettings", RowMessage().Int32(11, 4).bytes());
    ASSERT_TRUE(db().AddToDatabaseFromStream(Stream(second.Build().bytes)));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(db().Get<TestSettings>("Shared")->level(), 1);

    // "H" never got to register "Shared", so removing it must take "Own" away and leave the entry
    // of "G" in place.
    ASSERT_TRUE(db().RemoveFromDatabase("H"));
    EXPECT_EQ(db().Get<TestSettings>("Shared")->level(), 1);
    EXPECT_FALSE(db().Get<TestSettings>("Own"));
    ASSERT_TRUE(db().RemoveFromDatabase("G"));
    EXPECT_FALSE(db().Get<TestSettings>("Shared"));
}

TEST_F(XmlDatabaseTest, EmptyContainerStillReadsItsTypeTable) {
    auto bytes = ObjectContainerBuilder("G").Build().bytes;
    EXPECT_TRUE(db().AddToDatabaseFromStream(Stream(bytes)));
    std::vector<std::string> names;
    db().GetAllXmls(&names);
    EXPECT_TRUE(names.empty());
    // Drops the "G" of the successful load; otherwise the last check would find that group and say
    // nothing about the failed load.
    db().Reset();
    bytes.pop_back();  // the type table's count is cut
    EXPECT_THROW(db().AddToDatabaseFromStream(Stream(bytes)), ConfigFormatException);
    EXPECT_FALSE(db().FindGroup("G"));
}

}  // namespace
}  // namespace zt
