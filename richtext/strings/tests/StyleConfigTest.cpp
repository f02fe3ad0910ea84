/*
 * Checks how style records become ready-to-use style data, and how colour texts are parsed on the
 * way. The fixture writes one style table into a config container and then initialises the config
 * manager, and the style manager finds its records by name from there. The records cover
 * duplicates, stored zeros, partly filled styles and one with no fore part, so each shows a
 * different default or precedence rule. A last test runs without any table, where only styles set
 * at run time can be found.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "richtext/strings/StyleConfigManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;

// The channels are floats derived from bytes divided by 255, so they are compared within a small
// tolerance.
void ExpectColor(const engine::Color& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-6f);
    EXPECT_NEAR(c.g, g, 1e-6f);
    EXPECT_NEAR(c.b, b, 1e-6f);
    EXPECT_NEAR(c.a, a, 1e-6f);
}

// The first character is skipped and the rest is read in pairs, where an incomplete pair counts as
// missing and reads as full. "FF0000" thus becomes "F0", "00" and a lone "0": red 240, green 0,
// blue full, alpha full.
TEST(StyleColorTextTest, PairsReadInOrderWithMissingOnesFullAndBadDigitsFifteen) {
    const engine::Color fallback(0.25f, 0.5f, 0.75f, 0.5f);
    struct Case {
        const char* text;
        float r, g, b, a;
    } cases[] = {
        {"#FF000080", 1, 0, 0, 128 / 255.0f},
        {"#FF0000", 1, 0, 0, 1},
        {"#ff8000", 1, 128 / 255.0f, 0, 1},
        {"#F", 1, 1, 1, 1},
        {"#00", 0, 1, 1, 1},
        // Without the '#' the first digit is lost: red reads "F0".
        {"FF0000", 240 / 255.0f, 0, 1, 1},
        // 'g' and 'z' are not digits and read as 15.
        {"#gz0000", 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // A failure inside ExpectColor is reported at that helper's own lines, so the trace names
        // the colour text that caused it.
        SCOPED_TRACE(c.text);
        ExpectColor(StyleConfigManager::GetColorByFFFormat(c.text, fallback), c.r, c.g, c.b, c.a);
    }
    // Only the empty text yields the fallback here. Its channels differ from every parsed case, so
    // it can't be mistaken for a parsed colour.
    ExpectColor(StyleConfigManager::GetColorByFFFormat("", fallback), 0.25f, 0.5f, 0.75f, 0.5f);
}

// Wraps a style's visual part: the name goes in field 1 and the fore message is nested in field 2.
RowMessage Style(const std::string& name, const RowMessage& fore) { return RowMessage().String(1, name).Message(2, fore); }

class StyleConfigTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        RowMessage config;
        // In the fore part, field 3 is the colour, 4 the upper gradient colour, 6 the size, 7 and
        // 8 the outline's colour and width, and 13 the sub value. The second "red" differs only to
        // show that it is never chosen.
        config.String(1, StyleConfigManager::ConfigName)
            .Message(11, Style("red", RowMessage().String(3, "#FF0000").Int32(2, 1).Int32(10, 1).Int32(13, 2)))
            .Message(11, Style("red", RowMessage().String(3, "#00FF00")))
            .Message(11, Style("zero", RowMessage().Int32(6, 0).String(4, "#000000").Int32(10, -1)))
            .Message(11, Style("outlined", RowMessage().String(7, "#0000FF").Int32(8, 3).Int32(6, 30)))
            .Message(11, RowMessage().String(1, "bare"));
        ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add(StyleConfigManager::ConfigName, "ConfStyleConfig", config.bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        // The manager is initialised after the container is written, so the table is there to be
        // found.
        XmlConfigManager::GetInstance()->Init();
    }
};

TEST_F(StyleConfigTest, StylesComeFromTheTableFirstRecordWinning) {
    StyleConfigManager* styles = StyleConfigManager::GetInstance();
    const StyleInfoData* red = styles->GetStyleInfo("red");
    ASSERT_NE(red, nullptr);
    ExpectColor(red->color(), 1, 0, 0, 1);
    EXPECT_TRUE(red->isUnderLine());
    EXPECT_TRUE(red->bold());
    // Red's record stores no italic value and no gradient colour, so both read as off.
    EXPECT_FALSE(red->italic());
    EXPECT_EQ(red->sub(), 2);
    EXPECT_FALSE(red->isOpenGradient());
    EXPECT_EQ(red->bitmapFont, nullptr);
    EXPECT_EQ(styles->GetStyleInfo("red"), red) << "a found style is kept";

    // A stored size of 0 stays 0; a non-positive decoration is off; one gradient colour opens it, white below.
    const StyleInfoData* zero = styles->GetStyleInfo("zero");
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->size(), 0);
    EXPECT_FALSE(zero->bold());
    EXPECT_TRUE(zero->isOpenGradient());
    ExpectColor(zero->upColor(), 0, 0, 0, 1);
    ExpectColor(zero->downColor(), 1, 1, 1, 1);

    // Stored values replace the defaults that "bare" shows below: width 3 instead of 1 and size 30
    // instead of 24.
    const StyleInfoData* outlined = styles->GetStyleInfo("outlined");
    ASSERT_NE(outlined, nullptr);
    EXPECT_TRUE(outlined->isOutLine());
    ExpectColor(outlined->outLineColor(), 0, 0, 1, 1);
    EXPECT_EQ(outlined->outLineWidth(), 3);
    EXPECT_EQ(outlined->size(), 30);
    EXPECT_EQ(outlined->trueColorFont(), nullptr);

    // Without its fore part a style reads as the defaults.
    const StyleInfoData* bare = styles->GetStyleInfo("bare");
    // A record with nothing but a name still gives a style. Only a name without a record gives
    // null.
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->size(), 24);
    EXPECT_EQ(bare->outLineWidth(), 1);
    ExpectColor(bare->color(), 1, 1, 1, 1);
    EXPECT_FALSE(bare->isOutLine());

    // "blue" is asked twice because a miss must stay a miss on the second look-up, and "Red" shows
    // that names are case-sensitive.
    for (const char* missing : {"", "blue", "blue", "Red"}) EXPECT_EQ(styles->GetStyleInfo(missing), nullptr) << missing;
    EXPECT_EQ(styles->GetPBStyleInfo("blue"), nullptr);
    ASSERT_NE(styles->GetPBStyleInfo("red"), nullptr);
    // The raw record keeps its colour as text, and it too comes from the first "red".
    EXPECT_EQ(styles->GetPBStyleInfo("red")->fore()->color(), "#FF0000");
    EXPECT_EQ(styles->GetBitMapFont(""), nullptr);
    EXPECT_EQ(styles->GetBitMapFont("Missing"), nullptr);
}

// Without the fixture no style table is written, so a look-up by name has to cope with a missing
// config and answer null.
TEST(StyleConfigWithoutTableTest, EveryLookUpIsNoneUntilAStyleIsSet) {
    StyleConfigManager* styles = StyleConfigManager::GetInstance();
    EXPECT_EQ(styles->GetStyleInfo("red"), nullptr);
    ConfStyleInfo gold;
    gold.mutable_fore()->set_size(20);
    // A style set at run time is found by the ordinary look-up, with no table behind it.
    styles->SetStyleInfo("gold", gold);
    ASSERT_NE(styles->GetStyleInfo("gold"), nullptr);
    EXPECT_EQ(styles->GetStyleInfo("gold")->size(), 20);
}

}  // namespace
}  // namespace zt
