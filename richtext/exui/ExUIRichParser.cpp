/*
 * Turns bracket markup into a flat list of nodes and gives those nodes their measuring and
 * selection arithmetic. ParseRichText walks the markup through ElementStep, which copies the
 * context in force and hands the position to a tag, line-break or plain-text step. A tag's step
 * changes that copy and comes back to ElementStep through ParseContent for what it encloses. The
 * steps return the next position, or -1 to end the parse. The converted markup and the lookup
 * tables live only during a parse, so the steps depend on ParseRichText having set them up.
 */
#include "richtext/exui/ExUIRichParser.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/UIFont.h"
#include "richtext/exui/ExUIRichCommon.h"
#include "richtext/exui/ExUIRichFontStyle.h"

namespace zt {

namespace {

// Id given to an event whose first value part is not a readable number.
constexpr int NoEventId = 16777215;

// A signed decimal 32-bit number with white space around it; false for
// anything else (empty, letters, out of range).
bool ReadInt(std::u16string_view part, int& result) {
    size_t b = 0, e = part.size();
    auto space = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    while (b < e && space(part[b])) ++b;
    while (e > b && space(part[e - 1])) --e;
    if (b == e) return false;
    bool negative = false;
    if (part[b] == u'+' || part[b] == u'-') {
        negative = part[b] == u'-';
        if (++b == e) return false;
    }
    long long value = 0;
    for (size_t i = b; i < e; ++i) {
        if (part[i] < u'0' || part[i] > u'9') return false;
        value = value * 10 + (part[i] - u'0');
        // Checked at each digit so that value cannot overflow. One more than INT_MAX is let
        // through because "-2147483648" needs it; the range check after the sign is applied
        // refuses it when positive.
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return false;
    result = static_cast<int>(value);
    return true;
}

// Tells a missing part from an unreadable one: only an index past the end gives the fallback,
// while an empty or non-numeric part gives 0. With "x" as the single part, index 0 yields 0 and
// index 1 the fallback.
int IntOr(const std::vector<std::u16string>& parts, size_t index, int fallback) {
    int value = 0;
    if (index >= parts.size()) return fallback;
    return ReadInt(parts[index], value) ? value : 0;
}

}  // namespace

// Until this has run, keepRaw_ is false, and a parse neither keeps the raw text nor gives
// top-level nodes the extent of the whole markup. Nodes of an earlier parse stay; Free drops them.
void ExUIRichParser::Init() {
    markup_.clear();
    rawText_.clear();
    keepRaw_ = true;
}

void ExUIRichParser::Free() {
    nodes_.clear();
    if (!rawText_.empty()) rawText_.clear();
}

// Resets the state of the last parse, builds the tables and steps through the markup. The result
// tells only whether there was markup: a stop by -1 still gives true, with the nodes made so far.
bool ExUIRichParser::ParseRichText(const std::string& markup) {
    Free();
    if (markup.empty()) return false;
    markup_ = runtime::Utf16::ToUtf16(markup);
    const int length = static_cast<int>(markup_.size());
    // The extra entry past the last unit is the -1 that the backward fill starts from: a ']' names
    // itself, and another unit takes the answer of the unit after it. For "a]b" the entries are 1,
    // 1, -1, -1.
    nextClose_.assign(static_cast<size_t>(length) + 1, -1);
    for (size_t i = markup_.size(); i-- > 0;) nextClose_[i] = markup_[i] == u']' ? static_cast<int>(i) : nextClose_[i + 1];
    // ClosersOf takes an empty table as not yet built, so one left over from the previous markup
    // would be used with wrong positions.
    for (std::vector<int>& match : closers_) match.clear();
    nesting_ = 0;
    boundWarned_ = false;
    auto whole = std::make_shared<ExUIRichRawInfo>();
    if (keepRaw_) {
        rawText_ = markup;
        *whole = {0, length, 0, length};
    }
    Context top;
    for (int pos = 0; pos < length && pos != -1;) {
        top.richRawInfo = whole;
        top.alignment = defaultAlignment;
        pos = ElementStep(pos, length - pos, top);
    }
    // The nodes hold their own copies of the text, so the working data can go. Their raw positions
    // remain UTF-16 offsets, not byte offsets into GetRawText.
    markup_.clear();
    nextClose_.clear();
    for (std::vector<int>& match : closers_) match.clear();
    return true;
}

// The pointer leads into the node vector, so the next ParseRichText or Free makes it invalid. An
// index out of range gives null.
const ExUIRichTextNodeEx* ExUIRichParser::GetRichTextNode(int index) const {
    return index >= 0 && index < GetNodeCount() ? &nodes_[static_cast<size_t>(index)] : nullptr;
}

// Compares the nodes other than line breaks with the first of them; fewer than two nodes, or line
// breaks alone, also give true. Fonts, styles and events are compared by pointer, so
// "[F=255,0,0]a[/F][F=255,0,0]b[/F]" gives false although the colours match.
bool ExUIRichParser::IsSingleTextNode() const {
    if (nodes_.size() < 2) return true;
    const auto first = std::find_if(nodes_.begin(), nodes_.end(),
                                    [](const auto& n) { return n.richType != ExUIRichType::NewLine; });
    if (first == nodes_.end()) return true;
    return std::all_of(nodes_.begin(), nodes_.end(), [&](const ExUIRichTextNodeEx& n) {
        return n.richType == ExUIRichType::NewLine ||
               (n.font == first->font && n.style == first->style && n.event == first->event &&
                n.richType == first->richType);
    });
}

int ExUIRichParser::ElementStep(int pos, int count, const Context& context) {
    // What a tag sets holds for its content only: it changes this copy.
    Context own = context;
    if (pos >= static_cast<int>(markup_.size())) return -1;
    const ExUIRichType type = GetNextRichType(pos);
    if (type != ExUIRichType::NewLine && type != ExUIRichType::None) {
        // nesting_ counts the elements open around pos, so with a limit of 32 the 33rd level is
        // the first refused. Line breaks are still recognised past either limit.
        const bool tooDeep = nesting_ >= MaxNesting, tooFar = pos >= MaxTaggedUnits;
        if (tooDeep || tooFar) {
            if (!boundWarned_) {
                boundWarned_ = true;
                engine::Debug::LogWarning(tooDeep ? "ExUIRichParser: markup nested too deep, the rest shown as text"
                                                  : "ExUIRichParser: markup too long, the rest shown as text");
            }
            return ParsePlainText(pos, count, own);
        }
    }
    switch (type) {
        case ExUIRichType::Image: return ParseElement(pos, count, own, ExUIRichType::Image, u'I');
        case ExUIRichType::NewLine: return ParseNewLine(pos, own);
        case ExUIRichType::Font: return ParseElement(pos, count, own, ExUIRichType::Font, u'F');
        case ExUIRichType::Event: return ParseElement(pos, count, own, ExUIRichType::Event, u'E');
        case ExUIRichType::Style: return ParseElement(pos, count, own, ExUIRichType::Style, u'S');
        case ExUIRichType::Align: return ParseElement(pos, count, own, ExUIRichType::Align, u'A');
        default: return ParsePlainText(pos, count, own);
    }
}

// Looks at the opening only: "[F=" is enough, and GetTag and InspectLicity find out whether the
// tag has its ']' and its closer. A line break is the newline unit itself or the two units
// backslash and n.
ExUIRichType ExUIRichParser::GetNextRichType(int pos) const {
    const int length = static_cast<int>(markup_.size());
    if (markup_.empty() || pos >= length) return ExUIRichType::None;
    const char16_t c = markup_[static_cast<size_t>(pos)];
    if (c == u'\n') return ExUIRichType::NewLine;
    if (pos + 1 < length && c == u'\\' && markup_[static_cast<size_t>(pos) + 1] == u'n') return ExUIRichType::NewLine;
    if (length - pos < 3 || c != u'[' || markup_[static_cast<size_t>(pos) + 2] != u'=') return ExUIRichType::None;
    switch (markup_[static_cast<size_t>(pos) + 1]) {
        case u'I': return ExUIRichType::Image;
        case u'F': return ExUIRichType::Font;
        case u'E': return ExUIRichType::Event;
        case u'S': return ExUIRichType::Style;
        case u'A': return ExUIRichType::Align;
        default: return ExUIRichType::None;
    }
}

bool ExUIRichParser::IsCloser(int pos, char16_t letter) const {
    const int length = static_cast<int>(markup_.size());
    if (pos < 0 || length - pos < 4) return false;
    const auto at = [&](int k) { return markup_[static_cast<size_t>(k)]; };
    return at(pos) == u'[' && at(pos + 1) == u'/' && at(pos + 2) == letter && at(pos + 3) == u']';
}

const std::vector<int>& ExUIRichParser::ClosersOf(ExUIRichType type, char16_t letter) {
    std::vector<int>& match = closers_[static_cast<size_t>(std::string_view("IFESA").find(static_cast<char>(letter)))];
    // A built table has one entry more than the markup has units, so it is never empty.
    if (!match.empty()) return match;
    // The element scan counts like openers up and closers down from its
    // content start; with the running count `level` over the whole markup,
    // the closer that ends content starting at p is the first closer at or
    // after p where the count stands as it did at p.
    const int length = static_cast<int>(markup_.size());
    match.assign(static_cast<size_t>(length) + 1, -1);
    std::vector<int> level(static_cast<size_t>(length) + 1, 0);
    // In "[F=1]a[F=2]b[/F]c[/F]" the level is 1 at position 5 and 2 at position 11. The closer at
    // 12 has level 2 and the one at 17 level 1, so content from 5 ends at 17 and content from 11
    // ends at 12.
    for (int i = 0; i < length; ++i) {
        int step = 0;
        if (IsCloser(i, letter)) step = -1;
        else if (GetNextRichType(i) == type) step = 1;
        level[static_cast<size_t>(i) + 1] = level[static_cast<size_t>(i)] + step;
    }
    // The level lies between -length and length, so it is shifted by length to index this array.
    // Walking backwards, each slot holds the closer last met at its level, which is the nearest
    // one at or after i.
    std::vector<int> nearest(2 * static_cast<size_t>(length) + 1, -1);
    for (int i = length - 1; i >= 0; --i) {
        const size_t at = static_cast<size_t>(level[static_cast<size_t>(i)] + length);
        if (IsCloser(i, letter)) nearest[at] = i;
        match[static_cast<size_t>(i)] = nearest[at];
    }
    return match;
}

// Finds a tag's value and content and returns where parsing goes on, or -1, with the outputs not
// set, when no ']' lies in the region. For "[F=255,0,0]red[/F] plain" the first ']' is at 10, so
// the value is 7 units from 3, the content 3 units from 11, and the result 18. InspectLicity must
// still confirm the closer.
int ExUIRichParser::GetTag(int start, int count, ExUIRichType type, char16_t letter, int& valueStart,
                           int& valueLength, int& contentStart, int& contentLength) {
    const int length = static_cast<int>(markup_.size());
    const int end = std::min(start + count, length);
    const int close = nextClose_[static_cast<size_t>(start)];
    if (close < 0 || close >= end) return -1;
    valueStart = start + 3;
    valueLength = close - start - 3;
    contentStart = close + 1;
    // The scan for the closing tag has a budget of `count` characters from
    // the content start and stops at the markup's end; without its closer in
    // reach it stops at the first position it steps on past that limit
    // (stepping over a whole closer of the letter at a time).
    const int closer = ClosersOf(type, letter)[static_cast<size_t>(contentStart)];
    const int limit = contentStart + count;
    int i = std::min(limit, length);
    if (closer >= 0 && closer < limit) {
        i = closer;
    } else {
        // With i at 20 and a closer at 18, the scan steps over that closer whole and i becomes 22.
        for (int j = std::max(i - 3, contentStart); j < i; ++j) {
            if (IsCloser(j, letter)) {
                i = j + 4;
                break;
            }
        }
    }
    // A found closer passes this test, as three more units follow its '['. Otherwise the scan has
    // run out at the markup's end, and the content is what is left of the region: "[F=1]abc" gives
    // content length 3 and result 8, and InspectLicity then turns it down.
    if (i + 1 < length) {
        contentLength = i - contentStart;
        return i + 4;
    }
    contentLength = start + count - contentStart;
    return length;
}

// Confirms that the element, cut to its region, ends in a closer of its letter. In
// "[A=1][F=1]x[/A][/F]" the region of the inner tag ends at 11, before its closer, so that tag is
// shown as text.
bool ExUIRichParser::InspectLicity(char16_t letter, int start, int count, int contentStart,
                                   int contentLength) const {
    const int length = static_cast<int>(markup_.size());
    const int elementLength = std::min(start + count, contentStart + contentLength + 4) - start;
    // Eight units are the least an element can have: "[F=]" and "[/F]".
    if (elementLength < 8 || start + elementLength > length) return false;
    const int tail = start + elementLength - 4;
    auto at = [&](int k) { return markup_[static_cast<size_t>(k)]; };
    if (at(tail) != u'[' || at(tail + 1) != u'/' || at(tail + 2) != letter || at(tail + 3) != u']') return false;
    const int close = nextClose_[static_cast<size_t>(start)];
    return close >= 0 && close < contentStart + contentLength && close < tail;
}

// An empty value gives no parts at all, whereas an empty place between commas gives an empty part:
// "5,,a" becomes "5", "" and "a".
std::vector<std::u16string> ExUIRichParser::ValueParts(int valueStart, int valueLength) const {
    std::vector<std::u16string> parts;
    if (valueLength <= 0) return parts;
    const std::u16string value = markup_.substr(static_cast<size_t>(valueStart), static_cast<size_t>(valueLength));
    size_t from = 0;
    for (size_t comma = value.find(u','); comma != std::u16string::npos; comma = value.find(u',', from)) {
        parts.push_back(value.substr(from, comma - from));
        from = comma + 1;
    }
    parts.push_back(value.substr(from));
    return parts;
}

// The reference holds only until the next AddNode, which may move the vector, so callers fill the
// node before they parse on.
ExUIRichTextNodeEx& ExUIRichParser::AddNode(ExUIRichType type, const Context& context) {
    ExUIRichTextNodeEx& node = nodes_.emplace_back();
    node.richType = type;
    node.alignment = context.alignment;
    node.location = context.location;
    return node;
}

// Handles one tagged element: GetTag measures it, InspectLicity confirms it, the value then
// changes the context, and ParseContent parses the inside under that context. An image is the
// exception, as it becomes a node at once.
int ExUIRichParser::ParseElement(int start, int count, Context& context, ExUIRichType type, char16_t letter) {
    // Font and style replace each other, the inner tag winning. A font inside a style inside
    // another font therefore starts from defaultFont and inherits nothing from the outer one.
    if (type == ExUIRichType::Font) context.richStyle.reset();
    if (type == ExUIRichType::Style) context.richFont.reset();
    int vs = -1, vl = 0, cs = -1, cl = 0;
    const int next = GetTag(start, count, type, letter, vs, vl, cs, cl);
    if (next == -1) {
        ParsePlainText(start, count, context);
        return -1;
    }
    // The 4 takes in the closer. The region's end caps the sum because a closer may lie outside
    // the enclosing element.
    const int elementLength = std::min(start + count, cs + cl + 4) - start;
    auto raw = std::make_shared<ExUIRichRawInfo>(ExUIRichRawInfo{start, elementLength, cs, cl});
    if (!InspectLicity(letter, start, count, cs, cl)) {
        ParsePlainText(start, elementLength, context);
        return next;
    }
    const std::vector<std::u16string> parts = ValueParts(vs, vl);
    const int taggedLength = cs + cl - start + 4;
    switch (type) {
        case ExUIRichType::Image: {
            // Tags inside an image's content are part of its name.
            ExUIRichTextNodeEx& node = AddNode(ExUIRichType::Image, context);
            node.imageName = runtime::Utf16::ToUtf8(std::u16string_view(markup_).substr(static_cast<size_t>(cs),
                                                                                        static_cast<size_t>(cl)));
            // "[I=1,32,24]icon[/I]" gives interval 1, width 32 and height 24, with -1 and 0 for
            // the missing frame index and mode.
            node.frameInterval = IntOr(parts, 0, 1);
            node.imageWidth = IntOr(parts, 1, 0);
            node.imageHeight = IntOr(parts, 2, 0);
            node.frameIndex = IntOr(parts, 3, -1);
            node.imageMode = IntOr(parts, 4, 0);
            node.charLength = 1;
            node.rawInfo = raw;
            // An image inside a link keeps the event, but it takes over neither font nor style.
            node.event = context.richEvent;
            return next;
        }
        case ExUIRichType::Font: {
            // An inner element gets its own copy of the enclosing font, so
            // recolouring it leaves the enclosing element's text as it was.
            auto font = context.richFont ? std::make_shared<ExUIRichFont>(*context.richFont)
                                         : std::make_shared<ExUIRichFont>();
            if (!context.richFont) {
                font->baseFont = defaultFont;
                font->secondFont = defaultFont;
            }
            font->effectColor = engine::Color::black();
            font->fromMarkup = true;
            font->blackFromMinusOne = false;
            font->rawStart = start;
            font->rawLength = taggedLength;
            const int r = parts.empty() ? 0 : IntOr(parts, 0, 0);
            const int g = IntOr(parts, 1, 0);
            const int b = IntOr(parts, 2, 0);
            // One component of -1 is enough to make the colour black, with the flag recording why.
            // Missing or unreadable components count as 0, so "[F=255]" is pure red.
            font->blackFromMinusOne = r == -1 || g == -1 || b == -1;
            font->color = font->blackFromMinusOne ? engine::Color(0.0f, 0.0f, 0.0f, 1.0f)
                                                  : engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
            context.richFont = font;
            context.richStyle.reset();
            break;
        }
        case ExUIRichType::Event: {
            // An empty id returns -1, which ends the whole parse. An id that is present but not a
            // number becomes NoEventId instead.
            if (parts.empty() || parts[0].empty()) return -1;
            auto event = std::make_shared<ExUIRichEvent>();
            event->rawStart = start;
            event->rawLength = elementLength;
            if (!ReadInt(parts[0], event->id)) event->id = NoEventId;
            // Empty parts are dropped, so a parameter's index need not match its place in the
            // value: "5,,a" gives id 5 and the single parameter "a".
            for (size_t i = 1; i < parts.size(); ++i)
                if (!parts[i].empty()) event->params.push_back(runtime::Utf16::ToUtf8(parts[i]));
            // The link style replaces an enclosing style while richFont stays. A font or style tag
            // inside the link replaces this style in turn, but the event remains in force.
            auto link = std::make_shared<ExUIRichStyle>();
            link->Init(LinkStyleName);
            link->rawStart = 0;
            link->rawLength = 0;
            context.richEvent = event;
            context.richStyle = link;
            break;
        }
        case ExUIRichType::Style: {
            auto style = std::make_shared<ExUIRichStyle>();
            // The name is the whole value, commas included, so the split parts are not used.
            style->Init(runtime::Utf16::ToUtf8(
                std::u16string_view(markup_).substr(static_cast<size_t>(vs), static_cast<size_t>(std::max(vl, 0)))));
            style->rawStart = start;
            style->rawLength = taggedLength;
            context.richStyle = style;
            break;
        }
        default: {  // alignment
            // An unreadable value sets -1; it does not fall back to the alignment around the
            // element or to defaultAlignment.
            int alignment = -1;
            if (parts.empty() || !ReadInt(parts[0], alignment)) alignment = -1;
            context.alignment = alignment;
            break;
        }
    }
    // Text and line breaks inside now report this element as the one that encloses them.
    context.richRawInfo = raw;
    // The count must come down again on every way out of the content, or later tags would be taken
    // as nested too deep.
    ++nesting_;
    const int parsed = ParseContent(cs, cl, context);
    --nesting_;
    return parsed == -1 ? -1 : next;
}

// Steps until the content's end is reached or passed. In "[A=1][F=1]x[/A][/F]" the inner step
// returns 19 although the content ends at 11. The caller goes on from its own next position, so
// the result only tells whether the parse stopped.
int ExUIRichParser::ParseContent(int contentStart, int contentLength, const Context& context) {
    const int end = contentStart + contentLength;
    for (int p = contentStart; p < static_cast<int>(markup_.size()) && end - p > 0;) {
        p = ElementStep(p, end - p, context);
        if (p == -1) return -1;
    }
    return 0;
}

int ExUIRichParser::ParsePlainText(int start, int count, const Context& context) {
    // The run ends at its first line break, or before the first '[' after the
    // start when that one opens a tag; a first '[' that opens none leaves the
    // run to the region's end (later tags included). One pass, so a region
    // of many short runs is not searched to its end for each.
    int run = count;
    bool bracketSeen = false;
    for (int k = 0; k < count; ++k) {
        const size_t at = static_cast<size_t>(start + k);
        const char16_t c = markup_[at];
        if (c == u'\n' || (k + 1 < count && c == u'\\' && markup_[at + 1] == u'n')) {
            run = k;
            break;
        }
        if (c == u'[' && !bracketSeen) {
            bracketSeen = true;
            // A '[' at the very start is no tag or one already refused. Ending the run there would
            // leave it empty and the parse without progress.
            if (k > 0 && GetNextRichType(start + k) != ExUIRichType::None) {
                run = k;
                break;
            }
        }
    }
    // A run can only be empty on a line break, which the element step takes.
    if (run <= 0) return -1;
    ExUIRichTextNodeEx& node = AddNode(ExUIRichType::Text, context);
    node.text = runtime::Utf16::ToUtf8(
        std::u16string_view(markup_).substr(static_cast<size_t>(start), static_cast<size_t>(run)));
    node.textLength = run;
    node.charLength = run;
    node.font = context.richFont;
    node.style = context.richStyle;
    // The single unit is per run, not per link: a link with a line break inside makes two text
    // nodes of one unit each.
    if (context.richEvent) {
        node.event = context.richEvent;
        node.charLength = 1;
    }
    // The element half names the innermost tag around the run, the content half the run itself:
    // "red" in "[F=255,0,0]red[/F] plain" gets 0, 18, 11, 3.
    const ExUIRichRawInfo outer = context.richRawInfo ? *context.richRawInfo : ExUIRichRawInfo{};
    node.rawInfo = std::make_shared<ExUIRichRawInfo>(ExUIRichRawInfo{outer.elementStart, outer.elementLength, start, run});
    return start + run;
}

int ExUIRichParser::ParseNewLine(int pos, const Context& context) {
    // The node's text is one unit for both forms of line break; only rawInfo keeps how many units
    // the markup spent.
    const int consumed = markup_[static_cast<size_t>(pos)] == u'\n' ? 1 : 2;
    ExUIRichTextNodeEx& node = AddNode(ExUIRichType::NewLine, context);
    node.text = std::string(NewLineText);
    node.textLength = 1;
    node.charLength = 1;
    const ExUIRichRawInfo outer = context.richRawInfo ? *context.richRawInfo : ExUIRichRawInfo{};
    node.rawInfo =
        std::make_shared<ExUIRichRawInfo>(ExUIRichRawInfo{outer.elementStart, outer.elementLength, pos, consumed});
    return pos + consumed;
}

// The list is not cleared first, so the count includes names it already held. AddLocation drops
// the repeats.
int ExUIRichParser::GetLocationList(ExUIRichLocationList& list) const {
    for (const ExUIRichTextNodeEx& node : nodes_)
        if (!node.location.empty()) list.AddLocation(node.location);
    return list.GetCount();
}

// A style frame at this index decides even when its own font is null; the rich font's base font is
// tried only without such a frame.
const UIFont* ExUIRichParam::GetFont(int index) const {
    if (richStyle) {
        if (const ExUIRichFontStyle* frame = richStyle->GetFontStyle(index)) return frame->GetFont();
    }
    return richFont ? richFont->baseFont : nullptr;
}

// Image, alignment, location and selection fields are left as they are, also when Init reuses a
// node.
void ExUIRichTextNodeEx::Clear() {
    ClearText();
    charLength = 0;
    font.reset();
    style.reset();
    event.reset();
    rawInfo.reset();
}

void ExUIRichTextNodeEx::ClearText() {
    text.clear();
    width = height = 0;
    textLength = 0;
}

// Set the type first, since it decides whether charLength is 1 or the UTF-16 length; `length` is
// stored as given. This also overwrites the single unit of a link, so SetRichEvent belongs after
// SetText.
void ExUIRichTextNodeEx::SetText(std::string value, int length) {
    ClearText();
    charLength = 0;
    if (value.empty()) return;
    text = std::move(value);
    textLength = length;
    charLength = richType == ExUIRichType::NewLine ? 1 : runtime::Utf16::Length(text);
}

// A null event does not bring back the charLength the text had before.
void ExUIRichTextNodeEx::SetRichEvent(std::shared_ptr<ExUIRichEvent> e) {
    event = std::move(e);
    if (event) charLength = 1;
}

// Writes into the existing object if there is one, so a copy of this node that shares the pointer
// sees the change.
void ExUIRichTextNodeEx::SetRichRawInfo(int elementStart, int elementLength, int contentStart, int contentLength) {
    if (!rawInfo) rawInfo = std::make_shared<ExUIRichRawInfo>();
    *rawInfo = {elementStart, elementLength, contentStart, contentLength};
}

void ExUIRichTextNodeEx::SetImage(std::string name, int imageWidthValue, int imageHeightValue, int interval) {
    imageName = std::move(name);
    imageWidth = imageWidthValue;
    imageHeight = imageHeightValue;
    frameInterval = interval;
    charLength = 1;
}

// Counts the units of a range that fall within `length`. A negative start uses up part of the
// count: start -2 with count 5 leaves 3. With length 10, start 8 and count 5 give 2.
int ExUIRichTextNodeEx::GetTextLen(int pos, int length, int start, int count) const {
    if (pos == -1) return 0;
    if (start < 0) count += start;
    if (count <= 0 || pos >= runtime::Utf16::Length(text)) return 0;
    return std::min(length - std::max(start, 0), count);
}

const UIFont* ExUIRichTextNodeEx::MeasuringFont(int index) const {
    return ExUIRichCommon::GetFontInfo(style.get(), font.get(), index);
}

// The first positive result is kept, so index and font matter only until then; ClearText resets
// it. Without a font the width stays 0 and the next call tries again.
int ExUIRichTextNodeEx::GetWidth(int index) {
    if (width > 0) return width;
    if (richType == ExUIRichType::Image) return width = imageWidth;
    const UIFont* measuring = MeasuringFont(index);
    if (!measuring) return width;
    return width = ExUIRichCommon::GetStringWidth(text, textLength, measuring);
}

int ExUIRichTextNodeEx::GetHeight(int index) {
    if (height > 0) return height;
    if (richType == ExUIRichType::Image) return height = imageHeight;
    const UIFont* measuring = MeasuringFont(index);
    if (!measuring) return height;
    // The height is the font's default size, whatever the text holds.
    return height = measuring->defaultSize();
}

// A link or an image is one unit at position 0: a range covering it gets the stored width, so
// GetWidth must have run before, and a range from 1 on gets 0. Other text is measured in the font
// of style frame 0.
int ExUIRichTextNodeEx::GetCharWidth(int start, int count) {
    if (count <= 0) return 0;
    if (event || richType == ExUIRichType::Image) return start <= 0 && start + count > 0 ? width : 0;
    if (richType == ExUIRichType::NewLine) return 0;
    const std::u16string units = runtime::Utf16::ToUtf16(text);
    const int from = std::clamp(start, 0, static_cast<int>(units.size()));
    return ExUIRichCommon::GetStringWidth(std::u16string_view(units).substr(static_cast<size_t>(from)), count,
                                          MeasuringFont(0));
}

// Clips the range to the node: with charLength 5, start 3 and count 10 select 2 units. A refused
// range resets only selected and selectStart, so the other selection fields mean something only
// while selected is true.
int ExUIRichTextNodeEx::SetSelect(int start, int count) {
    if (count > 0 && start >= 0 && start <= charLength - 1) {
        selectStart = start;
        selectLength = std::min(charLength - start, count);
        selected = true;
        selectOffset = GetCharWidth(0, start);
        selectWidth = GetCharWidth(start, selectLength);
        return selectLength;
    }
    selected = false;
    selectStart = -1;
    return 0;
}

}  // namespace zt
