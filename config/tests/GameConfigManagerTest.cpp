/*
 * Drives GameConfigManager against two small container files written afresh for each test, one
 * holding named objects and one holding sheet rows. The fixture registers the record classes,
 * builds the files and maps their names to paths; the tests then register the groups, read through
 * the getters and unregister again. The manager's group map refers to streams held by XmlDatabase
 * and SheetDatabase, so both sides are checked after registering, resetting and unregistering. The
 * last test registers no group and parses XML from text, bytes and resource files instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/ConfRuntimeRecordRegistration.h"
#include "config/GameConfigManager.h"
#include "config/PBCampConfig.h"
#include "config/RecordTypeRegistry.h"
#include "config/SheetDatabase.h"
#include "config/XmlDatabase.h"
#include "config/tests/TestRecords.h"
#include "platform/engine/Application.h"
#include "resources/loading/WWWPathManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"

// The registry of group files opened by name, its getters and its XML readers.
namespace zt {
namespace {

using namespace ConfRuntime;
using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testing::SheetContainerBuilder;
using testrecords::ConfItemBase;
using testrecords::TestSettings;

// Leaves the groups unregistered, so that each test decides when RegisterToDatabase runs and what
// state it meets.
class GameConfigManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testrecords::RegisterTestRecords();
        RegisterConfRuntimeRecords(RecordTypeRegistry::Instance());
        // Only messages of type Error are kept, so the tests can count refusals without other log
        // output disturbing the number.
        engine::Application::logMessageReceived += [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        };
        folder = std::filesystem::path(engine::Application::persistentDataPath()) / "groups";
        std::filesystem::create_directories(folder);
        ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        // Field 11 carries 42, the value level() has to return once the object is read by its
        // name.
        objects.Add("Settings", "TestSettings", RowMessage().Int32(11, 42).bytes());
        objects.Build().WriteTo(folder / "objects.bytes");
        SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        // Field 1 repeats the row id and field 12 is read back as item_class(), so row 1 must give
        // 10.
        sheets.IdSheet(BinarySheetConfigManager::DefaultSheet)
            .Row(1, "ConfItemBase", RowMessage().Int32(1, 1).Int32(12, 10).bytes())
            .Row(5, "ConfItemBase", RowMessage().Int32(1, 5).Int32(12, 50).bytes());
        sheets.KeySheet(BinarySheetConfigManager::KeySheet)
            .Row(std::string("hello"), "PBSEntitySheet", RowMessage().String(1, "hello").bytes());
        auto bytes = sheets.Build();
        // The second row added, index 1, gets 1 << 20 = 1048576 written over it, far more than
        // this file holds. The patch has to come before WriteTo, and it leaves row 1 and the key
        // sheet readable.
        bytes.PutI32(static_cast<std::size_t>(bytes.rowOffsets[1]) + 2, 1 << 20);  // row 5 runs past the file
        bytes.WriteTo(folder / "sheets.bytes");
        // RegisterToDatabase takes no paths, so both names must be mapped before it runs; a name
        // without a mapping makes it throw. The paths are relative and match the "groups" folder
        // created above.
        auto* paths = WWWPathManager::GetInstance();
        paths->SetFile(BinaryFileConfigManager::FileName, "groups/objects.bytes", WWWPathManager::Location::Downloaded);
        paths->SetFile(BinarySheetConfigManager::FileName, "groups/sheets.bytes", WWWPathManager::Location::Downloaded);
    }
    static GameConfigManager* manager() { return GameConfigManager::GetInstance(); }

    std::filesystem::path folder;
    std::vector<std::string> errors;
};

// Follows both groups through one life: registered, read, registered a second time, then removed
// one by name and the other by the general call.
TEST_F(GameConfigManagerTest, RegistersBothListsAndUnregistersByName) {
    manager()->RegisterToDatabase();
    const auto& groups = manager()->registeredGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.at(BinaryFileConfigManager::FileName).GetGameConfigType(), GameConfigType::Xml);
    EXPECT_EQ(groups.at(BinarySheetConfigManager::FileName).GetGameConfigType(), GameConfigType::Sheet);
    // The group hands out the very stream the database uses, not a second one opened on the same
    // file.
    EXPECT_EQ(groups.at(BinaryFileConfigManager::FileName).GetFileStream(),
              XmlDatabase::get_Instance()->FindGroup(BinaryFileConfigManager::FileName)->get_UsedStream());

    const auto* settings = manager()->GetEntityXmlByName<TestSettings>("Settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->level(), 42);
    // The same getter takes an int id or a string key, and the key's type goes with the kind of
    // sheet: ids 1 and 5 here, "hello" below.
    ASSERT_TRUE(manager()->GetEntitySheetById<ConfItemBase>(1));
    EXPECT_EQ(manager()->GetEntitySheetById<ConfItemBase>(1)->item_class(), 10);
    EXPECT_TRUE(manager()->GetEntitySheetById<PBSEntitySheet>(std::string("hello")));
    // Unlike the sheet manager, a row that does not read reaches the caller.
    EXPECT_THROW(manager()->GetEntitySheetById<ConfItemBase>(5), ConfigFormatException);

    // The same files again: the databases refuse them, the first registration stays.
    manager()->RegisterToDatabase();
    // The count runs from the start of the test: one error for each of the two refused files, none
    // from the first pass or from the throw on row 5.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(manager()->registeredGroups().size(), 2u);

    // A name that was never registered is ignored and leaves the map as it was.
    manager()->UnRegisterFromDatabaseByGroupName("NeverRegistered");
    EXPECT_EQ(manager()->registeredGroups().size(), 2u);
    manager()->UnRegisterFromDatabaseByGroupName(BinaryFileConfigManager::FileName);
    EXPECT_FALSE(XmlDatabase::get_Instance()->FindGroup(BinaryFileConfigManager::FileName));
    EXPECT_TRUE(SheetDatabase::get_Instance()->FindGroup(BinarySheetConfigManager::FileName));
    EXPECT_EQ(manager()->GetEntityXmlByName<TestSettings>("Settings"), settings);  // the cache outlives the group
    // The object group is already gone here, so this has only the sheet group left to remove and
    // must cope with a partly emptied registry.
    manager()->UnRegisterFromDatabase();
    EXPECT_TRUE(manager()->registeredGroups().empty());
    EXPECT_FALSE(SheetDatabase::get_Instance()->FindGroup(BinarySheetConfigManager::FileName));
}

// The databases own the streams; a reset (as the object manager's Init does)
// drops them, and the groups registered here must neither point at freed
// streams nor be refused when the databases take them again.
TEST_F(GameConfigManagerTest, ResetDatabasesTakeTheGroupsAgain) {
    manager()->RegisterToDatabase();
    XmlDatabase::get_Instance()->Reset();
    SheetDatabase::get_Instance()->Reset();
    // The entries themselves survive the reset, since at() would throw on a missing one; only
    // their stream becomes null.
    for (const char* group : {BinaryFileConfigManager::FileName, BinarySheetConfigManager::FileName})
        EXPECT_EQ(manager()->registeredGroups().at(group).GetFileStream(), nullptr) << group;

    manager()->RegisterToDatabase();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(manager()->registeredGroups().size(), 2u);
    const auto& groups = manager()->registeredGroups();
    ConfigStream* objects = groups.at(BinaryFileConfigManager::FileName).GetFileStream();
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects, XmlDatabase::get_Instance()->FindGroup(BinaryFileConfigManager::FileName)->get_UsedStream());
    EXPECT_TRUE(objects->isOpen());
    // An equal size shows that the new stream is open on the real file and not merely non-null.
    EXPECT_EQ(objects->size(), static_cast<std::int64_t>(std::filesystem::file_size(folder / "objects.bytes")));
    ConfigStream* sheets = groups.at(BinarySheetConfigManager::FileName).GetFileStream();
    ASSERT_NE(sheets, nullptr);
    EXPECT_EQ(sheets, SheetDatabase::get_Instance()->FindGroup(BinarySheetConfigManager::FileName)->get_UsedStream());

    manager()->UnRegisterFromDatabase();
    EXPECT_FALSE(XmlDatabase::get_Instance()->FindGroup(BinaryFileConfigManager::FileName));
    EXPECT_FALSE(SheetDatabase::get_Instance()->FindGroup(BinarySheetConfigManager::FileName));
}

TEST_F(GameConfigManagerTest, UnknownLoadPathEndsRegisteringAndKeepsEarlierGroups) {
    // The name goes to the end of the XML list, behind the object file. The throw therefore comes
    // after one group is in and before the sheet list is reached, which gives the size of 1 below.
    manager()->xmlGroupNames().push_back("Unknown.bytes");
    EXPECT_THROW(manager()->RegisterToDatabase(), std::exception);
    EXPECT_EQ(manager()->registeredGroups().size(), 1u);
    EXPECT_TRUE(manager()->registeredGroups().contains(BinaryFileConfigManager::FileName));
    WWWPathManager::GetInstance()->SetFile("Unknown.bytes", "groups/missing.bytes", WWWPathManager::Location::Downloaded);
    manager()->UnRegisterFromDatabase();
    EXPECT_THROW(manager()->RegisterToDatabase(), std::exception);  // known, but the file does not open
}

TEST_F(GameConfigManagerTest, XmlTextsBytesAndBuiltInResources) {
    const std::string xml = "<PBPlayerPKConfig radius=\"5\"/>";
    auto fromText = manager()->GetXmlByStringText<PBPlayerPKConfig>(xml);
    ASSERT_TRUE(fromText);
    EXPECT_FLOAT_EQ(fromText->radius(), 5);
    // A null array gives an empty result, while text that cannot be parsed throws, as the loop
    // below shows.
    EXPECT_FALSE(manager()->GetXmlByArrayByte<PBPlayerPKConfig>(nullptr));
    const std::vector<std::uint8_t> bytes(xml.begin(), xml.end());
    auto fromBytes = manager()->GetXmlByArrayByte<PBPlayerPKConfig>(&bytes);
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->ToString(), fromText->ToString());
    // Three ways to fail: no text at all, a root element left open, and well-formed XML whose root
    // is not the record's name.
    for (const char* bad : {"", "<PBPlayerPKConfig radius=\"5\">", "<Other/>"})
        EXPECT_THROW(manager()->GetXmlByStringText<PBPlayerPKConfig>(bad), std::exception) << bad;

    const auto resources = std::filesystem::path(engine::Application::dataPath()) / "Resources" / "conf";
    std::filesystem::create_directories(resources);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // manager reads it.
    std::ofstream(resources / "pk.xml") << "<PBPlayerPKConfig radius=\"9\"/>";
    // Resource paths are relative to Resources and leave out the extension: "conf/pk" finds
    // conf/pk.xml.
    auto fromResource = manager()->GetResXmlByPath<PBPlayerPKConfig>("conf/pk");
    ASSERT_TRUE(fromResource);
    EXPECT_FLOAT_EQ(fromResource->radius(), 9);
    EXPECT_FALSE(manager()->GetResXmlByPath<PBPlayerPKConfig>("conf/none"));
    // The file exists, yet neither a path that climbs out with ".." nor an absolute path given to
    // the streaming assets reader yields a record. Both return empty, as a missing resource does,
    // and do not throw.
    EXPECT_FALSE(manager()->GetResXmlByPath<PBPlayerPKConfig>("../data/Resources/conf/pk.xml"));
    EXPECT_FALSE(manager()->GetStreamingAssetsXmlByPath<PBPlayerPKConfig>((resources / "pk.xml").string()));
}

}  // namespace
}  // namespace zt
