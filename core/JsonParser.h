#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/JsonNode.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

enum class JsonToken : std::int32_t {
    None = -1,  // nothing looked ahead
    CurlyOpen = 0,
    CurlyClose = 1,
    SquaredOpen = 2,
    SquaredClose = 3,
    Colon = 4,
    Comma = 5,
    String = 6,
    Number = 7,
    True = 8,
    False = 9,
    Null = 10,
};

// Malformed JSON text; positions in the message are UTF-16 indexes.
class JsonParseException : public runtime::FormatException {
public:
    using runtime::FormatException::FormatException;
    const char* TypeName() const noexcept override { return "JsonParseException"; }
};

// Recursive-descent reader of the game's lenient JSON: commas are optional,
// a repeated key fills the attribute made by its first occurrence, numbers
// are read loosely (see ParseNumber). Text after the first value is ignored.
class JsonParser {
public:
    // Nesting beyond this many objects and arrays is refused, so hostile
    // input cannot exhaust the stack.
    static constexpr int MaxDepth = 512;
    static constexpr std::size_t MaxInputBytes = 64u * 1024u * 1024u;

    explicit JsonParser(std::string json, bool lowerCaseKeys = false);

    // The root (kind None for an empty text). Malformed input logs an error
    // and throws JsonParseException; what was read before stays in the root.
    JsonNode* Decode();
    // Hands the tree to the caller; the parser is left with an empty root.
    std::unique_ptr<JsonNode> ReleaseRoot();

    JsonToken LookAhead();
    JsonToken NextToken();
    void ConsumeToken() { lookahead_ = JsonToken::None; }

    // The hexadecimal digit's value times the multiplier; 0 for any other character.
    static int ParseSingleChar(char32_t character, int multiplier);
    // Digits build the value; each sign sets the sign (the last one wins);
    // anything else is skipped. Wraps around in 64 bits.
    static std::int64_t CreateLong(std::string_view text);
    static bool CreateLong(std::int64_t& value, std::string_view text, int start, int count);

private:
    void ParseValue(JsonNode& node);
    void ParseObject(JsonNode& node);
    void ParseArray(JsonNode& node);
    std::string ParseString();
    void ParseNumber(JsonNode& node);
    // Reads the four code units after "\u" into `units`; false when fewer are left.
    bool ParseUnicode(std::u16string& units);
    JsonToken NextTokenCore();

    [[noreturn]] void Fail(const std::string& what, bool withPosition, std::size_t at);
    JsonNode& AttributeFor(JsonNode& object, const std::string& key);

    std::unique_ptr<JsonNode> root_;
    std::string json_;
    std::string builder_;
    JsonToken lookahead_ = JsonToken::None;
    std::size_t position_ = 0;
    std::size_t tokenStart_ = 0;
    int depth_ = 0;
    bool lowerCaseKeys_ = false;
};

}  // namespace zt
