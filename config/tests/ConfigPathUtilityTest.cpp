/*
 * Writes small settings documents into a fresh data root and checks what the group look-ups make
 * of them. The fixture only names the path; each test writes the file itself, and a look-up loads
 * it on demand. Once a load has succeeded the settings stay in memory, while a failed load leaves
 * nothing behind and is tried again at the next look-up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/ConfigPathUtility.h"
#include "testing/TempDataRoot.h"

// The development layout's group settings file and the look-ups over it.
namespace zt {
namespace {

class ConfigPathUtilityTest : public testing::DataRootTest {
protected:
    void SetUp() override { ConfigPathUtility::SetSettingsPath((dataRoot.path() / "ConfigGroups.xml").string()); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next look-up runs.
    void WriteSettings(const std::string& text) { std::ofstream(ConfigPathUtility::settingsPath(), std::ios::binary) << text; }
};

TEST_F(ConfigPathUtilityTest, FindsGroupsByExactNameInFileOrder) {
    WriteSettings(R"(<ConfigGroups>
  <XmlGroup group="group:A"><XmlFile path="a/One.xml" type_name="ConfRuntime.PBMarryConfig" code_path="x"/></XmlGroup>
  <XmlGroup group="group:B" comments="second"/>
  <XmlGroup group="group:B" comments="shadowed"/>
  <XmlGroup/>
  <XmlSheetGroup group="group:S">
    <Sheet sheet_name="Rows"><SheetFile file_path="r1.xml" type_name="ConfRuntime.PropertyLibrary"/><SheetFile file_path="r2.xml"/></Sheet>
  </XmlSheetGroup>
</ConfigGroups>)");
    const auto* a = ConfigPathUtility::GetXmlGroupSettingsByName("group:A");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->xmlFiles.size(), 1u);
    EXPECT_EQ(a->xmlFiles[0].path, "a/One.xml");
    EXPECT_EQ(a->xmlFiles[0].typeName, "ConfRuntime.PBMarryConfig");
    EXPECT_FALSE(a->xmlFiles[0].comments);
    const auto* b = ConfigPathUtility::GetXmlGroupSettingsByName("group:B");
    ASSERT_TRUE(b);
    // Two groups carry this name; the first in the file wins, so the comment is "second" and not
    // "shadowed".
    EXPECT_EQ(b->comments, "second");
    EXPECT_TRUE(b->xmlFiles.empty());
    EXPECT_FALSE(ConfigPathUtility::GetXmlGroupSettingsByName("group:C"));
    EXPECT_FALSE(ConfigPathUtility::GetXmlGroupSettingsByName("group:a"));

    const auto* s = ConfigPathUtility::GetXmlSheetGroupSettingsByName("group:S");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->sheetFiles.size(), 1u);
    EXPECT_EQ(s->sheetFiles[0].sheetName, "Rows");
    ASSERT_EQ(s->sheetFiles[0].files.size(), 2u);
    // r2.xml has no type_name, and an absent attribute stays unset instead of turning into empty
    // text.
    EXPECT_FALSE(s->sheetFiles[0].files[1].typeName);
}

TEST_F(ConfigPathUtilityTest, LoadedSettingsSurviveTheFileAndFailedLoadsRetry) {
    EXPECT_FALSE(ConfigPathUtility::GetXmlGroupSettingsByName("group:A"));  // no file yet
    WriteSettings("<ConfigGroups><XmlGroup group=\"group:A\"/></ConfigGroups>");
    EXPECT_TRUE(ConfigPathUtility::GetXmlGroupSettingsByName("group:A"));
    EXPECT_FALSE(ConfigPathUtility::GetXmlSheetGroupSettingsByName("group:A"));
    std::filesystem::remove(ConfigPathUtility::settingsPath());
    EXPECT_TRUE(ConfigPathUtility::GetXmlGroupSettingsByName("group:A"));
}

TEST_F(ConfigPathUtilityTest, MalformedOrForeignDocumentsLeaveNoSettings) {
    // The first text never closes its XmlGroup; the second is well formed but has the wrong root
    // element.
    for (const char* text : {"<ConfigGroups><XmlGroup group=\"group:A\"></ConfigGroups>", "<Other><XmlGroup group=\"group:A\"/></Other>"}) {
        WriteSettings(text);
        EXPECT_FALSE(ConfigPathUtility::GetXmlGroupSettingsByName("group:A")) << text;
        EXPECT_FALSE(ConfigPathUtility::settings());
    }
}

}  // namespace
}  // namespace zt
