/*
 * Measures, wraps and places text for the label settings held in static fields. A caller sets the
 * fields, calls Update to derive the final sizes, calls Prepare for a dynamic font, and then
 * wraps, measures or prints. Text is turned into UTF-16, cut into tokens and gathered into lines
 * that are ranges of tokens. WrapText decides where lines break, while the measuring and printing
 * calls share LayOut, so their sizes and positions agree. The fields are shared by all callers, so
 * they must be set again before another label is handled.
 */
#include "platform/widgets/NGUIText.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/UIFont.h"

namespace zt {

const UIFont* NGUIText::bitmapFont = nullptr;
engine::Font* NGUIText::dynamicFont = nullptr;
int NGUIText::fontSize = 16;
float NGUIText::fontScale = 1.0f;
float NGUIText::pixelDensity = 1.0f;
engine::FontStyle NGUIText::fontStyle = engine::FontStyle::Normal;
NGUIText::Alignment NGUIText::alignment = NGUIText::Left;
engine::Color NGUIText::tint = engine::Color::white();
int NGUIText::rectWidth = 1000000;
int NGUIText::rectHeight = 1000000;
int NGUIText::regionWidth = 1000000;
int NGUIText::regionHeight = 1000000;
// 0 sets no limit of its own; the region's height then decides how many lines fit.
int NGUIText::maxLines = 0;
bool NGUIText::gradient = false;
engine::Color NGUIText::gradientBottom = engine::Color::white();
engine::Color NGUIText::gradientTop = engine::Color::white();
bool NGUIText::encoding = false;
float NGUIText::spacingX = 0.0f;
float NGUIText::spacingY = 0.0f;
bool NGUIText::premultiply = false;
NGUIText::SymbolStyle NGUIText::symbolStyle = NGUIText::Normal;
// From here on the values are results of Update. They go stale when an input above changes.
int NGUIText::finalSize = 0;
float NGUIText::finalSpacingX = 0.0f;
float NGUIText::finalLineHeight = 0.0f;
float NGUIText::baseline = 0.0f;
bool NGUIText::useSymbols = false;

namespace {

// Advances of the first 128 characters in one dynamic font, size and style.
// A layout measures the same few glyphs on every line and every shrink try;
// a request for characters or a change of font starts the cache afresh.
struct AdvanceCache {
    static constexpr int Unknown = INT_MIN;
    // Both marks lie far from real advances. Missing records that the font lacks the character, so
    // that it is not asked again, whereas Unknown means not asked yet.
    static constexpr int Missing = INT_MIN + 1;
    const engine::Font* font = nullptr;
    int size = 0;
    engine::FontStyle style = engine::FontStyle::Normal;
    std::array<int, 128> advance{};

    // ch must be below 128. The caller fills in the returned slot when it reads Unknown.
    int& For(char32_t ch) {
        if (font != NGUIText::dynamicFont || size != NGUIText::finalSize || style != NGUIText::fontStyle) {
            font = NGUIText::dynamicFont;
            size = NGUIText::finalSize;
            style = NGUIText::fontStyle;
            advance.fill(Unknown);
        }
        return advance[ch];
    }
    // A null font cannot match, since For is called with a dynamic font set, so the next call
    // refills the table.
    void Forget() { font = nullptr; }
};
AdvanceCache advances;

const bool kHooked = [] {
    engine::StaticState::AddResetHook([] {
        advances.Forget();
        NGUIText::bitmapFont = nullptr;
        NGUIText::dynamicFont = nullptr;
        NGUIText::fontSize = 16;
        NGUIText::fontScale = 1.0f;
        NGUIText::pixelDensity = 1.0f;
        NGUIText::fontStyle = engine::FontStyle::Normal;
        NGUIText::alignment = NGUIText::Left;
        NGUIText::tint = engine::Color::white();
        NGUIText::rectWidth = NGUIText::rectHeight = NGUIText::regionWidth = NGUIText::regionHeight = 1000000;
        NGUIText::maxLines = 0;
        NGUIText::gradient = false;
        NGUIText::encoding = false;
        NGUIText::spacingX = NGUIText::spacingY = 0.0f;
        NGUIText::premultiply = false;
        NGUIText::symbolStyle = NGUIText::Normal;
        // Comes last, so that the derived values follow from the inputs just reset. No characters
        // are requested, as the fonts are gone.
        NGUIText::Update(false);
    });
    return true;
}();

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// CJK and the other scripts written without spaces break between any two characters.
bool BreaksAnywhere(char32_t ch) { return ch >= 0x2E80; }

int HexValue(char16_t ch) {
    if (ch >= u'0' && ch <= u'9') return ch - u'0';
    if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
    if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
    return -1;
}

bool AllHex(std::u16string_view text, size_t offset, size_t count) {
    // The length is tested first, so a tag cut off at the end of the text is refused instead of
    // read past its end.
    if (offset + count > text.size()) return false;
    for (size_t i = 0; i < count; ++i)
        if (HexValue(text[offset + i]) < 0) return false;
    return true;
}

// Both digits must have been checked with AllHex. "80" gives 128/255, about 0.50.
float Hex2(std::u16string_view text, size_t offset) {
    return static_cast<float>(HexValue(text[offset]) * 16 + HexValue(text[offset + 1])) / 255.0f;
}

// One piece of a text: a line break, markup without width, or something drawn.
struct Token {
    enum Kind { Newline, Markup, Glyph };
    Kind kind = Glyph;
    // Counted in UTF-16 units of the source, as are the indices given back to callers.
    size_t start = 0;
    size_t length = 0;
    char32_t ch = 0;
    // Width of a font symbol (emoticon); glyphs are measured where they are placed.
    float symbolWidth = -1.0f;
    bool isSpace() const { return kind == Glyph && ch == U' '; }
};

// Tries a line break, then markup, then a font symbol, then a plain character. A step that does
// not match leaves length at 0 and the next one takes over, so a '[' that opens no tag is drawn as
// itself.
std::vector<Token> Tokenize(std::u16string_view text) {
    std::vector<Token> tokens;
    tokens.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        Token token;
        token.start = i;
        const char16_t unit = text[i];
        if (unit == u'\n') {
            token.kind = Token::Newline;
            token.length = 1;
            ++i;
        } else if (NGUIText::encoding && unit == u'[') {
            // ParseSymbol moves the index it is given, so it works on a copy.
            size_t end = i;
            if (NGUIText::ParseSymbol(text, end)) {
                token.kind = Token::Markup;
                token.length = end - i;
                i = end;
            }
        }
        if (token.length == 0 && NGUIText::useSymbols && NGUIText::bitmapFont) {
            if (const BMSymbol* symbol = NGUIText::bitmapFont->MatchSymbol(text, i)) {
                token.kind = Token::Glyph;
                token.length = symbol->sequence16().size();
                // The object replacement character stands for the symbol. It lies above 0x2E80, so
                // a line may break on either side of a symbol.
                token.ch = 0xFFFC;
                token.symbolWidth = symbol->advance * NGUIText::fontScale;
                i += token.length;
            }
        }
        if (token.length == 0) {
            // Control characters, tabs included, take no width and are not drawn.
            token.kind = unit < u' ' ? Token::Markup : Token::Glyph;
            if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
                // Joins a surrogate pair into one character: D83D DE00 gives 0x10000 + 0xF400 +
                // 0x200 = 0x1F600. A surrogate without its partner stays a token of its own.
                token.ch = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                token.length = 2;
            } else {
                token.ch = unit;
                token.length = 1;
            }
            i += token.length;
        }
        tokens.push_back(token);
    }
    return tokens;
}

// A label that shrinks to fit wraps one text once for every size it tries;
// the text's UTF-16 form and its tokens do not depend on the size, so those
// of the last text wrapped are kept. Not with a bitmap font's symbols, whose
// widths follow the font's scale.
struct WrappedSource {
    std::string text;
    bool encoding = false;
    bool known = false;
    std::u16string source;
    std::vector<Token> tokens;

    static bool Symbols() { return NGUIText::useSymbols && NGUIText::bitmapFont; }
    bool Holds(std::string_view t) const {
        // Encoding belongs to the key because it decides whether '[' can open markup.
        return known && !Symbols() && encoding == NGUIText::encoding && text == t;
    }
    void Take(std::string_view t) {
        source = runtime::Utf16::ToUtf16(t);
        // Tokens are offsets into source, so both are replaced together.
        tokens = Tokenize(source);
        text.assign(t);
        encoding = NGUIText::encoding;
        known = !Symbols();
    }
};
WrappedSource lastWrapped;

// A token's advance after `previous`, spacing included; markup has none.
float Advance(const Token& token, char32_t previous) {
    if (token.kind != Token::Glyph) return 0.0f;
    const float width = token.symbolWidth >= 0.0f ? token.symbolWidth : NGUIText::GetGlyphWidth(token.ch, previous);
    // A character the font lacks gets no spacing either, or it would leave a gap.
    return width == 0.0f ? 0.0f : width + NGUIText::finalSpacingX;
}

// A run of consecutive tokens of one text; lines are ranges, not copies.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    // Holds the sum of the advances, so LineWidth must take off the last spacing before the line
    // is aligned or reported.
    float width = 0.0f;  // with the spacing after the last glyph
    char32_t previous = 0;
    int glyphs = 0;

    explicit Line(size_t at = 0) : begin(at), end(at) {}
    // Measures `token` as the next one, without taking it into the range.
    void Measure(const Token& token) { Measure(token, Advance(token, previous)); }
    // With its advance after `previous` already worked out.
    void Measure(const Token& token, float advance) {
        width += advance;
        // Markup leaves previous alone, so kerning works across a colour tag.
        if (token.kind == Token::Glyph) {
            previous = token.ch;
            ++glyphs;
        }
    }
    void Add(const std::vector<Token>& tokens) { Measure(tokens[end++]); }
    void Add(const std::vector<Token>& tokens, float advance) { Measure(tokens[end++], advance); }
    bool empty() const { return begin == end; }
    bool hasGlyphs() const { return glyphs > 0; }
    // The tokens tile the text, so a range is one piece of it.
    std::u16string_view Text(const std::vector<Token>& tokens, std::u16string_view source) const {
        if (empty()) return {};
        const size_t from = tokens[begin].start;
        return source.substr(from, tokens[end - 1].start + tokens[end - 1].length - from);
    }
};

// A line measured again from its first token, as when it starts a new line.
Line Remeasured(const std::vector<Token>& tokens, size_t begin, size_t end) {
    // Measured anew because the first glyph has no kerning with what stood before it; subtracting
    // widths would keep that kerning.
    Line line(begin);
    while (line.end < end) line.Add(tokens);
    return line;
}

int MaxLineCount() {
    // Without a usable line height no line fits, and this also avoids a division by zero.
    if (NGUIText::finalLineHeight <= 0.0f) return 0;
    const float height = NGUIText::maxLines > 0
                             ? std::min(static_cast<float>(NGUIText::regionHeight),
                                        NGUIText::finalLineHeight * NGUIText::maxLines)
                             : static_cast<float>(NGUIText::regionHeight);
    const int byCount = NGUIText::maxLines > 0 ? NGUIText::maxLines : 1000000;
    // The 0.01 keeps a quotient such as 2.9999 from losing a line. A region of 50 with lines of 20
    // gives 2.5 and so 2 lines.
    return static_cast<int>(std::floor(std::min(static_cast<float>(byCount), height / NGUIText::finalLineHeight) + 0.01f));
}

// Rounded to whole units, so a width of 100.4 still fits a region of 100 while 100.6 does not.
bool Exceeds(float width) { return engine::Mathf::RoundToInt(width) > NGUIText::regionWidth; }

// Lines of an already wrapped text, breaking only where it says so or where a
// glyph would cross the region (as the measuring and printing passes do).
struct Layout {
    std::vector<Token> tokens;
    std::vector<Line> lines;
};

Layout LayOut(std::u16string_view text) {
    // Starts with one line, so even text without tokens has a line to report.
    Layout out{Tokenize(text), std::vector<Line>(1)};
    const std::vector<Token>& tokens = out.tokens;
    for (size_t t = 0; t < tokens.size(); ++t) {
        const Token& token = tokens[t];
        if (token.kind == Token::Newline) {
            out.lines.emplace_back(t + 1);
            continue;
        }
        Line& line = out.lines.back();
        const float advance = Advance(token, line.previous);
        // A line takes its first glyph whatever its width, so a very narrow region gives one glyph
        // per line.
        if (advance > 0.0f && line.hasGlyphs() && Exceeds(line.width + advance)) {
            out.lines.emplace_back(t);
            // Goes through back() because emplace_back may have moved the lines, leaving the
            // reference line invalid. The token is measured again as the first of its line,
            // without kerning.
            out.lines.back().Add(tokens);
        } else {
            line.Add(tokens, advance);
        }
    }
    return out;
}

float LineWidth(const Line& line) { return line.hasGlyphs() ? line.width - NGUIText::finalSpacingX : 0.0f; }

float AlignOffset(float lineWidth) {
    // Negative when the line is wider than the rectangle; the line then starts left of the origin
    // if right-aligned or centred.
    const float free = static_cast<float>(NGUIText::rectWidth) - lineWidth;
    switch (NGUIText::alignment) {
        case NGUIText::Right: return free;
        // Rounded so that centred text starts on a whole unit: 25.4 free gives 13.
        case NGUIText::Center: return engine::Mathf::Round(free * 0.5f);
        default: return 0.0f;
    }
}

}  // namespace

void NGUIText::Update(bool request) {
    (void)kHooked;
    // GetGlyphWidth multiplies by the density again. Font size 16 at density 0.5 is requested at
    // 32, and its advances are halved back to layout units.
    finalSize = engine::Mathf::RoundToInt(fontSize / pixelDensity);
    finalSpacingX = spacingX * fontScale;
    // A dynamic font wins when both are set, as it does in GetGlyphWidth.
    const float lineSize = bitmapFont && !dynamicFont ? static_cast<float>(bitmapFont->lineHeight()) : fontSize;
    finalLineHeight = (lineSize + spacingY) * fontScale;
    useSymbols = bitmapFont && bitmapFont->hasSymbols() && encoding && symbolStyle != None;
    // A call without a request leaves the baseline at 0, even if an earlier call had worked it
    // out.
    baseline = 0.0f;
    if (dynamicFont && request) {
        advances.Forget();
        dynamicFont->RequestCharactersInTexture(std::u16string_view(u")_-"), finalSize, fontStyle);
        engine::CharacterInfo info;
        if (dynamicFont->GetCharacterInfo(U')', info, finalSize, fontStyle)) {
            const float y0 = static_cast<float>(info.maxY);
            const float y1 = static_cast<float>(info.minY);
            // Centres the height of the bracket within the font size: size 20 with maxY 12 and
            // minY -4 gives 12 + (20 - 12 - 4) / 2 = 14.
            baseline = engine::Mathf::Round(y0 + (finalSize - y0 + y1) * 0.5f);
        }
    }
}

void NGUIText::Prepare(std::string_view text) {
    // The request may bring in characters noted as missing, so the cached advances are dropped.
    // Update must run first, as finalSize is used here.
    advances.Forget();
    if (dynamicFont) dynamicFont->RequestCharactersInTexture(text, finalSize, fontStyle);
}

float NGUIText::GetGlyphWidth(char32_t ch, char32_t previous) {
    if (dynamicFont) {
        engine::CharacterInfo info;
        if (ch < 128) {
            int& advance = advances.For(ch);
            if (advance == AdvanceCache::Unknown)
                advance = dynamicFont->GetCharacterInfo(ch, info, finalSize, fontStyle) ? info.advance
                                                                                        : AdvanceCache::Missing;
            if (advance == AdvanceCache::Missing) return 0.0f;
            // The cache holds the raw advance, since scale and density can change without clearing
            // it.
            return advance * fontScale * pixelDensity;
        }
        if (!dynamicFont->GetCharacterInfo(ch, info, finalSize, fontStyle)) return 0.0f;
        return info.advance * fontScale * pixelDensity;
    }
    if (!bitmapFont) return 0.0f;
    const BMGlyph* glyph = bitmapFont->bmFont().GetGlyph(static_cast<int>(ch));
    if (!glyph) return 0.0f;
    int advance = glyph->advance;
    // Kerning applies to bitmap fonts alone; the dynamic branch does not use previous. At the
    // start of a line previous is 0 and nothing is added.
    if (previous != 0) advance += glyph->GetKerning(static_cast<int>(previous));
    return advance * fontScale;
}

bool NGUIText::IsHex(char16_t ch) { return HexValue(ch) >= 0; }

engine::Color NGUIText::ParseColor24(std::u16string_view text, size_t offset) {
    // Text that is not six hex digits gives white, with no sign of the failure.
    if (!AllHex(text, offset, 6)) return engine::Color::white();
    return engine::Color(Hex2(text, offset), Hex2(text, offset + 2), Hex2(text, offset + 4), 1.0f);
}

// On success index moves behind the tag; on failure it stays where it was. Measuring passes no
// colors and just skips the tag, while printing passes its colour stack. The style tags are
// recognised so that they take no room, and have no other effect here.
bool NGUIText::ParseSymbol(std::u16string_view text, size_t& index, std::vector<engine::Color>* colors) {
    const size_t length = text.size();
    if (index + 3 > length || text[index] != u'[') return false;
    // substr stops at the end of the text, so a form longer than the rest compares as different.
    auto is = [&](std::u16string_view form) { return text.substr(index, form.size()) == form; };

    if (is(u"[-]")) {
        // The bottom colour stays, so extra closing tags cannot empty the stack that printing
        // reads from.
        if (colors && colors->size() > 1) colors->pop_back();
        index += 3;
        return true;
    }
    for (std::u16string_view form : {u"[b]", u"[i]", u"[u]", u"[s]", u"[c]"}) {
        if (is(form)) {
            index += 3;
            return true;
        }
    }
    for (std::u16string_view form : {u"[/b]", u"[/i]", u"[/u]", u"[/s]", u"[/c]"}) {
        if (is(form)) {
            index += 4;
            return true;
        }
    }
    for (std::u16string_view form : kClosingTags) {
        if (is(form)) {
            // The step is fixed, so each form in kClosingTags has to be four units long.
            index += 4;
            return true;
        }
    }
    for (std::u16string_view form : {u"[sub]", u"[sup]"}) {
        if (is(form)) {
            index += 5;
            return true;
        }
    }
    for (std::u16string_view form : {u"[/sub]", u"[/sup]", u"[/url]"}) {
        if (is(form)) {
            index += 6;
            return true;
        }
    }
    if (is(u"[url=")) {
        // Without a closing bracket the tag is not accepted, and the '[' is drawn as text.
        const size_t close = text.find(u']', index + 5);
        if (close != std::u16string_view::npos) {
            index = close + 1;
            return true;
        }
    }
    // Alpha [aa], colours [rrggbb] and [rrggbbaa].
    if (index + 4 <= length && text[index + 3] == u']' && AllHex(text, index + 1, 2)) {
        // Changes the current colour in place and pushes nothing, so a later [-] removes the
        // colour and not just this alpha.
        if (colors && !colors->empty()) colors->back().a = Hex2(text, index + 1);
        index += 4;
        return true;
    }
    // The position of ']' tells the three hex forms apart: [ff0000] has it seven units after '['.
    if (index + 8 <= length && text[index + 7] == u']' && AllHex(text, index + 1, 6)) {
        if (colors) {
            engine::Color c = ParseColor24(text, index + 1);
            // Six digits say nothing about alpha, so the current one carries on.
            c.a = colors->empty() ? 1.0f : colors->back().a;
            colors->push_back(c);
        }
        index += 8;
        return true;
    }
    if (index + 10 <= length && text[index + 9] == u']' && AllHex(text, index + 1, 8)) {
        if (colors) {
            engine::Color c = ParseColor24(text, index + 1);
            c.a = Hex2(text, index + 7);
            colors->push_back(c);
        }
        index += 10;
        return true;
    }
    // The system's opening tags: everything up to the next ']', or the rest.
    if (index + 2 < length && text[index + 2] == u'=' &&
        std::find(std::begin(kTagLetters), std::end(kTagLetters), text[index + 1]) != std::end(kTagLetters)) {
        const size_t close = text.find(u']', index + 3);
        index = close == std::u16string_view::npos ? length : close + 1;
        return true;
    }
    return false;
}

std::string NGUIText::StripSymbols(std::string_view text) {
    const std::u16string source = runtime::Utf16::ToUtf16(text);
    std::u16string out;
    for (size_t i = 0; i < source.size();) {
        size_t end = i;
        // Does not look at encoding, so tags are removed even where they would be drawn as text.
        if (source[i] == u'[' && ParseSymbol(source, end)) {
            i = end;
            continue;
        }
        out.push_back(source[i++]);
    }
    return runtime::Utf16::ToUtf8(out);
}

// Fills lines token by token and moves a word to the next line when it crosses the region. Returns
// whether the whole text fitted; when it did not, finalText still holds the lines that did. The
// two unnamed flags have no effect.
bool NGUIText::WrapText(std::string_view text, std::string& finalText, bool, bool, bool useEllipsis) {
    finalText.clear();
    // A region without room gives false and an empty text.
    if (regionWidth < 1 || regionHeight < 1 || finalLineHeight < 1.0f) return false;
    const int maxLineCount = MaxLineCount();
    if (maxLineCount <= 0) return false;

    if (!lastWrapped.Holds(text)) lastWrapped.Take(text);
    const std::u16string& source = lastWrapped.source;
    const std::vector<Token>& tokens = lastWrapped.tokens;
    std::vector<Line> lines;
    Line line;
    bool fits = true;
    // Closes the line; the next one begins at token `next`.
    auto commit = [&](size_t next) -> bool {
        // The line is stored even when it is the last one allowed; the result tells whether
        // another may follow.
        lines.push_back(line);
        line = Line(next);
        return static_cast<int>(lines.size()) < maxLineCount;
    };

    // At the top of each round line.end equals t, so Add takes in just the token being looked at.
    for (size_t t = 0; t < tokens.size() && fits; ++t) {
        const Token& token = tokens[t];
        if (token.kind == Token::Newline) {
            // A line break at the very end still fits when the limit is reached: "a" and a break
            // in a one-line label lose nothing.
            if (!commit(t + 1)) fits = t + 1 >= tokens.size();
            continue;
        }
        const float advance = Advance(token, line.previous);
        // Markup and missing characters stay on the line, and a first glyph is taken even if too
        // wide, so each line makes progress.
        if (advance == 0.0f || !line.hasGlyphs() || !Exceeds(line.width + advance)) {
            line.Add(tokens, advance);
            continue;
        }
        // The token does not fit on this line.
        if (token.isSpace()) {
            // The space becomes the line break.
            if (!commit(t + 1)) fits = t + 1 >= tokens.size();
            continue;
        }
        // Starts out empty at the token. It stays so when no break point is found, and a word that
        // fills the line is then split here.
        Line carried(t);
        if (!BreaksAnywhere(token.ch) && !BreaksAnywhere(line.previous)) {
            // Move the word begun on this line to the next, unless it fills the line alone.
            for (size_t k = line.end; k-- > line.begin;) {
                const Token& x = tokens[k];
                if (!x.isSpace() && !(x.kind == Token::Glyph && BreaksAnywhere(x.ch))) continue;
                const size_t end = line.end;
                // A space at the break belongs to neither line, while a character that allows a
                // break stays at the end of the upper one. For "big wor" with "d" crossing the
                // edge, the line becomes "big" and "wor" is carried over.
                line = Remeasured(tokens, line.begin, x.isSpace() ? k : k + 1);
                carried = Remeasured(tokens, k + 1, end);
                break;
            }
        }
        if (!commit(t)) {
            fits = false;
            line = carried;
            break;
        }
        line = carried;
        // The token that did not fit follows the part of its word that was carried over.
        line.Add(tokens);
    }
    if (fits) {
        // The last line, also an empty one after a closing line break.
        if (static_cast<int>(lines.size()) < maxLineCount)
            lines.push_back(line);
        else if (!line.empty())
            fits = false;
    }

    auto joined = [&] {
        std::u16string out;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Wrap points and breaks from the text both come out as '\n', so later layout of the
            // result finds its lines without wrapping words.
            if (i) out.push_back(u'\n');
            out += lines[i].Text(tokens, source);
        }
        return out;
    };
    if (!fits && useEllipsis && !lines.empty()) {
        Line& last = lines.back();
        Token dot;
        dot.ch = U'.';
        // Takes the line by value, so trying the dots does not change the real one.
        auto dotsWidth = [&](Line probe) {
            for (int i = 0; i < 3; ++i) probe.Measure(dot);
            return probe.width;
        };
        // The spacing behind the last dot is not counted. The loop stops when no glyphs are left,
        // so the dots are added even to a region too narrow for them.
        while (last.hasGlyphs() && Exceeds(dotsWidth(last) - finalSpacingX)) {
            // Drop the last drawn character (and markup behind it).
            while (!last.empty() && tokens[last.end - 1].kind != Token::Glyph) --last.end;
            if (!last.empty()) --last.end;
            // Width, glyph count and previous all belong to the longer range, so they are worked
            // out again.
            last = Remeasured(tokens, last.begin, last.end);
        }
        finalText = runtime::Utf16::ToUtf8(joined() + u"...");
        return false;
    }

    finalText = runtime::Utf16::ToUtf8(joined());
    return fits;
}

engine::Vector2 NGUIText::CalculatePrintedSize(std::string_view text) {
    if (text.empty()) return {};
    // Lines hold token indices and not pieces of the text, so they outlast the temporary string.
    const std::vector<Line> lines = LayOut(runtime::Utf16::ToUtf16(text)).lines;
    float widest = 0.0f;
    for (const Line& line : lines) widest = std::max(widest, LineWidth(line));
    return {widest, static_cast<float>(lines.size()) * finalLineHeight};
}

// Gives the UTF-16 index at which the tail that fits the region begins, or 0 if all of it fits.
// Ten glyphs of width 10 in a region of 50 use up the room at the fifth from the end, so the sixth
// makes it negative and 5 is returned.
int NGUIText::CalculateOffsetToFit(std::string_view text) {
    const std::u16string source = runtime::Utf16::ToUtf16(text);
    const std::vector<Token> tokens = Tokenize(source);
    float remaining = static_cast<float>(regionWidth);
    // Measured from the end: the glyphs that still fit, then the first index that is kept.
    for (size_t t = tokens.size(); t-- > 0;) {
        const char32_t previous = t > 0 && tokens[t - 1].kind == Token::Glyph ? tokens[t - 1].ch : 0;
        remaining -= Advance(tokens[t], previous);
        if (remaining < 0.0f) {
            size_t keep = t + 1;
            while (keep < tokens.size() && tokens[keep].isSpace()) ++keep;
            // If only spaces were left, nothing is kept and the index is the end of the text.
            return keep < tokens.size() ? static_cast<int>(tokens[keep].start) : static_cast<int>(source.size());
        }
    }
    return 0;
}

namespace {

// Walks the laid-out glyphs with their pen position and line.
template <class Visit>
void WalkGlyphs(std::u16string_view source, Visit visit) {
    const Layout layout = LayOut(source);
    // Lives outside the line loop, so a colour opened on one line carries on to the next. The tint
    // at the bottom keeps back() valid.
    std::vector<engine::Color> colors{NGUIText::tint};
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        const Line& line = layout.lines[l];
        float x = AlignOffset(LineWidth(line));
        // The top edge of the line: the first is at 0 and later ones go down into negative y.
        const float y = -static_cast<float>(l) * NGUIText::finalLineHeight;
        char32_t previous = 0;
        for (size_t t = line.begin; t < line.end; ++t) {
            const Token& token = layout.tokens[t];
            if (token.kind == Token::Markup) {
                size_t index = token.start;
                // Control characters are also markup tokens, so the bracket is checked before
                // parsing. This pass over the tag is the one that changes colours.
                if (NGUIText::encoding && source[index] == u'[') NGUIText::ParseSymbol(source, index, &colors);
                continue;
            }
            const float advance = Advance(token, previous);
            // Visitors get the drawn width without spacing, and glyphs without an advance are not
            // shown to them.
            if (advance > 0.0f) visit(token, x, y, advance - NGUIText::finalSpacingX, colors.back());
            x += advance;
            previous = token.ch;
        }
    }
}

}  // namespace

void NGUIText::Print(std::string_view text, std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                     std::vector<engine::Color>& cols) {
    const std::u16string source = runtime::Utf16::ToUtf16(text);
    WalkGlyphs(source, [&](const Token& token, float x, float y, float width, const engine::Color& colour) {
        // The quad covers the whole line height unless the bitmap font has metrics for the glyph.
        // Dynamic glyphs and symbols keep this full box.
        float x0 = x, x1 = x + width, y1 = y, y0 = y - finalLineHeight;
        if (!dynamicFont && bitmapFont && token.symbolWidth < 0.0f) {
            if (const BMGlyph* glyph = bitmapFont->bmFont().GetGlyph(static_cast<int>(token.ch))) {
                x0 = x + glyph->offsetX * fontScale;
                x1 = x0 + glyph->width * fontScale;
                y1 = y - glyph->offsetY * fontScale;
                y0 = y1 - glyph->height * fontScale;
            }
        }
        engine::Color c = colour;
        c.a *= tint.a;
        // Must follow the alpha change, since the colour channels are scaled by the final alpha.
        if (premultiply) c = engine::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        // Bottom left, top left, top right, bottom right: four vertices per glyph, each with one
        // uv and one colour so that the three arrays stay in step.
        for (const engine::Vector3& corner : {engine::Vector3(x0, y0, 0.0f), engine::Vector3(x0, y1, 0.0f),
                                              engine::Vector3(x1, y1, 0.0f), engine::Vector3(x1, y0, 0.0f)}) {
            verts.push_back(corner);
            uvs.emplace_back(0.0f, 0.0f);
            cols.push_back(c);
        }
    });
}

void NGUIText::PrintExactCharacterPositions(std::string_view text, std::vector<engine::Vector3>& verts,
                                            std::vector<int>& indices) {
    const std::u16string source = runtime::Utf16::ToUtf16(text);
    WalkGlyphs(source, [&](const Token& token, float x, float y, float width, const engine::Color&) {
        // Two corners per character, lower left and then upper right, so entry i of indices
        // belongs to vertices 2i and 2i + 1. Both lookups below rely on this pairing.
        verts.emplace_back(x, y - finalLineHeight, 0.0f);
        verts.emplace_back(x + width, y, 0.0f);
        indices.push_back(static_cast<int>(token.start));
    });
}

int NGUIText::GetExactCharacterIndex(const std::vector<engine::Vector3>& verts, const std::vector<int>& indices,
                                     const engine::Vector2& position) {
    for (size_t i = 0; i < indices.size() && 2 * i + 1 < verts.size(); ++i) {
        const engine::Vector3& lo = verts[2 * i];
        const engine::Vector3& hi = verts[2 * i + 1];
        // Edges count as inside, so on a border shared by two characters the earlier one wins.
        if (position.x >= lo.x && position.x <= hi.x && position.y >= lo.y && position.y <= hi.y) return indices[i];
    }
    return -1;
}

int NGUIText::GetApproximateCharacterIndex(const std::vector<engine::Vector3>& verts,
                                           const std::vector<int>& indices, const engine::Vector2& position) {
    int best = 0;
    float bestLine = INFINITY, bestX = INFINITY;
    for (size_t i = 0; i < indices.size() && 2 * i + 1 < verts.size(); ++i) {
        const engine::Vector3& lo = verts[2 * i];
        const engine::Vector3& hi = verts[2 * i + 1];
        const float line = std::fabs(position.y - (lo.y + hi.y) * 0.5f);
        const float dx = std::fabs(position.x - (lo.x + hi.x) * 0.5f);
        // The nearest line decides first and the horizontal distance only within it, so a point
        // far right of a short line picks that line's last character and not a nearer one below.
        // The 0.001 treats rounding differences as the same line. Without characters the result is
        // 0.
        if (line < bestLine - 0.001f || (std::fabs(line - bestLine) <= 0.001f && dx < bestX)) {
            bestLine = line;
            bestX = dx;
            best = indices[i];
        }
    }
    return best;
}

void NGUIText::ClearFonts() {
    // The cache compares fonts by pointer, so a new font created in the same place could otherwise
    // pick up the old advances.
    advances.Forget();
    bitmapFont = nullptr;
    dynamicFont = nullptr;
}

}  // namespace zt
