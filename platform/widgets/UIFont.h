#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Font.h"
#include "platform/engine/Object.h"

namespace zt {

class UIAtlas;

// One glyph of a bitmap font: whole pixels, as the font file gave them.
struct BMGlyph {
    int index = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    int advance = 0;
    int channel = 0;
    // Pairs (previous character, amount).
    std::vector<int> kerning;

    int GetKerning(int previousChar) const;
    void SetKerning(int previousChar, int amount);
};

// The glyph table of a bitmap font.
class BMFont {
public:
    int charSize = 16;
    int baseOffset = 0;
    int texWidth = 0;
    int texHeight = 0;
    std::string spriteName;

    bool isValid() const { return !glyphs_.empty(); }
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }
    BMGlyph* GetGlyph(int index, bool createIfMissing = false);
    const BMGlyph* GetGlyph(int index) const;
    void Clear() { glyphs_.clear(); }

private:
    std::map<int, BMGlyph> glyphs_;
};

// A character sequence drawn as a sprite (emoticons).
struct BMSymbol {
    std::string sequence;
    std::string spriteName;
    int advance = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    std::u16string sequence16() const;
};

// The kit's font: a bitmap glyph table with a line height, or a wrapper of
// an engine dynamic font; either may be replaced by another font.
class UIFont : public engine::MonoBehaviour {
public:
    BMFont mFont;
    int mLineHeight = 16;
    UIAtlas* mAtlas = nullptr;
    engine::Ref<UIFont> mReplacement;
    std::vector<BMSymbol> mSymbols;
    engine::FontPtr mDynamicFont;
    int mDynamicFontSize = 16;
    engine::FontStyle mDynamicFontStyle = engine::FontStyle::Normal;

    BMFont& bmFont() { return mFont; }
    const BMFont& bmFont() const { return mFont; }
    bool isDynamic() const { return mDynamicFont != nullptr; }
    engine::Font* dynamicFont() const { return mDynamicFont.get(); }
    // The dynamic font's size, else the glyph table's.
    int defaultSize() const { return isDynamic() ? mDynamicFontSize : mFont.charSize; }
    void set_defaultSize(int value) { mFont.charSize = value; }
    int lineHeight() const { return isDynamic() ? mDynamicFontSize : mLineHeight; }
    UIFont* replacement() const { return mReplacement.get(); }
    // Follows the replacement chain to its last font (a loop stops at its start).
    const UIFont* finalFont() const;
    bool hasSymbols() const { return !mSymbols.empty(); }
    // The longest symbol whose sequence starts the text at `offset`, or none.
    const BMSymbol* MatchSymbol(std::u16string_view text, size_t offset) const;
    void AddSymbol(std::string sequence, std::string spriteName);
};

}  // namespace zt
