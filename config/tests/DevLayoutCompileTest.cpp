/*
 * Builds small data sets with DevLayoutBuilder or the container builders and reads them back
 * through the file and sheet managers. The parameterized suite puts the same records into three
 * storage forms and expects one table of answers from each. The failure suite reads the
 * development files directly and checks which errors are logged, which rows survive and when files
 * are opened. In both, record types are registered and the files written before the managers are
 * initialized. A last test calls the XML encoder without any manager.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/DevLayoutReader.h"
#include "config/ConfRuntimeRecordRegistration.h"
#include "config/PBCampConfig.h"
#include "config/PBFightSettingConfig.h"
#include "config/PBMarryConfig.h"
#include "config/PropertyLibrary.h"
#include "config/RecordTypeRegistry.h"
#include "config/SheetDatabase.h"
#include "config/XmlConfigManager.h"
#include "config/XmlDatabase.h"
#include "config/XmlSheetConfigManager.h"
#include "config/Xml_FileConfigManager.h"
#include "platform/engine/Application.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/DevLayoutBuilder.h"
#include "testing/TempDataRoot.h"

// A data set authored as development-layout XML and compiled into the
// containers answers the same look-ups as the same data written as rows.
namespace zt {
namespace {

using namespace ConfRuntime;
using testing::DevLayoutBuilder;
using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testing::SheetContainerBuilder;

// DevelopmentFiles reads the XML in place, AuthoredXml compiles the same XML into containers
// first, and HandWrittenRows builds the containers from tag numbers without any XML.
enum class Layout { DevelopmentFiles, AuthoredXml, HandWrittenRows };

class DevLayoutCompileTest : public testing::DataRootTest, public ::testing::WithParamInterface<Layout> {
protected:
    // Prepares the storage for the current parameter, swaps the managers if needed and calls Init
    // last, when the files exist. Data changed in the XML must be changed in the hand-written rows
    // too, or the layouts stop agreeing.
    void SetUp() override {
        RegisterConfRuntimeRecords(RecordTypeRegistry::Instance());
        const auto objectPath = HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName);
        const auto sheetPath = HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName);
        if (GetParam() != Layout::HandWrittenRows) {
            DevLayoutBuilder dev(dataRoot.path() / "dev");
            dev.Object("FightSetting", "ConfRuntime.PBFightSettingConfig", R"(<PBFightSettingConfig>
  <warningInfo radius="0" change_target_radius="8" _teammate_name_color="4278190335"/>
  <tactics skill_id="100"><info skill_logic_id="5" type="2" param1="0.3"/></tactics>
  <tactics skill_id="100"><info skill_logic_id="5" type="1"/></tactics>
</PBFightSettingConfig>)");
            dev.Object("Marry", "ConfRuntime.PBMarryConfig", R"(<PBMarryConfig>
  <marry_base limit_lv="40"/>
  <marry_keyday><keyday_list key_time="30"/><keyday_list key_time="100"/><keyday_list key_time="365"/></marry_keyday>
</PBMarryConfig>)");
            // The two files spell their fields differently on purpose: the first uses attributes,
            // the second child elements. Both forms must give the same kind of row.
            dev.Sheet(BinarySheetConfigManager::DefaultSheet)
                .SheetFile("ConfRuntime.PropertyLibrary", R"(<rows>
  <PropertyLibrary id="11"><Property property_type="3" property_floor="100" property_upper="200"/></PropertyLibrary>
</rows>)")
                .SheetFile("ConfRuntime.PropertyLibrary", R"(<rows>
  <PropertyLibrary><id>12</id><Property><property_type>4</property_type><property_upper>10</property_upper></Property></PropertyLibrary>
</rows>)");
            auto settings = dev.WriteSettings(BinaryFileConfigManager::FileName, BinarySheetConfigManager::FileName);
            // The development managers find their files through the settings path, so it must be
            // set before Init. This branch writes no containers.
            if (GetParam() == Layout::DevelopmentFiles) {
                ConfigPathUtility::SetSettingsPath(settings.string());
                objects_ = Xml_FileConfigManager::GetInstance();
                sheets_ = Xml_SheetConfigManager::GetInstance();
            } else {
                // Compile writes to the same two paths that the container managers open, so the
                // default managers can stay in place.
                DevLayoutBuilder::Compile(settings, BinaryFileConfigManager::FileName, BinarySheetConfigManager::FileName,
                                          objectPath, sheetPath);
            }
        } else {
            ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
            RowMessage fight;
            // The tags stand in for names: 11 is warningInfo and 13 is tactics. The radius is
            // written as an explicit 0 to match the XML, and the colour is cast because 0xFF0000FF
            // does not fit a signed 32-bit value.
            fight.Message(11, RowMessage().Float(1, 0).Float(2, 8).Int32(13, static_cast<std::int32_t>(0xFF0000FFu)))
                .Message(13, RowMessage().Int32(1, 100).Message(2, RowMessage().Int32(1, 5).Int32(2, 2).Float(3, 0.3f)))
                .Message(13, RowMessage().Int32(1, 100).Message(2, RowMessage().Int32(1, 5).Int32(2, 1)));
            RowMessage marry;
            marry.Message(11, RowMessage().Int32(2, 40)).Message(15, RowMessage()
                .Message(1, RowMessage().Int32(1, 30)).Message(1, RowMessage().Int32(1, 100)).Message(1, RowMessage().Int32(1, 365)));
            objects.Add("FightSetting", "ConfRuntime.PBFightSettingConfig", fight.bytes())
                .Add("Marry", "ConfRuntime.PBMarryConfig", marry.bytes());
            objects.Build().WriteTo(objectPath);
            SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
            // The key is given twice, once to the sheet's index and once as field 1 inside the
            // row, and the two should match.
            sheets.IdSheet(BinarySheetConfigManager::DefaultSheet)
                .Row(11, "ConfRuntime.PropertyLibrary",
                     RowMessage().Int32(1, 11).Message(11, RowMessage().Int32(1, 3).Int32(2, 100).Int32(3, 200)).bytes())
                .Row(12, "ConfRuntime.PropertyLibrary",
                     RowMessage().Int32(1, 12).Message(11, RowMessage().Int32(1, 4).Int32(3, 10)).bytes());
            sheets.Build().WriteTo(sheetPath);
        }
        objects_->Init();
        sheets_->Init();
    }
    // These defaults are the container managers, fetched when the fixture is constructed; only the
    // DevelopmentFiles layout replaces them in SetUp.
    IFileConfigManager* objects_ = XmlConfigManager::GetInstance();
    ISheetConfigManager* sheets_ = XmlSheetConfigManager::GetInstance();
};

TEST_P(DevLayoutCompileTest, LookUpsAgree) {
    auto* objects = objects_;
    auto* sheets = sheets_;
    const auto* fight = objects->GetEntityXmlByName<PBFightSettingConfig>("FightSetting");
    const auto* marry = objects->GetEntityXmlByName<PBMarryConfig>("Marry");
    // The look-ups below follow these pointers without checking them, so a missing record has to
    // stop the test here.
    ASSERT_TRUE(fight);
    ASSERT_TRUE(marry);
    ASSERT_TRUE(fight->warninginfo());
    ASSERT_TRUE(marry->marry_base());
    ASSERT_TRUE(marry->marry_keyday());
    struct Case {
        const char* what;
        // Returning double lets integer, float and colour look-ups share one table.
        std::function<double()> lookUp;
        double expected;
    };
    // Some answers are not in the data as such. A stored radius of 0 gives the default 20. Two
    // tactics share skill 100 and the first one answers, with type 2. The next key day after 100
    // is 365, because 100 itself does not count. The share of 150 in the range 100 to 200 is 50 /
    // 100 = 0.5.
    const std::vector<Case> cases = {
        {"unset warning radius", [&] { return fight->warninginfo()->WarningRadius(); }, 20},
        {"change target radius", [&] { return fight->warninginfo()->ChangeTargetRadius(); }, 8},
        {"teammate colour red", [&] { return fight->warninginfo()->teammate_name_color().r; }, 255},
        {"teammate colour alpha", [&] { return fight->warninginfo()->teammate_name_color().a; }, 255},
        {"first tactics type", [&] { return fight->FindTactics(100)->FindInfo(5)->type(); }, 2},
        {"tactics param", [&] { return fight->FindTactics(100)->FindInfo(5)->param1(); }, 0.3f},
        {"stored limit level", [&] { return marry->marry_base()->limit_lv(); }, 40},
        {"absent time-out keeps default", [&] { return marry->AffirmTimeOut(); }, 30},
        {"absent friend points keep default", [&] { return marry->marry_base()->friend_point(); }, 1000},
        {"next anniversary after 100 days", [&] { return marry->marry_keyday()->NextKeyDay(100)->key_time(); }, 365},
        {"library share", [&] { return PropertyLibrary::Share(sheets->GetEntitySheetById<PropertyLibrary>(11), 3, 150); }, 0.5},
        {"second file's row", [&] { return sheets->GetEntitySheetById<PropertyLibrary>(12)->FindRange(4)->property_upper(); }, 10},
        {"missing row", [&] { return sheets->GetEntitySheetById<PropertyLibrary>(13) == nullptr ? 1 : 0; }, 1},
    };
    // Both sides are narrowed to float, since a value such as 0.3 is stored as a float and would
    // not equal the double 0.3.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(static_cast<float>(c.lookUp()), static_cast<float>(c.expected)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, DevLayoutCompileTest,
                         ::testing::Values(Layout::DevelopmentFiles, Layout::AuthoredXml, Layout::HandWrittenRows),
                         [](const auto& info) {
                             // The returned text becomes part of the test name, so it must be
                             // unique and made of letters, digits or underscores.
                             return info.param == Layout::DevelopmentFiles ? "DevelopmentFiles"
                                    : info.param == Layout::AuthoredXml    ? "AuthoredXml"
                                                                           : "HandWrittenRows";
                         });

class DevLayoutFailureTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        RegisterConfRuntimeRecords(RecordTypeRegistry::Instance());
        // Only messages of type Error are collected, in the order they arrive. The error counts in
        // the tests below therefore do not include warnings.
        engine::Application::logMessageReceived += [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        };
    }
    // Writes the settings and initializes both managers in one go. A test that has to alter the
    // settings text first does these steps itself.
    void Use(const DevLayoutBuilder& dev) {
        ConfigPathUtility::SetSettingsPath(dev.WriteSettings(BinaryFileConfigManager::FileName, BinarySheetConfigManager::FileName).string());
        Xml_FileConfigManager::GetInstance()->Init();
        Xml_SheetConfigManager::GetInstance()->Init();
    }
    std::vector<std::string> errors;
};

TEST_F(DevLayoutFailureTest, DuplicatesAndBrokenObjectsAreLoggedAndSkipped) {
    DevLayoutBuilder dev(dataRoot.path() / "dev");
    dev.Object("Duel", "ConfRuntime.PBPlayerPKConfig", "<PBPlayerPKConfig radius=\"5\"/>");
    // A second builder with its own directory is needed because both files are called Duel.xml and
    // would overwrite each other in one directory.
    DevLayoutBuilder other(dataRoot.path() / "dev" / "other");
    other.Object("Duel", "ConfRuntime.PBPlayerPKConfig", "<PBPlayerPKConfig radius=\"9\"/>");
    dev.Object("Broken", "ConfRuntime.PBPlayerPKConfig", "<PBPlayerPKConfig radius=\"5\">");
    dev.Object("Mode", "ConfRuntime.PBPlayerModeTpl", "<PBPlayerModeTpl><base_conf freshmanlv=\"30\"/></PBPlayerModeTpl>");
    // The second Duel file is listed after the first in the settings.
    auto settings = dev.WriteSettings(BinaryFileConfigManager::FileName, BinarySheetConfigManager::FileName);
    std::string text;
    {
        // The inner scope closes the input before the same file is truncated and written again.
        std::ifstream in(settings);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto at = text.find("</XmlGroup>");
    // Inserting just before the first closing tag puts the entry at the end of the object group,
    // after the Duel file with radius 5.
    text.insert(at, "    <XmlFile path=\"" + (dataRoot.path() / "dev" / "other" / "objects" / "Duel.xml").string() +
                        "\" type_name=\"ConfRuntime.PBPlayerPKConfig\"/>\n  ");
    std::ofstream(settings, std::ios::trunc) << text;
    ConfigPathUtility::SetSettingsPath(settings.string());
    Xml_FileConfigManager::GetInstance()->Init();

    ASSERT_EQ(errors.size(), 1u);  // objects are read when asked for, duplicates are found at once
    EXPECT_NE(errors[0].find("object \"Duel\" of group \"ConfXmlGroup.bytes\" is already registered"), std::string::npos)
        << errors[0];
    auto* objects = Xml_FileConfigManager::GetInstance();
    ASSERT_TRUE(objects->GetEntityXmlByName<PBPlayerPKConfig>("Duel"));
    // The first registration wins, so the radius is 5 and not the 9 of the rejected file.
    EXPECT_FLOAT_EQ(objects->GetEntityXmlByName<PBPlayerPKConfig>("Duel")->radius(), 5);
    // The class test comes first: an unrelated class never opens the broken file.
    EXPECT_FALSE(XmlDatabase::get_Instance()->Get<PBMarryConfig>("Broken"));
    EXPECT_EQ(errors.size(), 1u);
    // With the matching class the file is opened, its unclosed element is found and the second
    // error is logged. The objects around it stay usable.
    EXPECT_FALSE(objects->GetEntityXmlByName<PBPlayerPKConfig>("Broken"));
    ASSERT_TRUE(objects->GetEntityXmlByName<PBPlayerModeTpl>("Mode"));
    // The limit freshmanlv is 30, so level 29 still counts as a newcomer.
    EXPECT_TRUE(objects->GetEntityXmlByName<PBPlayerModeTpl>("Mode")->IsNewcomer(29));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("Broken.xml could not be read: "), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("Broken.xml: line 1, column "), std::string::npos) << errors[1];
    // Every read goes to the file.
    std::ofstream(dataRoot.path() / "dev" / "objects" / "Duel.xml", std::ios::trunc) << "<PBPlayerPKConfig radius=\"7\"/>";
    auto fresh = XmlDatabase::get_Instance()->Get<PBPlayerPKConfig>("Duel");
    ASSERT_TRUE(fresh);
    EXPECT_FLOAT_EQ(fresh->radius(), 7);
}

// In the first file row 1 is kept, row 2 fails on its value and row 3 is lost with it. The
// text-keyed file is skipped without an error, and the third file is read in full although the
// first one broke.
TEST_F(DevLayoutFailureTest, BrokenRowDropsTheRestOfItsFileAndForeignKeyKindsAreSkipped) {
    DevLayoutBuilder dev(dataRoot.path() / "dev");
    dev.Sheet(BinarySheetConfigManager::DefaultSheet)
        .SheetFile("ConfRuntime.PropertyLibrary", R"(<rows>
  <PropertyLibrary id="1"/>
  <PropertyLibrary id="2"><Property property_floor="many"/></PropertyLibrary>
  <PropertyLibrary id="3"/>
</rows>)")
        .SheetFile("PBSEntitySheet", "<rows><PBSEntitySheet id=\"k\"/></rows>")  // keyed by text: skipped
        .SheetFile("ConfRuntime.PropertyLibrary", R"(<rows><PropertyLibrary id="4"/><PropertyLibrary id="1"/></rows>)");
    Use(dev);
    auto* sheets = Xml_SheetConfigManager::GetInstance();
    EXPECT_TRUE(sheets->GetEntitySheetById<PropertyLibrary>(1));
    EXPECT_FALSE(sheets->GetEntitySheetById<PropertyLibrary>(2));
    EXPECT_FALSE(sheets->GetEntitySheetById<PropertyLibrary>(3));
    EXPECT_TRUE(sheets->GetEntitySheetById<PropertyLibrary>(4));
    // Id 1 occurs in the first and the third file. Rows with the same id are all kept, not
    // replaced by the later one.
    auto rowsOfOne = SheetDatabase::get_Instance()->GetSheetItems<PBIEntitySheet>(BinarySheetConfigManager::DefaultSheet, 1);
    EXPECT_EQ(rowsOfOne.size(), 2u);  // one per file, in file order
    ASSERT_EQ(errors.size(), 1u);
    // Two positions are reported: column 3 is where the row element starts, and column 27 is the
    // start of the Property element that holds the bad attribute, not the attribute itself.
    EXPECT_NE(errors[0].find("row <PropertyLibrary> of ConfRuntime.PropertyLibrary at line 3, column 3 is broken (line 3, "
                             "column 27: value \"many\" does not fit field property_floor); the rest of the file is dropped"),
              std::string::npos)
        << errors[0];
}

// Rows are read on the first look-up of their kind, one file after the other.
TEST_F(DevLayoutFailureTest, SheetFilesAreReadOnFirstUseInFileOrder) {
    DevLayoutBuilder dev(dataRoot.path() / "dev");
    dev.Sheet("Runs")
        .SheetFile("ConfRuntime.PropertyLibrary", R"(<rows><PropertyLibrary id="7"><Property property_floor="1"/></PropertyLibrary></rows>)")
        .SheetFile("PBSEntitySheet", R"(<rows><PBSEntitySheet id="7"/></rows>)")
        .SheetFile("ConfRuntime.PropertyLibrary", R"(<rows><PropertyLibrary id="7"><Property property_floor="2"/></PropertyLibrary></rows>)")
        .SheetFile("ConfRuntime.PropertyLibrary", "<rows>\n<PropertyLibrary id=\"7\"><Property property_floor=\"3\"/></PropertyLibrary>\n"
                                                  "<PropertyLibrary id=\"8\"><Property</PropertyLibrary></rows>");
    dev.Sheet("Keys").SheetFile("PBSEntitySheet", R"(<rows><PBSEntitySheet id="b"/><PBSEntitySheet id="B"/><PBSEntitySheet id="a"/></rows>)");
    Use(dev);
    auto* database = SheetDatabase::get_Instance();
    // The settings file lists groups with the prefix, while the database knows them by the bare
    // container name.
    ASSERT_TRUE(database->FindGroup(BinarySheetConfigManager::FileName));  // registered without the prefix
    EXPECT_FALSE(database->FindGroup(std::string(ConfigPathUtility::GroupPrefix) + BinarySheetConfigManager::FileName));
    auto* runs = dynamic_cast<SheetDatas*>(database->FindSheet("Runs"));
    auto* keys = dynamic_cast<SheetDatas*>(database->FindSheet("Keys"));
    ASSERT_TRUE(runs && keys);
    EXPECT_EQ(runs->pendingReaders(), 3u);  // the file of the other key kind is left out
    EXPECT_TRUE(keys->isStrKey());

    // An integer id cannot match in a sheet keyed by text, so these calls return empty at once and
    // leave the file unread.
    EXPECT_TRUE(database->GetSheetItems<PBIEntitySheet>("Keys", 7).empty());
    EXPECT_FALSE(database->GetSheetItem<PBIEntitySheet>("Keys", 7));
    EXPECT_TRUE(database->GetSheetItemIds("Keys").empty());
    EXPECT_EQ(keys->pendingReaders(), 1u);  // asking by id read nothing
    // Keys are ordered by character code, so the capital "B" comes before "a" and "b".
    EXPECT_EQ(database->GetSheetItemKeys("Keys"), (std::vector<std::string>{"B", "a", "b"}));  // ordinal, as the containers
    EXPECT_EQ(keys->pendingReaders(), 0u);
    EXPECT_TRUE(errors.empty());

    // The first look-up by id reads all three files, since each of them may hold a row 7. The
    // floors 1, 2 and 3 show that file order is kept.
    auto sevens = database->GetSheetItems<PropertyLibrary>("Runs", 7);
    ASSERT_EQ(sevens.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sevens[i]->property().at(0).property_floor(), i + 1) << i;
    // Row 8 is malformed and dropped, but row 7 before it in the same file has already been kept.
    EXPECT_FALSE(database->GetSheetItem<PropertyLibrary>("Runs", 8));
    EXPECT_EQ(database->GetSheetItemIds("Runs"), (std::vector<std::int32_t>{7}));
    // The text "7" is not converted to the number 7, so a text key finds nothing in a sheet keyed
    // by integers.
    EXPECT_TRUE(database->GetSheetItems<PBSEntitySheet>("Runs", std::string("7")).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Runs_3.xml: row <PropertyLibrary> of ConfRuntime.PropertyLibrary at line 3, column 1 is broken ("),
              std::string::npos) << errors[0];
    // Everything has been read by now, so asking for all items again must not add rows a second
    // time.
    runs->Test_ReadAllItems();
    EXPECT_EQ(runs->loadedItems().size(), 3u);

    EXPECT_FALSE(database->AddToDatabaseFromDisk(ConfigPathUtility::GetXmlSheetGroupSettingsByName(
        std::string(ConfigPathUtility::GroupPrefix) + BinarySheetConfigManager::FileName)));  // already registered
    EXPECT_FALSE(database->AddToDatabaseFromDisk(nullptr));
    // A false result here does not mean that nothing happened: the group is removed, as the next
    // line shows, but a group read from disk has no stream to return.
    EXPECT_FALSE(database->RemoveFromDatabase(BinarySheetConfigManager::FileName));  // no stream to hand back
    EXPECT_FALSE(database->FindSheet("Runs"));
}

TEST_F(DevLayoutFailureTest, ClosedSheetReadsNothingMore) {
    DevLayoutBuilder dev(dataRoot.path() / "dev");
    dev.Sheet("Runs").SheetFile("ConfRuntime.PropertyLibrary", R"(<rows><PropertyLibrary id="1"/></rows>)");
    Use(dev);
    auto* runs = dynamic_cast<SheetDatas*>(SheetDatabase::get_Instance()->FindSheet("Runs"));
    ASSERT_TRUE(runs);
    // Closing before the first look-up discards the waiting file, so row 1 never appears and the
    // id list is empty instead of starting a late read.
    runs->Close();
    EXPECT_EQ(runs->pendingReaders(), 0u);
    EXPECT_TRUE(runs->GetItemIds().empty());
}

// A large layout registers more sheet files than a process may keep open.
TEST_F(DevLayoutFailureTest, RegisteredSheetFilesStayClosedUntilRead) {
    // Counts the entries of /proc/self/fd, which exists on Linux only. The directory iterator
    // holds a descriptor of its own, but it is included in every count and so cancels out in the
    // comparison.
    auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{});
    };
    DevLayoutBuilder dev(dataRoot.path() / "dev");
    auto& sheet = dev.Sheet("Many");
    // Each file holds one row with its own id, so 40 ids at the end show that all 40 files were
    // read.
    for (int i = 1; i <= 40; ++i)
        sheet.SheetFile("ConfRuntime.PropertyLibrary", "<rows><PropertyLibrary id=\"" + std::to_string(i) + "\"/></rows>");
    const auto before = openFiles();
    Use(dev);
    auto* many = dynamic_cast<SheetDatas*>(SheetDatabase::get_Instance()->FindSheet("Many"));
    ASSERT_TRUE(many);
    EXPECT_EQ(many->pendingReaders(), 40u);
    // Checked twice: registering must not keep files open, and neither must reading them.
    EXPECT_LE(openFiles(), before);
    EXPECT_EQ(many->GetItemIds().size(), 40u);
    EXPECT_LE(openFiles(), before);
    EXPECT_TRUE(errors.empty());
}

// The settings path names a file that does not exist. Only the object manager is initialized, so
// exactly one error is expected, and it gives the group name with its prefix.
TEST_F(DevLayoutFailureTest, MissingGroupIsLoggedAndLeavesNothing) {
    ConfigPathUtility::SetSettingsPath((dataRoot.path() / "none.xml").string());
    Xml_FileConfigManager::GetInstance()->Init();
    EXPECT_FALSE(Xml_FileConfigManager::GetInstance()->isOpen());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no XML group \"group:ConfXmlGroup.bytes\""), std::string::npos) << errors[0];
}

TEST(DevLayoutXmlFormTest, ValuesThatDoNotFitAreReportedWithTheirLine) {
    DevXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<PBPlayerPKConfig>\n  <radius>x</radius>\n</PBPlayerPKConfig>"));
    std::string error;
    EXPECT_FALSE(RecordXmlForm::EncodeRow(doc.root(), "ConfRuntime.PBPlayerPKConfig", error));
    EXPECT_NE(error.find("line 2, column 3: value \"x\" does not fit field radius"), std::string::npos) << error;
    // The same document is used again with an unknown type name, and the message must now name the
    // type as the problem.
    EXPECT_FALSE(RecordXmlForm::EncodeRow(doc.root(), "ConfRuntime.NoSuchRecord", error));
    EXPECT_NE(error.find("no record type named"), std::string::npos);
}

}  // namespace
}  // namespace zt
