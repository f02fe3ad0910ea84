#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Font.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/ScriptableObject.h"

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
    static void Fields(engine::RecordFields<BMGlyph>& f);
};

// The glyph table of a bitmap font.
class BMFont {
public:
    int charSize = 16;
    int baseOffset = 0;
    int texWidth = 0;
    int texHeight = 0;
    std::string spriteName;
    std::vector<BMGlyph> glyphs;

    bool isValid() const { return !glyphs.empty(); }
    int glyphCount() const { return static_cast<int>(glyphs.size()); }
    BMGlyph* GetGlyph(int index, bool createIfMissing = false);
    const BMGlyph* GetGlyph(int index) const;
    void Clear();
    static void Fields(engine::RecordFields<BMFont>& f);

private:
    const BMGlyph* Find(int index) const;
    // By character, over `glyphs`; rebuilt when the list changed size.
    mutable std::map<int, size_t> byIndex_;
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
    static void Fields(engine::RecordFields<BMSymbol>& f);
};

// The kit's font, an asset: a bitmap glyph table with a line height, or a
// wrapper of an engine dynamic font; either may be replaced by another font.
class UIFont : public engine::ScriptableObject {
public:
    BMFont mFont;
    int mLineHeight = 16;
    std::shared_ptr<UIAtlas> mAtlas;
    std::shared_ptr<UIFont> mReplacement;
    std::vector<BMSymbol> mSymbols;
    engine::FontPtr mDynamicFont;
    int mDynamicFontSize = 16;
    engine::FontStyle mDynamicFontStyle = engine::FontStyle::Normal;
    std::shared_ptr<engine::Material> mMat;

    BMFont& bmFont() { return mFont; }
    const BMFont& bmFont() const { return mFont; }
    bool isDynamic() const { return mDynamicFont != nullptr; }
    engine::Font* dynamicFont() const { return mDynamicFont.get(); }
    // The dynamic font's size, else the glyph table's.
    int defaultSize() const { return isDynamic() ? mDynamicFontSize : mFont.charSize; }
    void set_defaultSize(int value) { mFont.charSize = value; }
    int lineHeight() const { return isDynamic() ? mDynamicFontSize : mLineHeight; }
    UIFont* replacement() const { return mReplacement.get(); }
    // Follows the replacement chain to its last font (a loop stops early).
    const UIFont* finalFont() const;
    // The atlas's material, else its own, else the dynamic font's.
    std::shared_ptr<engine::Material> material() const;
    // Shader kinds told by the material's shader name.
    bool premultipliedAlphaShader() const;
    bool packedFontShader() const;
    bool hasSymbols() const { return !mSymbols.empty(); }
    // The longest symbol whose sequence starts the text at `offset`, or none.
    const BMSymbol* MatchSymbol(std::u16string_view text, size_t offset) const;
    void AddSymbol(std::string sequence, std::string spriteName);

    static void Fields(engine::RecordFields<UIFont>& f);
};

}  // namespace zt
