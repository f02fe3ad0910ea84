/*
 * Runs the XML checker over small files written into a temporary data root and looks for phrases
 * in the text it returns. A run has a fixed order: the ignore file is written and loaded, then the
 * checked file is written and compared with the record type given by name. The checker is one
 * shared instance that keeps the loaded ignore entries between calls, so a test loads its own
 * before it checks anything.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "config/CheckXML.h"
#include "platform/engine/Application.h"
#include "testing/TempDataRoot.h"

// The XML checker: unknown and missing members against a record's shape, less the ignore file.
namespace zt {
namespace {

class CheckXMLTest : public testing::DataRootTest {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        auto path = (dataRoot.path() / name).string();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned. Binary mode keeps line ends as given, which the CRLF
        // ignore case relies on.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Reuses the same two file names, so a second run in one test replaces the first. Note that
    // report comes before wrap here but after it in Check.
    std::string Run(const std::string& ignore, const std::string& xml, bool report = true, bool wrap = false) {
        auto* checker = CheckXML::GetInstance();
        checker->ignorePath = Write("ignore.txt", ignore);
        EXPECT_TRUE(checker->LoadIgnoreFile());
        return checker->Check("ConfRuntime.PBPlayerModeTpl", Write("file.xml", xml), wrap, report);
    }
};

TEST_F(CheckXMLTest, ReportsUnknownWrongAndMissingMembers) {
    const std::string text = Run("# nothing ignored\n", "<PBPlayerModeTpl><base_conf freshmanlv=\"x\"/><extra/></PBPlayerModeTpl>");
    EXPECT_NE(text.find("unknown element PBPlayerModeTpl/extra"), std::string::npos) << text;
    EXPECT_NE(text.find("missing member PBPlayerModeTpl/name"), std::string::npos) << text;  // the base's field
    EXPECT_EQ(text.find("freshmanlv"), std::string::npos) << text;  // values are never checked
    EXPECT_NE(Run("", "<Other/>").find("wrong element Other (line 1, column 1)\n"), std::string::npos);
}

TEST_F(CheckXMLTest, EntriesCarryTheLineAndColumnOfTheirNode) {
    const std::string text = Run("", "<PBPlayerModeTpl>\n  <base_conf freshmanlv=\"1\"  bad=\"1\"/>\n\t<extra/>\n</PBPlayerModeTpl>");
    // An attribute is placed at its name: two spaces, the tag name up to column 12, a space,
    // freshmanlv="1" in columns 14 to 27 and two more spaces put bad at 30.
    EXPECT_NE(text.find("  unknown element PBPlayerModeTpl/base_conf/bad (line 2, column 30)\n"), std::string::npos) << text;
    // An element is placed at its opening bracket, and the tab before it counts as one column.
    EXPECT_NE(text.find("  unknown element PBPlayerModeTpl/extra (line 3, column 2)\n"), std::string::npos) << text;
    // A missing member has no node of its own, so it carries the position of its parent, here the
    // root.
    EXPECT_NE(text.find("  missing member PBPlayerModeTpl/name (line 1, column 1)\n"), std::string::npos) << text;
}

TEST_F(CheckXMLTest, MalformedFileIsCheckedAsFarAsItReads) {
    std::vector<std::string> logs;
    engine::Application::logMessageReceived += [&](const std::string& text, const std::string&, engine::LogType) {
        logs.push_back(text);
    };
    const std::string text = Run("", "<PBPlayerModeTpl>\n  <extra/>\n  <base_conf freshmanlv=\"1\">\n  <name>n</nam>\n");
    EXPECT_NE(text.find("unknown element PBPlayerModeTpl/extra (line 2, column 3)"), std::string::npos) << text;
    EXPECT_NE(text.find("missing member PBPlayerModeTpl/name"), std::string::npos) << text;  // read inside the unclosed base_conf
    EXPECT_EQ(text.find("missing member PBPlayerModeTpl/base_conf\n"), std::string::npos) << text;
    ASSERT_GE(logs.size(), 2u);
    // The parse failure is logged before the differences, so the two messages are checked by
    // position.
    EXPECT_NE(logs[0].find("file.xml failed (line 4, column "), std::string::npos) << logs[0];
    EXPECT_NE(logs[1].find("file.xml does not fit its type:\n"), std::string::npos) << logs[1];
    // A file that does not exist throws, while one that breaks off halfway still gives a report.
    EXPECT_THROW(CheckXML::GetInstance()->Check("ConfRuntime.PBPlayerModeTpl", (dataRoot.path() / "none.xml").string(), false, true),
                 std::exception);
}

TEST_F(CheckXMLTest, WithoutReportOnlyMissingMembersRemain) {
    // A wrong root ends the comparison: members of the expected type are not listed as missing
    // below it.
    const std::string text = Run("", "<Other><extra/></Other>", false);
    EXPECT_TRUE(text.empty()) << text;
    const std::string inner = Run("", "<PBPlayerModeTpl name=\"n\"><base_conf><extra/></base_conf></PBPlayerModeTpl>", false);
    EXPECT_EQ(inner.find("extra"), std::string::npos) << inner;
    EXPECT_NE(inner.find("missing member PBPlayerModeTpl/base_conf/freshmanlv"), std::string::npos) << inner;
}

TEST_F(CheckXMLTest, IgnorePathsInAnySeparatorSilenceDifferences) {
    const std::string xml = "<PBPlayerModeTpl><base_conf><extra/></base_conf></PBPlayerModeTpl>";
    // The second list mixes a comment, a backslash, a CRLF end and a doubled slash, and must act
    // like the first. Ignoring base_conf also silences the unknown element inside it.
    for (const char* ignore : {"PBPlayerModeTpl/name\nPBPlayerModeTpl/base_conf\n",
                               "// comment\nPBPlayerModeTpl\\name\r\nPBPlayerModeTpl//base_conf\n"}) {
        EXPECT_EQ(Run(ignore, xml), "") << ignore;
    }
    // A lone star silences even a wrong root.
    EXPECT_EQ(Run("*\n", "<Other/>"), "");
}

TEST_F(CheckXMLTest, ListMembersAreNeverMissingAndItemsCheckAgainstTheItemShape) {
    auto* checker = CheckXML::GetInstance();
    checker->ignorePath = Write("ignore.txt", "PBRaceRelationList/name\n");
    ASSERT_TRUE(checker->LoadIgnoreFile());
    // The name is ignored above, so an empty result here shows that a list without items is not a
    // missing member.
    EXPECT_EQ(checker->Check("ConfRuntime.PBRaceRelationList", Write("empty.xml", "<PBRaceRelationList/>"), false, true), "");
    const std::string text = checker->Check("ConfRuntime.PBRaceRelationList",
        Write("rows.xml", "<PBRaceRelationList><race_relation race1=\"1\" race2=\"2\" relation=\"2\"/>"
                          "<race_relation race1=\"1\" bad=\"1\"/></PBRaceRelationList>"), false, true);
    EXPECT_NE(text.find("unknown element PBRaceRelationList/race_relation/bad"), std::string::npos) << text;
    EXPECT_NE(text.find("missing member PBRaceRelationList/race_relation/race2"), std::string::npos) << text;
}

TEST_F(CheckXMLTest, CheckerStaysOffWithoutAnIgnoreFile) {
    auto* checker = CheckXML::GetInstance();
    checker->ignorePath = (dataRoot.path() / "none.txt").string();
    EXPECT_FALSE(checker->LoadIgnoreFile());
    // With no ignore file loaded even a wrong root gives an empty text, so only the result of the
    // load tells this apart from a file without differences.
    EXPECT_EQ(checker->Check("ConfRuntime.PBPlayerModeTpl", Write("file.xml", "<Other/>"), false, true), "");
}

TEST_F(CheckXMLTest, WrappedRootHoldsOneElementOfTheType) {
    // With wrap set the root's own name is not compared with the type. Paths still start at the
    // wrapper, so the ignore entries need its name in front.
    const std::string text = Run("Wrapper/PBPlayerModeTpl/name\nWrapper/PBPlayerModeTpl/base_conf\n",
                                 "<Wrapper><PBPlayerModeTpl/></Wrapper>", true, true);
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace zt
