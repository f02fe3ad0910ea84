#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Font.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace zt {

class UIFont;

// The kit's text printer: one set of class-wide settings that a label
// copies in before each operation, and the operations over them. Metrics
// come from the bitmap font's glyph table or the dynamic font's fixed model,
// so every layout can be worked out by hand. Texts are UTF-8; positions and
// lengths are counted in UTF-16 units, as the kit counted them.
//
// Markup (with `encoding`): colour codes [rrggbb] and [rrggbbaa], the colour
// pop [-], alpha [aa], [b] [i] [u] [s] [c] [sub] [sup] and their closings,
// links [url=...] ... [/url]; and the system's own tags: [S=...], [E=...],
// [I=...], [A=...] and their closings [/S] [/E] [/I] [/A], consumed without
// width. An opening system tag without a closing ']' consumes the rest.
class NGUIText {
public:
    enum Alignment { Automatic = 0, Left = 1, Center = 2, Right = 3, Justified = 4 };
    enum SymbolStyle { None = 0, Normal = 1, Colored = 2 };

    static constexpr std::u16string_view kClosingTags[4] = {u"[/S]", u"[/E]", u"[/I]", u"[/A]"};
    static constexpr char16_t kTagLetters[4] = {u'S', u'E', u'I', u'A'};

    // ---- settings ----
    static const UIFont* bitmapFont;
    static engine::Font* dynamicFont;
    static int fontSize;
    static float fontScale;
    static float pixelDensity;
    static engine::FontStyle fontStyle;
    static Alignment alignment;
    static engine::Color tint;
    static int rectWidth;
    static int rectHeight;
    static int regionWidth;
    static int regionHeight;
    static int maxLines;
    static bool gradient;
    static engine::Color gradientBottom;
    static engine::Color gradientTop;
    static bool encoding;
    static float spacingX;
    static float spacingY;
    static bool premultiply;
    static SymbolStyle symbolStyle;

    // ---- worked out by Update ----
    static int finalSize;
    static float finalSpacingX;
    static float finalLineHeight;
    static float baseline;
    static bool useSymbols;

    // Works the final values out of the settings; with `request`, the
    // dynamic font is asked for the glyphs the baseline needs.
    static void Update(bool request = true);
    // Asks the dynamic font for the text's characters at the final size.
    static void Prepare(std::string_view text);
    // Advance of one character after `previous` (kerning), scaled; 0 for
    // characters the font does not have.
    static float GetGlyphWidth(char32_t ch, char32_t previous);

    // Reads the markup symbol at `index` ('['), moving past it; false when
    // there is none. Colour codes and pops change `colors` when given.
    static bool ParseSymbol(std::u16string_view text, size_t& index, std::vector<engine::Color>* colors = nullptr);
    static std::string StripSymbols(std::string_view text);
    static engine::Color ParseColor24(std::u16string_view text, size_t offset);
    static bool IsHex(char16_t ch);

    // Breaks the text into lines that fit the region: at spaces, within a
    // word that is longer than a line, anywhere between CJK characters; at
    // most `maxLines` lines (0: as many as the region height holds). False
    // when not all of the text fits; with `useEllipsis` the last line then
    // ends with "...".
    static bool WrapText(std::string_view text, std::string& finalText, bool keepCharCount = false,
                         bool wrapLineColors = false, bool useEllipsis = false);
    // Width of the widest line and height of all lines of an already wrapped text.
    static engine::Vector2 CalculatePrintedSize(std::string_view text);
    // The UTF-16 index from which the end of a one-line text fits the region.
    static int CalculateOffsetToFit(std::string_view text);

    // Glyph quads (four corners each, from the top left of the text block,
    // y downwards negative) with their colours, aligned within the rectangle.
    static void Print(std::string_view text, std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                      std::vector<engine::Color>& cols);
    // Two corners (bottom left, top right) per printed character, with the
    // character's UTF-16 index in the text.
    static void PrintExactCharacterPositions(std::string_view text, std::vector<engine::Vector3>& verts,
                                             std::vector<int>& indices);
    // The index of the character whose box holds the point, or -1.
    static int GetExactCharacterIndex(const std::vector<engine::Vector3>& verts, const std::vector<int>& indices,
                                      const engine::Vector2& position);
    // The index of the character nearest the point, the line first.
    static int GetApproximateCharacterIndex(const std::vector<engine::Vector3>& verts,
                                            const std::vector<int>& indices, const engine::Vector2& position);

    // Forgets the font references after an operation, as the label does.
    static void ClearFonts();
};

}  // namespace zt
