/*
 * Loads small XML texts, mostly through files in a temporary data root, and checks both the
 * key-to-fields tables made from them and the document tree below. In a table, a record's first
 * child supplies the key and the children's names become field names. The document tests cover
 * error positions, element positions and the limits the parser enforces.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "config/DevXmlDocument.h"
#include "config/XMLParser.h"
#include "testing/TempDataRoot.h"

// Hand-written XML tables and the bounded parser under them.
namespace zt {
namespace {

class XMLParserTest : public testing::DataRootTest {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        auto file = (dataRoot.path() / name).string();
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

TEST_F(XMLParserTest, TextTableKeepsFirstRecordAndFirstFieldOfEachName) {
    auto path = Write("items.xml", R"(<root>
  <item><key> a </key><name> Sword </name><name>Other</name><empty/></item>
  <item><key>a</key><name>Shadowed</name></item>
  <item><key>b</key><price>7</price></item>
</root>)");
    XMLParser::TextMap map;
    ASSERT_TRUE(XMLParser::LoadMap(path, map));
    ASSERT_EQ(map.size(), 2u);
    // Key and value are trimmed. The second name in the record and the whole second record with
    // key "a" are ignored.
    EXPECT_EQ(map["a"]["name"], "Sword");
    // Tested before the subscript below, which would insert the field and hide that it was
    // missing.
    ASSERT_TRUE(map["a"].contains("empty"));
    EXPECT_EQ(map["a"]["empty"], "");
    EXPECT_EQ(map["b"]["price"], "7");

    // This overload yields the file name without its extension instead of a table.
    std::string name;
    XMLParser::LoadMap(path, name);
    EXPECT_EQ(name, "items");
}

TEST_F(XMLParserTest, TextTableFailsWholeOnARecordWithoutChildren) {
    XMLParser::TextMap map;
    // The first record is valid, yet it is dropped too: one childless record fails the table.
    EXPECT_FALSE(XMLParser::LoadMap(Write("bad.xml", "<root><r><k>a</k></r><r/></root>"), map));
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(XMLParser::LoadMap((dataRoot.path() / "missing.xml").string(), map));
}

TEST_F(XMLParserTest, IntTableStripsTypeMarksAndRejectsNonNumericKeys) {
    auto path = Write("levels.xml", R"(<root>
  <r><id>3</id><hp_i>10</hp_i><ab>x</ab><_i>y</_i><speed_f>1.5</speed_f></r>
  <r/>
  <r><id>3</id><hp_i>99</hp_i></r>
</root>)");
    XMLParser::IntMap map;
    ASSERT_TRUE(XMLParser::LoadIntMap(path, map));
    // The childless record is skipped here, unlike in a text table, and the second record with id
    // 3 loses to the first.
    ASSERT_EQ(map.size(), 1u);
    // "hp_i" is stored as "hp": a trailing underscore and letter are a type mark and are cut off.
    EXPECT_EQ(map[3]["hp"], "10");
    EXPECT_EQ(map[3]["speed"], "1.5");
    EXPECT_EQ(map[3]["ab"], "x");
    EXPECT_EQ(map[3]["_i"], "y");  // too short to carry a mark

    EXPECT_FALSE(XMLParser::LoadIntMap(Write("nan.xml", "<root><r><id>x</id></r></root>"), map));
    // The map still held the levels from above, so a failed load also clears earlier content.
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(XMLParser::LoadIntMap(Write("empty.xml", ""), map));
}

TEST_F(XMLParserTest, MalformedDocumentsGiveNoTreeAndAPositionedError) {
    EXPECT_FALSE(XMLParser::LoadXML("<root><a></root>"));
    DevXmlDocument document;
    EXPECT_FALSE(document.Parse("<root>\n  <a>\n</root>", "broken.xml"));
    EXPECT_NE(document.error().find("broken.xml: line 3, column"), std::string::npos) << document.error();
}

// Files are read in chunks; positions must not drift where a chunk ends.
TEST_F(XMLParserTest, ElementPositionsHoldAcrossTheWholeFile) {
    std::string text = "<root>\n";
    const int rows = 20000;
    // The rows come to roughly 570 KB, and the accented letter takes two bytes in UTF-8, so a
    // chunk may also end in the middle of a character.
    for (int i = 0; i < rows; ++i) text += "  <r a=\"" + std::to_string(i) + "\"><v>\u00e9</v></r>\n";
    text += "</root>\n";
    DevXmlDocument document;
    ASSERT_TRUE(document.Load(Write("rows.xml", text))) << document.error();
    ASSERT_EQ(document.root().children.size(), static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        const auto& r = document.root().children[static_cast<std::size_t>(i)];
        ASSERT_EQ(r.line, i + 2) << i;
        ASSERT_EQ(r.column, 3) << i;
        ASSERT_EQ(r.children.at(0).column, 11 + static_cast<int>(std::to_string(i).size())) << i;
    }
}

TEST_F(XMLParserTest, EntitiesExternalReferencesAndSizeAreRefused) {
    DevXmlDocument document;
    const std::string external = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>";
    EXPECT_FALSE(document.Parse(external));
    const std::string internal = "<!DOCTYPE r [<!ENTITY big \"boom\">]><r>&big;</r>";
    EXPECT_FALSE(document.Parse(internal));
    // "&#38;#38;" gives "&#38;": the result of a reference is not expanded a second time.
    EXPECT_TRUE(document.Parse("<r a=\"1\" b=\"&lt;&#x4E2D;&amp;&quot;&#38;#38;\">x&amp;y&#65;</r>"));
    EXPECT_EQ(document.root().text, "x&yA");
    EXPECT_EQ(*document.root().Attribute("a"), "1");
    EXPECT_EQ(*document.root().Attribute("b"), "<\u4E2D&\"&#38;");  // predefined and character references still read
    EXPECT_FALSE(document.Parse(std::string(DevXmlDocument::MaxBytes + 1, ' ')));
    // Blanks alone would be a malformed document anyway, so the message is checked to show that
    // the size was the reason.
    EXPECT_NE(document.error().find("exceeds the limit"), std::string::npos);
    std::string deep;
    // Both loops run MaxDepth + 2 times, so the tags balance and depth is the one thing wrong with
    // the text.
    for (int i = 0; i <= DevXmlDocument::MaxDepth + 1; ++i) deep += "<a>";
    for (int i = 0; i <= DevXmlDocument::MaxDepth + 1; ++i) deep += "</a>";
    EXPECT_FALSE(document.Parse(deep));
}

}  // namespace
}  // namespace zt
