/*
 * Checks how a node tree is written as compact JSON, and how JSON text is laid out over several
 * lines. Where possible the written text is parsed again, so that escaping is judged by what a
 * reader gets back.
 */
#include "core/JsonExport.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/Formatter.h"
#include "core/JsonParser.h"

namespace zt {
namespace {

TEST(JsonExportTest, CompactTextRoundTrips) {
    const std::string text = R"({"list":[1,2],"inner":{"flag":false}})";
    JsonParser parser(text);
    EXPECT_EQ(JsonExport::ExportJson(*parser.Decode()), text);
}

TEST(JsonExportTest, NumbersAndSpecialKinds) {
    struct Case {
        double value;
        const char* text;
    };
    // Numbers carry at most 15 significant digits, so a third ends after fifteen threes. Exponents
    // have a sign and at least two digits, and whole values show no decimal point.
    for (Case c : {Case{0.5, "0.5"}, Case{1.0 / 3.0, "0.333333333333333"}, Case{1e20, "1E+20"},
                   Case{-2.5e-7, "-2.5E-07"}, Case{1234567.0, "1234567"}}) {
        JsonNode node;
        node.SetNumberValue(c.value);
        EXPECT_EQ(JsonExport::ExportJson(node), c.text);
    }
    JsonNode odd;
    // JSON has no form for NaN or infinity, so both become null, as do a node without a kind and
    // an empty object value. A filled object value is written as the node it holds.
    odd.NewArrayItem()->SetNumberValue(std::numeric_limits<double>::quiet_NaN());
    odd.NewArrayItem()->SetNumberValue(std::numeric_limits<double>::infinity());
    odd.NewArrayItem();  // kind None
    odd.NewArrayItem()->GetObjectValue(true)->SetLongValue(-9000000000LL);
    odd.NewArrayItem()->SetObjectValue(nullptr);
    EXPECT_EQ(JsonExport::ExportJson(odd), "[null,null,null,-9000000000,null]");
}

TEST(JsonExportTest, NamesAndValuesAreEscapedSoTheyReadBack) {
    JsonNode root;
    // The length of 7 counts bytes: "a", 1F, 7F, the quote, "b" and the two bytes of the accented
    // letter. Of the unprintable ones only 1F is escaped; 7F and the UTF-8 bytes pass through
    // unchanged.
    root.GetAttribute("we\"ird\\key\n", true)->SetStringValue(std::string("a\x1f\x7f\"b\xC3\xA9", 7));
    std::string written = JsonExport::ExportJson(root);
    EXPECT_EQ(written, "{\"we\\\"ird\\\\key\\n\":\"a\\u001f\x7f\\\"b\xC3\xA9\"}");
    JsonParser parser(written);
    JsonNode* back = parser.Decode();
    EXPECT_EQ(back->GetAttributeAt(0)->get_Name(), "we\"ird\\key\n");
    EXPECT_EQ(back->GetAttributeAt(0)->GetStringValue(""), std::string("a\x1f\x7f\"b\xC3\xA9", 7));
}

TEST(FormatterTest, PrettyPrintPutsEachValueOnItsOwnLine) {
    EXPECT_EQ(Formatter::PrettyPrint(R"({"a":[1,2]})"), "{\n"
                                                         "  \"a\": [\n"
                                                         "    1,\n"
                                                         "    2\n"
                                                         "  ]\n"
                                                         "}");
    // Blanks outside strings are dropped. Commas, colons and braces inside a string are kept as
    // text, and an escaped quote does not end the string.
    EXPECT_EQ(Formatter::PrettyPrint(" { \"k\" :\t\"x, {y}: \\\"z\\\"\" } "), "{\n  \"k\": \"x, {y}: \\\"z\\\"\"\n}");
    EXPECT_EQ(Formatter::PrettyPrint(""), "");
    // Closing brackets without an opening one keep the indent at zero instead of driving it
    // negative.
    EXPECT_EQ(Formatter::PrettyPrint("]]"), "\n]\n]");
    EXPECT_THROW(Formatter::PrettyPrint(R"({"open)"), JsonParseException);
    EXPECT_THROW(Formatter::PrettyPrint(R"(["\)"), JsonParseException);
}

}  // namespace
}  // namespace zt
