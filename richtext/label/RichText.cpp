/*
 * Wraps, measures and prints text that carries inline codes for colour, style, events and
 * emoticons. Settings, derived metrics and scratch lists are static, so a caller sets the fields,
 * calls Update to derive the final sizes and the baseline, and then runs the layout methods with
 * nothing else using the class in between. WrapText breaks the text and gives a height per line;
 * Print turns the wrapped text and those heights into vertices, leaving transparent quads where
 * emoticons go. ParseSymbol reads the codes for wrapping, printing, hit points and the caret
 * alike, which keeps their positions in step.
 */
#include "richtext/label/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Mathf.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/NGUIMath.h"
#include "richtext/strings/StyleConfigManager.h"

namespace zt {

engine::Font* RichText::dynamicFont = nullptr;
int RichText::fontSize = 16;
float RichText::fontScale = 1.0f;
float RichText::pixelDensity = 1.0f;
engine::FontStyle RichText::fontStyle = engine::FontStyle::Normal;
int RichText::alignment = 0;
engine::Color RichText::tint = engine::Color::white();
int RichText::rectWidth = 1000000;
int RichText::rectHeight = 1000000;
int RichText::maxLines = 0;
bool RichText::gradient = false;
engine::Color RichText::gradientBottom = engine::Color::white();
engine::Color RichText::gradientTop = engine::Color::white();
bool RichText::encoding = false;
float RichText::spacingX = 0.0f;
float RichText::spacingY = 0.0f;
bool RichText::premultiply = false;
// From here to baseline the values are results of Update and go stale when fontSize, fontScale,
// pixelDensity or the spacing changes without another call.
int RichText::finalSize = 0;
float RichText::finalSpacingX = 0.0f;
float RichText::finalLineHeight = 0.0f;
float RichText::baseline = 0.0f;
UIAtlas* RichText::symbolAtlas = nullptr;
std::unique_ptr<AtlasSymbol> RichText::currentSymbol;
engine::Color RichText::eventColor(0.0f, 0.57f, 0.07f, 1.0f);
engine::Color RichText::errorColor(1.0f, 0.0f, 0.0f, 1.0f);
engine::Color RichText::invisible(0.0f, 0.0f, 0.0f, 0.0f);
// GetGlyph returns a pointer to this one record, so a second call overwrites the first result.
GlyphInfo RichText::glyph_;
// Print's stack of open colours. It is empty between calls; while Print runs, the bottom entry is
// white and stays.
std::vector<engine::Color> RichText::colors_;
std::vector<float> RichText::sizes_;

namespace {

// Four small displacements at which a bold glyph is drawn.
constexpr float BoldOffsets[8] = {-0.25f, 0.0f, 0.25f, 0.0f, 0.0f, -0.25f, 0.0f, 0.25f};

const bool resetRegistered = [] {
    engine::StaticState::AddResetHook([] { RichText::Reset(); });
    return true;
}();

bool Is(std::u16string_view text, int index, std::u16string_view code) {
    return text.substr(static_cast<std::size_t>(index), code.size()) == code;
}

int Find(std::u16string_view text, char16_t ch, int from) {
    const std::size_t at = text.find(ch, static_cast<std::size_t>(std::max(from, 0)));
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

std::string Upper(std::u16string_view text) {
    std::string out;
    for (char16_t ch : text) out.push_back(ch < 128 ? static_cast<char>(std::toupper(static_cast<int>(ch))) : '?');
    return out;
}

// Two hex digits as a channel from 0 to 1: FF gives 255 / 255 = 1 and 80 gives 128 / 255, about
// 0.5. Both characters must exist. A bad digit isn't refused here but by the encode check in
// ParseSymbol.
float Hex2(std::u16string_view text, int at) {
    auto digit = [&](int i) { return NGUIMath::HexToDecimal(text[static_cast<std::size_t>(i)] < 128 ? static_cast<char>(text[static_cast<std::size_t>(i)]) : '?'); };
    return static_cast<float>(digit(at) * 16 + digit(at + 1)) / 255.0f;
}

}  // namespace

void RichText::Reset() {
    dynamicFont = nullptr;
    fontSize = 16;
    fontScale = 1.0f;
    pixelDensity = 1.0f;
    fontStyle = engine::FontStyle::Normal;
    alignment = 0;
    tint = engine::Color::white();
    rectWidth = rectHeight = 1000000;
    maxLines = 0;
    gradient = false;
    gradientBottom = gradientTop = engine::Color::white();
    encoding = false;
    spacingX = spacingY = 0.0f;
    premultiply = false;
    finalSize = 0;
    finalSpacingX = finalLineHeight = baseline = 0.0f;
    symbolAtlas = nullptr;
    currentSymbol.reset();
    eventColor = engine::Color(0.0f, 0.57f, 0.07f, 1.0f);
    errorColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    colors_.clear();
    sizes_.clear();
}

void RichText::Update(bool request) {
    finalSize = engine::Mathf::RoundToInt(static_cast<float>(fontSize) / pixelDensity);
    finalSpacingX = spacingX * fontScale;
    finalLineHeight = (static_cast<float>(fontSize) + spacingY) * fontScale;
    if (!request || !dynamicFont) return;
    engine::CharacterInfo info;
    // The ')' sets the baseline; '_' and '-' are requested with it because Print draws underline
    // and strike from their glyphs, and the printed text need not contain them.
    dynamicFont->RequestCharactersInTexture(std::u16string_view(u")_-"), finalSize, fontStyle);
    if (!dynamicFont->GetCharacterInfo(U')', info, finalSize, fontStyle)) {
        dynamicFont->RequestCharactersInTexture(std::u16string_view(u"A"), finalSize, fontStyle);
        if (!dynamicFont->GetCharacterInfo(U'A', info, finalSize, fontStyle)) {
            baseline = 0.0f;
            return;
        }
    }
    const float top = static_cast<float>(info.maxY);
    const float bottom = static_cast<float>(info.minY);
    // Centres the glyph's height within the size: with maxY 13, minY -3 and finalSize 20 this is
    // 13 + (-3 - 13 + 20) * 0.5 = 15. GetGlyph subtracts it, which turns y into a position
    // relative to the top of the line, 13 becoming -2.
    baseline = engine::Mathf::Round(top + (bottom - top + static_cast<float>(finalSize)) * 0.5f);
}

void RichText::Prepare(std::u16string_view text) {
    // Called by the layout methods before they read metrics, since a dynamic font reports
    // characters only once they have been requested.
    if (dynamicFont) dynamicFont->RequestCharactersInTexture(text, finalSize, fontStyle);
}

float RichText::GetGlyphWidth(char16_t ch) {
    engine::CharacterInfo info;
    // Zero stands for a character the font can't supply, and callers skip it without adding letter
    // spacing.
    if (!dynamicFont || !dynamicFont->GetCharacterInfo(ch, info, finalSize, fontStyle)) return 0.0f;
    return engine::Mathf::Round(static_cast<float>(info.advance) * fontScale * pixelDensity);
}

GlyphInfo* RichText::GetGlyph(char16_t ch) {
    engine::CharacterInfo info;
    if (!dynamicFont || !dynamicFont->GetCharacterInfo(ch, info, finalSize, fontStyle)) return nullptr;
    GlyphInfo& g = glyph_;
    g.v0 = engine::Vector2(engine::Mathf::Round(static_cast<float>(info.minX)),
                           engine::Mathf::Round(static_cast<float>(info.maxY) - baseline));
    g.v1 = engine::Vector2(engine::Mathf::Round(static_cast<float>(info.maxX)),
                           engine::Mathf::Round(static_cast<float>(info.minY) - baseline));
    // The stand-in font has no glyph picture: the whole texture stands in.
    g.u0 = engine::Vector2(0.0f, 1.0f);
    g.u1 = engine::Vector2(0.0f, 0.0f);
    g.u2 = engine::Vector2(1.0f, 0.0f);
    g.u3 = engine::Vector2(1.0f, 1.0f);
    g.advance = static_cast<float>(info.advance);
    g.channel = 0;
    const float scale = fontScale * pixelDensity;
    if (scale != 1.0f) {
        g.v0 = g.v0 * scale;
        g.v1 = g.v1 * scale;
        g.advance *= scale;
    }
    return &g;
}

// ----- codes -----

int RichText::ParseSymbol(std::u16string_view text, int& index, std::vector<engine::Color>* colors, bool premultiplied,
                          int& sub, bool& bold, bool& italic, bool& underline, bool& strike,
                          std::unique_ptr<AtlasSymbol>& symbol, bool& inEvent) {
    // Reads one code at index and answers 1 for plain text, 2 for a code taken in, or 3 for an
    // emoticon. With 2 and 3 index has moved past the code; with 1 it stays, except that an
    // unclosed [S= sets it to the text's length. Without a colour stack no colour is pushed or
    // popped and no style is looked up, which is how the measuring walks use it. Codes are tried
    // from short to long, with a length check before each closing bracket is read, so nothing
    // beyond the text is touched.
    const int length = static_cast<int>(text.size());
    MatchSymbol(text, index, length, symbol);
    if (symbol && symbol->HasSymbol()) {
        index += symbol->length();
        return 3;
    }
    if (index + 3 > length || text[static_cast<std::size_t>(index)] != u'[') return 1;
    auto closes = [&](int n) { return text[static_cast<std::size_t>(index + n - 1)] == u']'; };
    auto pop = [&] {
        // The bottom entry stays, so stray closing codes can't empty the stack that Print reads
        // with back().
        if (colors && colors->size() > 1) colors->pop_back();
    };

    if (closes(3)) {
        const char16_t middle = text[static_cast<std::size_t>(index + 1)];
        bool* flag = middle == u'b' ? &bold : middle == u'i' ? &italic : middle == u'u' ? &underline : middle == u's' ? &strike : nullptr;
        if (middle == u'-') {
            pop();
            index += 3;
            return 2;
        }
        if (flag) {
            *flag = true;
            index += 3;
            return 2;
        }
    }
    if (index + 4 > length) return 1;
    if (closes(4)) {
        if (Is(text, index, u"[/b]") || Is(text, index, u"[/i]") || Is(text, index, u"[/u]") || Is(text, index, u"[/s]")) {
            const char16_t which = text[static_cast<std::size_t>(index + 2)];
            (which == u'b' ? bold : which == u'i' ? italic : which == u'u' ? underline : strike) = false;
            index += 4;
            return 2;
        }
        if (Is(text, index, EventEnd)) {
            // Pops only while an event is open, because that is when a colour was pushed; a stray
            // end code would otherwise take a colour that belongs to another code. EventEnd is
            // stepped over as four characters and must have that length.
            if (colors && inEvent) pop();
            inEvent = false;
            underline = false;
            index += 4;
            return 2;
        }
        if (Is(text, index, StyleEnd)) {
            pop();
            underline = false;
            index += 4;
            return 2;
        }
    }
    if (index + 5 > length) return 1;
    if (closes(5)) {
        if (Is(text, index, u"[sub]")) {
            sub = 1;
            index += 5;
            return 2;
        }
        if (Is(text, index, u"[sup]")) {
            sub = 2;
            index += 5;
            return 2;
        }
    }
    const char16_t kind = text[static_cast<std::size_t>(index + 1)];
    if (kind == u'E' && text[static_cast<std::size_t>(index + 2)] == u'=') {
        const int close = Find(text, u']', index + 2);
        index = close < 0 ? length : close + 1;
        // Fewer than two characters after the code open no event, and neither does an EventMarker
        // right behind it; the marker is left for the next step to read. In "[E=1]ab" the index is
        // 5 and the length 7, so the event opens.
        if (index >= length - 1) return 2;
        if (Is(text, index, EventMarker)) return 2;
        if (colors) colors->push_back(eventColor);
        inEvent = true;
        underline = true;
        return 2;
    }
    if (kind == u'S' && text[static_cast<std::size_t>(index + 2)] == u'=') {
        const int close = Find(text, u']', index + 2);
        if (close < 0) {
            // The length in index together with the result 1 is a signal: WrapText and Print see
            // it, handle the '[' as a character and then end the text.
            index = length;
            return 1;
        }
        if (colors) {
            const std::string name = runtime::Utf16::ToUtf8(text.substr(static_cast<std::size_t>(index + 3),
                                                                        static_cast<std::size_t>(close - index - 3)));
            if (const StyleInfoData* style = StyleConfigManager::GetInstance()->GetStyleInfo(name)) {
                colors->push_back(style->color());
                underline = style->isUnderLine();
                sub = style->sub();
                bold = style->bold();
                italic = style->italic();
                strike = style->strike();
            } else {
                // An unknown style still pushes a colour, which makes it visible and keeps the
                // stack level for the pop at StyleEnd.
                colors->push_back(errorColor);
            }
        }
        index = close + 1;
        return 2;
    }
    if (index + 6 > length) return 1;
    if (closes(6) && (Is(text, index, u"[/sub]") || Is(text, index, u"[/sup]"))) {
        sub = 0;
        index += 6;
        return 2;
    }
    if (index + 8 > length) return 1;
    auto pushColour = [&](engine::Color c, bool ownAlpha) {
        if (!colors) return;
        // A six-digit colour takes the alpha of the colour it is opened in, so text inside a
        // half-transparent span stays half-transparent.
        if (!ownAlpha) c.a = colors->empty() ? 1.0f : colors->back().a;
        if (premultiplied && c.a != 1.0f) c = engine::Color::Lerp(invisible, c, c.a);
        colors->push_back(c);
    };
    if (closes(8)) {
        const engine::Color c = ParseColor(text, index + 1);
        // Encoding the parsed colour back proves that all six characters were hex digits:
        // "[FF0000]" gives FF0000 again, while "[player]" can't and remains text. Upper lets
        // lower-case digits pass.
        if (EncodeColor(c) != Upper(text.substr(static_cast<std::size_t>(index + 1), 6))) return 1;
        pushColour(c, false);
        index += 8;
        return 2;
    }
    if (index + 10 > length) return 1;
    if (closes(10)) {
        const engine::Color c = ParseColor32(text, index + 1);
        if (EncodeColor32(c) != Upper(text.substr(static_cast<std::size_t>(index + 1), 8))) return 1;
        pushColour(c, true);
        index += 10;
        return 2;
    }
    return 1;
}

int RichText::ParseSymbol(std::u16string_view text, int& index, std::unique_ptr<AtlasSymbol>& symbol) {
    int sub = 0;
    bool bold = false, italic = false, underline = false, strike = false, inEvent = false;
    return ParseSymbol(text, index, nullptr, false, sub, bold, italic, underline, strike, symbol, inEvent);
}

bool RichText::MatchSymbol(std::u16string_view text, int index, int length, std::unique_ptr<AtlasSymbol>& symbol) {
    // Cleared before the early returns, so that an emoticon found earlier isn't taken for a match
    // here.
    if (symbol) symbol->set_HasSymbol(false);
    if (!symbolAtlas || index < 0 || index + 12 >= length) return false;
    if (text[static_cast<std::size_t>(index)] != u'[' || text[static_cast<std::size_t>(index + 1)] != u'I') return false;
    const std::size_t end = text.find(SymbolEnd, static_cast<std::size_t>(index));
    if (end == std::u16string_view::npos) return false;
    return GetAtlasSymbol(text.substr(static_cast<std::size_t>(index), end - static_cast<std::size_t>(index)), symbol,
                          static_cast<int>(SymbolEnd.size()));
}

bool RichText::GetAtlasSymbol(std::u16string_view codeText, std::unique_ptr<AtlasSymbol>& symbol, int closingLength) {
    if (symbol) symbol->set_HasSymbol(false);
    if (!symbolAtlas || codeText.empty()) return false;
    const std::size_t colon = codeText.find(u':');
    if (colon == std::u16string_view::npos) return false;
    if (!symbol) symbol = std::make_unique<AtlasSymbol>();
    symbol->set_HasSymbol(true);
    symbol->set_spriteName(runtime::Utf16::ToUtf8(codeText.substr(colon + 1)));
    if (!symbol->Validate(symbolAtlas, codeText)) return false;
    // The length covers the closing part too, since callers step over the whole code with it:
    // "[I:smile" counts 8 characters, plus closingLength.
    symbol->set_length(static_cast<int>(codeText.size()) + closingLength);
    return true;
}

std::u16string RichText::StripSymbols(std::u16string_view text, std::unique_ptr<AtlasSymbol>& symbol) {
    std::u16string out(text);
    for (int i = 0; i < static_cast<int>(out.size());) {
        if (out[static_cast<std::size_t>(i)] == u'[') {
            int index = i;
            if (ParseSymbol(out, index, symbol) != 1) {
                // The position stays after an erase, as the text that moves up may begin with
                // another code. Emoticons are removed as well, since their result 3 isn't 1.
                out.erase(static_cast<std::size_t>(i), static_cast<std::size_t>(index - i));
                continue;
            }
        }
        ++i;
    }
    return out;
}

engine::Color RichText::ParseColor(std::u16string_view text, int offset) {
    return engine::Color(Hex2(text, offset), Hex2(text, offset + 2), Hex2(text, offset + 4), 1.0f);
}

engine::Color RichText::ParseColor32(std::u16string_view text, int offset) {
    return engine::Color(Hex2(text, offset), Hex2(text, offset + 2), Hex2(text, offset + 4), Hex2(text, offset + 6));
}

std::string RichText::EncodeColor(const engine::Color& color) {
    // The colour is packed with alpha in the lowest byte, which the shift drops: FF0000FF becomes
    // FF0000. Going through uint32 keeps a set top bit from being spread into the result.
    return NGUIMath::DecimalToHex24(static_cast<int>(static_cast<std::uint32_t>(NGUIMath::ColorToInt(color)) >> 8));
}

std::string RichText::EncodeColor32(const engine::Color& color) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<std::uint32_t>(NGUIMath::ColorToInt(color)));
    return text;
}

// ----- layout -----

void RichText::EndLine(std::u16string& builder) {
    if (builder.size() > 1 && builder.back() == u' ')
        builder.back() = u'\n';
    else
        builder.push_back(u'\n');
}

bool RichText::WrapText(std::u16string_view source, std::u16string& wrapped, int& lineCount, float& widest,
                        std::vector<float>& lineHeights) {
    // Copies the text to wrapped and adds a break before the character that overflows rectWidth,
    // even if that is inside a word. lineHeights ends up with one entry for each line in
    // lineCount, also when the wrap fails early, and Print and PrintCharacterPositions read it
    // line by line. Update must have run first.
    lineCount = 1;
    widest = 0.0f;
    wrapped.clear();
    lineHeights.clear();
    float lineHeight = static_cast<float>(fontSize);
    auto fail = [&] {
        lineHeights.push_back(finalLineHeight);
        return false;
    };
    if (rectWidth <= 0 || rectHeight <= 0 || finalLineHeight < 1.0f) return fail();
    const float usable = maxLines > 0 ? std::min(static_cast<float>(rectHeight), finalLineHeight * static_cast<float>(maxLines))
                                      : static_cast<float>(rectHeight);
    int lineLimit = maxLines > 0 ? maxLines : 1000000;
    // The 0.01 absorbs rounding in the division: 59.9999 / 20 still counts as 3 lines, while 50 /
    // 20 = 2.5 gives 2.
    lineLimit = static_cast<int>(std::floor(std::min(static_cast<float>(lineLimit), usable / finalLineHeight) + 0.01f));
    if (lineLimit == 0) return fail();

    // An empty text is laid out as one space, so it still gets a line and a height.
    const std::u16string_view text = source.empty() ? std::u16string_view(u" ") : source;
    const int length = static_cast<int>(text.size());
    Prepare(text);
    float remaining = static_cast<float>(rectWidth);
    float lineWidth = 0.0f;
    int start = 0;
    char16_t previous = 0;
    bool stopped = false;
    auto append = [&](int from, int to) {
        to = std::min(to, length);
        if (to > from) wrapped.append(text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
    };
    int offset = 0;
    for (; offset < length; ++offset) {
        const char16_t ch = text[static_cast<std::size_t>(offset)];
        if (ch == 0) {
            stopped = true;
            break;
        }
        const char16_t next = offset + 1 < length ? text[static_cast<std::size_t>(offset + 1)] : 0;
        if (ch == u'\t' || (ch == u'\\' && next == u't')) {
            // A tab, or a backslash and t, is two font sizes wide. It isn't tested for overflow
            // itself; a negative rest shows at the next character that has a width. Print steps by
            // the same amount.
            remaining -= 2.0f * static_cast<float>(finalSize);
            lineWidth += 2.0f * static_cast<float>(finalSize);
            previous = 0;
            if (ch == u'\\') ++offset;
            continue;
        }
        if ((ch == u'\\' && next == u'n') || ch == u'\n') {
            widest = std::max(widest, lineWidth);
            // On the last permitted line a break ends the text, and neither the break nor what
            // follows it is copied.
            if (lineCount == lineLimit) {
                lineWidth = 0.0f;
                stopped = true;
                break;
            }
            const int breakLength = ch == u'\n' ? 1 : 2;
            append(start, offset + breakLength);
            ++lineCount;
            // A line that is followed by another includes spacingY; the last one, pushed after the
            // loop, doesn't.
            lineHeights.push_back((lineHeight + spacingY) * fontScale);
            offset += breakLength - 1;
            start = offset + 1;
            lineHeight = static_cast<float>(fontSize);
            remaining = static_cast<float>(rectWidth);
            lineWidth = 0.0f;
            previous = 0;
            continue;
        }
        // A space completes a word, which is copied together with it. If the space then overflows,
        // EndLine overwrites it with the break.
        if (ch == u' ' && previous != u' ' && start < offset) {
            append(start, offset + 1);
            start = offset + 1;
            previous = u' ';
        }
        bool emoticon = false;
        const int codeStart = offset;
        if (encoding) {
            int index = offset;
            const int result = ParseSymbol(text, index, currentSymbol);
            if (result == 2) {
                offset = index - 1;
                continue;
            }
            if (result == 3) {
                emoticon = true;
                offset = index - 1;
            } else {
                // An unterminated style code swallows the rest, as printing does.
                offset = std::max(offset, index == length ? length - 1 : offset);
            }
        }
        float width = 0.0f;
        if (emoticon) {
            width = finalSpacingX + static_cast<float>(currentSymbol->fixAdvance());
            // Wider than a whole line: it stands alone on its line rather
            // than moving down for ever.
            const bool alone = start == codeStart && lineWidth == 0.0f;
            remaining -= width;
            if (remaining >= 0.0f || alone) {
                lineHeight = std::max(lineHeight, static_cast<float>(currentSymbol->fixHeight()));
                lineWidth += width;
                // Sets the rest to zero after an oversized emoticon, so the next character with a
                // width starts a new line.
                remaining = std::max(remaining, 0.0f);
                previous = ch;
                continue;
            }
        } else {
            const float w = GetGlyphWidth(ch);
            if (w == 0.0f) continue;
            width = w + finalSpacingX;
            remaining -= width;
            if (remaining >= 0.0f) {
                lineWidth += width;
                previous = ch;
                continue;
            }
        }
        // Overflow: the line ends before this character (an emoticon moves whole).
        if (emoticon) offset = codeStart;
        append(start, offset);
        widest = std::max(widest, lineWidth);
        if (lineCount == lineLimit) {
            start = offset;
            stopped = true;
            break;
        }
        ++lineCount;
        lineHeights.push_back((lineHeight + spacingY) * fontScale);
        lineHeight = static_cast<float>(fontSize);
        EndLine(wrapped);
        if (ch == u' ') {
            start = offset + 1;
            remaining = static_cast<float>(rectWidth);
            lineWidth = 0.0f;
        } else if (emoticon) {
            start = offset;
            remaining = static_cast<float>(rectWidth);
            lineWidth = 0.0f;
            --offset;  // examined again from its first character
        } else {
            start = offset;
            // The character opens the new line with its width already counted. With rectWidth 100
            // and widths of 30, three characters leave 10; the fourth overflows, and its line
            // starts with 70 left and lineWidth 30.
            remaining = static_cast<float>(rectWidth) - width;
            lineWidth = width;
        }
        previous = 0;
    }
    lineHeights.push_back(lineHeight * fontScale);
    widest = std::max(widest, lineWidth);
    append(start, offset);
    if (!stopped) return true;
    // When maxLines is set, lineLimit is at most maxLines, so a text stopped at the limit gives,
    // say, 2 <= 2 and true. With maxLines 0 and a box two lines high it gives 2 <= 0 and false.
    return lineCount <= std::min(maxLines, lineLimit);
}

void RichText::Align(BetterList<engine::Vector3>& verts, int first, float lineWidth) {
    // Shifts the vertices from first to the end of the list, so a caller must align a line before
    // it adds the next. 0 leaves them, 2 moves the line to the right edge, and other values centre
    // it. The padding never falls below zero, so a line wider than the box isn't pulled to the
    // left.
    if (alignment == 0) return;
    const float width = static_cast<float>(rectWidth);
    float padding = 0.0f;
    if (alignment == 2) {
        padding = std::max(0.0f, width - lineWidth);
    } else {
        padding = std::max(0.0f, (width - lineWidth) * 0.5f);
        if ((engine::Mathf::RoundToInt(width - lineWidth) & 1) != (engine::Mathf::RoundToInt(width) & 1))
            padding += 0.5f / fontScale;
    }
    for (int i = first; i < verts.size; ++i) verts[i].x += padding;
}

std::vector<FaceSyn>* RichText::Print(std::u16string_view text, BetterList<engine::Vector3>& verts,
                                      BetterList<engine::Vector2>& uvs, BetterList<engine::Color32>& cols, UIAtlas*,
                                      std::vector<FaceSyn>& faces, const std::vector<float>* lineHeights) {
    // Appends to verts, uvs and cols, which grow in step by four for each quad; entries already
    // there stay. An empty text or missing line heights give null, with faces already cleared. The
    // line heights must come from wrapping this same text.
    faces.clear();
    if (text.empty() || !lineHeights) return nullptr;
    const std::vector<float>& heights = *lineHeights;
    int lineStart = verts.size;
    Prepare(text);
    // White at the bottom marks that no colour code is open. It is multiplied by tint below, while
    // a colour from a code replaces the tint.
    colors_.push_back(engine::Color::white());
    engine::Color gb = tint * gradientBottom;
    engine::Color gt = tint * gradientTop;
    engine::Color current = tint;
    const float sizePD = static_cast<float>(finalSize) * pixelDensity;
    float x = 0.0f;
    // y counts downwards. The room by which a line is taller than finalLineHeight is split above
    // and below its text: with 20 and a first line of 44, half is 12, the text starts at 12, and
    // the next line begins at 12 + 12 + 20 = 44.
    float half = heights.empty() ? 0.0f : (heights[0] - finalLineHeight) * 0.5f;
    float y = half;
    std::size_t nextHeight = 1;
    int sub = 0;
    bool bold = false, italic = false, underline = false, strike = false, inEvent = false;
    const int length = static_cast<int>(text.size());
    const float fsize = static_cast<float>(fontSize);

    for (int i = 0; i < length; ++i) {
        const char16_t ch = text[static_cast<std::size_t>(i)];
        const char16_t next = i + 1 < length ? text[static_cast<std::size_t>(i + 1)] : 0;
        if (ch == u'\t' || (ch == u'\\' && next == u't')) {
            x += 2.0f * static_cast<float>(finalSize);
            if (ch == u'\\') ++i;
            continue;
        }
        if ((ch == u'\\' && next == u'n') || ch == u'\n') {
            if (ch == u'\\') ++i;
            if (alignment != 0) {
                Align(verts, lineStart, x - finalSpacingX);
                lineStart = verts.size;
            }
            y += half + finalLineHeight;
            if (nextHeight < heights.size()) {
                half = (heights[nextHeight] - finalLineHeight) * 0.5f;
                y += half;
                ++nextHeight;
            }
            x = 0.0f;
            continue;
        }
        if (ch < 32) continue;
        int index = i;
        // With encoding off codes are text here too, so what prints is what was wrapped.
        const int result = encoding ? ParseSymbol(text, index, &colors_, premultiply, sub, bold, italic, underline,
                                                  strike, currentSymbol, inEvent)
                                    : 1;
        if (result == 2) {
            engine::Color c = colors_.back();
            if (colors_.size() == 1) c = tint * c;
            current = c;
            if (gradient) {
                gb = gradientBottom * c;
                gt = gradientTop * c;
            }
            i = index - 1;
            continue;
        }
        if (result == 3) {
            const AtlasSymbol& s = *currentSymbol;
            const float left = x + static_cast<float>(s.offsetX());
            const float right = left + static_cast<float>(s.fixWidth());
            // Centres the emoticon on the text's height: with height 40, fontSize 24 and y 8, top
            // is 8 - 8 + 1 = 1 and bottom is -39.
            const float top = (static_cast<float>(s.fixHeight()) - fsize) * 0.5f - y + 1.0f;
            const float bottom = top - static_cast<float>(s.fixHeight());
            FaceSyn face;
            face.spriteName = s.spriteName();
            // The quad stays transparent in the label's own geometry; vertexIndex lets the end of
            // this method read the corners again after alignment.
            face.vertexIndex = verts.size;
            face.corners = {{left, bottom, 0.0f}, {left, top, 0.0f}, {right, top, 0.0f}, {right, bottom, 0.0f}};
            for (const engine::Vector3& corner : face.corners) {
                verts.Add(corner);
                cols.Add(engine::Color32(0, 0, 0, 0));
            }
            uvs.Add({0.0f, 0.0f});
            uvs.Add({0.0f, 1.0f});
            uvs.Add({1.0f, 1.0f});
            uvs.Add({1.0f, 0.0f});
            faces.push_back(std::move(face));
            x += finalSpacingX + static_cast<float>(s.fixAdvance());
            i = index - 1;
            continue;
        }
        // An unterminated style code ends the text after its '['.
        const int resume = index;
        const GlyphInfo* found = GetGlyph(ch);
        if (found) {
            // Copied, because the GetGlyph call for the underline or strike below overwrites the
            // shared record.
            const GlyphInfo g = *found;
            // A bare space just moves x. With underline or strike it takes the long way, so that
            // the bar runs on through it.
            if (ch == u' ' && !underline && !strike) {
                x += finalSpacingX + g.advance;
            } else {
                const int copies = bold ? 4 : 1;
                for (int k = 0; k < copies; ++k) {
                    uvs.Add(g.u0);
                    uvs.Add(g.u1);
                    uvs.Add(g.u2);
                    uvs.Add(g.u3);
                }
                if (gradient) {
                    // Blends by height within the line: a y of 0 gives gt, and with sizePD 16 a y
                    // of -12 gives (16 - 12) / 16 = 0.25, close to gb.
                    const engine::Color topColour = engine::Color::Lerp(gb, gt, (sizePD + g.v0.y) / sizePD);
                    const engine::Color bottomColour = engine::Color::Lerp(gb, gt, (sizePD + g.v1.y) / sizePD);
                    for (int k = 0; k < copies; ++k) {
                        cols.Add(topColour);
                        cols.Add(bottomColour);
                        cols.Add(bottomColour);
                        cols.Add(topColour);
                    }
                } else {
                    const engine::Color32 c32(current);
                    for (int k = 0; k < copies * 4; ++k) cols.Add(c32);
                }
                engine::Vector2 v0 = g.v0, v1 = g.v1;
                // Three quarters of the size, then a shift: at fontSize 20 and scale 1 it is -8
                // for 1 and +1 for 2. The advance below shrinks alike.
                if (sub != 0) {
                    v0 = v0 * 0.75f;
                    v1 = v1 * 0.75f;
                    const float shift = sub == 1 ? -fontScale * fsize * 0.4f : fontScale * fsize * 0.05f;
                    v0.y += shift;
                    v1.y += shift;
                }
                v0.x += x;
                v1.x += x;
                v0.y -= y;
                v1.y -= y;
                float advance = finalSpacingX + g.advance;
                if (sub != 0) advance *= 0.75f;
                const float slant = italic ? fsize * 0.2f : 0.0f;
                for (int k = 0; k < copies; ++k) {
                    const float dx = bold ? BoldOffsets[k * 2] : 0.0f;
                    const float dy = bold ? BoldOffsets[k * 2 + 1] : 0.0f;
                    verts.Add({v0.x + dx, v0.y + dy, 0.0f});
                    verts.Add({v0.x + dx + slant, v1.y + dy, 0.0f});
                    verts.Add({v1.x + dx + slant, v1.y + dy, 0.0f});
                    verts.Add({v1.x + dx, v0.y + dy, 0.0f});
                }
                if (underline || strike) {
                    // One bar per character, exactly as wide as its advance, so the bars of
                    // neighbours join. Strike wins if both are set. If the font can't supply the
                    // dash, no bar is drawn.
                    if (const GlyphInfo* dash = GetGlyph(strike ? u'-' : u'_')) {
                        const engine::Vector2 uv((dash->u0.x + dash->u1.x) * 0.5f, (dash->u0.y + dash->u1.y) * 0.5f);
                        for (int k = 0; k < 4; ++k) uvs.Add(uv);
                        const float dashTop = dash->v0.y - y;
                        const float dashBottom = dash->v1.y - y;
                        verts.Add({x, dashTop, 0.0f});
                        verts.Add({x, dashBottom, 0.0f});
                        verts.Add({x + advance, dashBottom, 0.0f});
                        verts.Add({x + advance, dashTop, 0.0f});
                        engine::Color c2 = current;
                        if (strike) {
                            c2.r *= 0.5f;
                            c2.g *= 0.5f;
                            c2.b *= 0.5f;
                            c2.a *= 0.75f;
                        }
                        cols.Add(c2);
                        cols.Add(current);
                        cols.Add(current);
                        cols.Add(c2);
                    }
                }
                x += advance;
            }
        }
        // Ends the loop after an unclosed [S=, the one case in which result 1 comes with index at
        // the length.
        if (resume == length) i = length;
    }
    if (alignment != 0 && lineStart < verts.size) Align(verts, lineStart, x - finalSpacingX);
    // Emptied so that the next call again starts with white alone, which the size() == 1 test
    // above depends on.
    colors_.clear();
    // Alignment moved the vertices after the corners were recorded, so the faces read them back.
    if (alignment != 0)
        for (FaceSyn& face : faces)
            if (face.corners.size() == 4)
                for (int k = 0; k < 4; ++k) face.corners[static_cast<std::size_t>(k)] = verts[face.vertexIndex + k];
    return &faces;
}

void RichText::PrintCharacterPositions(std::u16string_view source, BetterList<engine::Vector3>& points,
                                       BetterList<int>& indices, const std::vector<float>& lineHeights) {
    // Adds a point before each character or code, and another after it if it is a glyph or
    // emoticon with a width, for GetClosestCharacter to search. Points and indices are filled in
    // pairs, so both lists must start at the same size.
    const std::u16string_view text = source.empty() ? std::u16string_view(u" ") : source;
    Prepare(text);
    const int length = static_cast<int>(text.size());
    int first = points.size;
    float x = 0.0f;
    float above = 0.0f;  // the room of the lines above the current one
    std::size_t line = 0;
    auto position = [&] {
        // The middle of the line, counted down from the top: with heights 44 and 20 the first line
        // is at -22 and the second at -44 - 10 = -54.
        const float own = line < lineHeights.size() ? lineHeights[line] : static_cast<float>(fontSize) * fontScale;
        return -above - own * 0.5f;
    };
    float y = position();
    auto add = [&](float px, int index) {
        points.Add({px, y, 0.0f});
        indices.Add(index);
    };
    for (int i = 0; i < length; ++i) {
        const char16_t ch = text[static_cast<std::size_t>(i)];
        const char16_t next = i + 1 < length ? text[static_cast<std::size_t>(i + 1)] : 0;
        add(x, i + 1);
        if (ch == u'\t' || (ch == u'\\' && next == u't')) {
            x += 2.0f * static_cast<float>(finalSize);
            if (ch == u'\\') ++i;
            continue;
        }
        if ((ch == u'\\' && next == u'n') || ch == u'\n') {
            if (ch == u'\\') ++i;
            if (alignment != 0) Align(points, first, x - finalSpacingX);
            first = points.size;
            above += line < lineHeights.size() ? lineHeights[line] : finalLineHeight;
            ++line;
            y = position();
            x = 0.0f;
            continue;
        }
        if (ch < 32) continue;
        if (encoding) {
            int index = i;
            const int result = ParseSymbol(text, index, currentSymbol);
            if (result == 2) {
                i = index - 1;
                continue;
            }
            if (result == 3) {
                x += static_cast<float>(currentSymbol->fixAdvance()) + finalSpacingX;
                add(x, index + 1);
                i = index - 1;
                continue;
            }
        }
        const float w = GetGlyphWidth(ch);
        if (w != 0.0f) {
            x += w + finalSpacingX;
            add(x, i + 1);
        }
    }
    if (alignment != 0 && first < points.size) Align(points, first, x - finalSpacingX);
}

int RichText::GetClosestCharacter(const BetterList<engine::Vector3>& points, float x, float y) {
    // The line is chosen first and the column second: with lines at -22 and -54, a y of -30 takes
    // the first whatever x is. Of equally near points the earlier one wins. The result is a
    // position in points, to be looked up in the matching indices; an empty list gives 0 too.
    float bestX = 3.4028235e38f, bestY = 3.4028235e38f;
    int best = 0;
    for (int i = 0; i < points.size; ++i) {
        const float dy = std::fabs(y - points[i].y);
        if (dy > bestY) continue;
        const float dx = std::fabs(x - points[i].x);
        if (dy < bestY || dx < bestX) {
            bestY = dy;
            bestX = dx;
            best = i;
        }
    }
    return best;
}

int RichText::CalculateOffsetToFit(std::u16string_view text) {
    if (text.empty() || rectWidth <= 0) return 0;
    Prepare(text);
    for (char16_t ch : text)
        if (const float w = GetGlyphWidth(ch); w != 0.0f) sizes_.push_back(finalSpacingX + w);
    float remaining = static_cast<float>(rectWidth);
    // Takes widths from the end until the room is used up. With rectWidth 50 and five characters
    // of 20 the rest goes 30, 10, -10 at i = 2; the one that overflowed is dropped as well, giving
    // 3.
    int i = static_cast<int>(sizes_.size());
    while (i > 0 && remaining > 0.0f) remaining -= sizes_[static_cast<std::size_t>(--i)];
    sizes_.clear();
    return remaining < 0.0f ? i + 1 : i;
}

std::u16string RichText::GetEndOfLineThatFits(std::u16string_view text) {
    const int offset = std::min(CalculateOffsetToFit(text), static_cast<int>(text.size()));
    return std::u16string(text.substr(static_cast<std::size_t>(offset)));
}

engine::Vector2 RichText::CalculatePrintedSize(std::u16string_view source) {
    // No wrapping is done: the result is the widest line as written and one finalLineHeight per
    // line, so "ab\nc" at 20 is 40 high. The width includes the spacing after the last character.
    // An empty text gives zero, not one line.
    if (source.empty()) return {};
    std::u16string stripped = encoding ? StripSymbols(source, currentSymbol) : std::u16string(source);
    const std::u16string_view text = stripped;
    Prepare(text);
    const int length = static_cast<int>(text.size());
    float x = 0.0f, y = 0.0f, widest = 0.0f;
    for (int i = 0; i < length; ++i) {
        const char16_t ch = text[static_cast<std::size_t>(i)];
        if (ch == u'\n') {
            widest = std::max(widest, x);
            y += finalLineHeight;
            x = 0.0f;
            continue;
        }
        if (ch < 32) continue;
        if (MatchSymbol(text, i, length, currentSymbol)) {
            x += finalSpacingX + static_cast<float>(currentSymbol->fixAdvance());
            i += currentSymbol->length() - 1;
            continue;
        }
        if (const float w = GetGlyphWidth(ch); w != 0.0f) x += w + finalSpacingX;
    }
    return {std::max(widest, x), y + finalLineHeight};
}

void RichText::RequestCharactersInTexture(engine::Font* font, std::u16string_view text) {
    if (font) font->RequestCharactersInTexture(text, finalSize, fontStyle);
}

void RichText::PrintCaretAndSelection(std::u16string_view source, int start, int end,
                                      BetterList<engine::Vector3>* caret, BetterList<engine::Vector3>* highlight) {
    const std::u16string_view text = source.empty() ? std::u16string_view(u" ") : source;
    Prepare(text);
    // Taken before the swap, as the caret belongs to the end that was passed in: start 5 and end 2
    // select 2 to 5 with the caret at 2.
    const int caretIndex = end;
    if (start > end) std::swap(start, end);
    const float fs = static_cast<float>(fontSize) * fontScale;
    const int length = static_cast<int>(text.size());
    float x = 0.0f, y = 0.0f;
    // The caret is placed when the walk reaches it but aligned when its line ends, as the line's
    // width isn't known sooner.
    bool caretPlaced = false, caretAligned = false;
    int caretFirst = caret ? caret->size : 0;
    int lineFirst = highlight ? highlight->size : 0;
    // The selection on the current line, from its first selected character's left to its last's right.
    bool selecting = false;
    float selLeft = 0.0f, selRight = 0.0f;
    auto quad = [&](BetterList<engine::Vector3>& list, float left, float right) {
        list.Add({left, -y - fs, 0.0f});
        list.Add({left, -y, 0.0f});
        list.Add({right, -y, 0.0f});
        list.Add({right, -y - fs, 0.0f});
    };
    auto placeCaret = [&] {
        if (!caret || caretPlaced) return;
        caretPlaced = true;
        caretFirst = caret->size;
        quad(*caret, x - 1.0f, x + 1.0f);
    };
    // A selectable character (glyph, tab or emoticon) from `index` spanning [left, right).
    auto select = [&](int index, float left, float right) {
        if (!highlight || index < start || index >= end) return;
        if (!selecting) {
            selecting = true;
            selLeft = left;
        }
        // Each selected character moves the right edge on, so one quad covers the line's
        // selection, gaps between letters included.
        selRight = right;
    };
    auto endLine = [&] {
        const float lineWidth = x - finalSpacingX;
        if (highlight) {
            if (selecting) quad(*highlight, selLeft, selRight);
            selecting = false;
            if (alignment != 0 && lineFirst < highlight->size) Align(*highlight, lineFirst, lineWidth);
            lineFirst = highlight->size;
        }
        if (caret && caretPlaced && !caretAligned) {
            caretAligned = true;
            if (alignment != 0) Align(*caret, caretFirst, lineWidth);
        }
    };
    for (int i = 0; i < length; ++i) {
        // The test is <= rather than == because i jumps over codes and two-character breaks: with
        // encoding on, a caret at 1 inside "[b]" is placed when i reaches 3.
        if (caretIndex <= i) placeCaret();
        const char16_t ch = text[static_cast<std::size_t>(i)];
        const char16_t next = i + 1 < length ? text[static_cast<std::size_t>(i + 1)] : 0;
        if (ch == u'\t' || (ch == u'\\' && next == u't')) {
            const float left = x;
            x += 2.0f * static_cast<float>(finalSize);
            select(i, left, x);
            if (ch == u'\\') ++i;
            continue;
        }
        if ((ch == u'\\' && next == u'n') || ch == u'\n') {
            if (ch == u'\\') ++i;
            endLine();
            x = 0.0f;
            y += finalLineHeight;
            continue;
        }
        if (ch < 32) continue;
        if (encoding) {
            int index = i;
            const int result = ParseSymbol(text, index, currentSymbol);
            if (result == 2) {
                i = index - 1;
                continue;
            }
            if (result == 3) {
                const float left = x;
                x += static_cast<float>(currentSymbol->fixAdvance()) + finalSpacingX;
                select(i, left, left + static_cast<float>(currentSymbol->fixAdvance()));
                i = index - 1;
                continue;
            }
        }
        const float w = GetGlyphWidth(ch);
        if (w != 0.0f) {
            select(i, x, x + w);
            x += w + finalSpacingX;
        }
    }
    // Places a caret that stands at the end of the text. It must come before endLine, which aligns
    // it with the last line.
    placeCaret();
    endLine();
}

}  // namespace zt
