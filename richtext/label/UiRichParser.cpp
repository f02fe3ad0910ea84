/*
 * Turns a marked-up string into a flat list of nodes by cutting pieces off its front.
 * ParseRichText asks GetNextRichType what the remaining text starts with and passes it to the
 * matching parse method, which appends a node to richedList_ and returns what is still to be cut.
 * An empty rest ends the loop. The cutting works on views of the caller's text, while the nodes
 * keep copies of their own and so outlive it.
 */
#include "richtext/label/UiRichParser.h"

#include <cstdio>

#include "platform/runtime/Number.h"

namespace zt {

namespace {

int ToInt(std::string_view text) {
    int value = 0;
    if (!runtime::Int32::TryParse(text, value))
        throw UiRichParser::ParseError("rich text parameter is not an integer: " + std::string(text));
    return value;
}

// Empty pieces are kept, so the callers can judge a tag by its number of parts: "1,,3" gives three
// and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) return parts;
        from = comma + 1;
    }
}

// Views into the text given to CutTag, valid only as long as that text is.
struct Tag {
    std::string_view whole, params, display, rest;
};

// The tag up to its closing, split at the first terminator; false without a closing.
bool CutTag(std::string_view text, std::string_view close, Tag& tag) {
    const size_t end = text.find(close);
    if (end == std::string_view::npos) return false;
    tag.whole = text.substr(0, end + close.size());
    tag.rest = text.substr(end + close.size());
    // The search starts at 3 to skip the opening, which is three characters long for both callers.
    // In "[I=[/I]" the first terminator found belongs to the closing, past `end`, so the tag
    // counts as having none.
    const size_t terminator = tag.whole.find(UiRichParser::ParamEnd, 3);
    if (terminator == std::string_view::npos || terminator > end)
        throw UiRichParser::ParseError("rich text tag without its terminator: " + std::string(tag.whole));
    // For "[F=255,0,0]red[/F]" the terminator is at 10 and end at 14: params is "255,0,0" and
    // display the three characters from 11, "red".
    tag.params = tag.whole.substr(3, terminator - 3);
    tag.display = tag.whole.substr(terminator + 1, end - terminator - 1);
    return true;
}

}  // namespace

// Judges by the first three characters alone, so 2, 3 or 4 does not promise that the tag is closed
// or well formed. Only an empty text gives 0.
int UiRichParser::GetNextRichType(std::string_view text) {
    if (text.empty()) return 0;
    if (text.size() <= 2) return 1;
    const std::string_view head = text.substr(0, 3);
    if (head == ImageOpen) return 2;
    if (head == EventOpen) return 3;
    if (head == FontOpen) return 4;
    return 1;
}

bool UiRichParser::ParseRichText(std::string_view text) {
    while (!text.empty()) {
        switch (GetNextRichType(text)) {
            case 1: text = ParseText(text); break;
            case 2: text = ParseRichImage(text); break;
            case 3: text = ParseRichEvent(text); break;
            case 4: text = ParseRichFont(text); break;
            default: return true;
        }
    }
    return true;
}

void UiRichParser::AddText(std::string_view text) {
    auto node = std::make_unique<RichTextNode>();
    node->rawText = node->text = std::string(text);
    richedList_.push_back(std::move(node));
}

std::string_view UiRichParser::ParseText(std::string_view text) {
    const size_t at = text.find(TagStart);
    // Only the first tag-start is looked at.
    if (at != std::string_view::npos && GetNextRichType(text.substr(at)) >= 2) {
        AddText(text.substr(0, at));
        return text.substr(at);
    }
    AddText(text);
    return {};
}

std::string_view UiRichParser::ParseRichImage(std::string_view text) {
    Tag tag;
    if (!CutTag(text, ImageClose, tag)) {
        AddText(text);
        return {};
    }
    const std::vector<std::string_view> parts = Split(tag.params);
    // A wrong count is not an error: the tag and all that follows it are kept as plain text.
    if (parts.size() != 4) {
        AddText(text);
        return {};
    }
    auto node = std::make_unique<RichNodeImage>();
    node->rawText = std::string(tag.whole);
    node->spriteName = std::string(tag.display);
    // ToInt may throw, so the node joins the list only once all four numbers are read.
    for (size_t i = 0; i < 4; ++i) node->values[i] = ToInt(parts[i]);
    richedList_.push_back(std::move(node));
    return tag.rest;
}

std::string_view UiRichParser::ParseRichFont(std::string_view text) {
    Tag tag;
    if (!CutTag(text, FontClose, tag)) {
        AddText(text);
        return {};
    }
    const std::vector<std::string_view> parts = Split(tag.params);
    if (parts.size() != 3) {
        AddText(text);
        return {};
    }
    auto node = std::make_unique<RichNodeFont>();
    char digits[8];
    for (std::string_view part : parts) {
        // Only the low byte is kept, so each part gives exactly two digits: 255 becomes "FF", 256
        // becomes "00" and -1 becomes "FF".
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(ToInt(part)) & 0xFFu);
        node->colour += digits;
    }
    node->rawText = std::string(tag.whole);
    node->displayText = std::string(tag.display);
    node->text = std::string(FontHead) + node->colour + std::string(FontHeadEnd) + node->displayText +
                 std::string(FontTail);
    richedList_.push_back(std::move(node));
    return tag.rest;
}

std::string_view UiRichParser::ParseRichEvent(std::string_view text) {
    const size_t end = text.find(EventClose);
    if (end == std::string_view::npos) {
        auto node = std::make_unique<RichTextNode>();
        node->rawText = std::string(text);
        richedList_.push_back(std::move(node));
        return {};
    }
    const std::string_view whole = text.substr(0, end + EventClose.size());
    // Only the first comma separates. In "[E=12,a,b]cd[/E]" it is at 5 and the terminator at 9,
    // which gives the id 12 and the argument "a,b".
    const size_t separator = whole.find(IdSeparator, 3);
    if (separator == std::string_view::npos)
        throw ParseError("rich text event without its id separator: " + std::string(whole));
    const size_t terminator = whole.find(ParamEnd, 3);
    if (terminator == std::string_view::npos || terminator > end)
        throw ParseError("rich text tag without its terminator: " + std::string(whole));
    auto node = std::make_unique<RichNodeEvent>();
    node->rawText = std::string(whole);
    node->eventId = ToInt(whole.substr(3, separator - 3));
    node->argument = separator < terminator ? std::string(whole.substr(separator + 1, terminator - separator - 1)) : "";
    const std::string_view display = whole.substr(terminator + 1, end - terminator - 1);
    node->displayText = std::string(1, TagStart) + std::string(display) + std::string(1, ParamEnd);
    richedList_.push_back(std::move(node));
    return text.substr(end + EventClose.size());
}

}  // namespace zt
