/*
 * Reads JSON text by recursive descent straight into a JsonNode tree. ParseValue peeks at one
 * token and hands its node to the object, array, string or number reader, which fills it. They
 * share position_, the next unread byte, tokenStart_, the first byte of the token scanned last,
 * and lookahead_, a buffer of one token. Scanning a quote or the first character of a number moves
 * just past that byte, so ParseString or ParseNumber must run before another token is asked for.
 * Errors leave through Fail, which throws out of the whole descent.
 */
#include "core/JsonParser.h"

#include "platform/engine/Debug.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Utf16.h"

namespace zt {

namespace {

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'; }

// Bytes of the UTF-8 sequence starting with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    // 0xF5 to 0xFF get here too; they start no valid sequence and count as one byte.
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong forms, so
    // all of these count as stray.
    if (lead >= 0xC2) return 2;
    return 1;
}

// Counts one level of nesting for as long as it lives, so depth_ comes back down on a return and
// also when Fail throws.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }

private:
    int& depth_;
};

}  // namespace

JsonParser::JsonParser(std::string json, bool lowerCaseKeys)
    : root_(std::make_unique<JsonNode>()), json_(std::move(json)), lowerCaseKeys_(lowerCaseKeys) {}

std::unique_ptr<JsonNode> JsonParser::ReleaseRoot() {
    auto root = std::move(root_);
    // root_ must not stay null, since Decode dereferences it. The read position is not rewound.
    root_ = std::make_unique<JsonNode>();
    return root;
}

void JsonParser::Fail(const std::string& what, bool withPosition, std::size_t at) {
    std::string message = what;
    if (withPosition) {
        std::size_t end = at < json_.size() ? at : json_.size();
        // The byte offset becomes a UTF-16 index by measuring the text before it: right after a
        // leading "é", which takes two bytes, offset 2 is reported as 1.
        message += " at position " + std::to_string(runtime::Utf16::Length(std::string_view(json_).substr(0, end)));
    }
    throw JsonParseException(message);
}

JsonNode* JsonParser::Decode() {
    if (json_.empty()) return root_.get();
    try {
        // Checked inside the try, so that this failure is logged like the others.
        if (json_.size() > MaxInputBytes) Fail("JSON text too large", false, 0);
        ParseValue(*root_);
    } catch (const JsonParseException& e) {
        engine::Debug::LogError(std::string("JSON parse error: ") + e.what());
        throw;
    }
    return root_.get();
}

JsonToken JsonParser::LookAhead() {
    // Scans only while the buffer is empty, so repeated calls give the same token and move
    // position_ once.
    if (lookahead_ == JsonToken::None) lookahead_ = NextTokenCore();
    return lookahead_;
}

JsonToken JsonParser::NextToken() {
    JsonToken token = LookAhead();
    lookahead_ = JsonToken::None;
    return token;
}

JsonToken JsonParser::NextTokenCore() {
    while (position_ < json_.size()) {
        char c = json_[position_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
        ++position_;
    }
    // Decode asks for no token once the root value is complete, so blanks after it are no error,
    // while a text of nothing but blanks ends here.
    if (position_ >= json_.size()) Fail("Unexpected end of input", false, 0);
    tokenStart_ = position_;
    char c = json_[position_++];
    switch (c) {
        case '{': return JsonToken::CurlyOpen;
        case '}': return JsonToken::CurlyClose;
        case '[': return JsonToken::SquaredOpen;
        case ']': return JsonToken::SquaredClose;
        case ':': return JsonToken::Colon;
        case ',': return JsonToken::Comma;
        case '"': return JsonToken::String;
        default: break;
    }
    // An 'e' may stand inside a number but not begin one; a sign or a point may begin one.
    if (IsNumberChar(c) && c != 'e' && c != 'E') return JsonToken::Number;
    struct Literal {
        char first;
        std::string_view rest;
        JsonToken token;
    };
    for (const Literal& literal : {Literal{'t', "rue", JsonToken::True}, Literal{'f', "alse", JsonToken::False},
                                   Literal{'n', "ull", JsonToken::Null}}) {
        if (c != literal.first) continue;
        // The first letters differ, so no other literal can match after this and the loop is left
        // for the error below. What follows a matched word is not looked at here.
        if (std::string_view(json_).substr(position_, literal.rest.size()) != literal.rest) break;
        position_ += literal.rest.size();
        return literal.token;
    }
    // Takes the whole UTF-8 sequence, so the message does not show half a character.
    std::string shown = json_.substr(tokenStart_, SequenceLength(static_cast<unsigned char>(c)));
    Fail("Unexpected character '" + shown + "'", true, tokenStart_);
}

void JsonParser::ParseValue(JsonNode& node) {
    // Only peeks: ParseObject and ParseArray consume their opening bracket themselves, after the
    // depth check.
    switch (LookAhead()) {
        case JsonToken::CurlyOpen: ParseObject(node); return;
        case JsonToken::SquaredOpen: ParseArray(node); return;
        case JsonToken::String:
            // This empties the buffer and moves nothing; position_ already stands just past the
            // opening quote, where ParseString begins.
            ConsumeToken();
            node.SetStringValue(ParseString());
            return;
        case JsonToken::Number:
            ConsumeToken();
            ParseNumber(node);
            return;
        case JsonToken::True:
        case JsonToken::False:
            node.SetBoolValue(NextToken() == JsonToken::True);
            return;
        case JsonToken::Null:
            ConsumeToken();
            node.SetNullValue();
            return;
        default: Fail("Unexpected token", true, position_);
    }
}

JsonNode& JsonParser::AttributeFor(JsonNode& object, const std::string& key) {
    if (JsonNode* attribute = object.GetAttribute(key, true)) return *attribute;
    // An empty key is a valid member; it is kept under the empty name rather
    // than lost (GetAttribute answers nothing for it).
    object.BecomeKind(JsonNodeType::Object);
    // A second empty key finds the child made by the first, as a repeated named key does.
    for (const auto& child : object.children_)
        if (child->name_.empty()) return *child;
    // A new node's name is already empty, so none is set.
    return *object.AppendChild(std::make_unique<JsonNode>());
}

void JsonParser::ParseObject(JsonNode& node) {
    DepthGuard guard(depth_);
    // The guard has counted this object already: level 512 passes and level 513 fails. tokenStart_
    // still points at the opening bracket.
    if (depth_ > MaxDepth) Fail("Nesting too deep", true, tokenStart_);
    ConsumeToken();
    while (true) {
        JsonToken token = LookAhead();
        // Commas are skipped wherever they stand between members, so {,"a":1,,} reads like
        // {"a":1}.
        if (token == JsonToken::Comma) {
            ConsumeToken();
            continue;
        }
        if (token == JsonToken::CurlyClose) {
            ConsumeToken();
            return;
        }
        // Whatever the token was, a key is read from here on.
        ConsumeToken();
        std::string key = ParseString();
        // Done before the look-up, so "Id" and "ID" fill the same attribute. Only ASCII letters
        // change; the bytes of longer UTF-8 sequences are left as they are.
        if (lowerCaseKeys_)
            for (char& ch : key)
                if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if (NextToken() != JsonToken::Colon) Fail("Missing ':' after a key", true, position_);
        ParseValue(AttributeFor(node, key));
    }
}

void JsonParser::ParseArray(JsonNode& node) {
    DepthGuard guard(depth_);
    if (depth_ > MaxDepth) Fail("Nesting too deep", true, tokenStart_);
    ConsumeToken();
    while (true) {
        JsonToken token = LookAhead();
        if (token == JsonToken::Comma) {
            ConsumeToken();
            continue;
        }
        if (token == JsonToken::SquaredClose) {
            ConsumeToken();
            return;
        }
        // The token looked at is the element's first and stays buffered for ParseValue. As commas
        // are not required, [1 2] gives two items. The item is attached before it is read, so it
        // stays in the tree if reading it fails.
        ParseValue(*node.NewArrayItem());
    }
}

bool JsonParser::ParseUnicode(std::u16string& units) {
    // Four UTF-16 code units must be left; any unit that is not a
    // hexadecimal digit counts as 0.
    std::size_t scan = position_;
    // Counts ahead without moving position_, so a false return has consumed nothing. A four-byte
    // sequence is two UTF-16 units.
    int available = 0;
    while (available < 4 && scan < json_.size()) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(json_[scan]));
        available += length == 4 ? 2 : 1;
        scan += length;
    }
    if (available < 4) return false;
    int value = 0;
    // The weight of the first of four hexadecimal digits, 16 cubed. For "00e9" the sum is 14 * 16
    // + 9 = 233, which is "é".
    int multiplier = 4096;
    int taken = 0;
    while (taken < 4) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(json_[position_]));
        // A character of several bytes becomes U+FFFD, which is no hexadecimal digit and so adds
        // 0.
        char32_t c = length == 1 ? static_cast<unsigned char>(json_[position_]) : U'\xFFFD';
        value += ParseSingleChar(c, multiplier);
        multiplier /= 16;
        taken += length == 4 ? 2 : 1;
        position_ += length;
    }
    units += static_cast<char16_t>(value);
    return true;
}

std::string JsonParser::ParseString() {
    builder_.clear();
    // Code units of \u escapes wait here, so that a surrogate pair written as
    // two escapes becomes one character.
    std::u16string units;
    auto flushUnits = [&] {
        if (units.empty()) return;
        builder_ += runtime::Utf16::ToUtf8(units);
        units.clear();
    };
    // The plain text from runStart up to position_ has not been copied yet; it is appended in one
    // piece at the next escape or at the closing quote.
    std::size_t runStart = position_;
    bool escaped = false;
    while (true) {
        if (position_ >= json_.size()) Fail("Unterminated string", false, 0);
        char c = json_[position_];
        if (c == '"') {
            std::size_t runEnd = position_++;
            // Without an escape the string is a single run, cut from the text without going
            // through builder_.
            if (!escaped) return json_.substr(runStart, runEnd - runStart);
            flushUnits();
            builder_.append(json_, runStart, runEnd - runStart);
            return builder_;
        }
        if (c != '\\') {
            ++position_;
            continue;
        }
        escaped = true;
        if (runStart < position_) {
            // The waiting units stand before this run in the text, so they must be written first.
            flushUnits();
            builder_.append(json_, runStart, position_ - runStart);
        }
        ++position_;
        if (position_ >= json_.size()) Fail("Unterminated string", false, 0);
        char e = json_[position_++];
        if (e != 'u') flushUnits();
        switch (e) {
            case '"': builder_ += '"'; break;
            case '\\': builder_ += '\\'; break;
            case '/': builder_ += '/'; break;
            case 'b': builder_ += '\b'; break;
            case 'f': builder_ += '\f'; break;
            case 'n': builder_ += '\n'; break;
            case 'r': builder_ += '\r'; break;
            case 't': builder_ += '\t'; break;
            case 'u': ParseUnicode(units); break;
            // An unknown escape keeps its backslash: \q yields both characters.
            default:
                builder_ += '\\';
                --position_;  // the character itself is copied as an ordinary one
                break;
        }
        runStart = position_;
    }
}

void JsonParser::ParseNumber(JsonNode& node) {
    std::size_t start = tokenStart_;
    std::size_t end = start + 1;
    while (end < json_.size() && IsNumberChar(json_[end])) ++end;
    position_ = end;
    std::string_view run = std::string_view(json_).substr(start, end - start);
    // A point or an exponent makes the run a double, so 1e3 is stored as the Number 1000 while
    // 1000 is stored as an Integer.
    if (run.find_first_of(".eE") != std::string_view::npos) {
        double value = 0.0;
        if (!runtime::Double::TryParse(run, value))
            Fail("Input string was not in a correct format: '" + std::string(run) + "'", true, start);
        node.SetNumberValue(value);
        return;
    }
    node.SetLongValue(CreateLong(run));
}

int JsonParser::ParseSingleChar(char32_t character, int multiplier) {
    int value = 0;
    if (character >= U'0' && character <= U'9') value = static_cast<int>(character - U'0');
    else if (character >= U'a' && character <= U'f') value = static_cast<int>(character - U'a') + 10;
    else if (character >= U'A' && character <= U'F') value = static_cast<int>(character - U'A') + 10;
    // For example, 'b' with multiplier 16 gives 11 * 16 = 176.
    return value * multiplier;
}

std::int64_t JsonParser::CreateLong(std::string_view text) {
    std::int64_t value = 0;
    CreateLong(value, text, 0, static_cast<int>(text.size()));
    return value;
}

bool JsonParser::CreateLong(std::int64_t& value, std::string_view text, int start, int count) {
    // Unsigned, because overflow then wraps by definition, where a signed value would make it
    // undefined.
    std::uint64_t magnitude = 0;
    bool negative = false;
    for (int i = start; i < start + count && i < static_cast<int>(text.size()); ++i) {
        char c = text[static_cast<std::size_t>(i)];
        if (c >= '0' && c <= '9') magnitude = magnitude * 10u + static_cast<std::uint64_t>(c - '0');
        else if (c == '-') negative = true;
        else if (c == '+') negative = false;
    }
    // Negating in unsigned arithmetic also covers the lowest value: for "-9223372036854775808" the
    // magnitude is 2^63, its negation is 2^63 again, and the cast gives the minimum.
    value = static_cast<std::int64_t>(negative ? 0u - magnitude : magnitude);
    return true;
}

}  // namespace zt
