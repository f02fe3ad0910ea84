#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Font.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/BetterList.h"
#include "richtext/label/AtlasSymbol.h"

namespace zt {

class UIAtlas;

// One glyph ready to draw: corners (left/top, right/bottom), texture
// corners top-left, bottom-left, bottom-right, top-right.
struct GlyphInfo {
    engine::Vector2 v0;
    engine::Vector2 v1;
    engine::Vector2 u0, u1, u2, u3;
    float advance = 0.0f;
    int channel = 0;
};

// Where the companion widget draws one emoticon: corners bottom-left,
// top-left, top-right, bottom-right in the label's local space.
struct FaceSyn {
    std::string spriteName;
    int vertexIndex = 0;
    std::vector<engine::Vector3> corners;
};

// The rich label's printer: one label's settings at a time, copied in before
// every wrap, print or hit-test. Texts are UTF-16, so every index counts
// UTF-16 units. Lines have their own heights (a line grows to its tallest
// emoticon); emoticons take room as invisible quads and come back as face
// placements for the companion widget.
//
// Codes: [b] [i] [u] [s] and [/b] [/i] [/u] [/s]; [sub] [sup] [/sub] [/sup];
// [-] pops a colour; [RRGGBB] and [RRGGBBAA]; [S=style]...[/S];
// [E=payload]...[/E] (a span whose payload starts with EventMarker keeps its
// look); [I...:sprite[/I] an emoticon, [I=,w,h]:sprite[/I] at w x h.
//
// With encoding off, wrapping, hit-testing and printing all take codes and
// emoticon codes for plain text, so the printed lines are the wrapped ones.
class RichText {
public:
    // ----- settings -----
    static engine::Font* dynamicFont;
    static int fontSize;
    static float fontScale;
    static float pixelDensity;
    static engine::FontStyle fontStyle;
    static int alignment;  // 0 left, 1 centre, 2 right
    static engine::Color tint;
    static int rectWidth;
    static int rectHeight;
    static int maxLines;
    static bool gradient;
    static engine::Color gradientBottom;
    static engine::Color gradientTop;
    static bool encoding;
    static float spacingX;
    static float spacingY;
    static bool premultiply;
    static int finalSize;
    static float finalSpacingX;
    static float finalLineHeight;
    static float baseline;
    static UIAtlas* symbolAtlas;
    static std::unique_ptr<AtlasSymbol> currentSymbol;
    static engine::Color eventColor;
    static engine::Color errorColor;
    static engine::Color invisible;

    static constexpr std::u16string_view EventMarker = u"##";
    static constexpr std::u16string_view EventEnd = u"[/E]";
    static constexpr std::u16string_view StyleEnd = u"[/S]";
    static constexpr std::u16string_view SymbolEnd = u"[/I]";

    // Back to the defaults (and the shared scratch emptied).
    static void Reset();

    static void Update(bool request = true);
    static void Prepare(std::u16string_view text);
    static float GetGlyphWidth(char16_t ch);
    // The shared scratch record, overwritten by the next call; null without a glyph.
    static GlyphInfo* GetGlyph(char16_t ch);

    // ----- codes -----
    // 1 no code here, 2 a code consumed (index moved past it), 3 an emoticon
    // (index moved past it, currentSymbol->HasSymbol()).
    static int ParseSymbol(std::u16string_view text, int& index, std::vector<engine::Color>* colors, bool premultiply,
                           int& sub, bool& bold, bool& italic, bool& underline, bool& strike,
                           std::unique_ptr<AtlasSymbol>& symbol, bool& inEvent);
    static int ParseSymbol(std::u16string_view text, int& index, std::unique_ptr<AtlasSymbol>& symbol);
    static bool MatchSymbol(std::u16string_view text, int index, int length, std::unique_ptr<AtlasSymbol>& symbol);
    static bool GetAtlasSymbol(std::u16string_view codeText, std::unique_ptr<AtlasSymbol>& symbol, int closingLength);
    static std::u16string StripSymbols(std::u16string_view text, std::unique_ptr<AtlasSymbol>& symbol);
    static engine::Color ParseColor(std::u16string_view text, int offset);
    static engine::Color ParseColor32(std::u16string_view text, int offset);
    static std::string EncodeColor(const engine::Color& color);
    static std::string EncodeColor32(const engine::Color& color);

    // ----- layout -----
    static bool WrapText(std::u16string_view text, std::u16string& wrapped, int& lineCount, float& widest,
                         std::vector<float>& lineHeights);
    static std::vector<FaceSyn>* Print(std::u16string_view text, BetterList<engine::Vector3>& verts,
                                       BetterList<engine::Vector2>& uvs, BetterList<engine::Color32>& cols,
                                       UIAtlas* atlas, std::vector<FaceSyn>& faces, const std::vector<float>* lineHeights);
    static void PrintCharacterPositions(std::u16string_view text, BetterList<engine::Vector3>& points,
                                        BetterList<int>& indices, const std::vector<float>& lineHeights);
    static int GetClosestCharacter(const BetterList<engine::Vector3>& points, float x, float y);
    static void Align(BetterList<engine::Vector3>& verts, int first, float lineWidth);
    static void EndLine(std::u16string& builder);
    static int CalculateOffsetToFit(std::u16string_view text);
    static std::u16string GetEndOfLineThatFits(std::u16string_view text);
    static engine::Vector2 CalculatePrintedSize(std::u16string_view text);
    static void RequestCharactersInTexture(engine::Font* font, std::u16string_view text);
    // Caret quad (x - 1 to x + 1, one font size tall) at index `end` and one
    // selection quad per line over [start, end) in either order; corners
    // bottom-left, top-left, top-right, bottom-right, aligned like the text.
    // Either list may be null.
    static void PrintCaretAndSelection(std::u16string_view text, int start, int end, BetterList<engine::Vector3>* caret,
                                       BetterList<engine::Vector3>* highlight);

private:
    static GlyphInfo glyph_;
    static std::vector<engine::Color> colors_;
    static std::vector<float> sizes_;
};

}  // namespace zt
