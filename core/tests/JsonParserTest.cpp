/*
 * Checks the JSON parser on regular, sloppy and broken text. The fixture keeps the current parser,
 * which owns the tree that Decode returns, and many cases write the tree back with JsonExport to
 * compare it as text. Broken text must raise JsonParseException and log an error, while the part
 * read up to that point stays available. A second JSON library serves as the yardstick for
 * standard input.
 */
#include "core/JsonParser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/JsonExport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace zt {
namespace {

using Kind = JsonNodeType;

class JsonParserTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetConsoleEnabled(false); }

    // Keeps the parser, and so the tree, alive for the test.
    JsonNode& Parse(std::string text, bool lowerCaseKeys = false) {
        // Replaces the previous parser and its tree, so a reference from an earlier call is no
        // longer valid. The member is assigned before Decode runs, which lets a test reach the
        // partial tree after an exception.
        parser = std::make_unique<JsonParser>(std::move(text), lowerCaseKeys);
        return *parser->Decode();
    }

    std::unique_ptr<JsonParser> parser;
};

TEST_F(JsonParserTest, ObjectMembersKeepTheirKindsAndOrder) {
    JsonNode& root = Parse(R"({"i": 42, "f": 2.5, "s": "text", "b": true, "n": null, "a": [1, 2]})");
    ASSERT_EQ(root.get_NodeType(), Kind::Object);
    const std::vector<std::pair<const char*, Kind>> expected = {
        {"i", Kind::Integer}, {"f", Kind::Number}, {"s", Kind::String},
        {"b", Kind::Boolean}, {"n", Kind::Null},   {"a", Kind::Array}};
    ASSERT_EQ(root.get_AttributeCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(root.GetAttributeAt(i)->get_Name(), expected[i].first);
        EXPECT_EQ(root.GetAttributeAt(i)->get_NodeType(), expected[i].second);
    }
    EXPECT_EQ(root.GetAttributeNumber("i", 0), 42.0);
    EXPECT_EQ(root.GetAttributeInt("i", 0), 42);
    EXPECT_EQ(root.GetAttributeNumber("f", 0), 2.5);
    EXPECT_EQ(root.GetAttributeString("s", ""), "text");
    EXPECT_TRUE(root.GetAttributeBool("b", false));
    EXPECT_EQ(root.get_Item("a")->GetArrayItem(1)->GetLongValue(0), 2);
}

TEST_F(JsonParserTest, LenientForms) {
    struct Case {
        const char* text;
        const char* compact;  // written back by JsonExport
    };
    const Case cases[] = {
        {R"({"a":1 "b":2})", R"({"a":1,"b":2})"},
        {"[1,,2,]", "[1,2]"},
        {"[-5, 5-, +-7, 1e3, -0.5, .5]", "[-5,-5,-7,1000,-0.5,0.5]"},
        {R"({"k":1,"k":"second"})", R"({"k":"second"})"},
        {R"(["a\qb"])", R"(["a\\qb"])"},
        {R"(["\"\\\/\b\f\n\r\t"])", R"(["\"\\/\b\f\n\r\t"])"},
        {R"(["\u0041\u00e9\u4E2D"])", "[\"A\xC3\xA9\xE4\xB8\xAD\"]"},
        {R"(["\ud83d\ude00"])", "[\"\xF0\x9F\x98\x80\"]"},
        {R"(["\ud83d!"])", "[\"\xEF\xBF\xBD!\"]"},
        {R"(["\u00zz"])", "[\"\\u0000\"]"},
        {"\n\t\r 7 trailing text is not read", "7"},
        {"[true,false,null]", "[true,false,null]"},
        {"{\"\":1}", "{\"\":1}"},
        {"[\"raw\x01tab\tkept\"]", "[\"raw\\u0001tab\\tkept\"]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonExport::ExportJson(Parse(c.text)), c.compact);
    }
}

TEST_F(JsonParserTest, LowerCaseKeysAndEmptyContainers) {
    // Lower-casing applies to keys and not to values, so the original spelling "UserName" no
    // longer finds anything.
    JsonNode& root = Parse(R"({"UserName":"Ann","Empty":{},"List":[]})", true);
    EXPECT_EQ(root.GetAttributeString("username", ""), "Ann");
    EXPECT_EQ(root.get_Item("UserName"), nullptr);
    // A container gets its kind from its first entry, so an empty object, an empty array and empty
    // text all end as None and cannot be told apart.
    EXPECT_EQ(root.get_Item("empty")->get_NodeType(), Kind::None);
    EXPECT_EQ(root.get_Item("list")->get_NodeType(), Kind::None);
    EXPECT_EQ(Parse("{}").get_NodeType(), Kind::None);
    EXPECT_EQ(Parse("").get_NodeType(), Kind::None);
}

TEST_F(JsonParserTest, IntegersWrapAndSignsMayStandAnywhere) {
    // One above the largest 64-bit value wraps round to the smallest instead of failing.
    EXPECT_EQ(JsonParser::CreateLong("9223372036854775808"), INT64_MIN);
    // Signs between digits are skipped and the last one decides: the digits give 123 and the final
    // plus makes it positive. Without any digits the result is 0.
    EXPECT_EQ(JsonParser::CreateLong("1-2+3"), 123);
    EXPECT_EQ(JsonParser::CreateLong("--"), 0);
    // The second argument is a factor for the digit: b is 11, and 11 times 16 is 176. A character
    // that is no hexadecimal digit counts as 0.
    EXPECT_EQ(JsonParser::ParseSingleChar(U'b', 16), 176);
    EXPECT_EQ(JsonParser::ParseSingleChar(U'g', 16), 0);
}

TEST_F(JsonParserTest, MalformedInputThrowsAndLogs) {
    std::vector<std::string> logged;
    engine::Application::logMessageReceivedThreaded +=
        [&](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) logged.push_back(message);
        };
    struct Case {
        const char* text;
        const char* message;
    };
    // Positions count characters, not bytes: in the last case the "@" is at 5, though it is the
    // seventh byte. An unexpected character is reported where it stands, whereas a misplaced token
    // is reported just after it, which is why a lone "}" gives position 1. A number too large for
    // a double is an error, unlike the integers that wrap.
    const Case cases[] = {
        {"}", "Unexpected token at position 1"},
        {R"({"a" 1})", "Missing ':' after a key at position 6"},
        {"@", "Unexpected character '@' at position 0"},
        {"[tru]", "Unexpected character 't' at position 1"},
        {"[nul", "Unexpected character 'n' at position 1"},
        {"[1, 2", "Unexpected end of input"},
        {R"({"a":"open)", "Unterminated string"},
        {R"(["ends in \)", "Unterminated string"},
        {"[1.2.3]", "Input string was not in a correct format: '1.2.3' at position 1"},
        {"[1e999]", "Input string was not in a correct format"},
        {"\xC3\xA9\xC3\xA9@", "Unexpected character '\xC3\xA9' at position 0"},
        {"[\"\xC3\xA9\" @]", "Unexpected character '@' at position 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Parse(c.text);
            // Reached only when the parse did not throw, so a case that is wrongly accepted still
            // fails the test.
            ADD_FAILURE() << "no error";
        } catch (const JsonParseException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Every case must log exactly once on average, so neither a silent failure nor a doubled
    // message goes unnoticed.
    EXPECT_EQ(logged.size(), std::size(cases));
}

TEST_F(JsonParserTest, WhatWasReadBeforeAnErrorStays) {
    EXPECT_THROW(Parse(R"({"a":1,"b":[2,)"), JsonParseException);
    // Hands the tree over to the caller, complete up to the error: "a" and the first item of "b"
    // are there although neither container was closed.
    auto tree = parser->ReleaseRoot();
    EXPECT_EQ(tree->GetAttributeInt("a", 0), 1);
    EXPECT_EQ(tree->get_Item("b")->GetArrayItem(0)->GetIntValue(0), 2);
}

TEST_F(JsonParserTest, DeepNestingIsRefusedNotOverflowed) {
    // With 100,000 open levels the parse must end in an exception and not exhaust the call stack.
    // Objects are tried separately below.
    std::string deep(100000, '[');
    EXPECT_THROW(Parse(deep), JsonParseException);
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
    EXPECT_THROW(Parse(objects), JsonParseException);

    // Exactly MaxDepth levels are still accepted, so the limit is inclusive.
    std::string allowed = std::string(JsonParser::MaxDepth, '[') + std::string(JsonParser::MaxDepth, ']');
    EXPECT_NO_THROW(Parse(allowed));
}

TEST_F(JsonParserTest, AgreesWithAStandardReaderOnStandardJson) {
    const char* texts[] = {
        R"({"name":"Ann","age":30,"tags":["a","b"],"pos":{"x":-1.25,"y":1e-7},"ok":false,"none":null})",
        R"([0,-0.0,123456789012,3.14159,"line\nbreak","quote\"","\u00fc\u0001"])",
        R"({"nested":[[1,[2,[3]]],{"k":{"k":{"k":"deep"}}}]})",
        R"("just a string")",
        R"(-12.5e+3)",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string written = JsonExport::ExportJson(Parse(text));
        // Both texts are parsed again before comparing because the layout differs: -12.5e+3, for
        // one, may be written as a plain number. The library compares numbers by value and ignores
        // the order of object keys.
        EXPECT_EQ(nlohmann::json::parse(written), nlohmann::json::parse(text)) << written;
    }
}

}  // namespace
}  // namespace zt
