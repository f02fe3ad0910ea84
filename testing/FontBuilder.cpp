/*
 * Builds fonts for tests. The chained calls only collect glyph, kerning and symbol records, and
 * Build writes them into a new UIFont; the static helpers give ready-made bitmap and dynamic
 * fonts.
 */
#include "testing/FontBuilder.h"

#include "platform/widgets/UIFont.h"

namespace zt::testing {

std::shared_ptr<UIFont> FontBuilder::Monospace(int size, int advance, int lineHeight, std::string name) {
    FontBuilder builder(size, lineHeight);
    // Both ends are included, which makes 95 characters. With an advance of 10, the advances of
    // three letters add up to 30.
    for (char32_t ch = U' '; ch <= U'~'; ++ch) builder.Glyph(ch, advance, advance, size);
    return builder.Build(std::move(name));
}

engine::FontPtr FontBuilder::Dynamic(int size, std::string name) {
    return std::make_shared<engine::Font>(std::move(name), size);
}

// A null font is accepted: the wrapper is then named "Font" and holds no dynamic font.
std::shared_ptr<UIFont> FontBuilder::DynamicWrapper(const engine::FontPtr& font, int size) {
    auto uiFont = std::make_shared<UIFont>();
    uiFont->SetName(font ? font->name() : "Font");
    uiFont->mDynamicFont = font;
    uiFont->mDynamicFontSize = size;
    return uiFont;
}

FontBuilder& FontBuilder::Glyph(char32_t ch, int advance, int width, int height, int offsetX, int offsetY) {
    glyphs_.push_back({ch, advance, width, height, offsetX, offsetY});
    return *this;
}

FontBuilder& FontBuilder::Kerning(char32_t previous, char32_t next, int amount) {
    kerning_.push_back({previous, next, amount});
    return *this;
}

FontBuilder& FontBuilder::Symbol(std::string sequence, std::string spriteName, int advance) {
    symbols_.push_back({std::move(sequence), std::move(spriteName), advance});
    return *this;
}

// The records are read and not cleared, so a second call gives another font with the same
// contents.
std::shared_ptr<UIFont> FontBuilder::Build(std::string name) {
    auto font = std::make_shared<UIFont>();
    font->SetName(std::move(name));
    font->mFont.charSize = size_;
    font->mLineHeight = lineHeight_;
    for (const GlyphSpec& g : glyphs_) {
        BMGlyph* glyph = font->mFont.GetGlyph(static_cast<int>(g.ch), true);
        glyph->advance = g.advance;
        glyph->width = g.width;
        glyph->height = g.height;
        glyph->offsetX = g.offsetX;
        glyph->offsetY = g.offsetY;
    }
    // Kerning is kept on the following character's glyph, so glyphs are written first; a pair
    // whose second character has no glyph is skipped.
    for (const KerningSpec& k : kerning_)
        if (BMGlyph* glyph = font->mFont.GetGlyph(static_cast<int>(k.next)))
            glyph->SetKerning(static_cast<int>(k.previous), k.amount);
    for (const SymbolSpec& s : symbols_) {
        font->AddSymbol(s.sequence, s.spriteName);
        // The symbol just added is the last one, and its advance is set there because AddSymbol is
        // not given it.
        font->mSymbols.back().advance = s.advance;
    }
    return font;
}

}  // namespace zt::testing
