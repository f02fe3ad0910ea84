#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Font.h"

namespace zt {
class UIFont;
}

namespace zt::testing {

// Makes the kit's bitmap fonts for tests, with metrics chosen so that text
// layout can be worked out by hand.
class FontBuilder {
public:
    // Every printable ASCII character (U+0020 to U+007E) advancing `advance`,
    // its glyph `advance` wide and `size` high.
    static std::shared_ptr<UIFont> Monospace(int size, int advance, int lineHeight, std::string name = "Monospace");
    static engine::FontPtr Dynamic(int size = 16, std::string name = "Dynamic");
    // A kit font that wraps a dynamic engine font.
    static std::shared_ptr<UIFont> DynamicWrapper(const engine::FontPtr& font, int size);

    FontBuilder(int size, int lineHeight) : size_(size), lineHeight_(lineHeight) {}
    FontBuilder& Glyph(char32_t ch, int advance, int width, int height, int offsetX = 0, int offsetY = 0);
    // `amount` added to the advance of `next` when it follows `previous`.
    FontBuilder& Kerning(char32_t previous, char32_t next, int amount);
    FontBuilder& Symbol(std::string sequence, std::string spriteName, int advance);
    std::shared_ptr<UIFont> Build(std::string name = "Font");

private:
    struct GlyphSpec {
        char32_t ch;
        int advance, width, height, offsetX, offsetY;
    };
    struct KerningSpec {
        char32_t previous, next;
        int amount;
    };
    struct SymbolSpec {
        std::string sequence, spriteName;
        int advance;
    };
    int size_;
    int lineHeight_;
    std::vector<GlyphSpec> glyphs_;
    std::vector<KerningSpec> kerning_;
    std::vector<SymbolSpec> symbols_;
};

}  // namespace zt::testing
