#include "platform/widgets/UIFont.h"

#include "platform/runtime/Utf16.h"

namespace zt {

int BMGlyph::GetKerning(int previousChar) const {
    for (size_t i = 0; i + 1 < kerning.size(); i += 2)
        if (kerning[i] == previousChar) return kerning[i + 1];
    return 0;
}

void BMGlyph::SetKerning(int previousChar, int amount) {
    for (size_t i = 0; i + 1 < kerning.size(); i += 2) {
        if (kerning[i] == previousChar) {
            kerning[i + 1] = amount;
            return;
        }
    }
    kerning.push_back(previousChar);
    kerning.push_back(amount);
}

BMGlyph* BMFont::GetGlyph(int index, bool createIfMissing) {
    auto it = glyphs_.find(index);
    if (it != glyphs_.end()) return &it->second;
    if (!createIfMissing) return nullptr;
    BMGlyph& glyph = glyphs_[index];
    glyph.index = index;
    return &glyph;
}

const BMGlyph* BMFont::GetGlyph(int index) const {
    auto it = glyphs_.find(index);
    return it == glyphs_.end() ? nullptr : &it->second;
}

std::u16string BMSymbol::sequence16() const { return runtime::Utf16::ToUtf16(sequence); }

const UIFont* UIFont::finalFont() const {
    const UIFont* font = this;
    for (int hops = 0; hops < 16 && font->replacement() && font->replacement() != this; ++hops)
        font = font->replacement();
    return font;
}

const BMSymbol* UIFont::MatchSymbol(std::u16string_view text, size_t offset) const {
    const BMSymbol* best = nullptr;
    size_t bestLength = 0;
    for (const BMSymbol& symbol : mSymbols) {
        const std::u16string sequence = symbol.sequence16();
        if (sequence.empty() || sequence.size() <= bestLength) continue;
        if (text.substr(offset, sequence.size()) == sequence) {
            best = &symbol;
            bestLength = sequence.size();
        }
    }
    return best;
}

void UIFont::AddSymbol(std::string sequence, std::string spriteName) {
    for (BMSymbol& symbol : mSymbols) {
        if (symbol.sequence == sequence) {
            symbol.spriteName = std::move(spriteName);
            return;
        }
    }
    mSymbols.push_back(BMSymbol{std::move(sequence), std::move(spriteName)});
}

}  // namespace zt
