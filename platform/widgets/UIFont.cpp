/*
 * Holds the data side of a font: glyph records with kerning, a glyph table with lazy lookup,
 * symbols that stand for character sequences, and the font asset that ties them together. Lookups
 * by character go through an index map built on demand from the glyph list. Material questions are
 * answered by the font at the end of the replacement chain, and the shader tests read that
 * material's shader name. Symbol matching uses this font's own list and does not follow
 * replacements. The Fields functions bind record names to members.
 */
#include "platform/widgets/UIFont.h"

#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIAtlas.h"

namespace zt {

// Kerning is a flat list of pairs, so {65, -2, 86, -1} gives -2 after character 65 and 0 after 70.
// The i + 1 bound ignores an unpaired last entry.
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

void BMGlyph::Fields(engine::RecordFields<BMGlyph>& f) {
    f.Field("index", &BMGlyph::index)
        .Field("x", &BMGlyph::x)
        .Field("y", &BMGlyph::y)
        .Field("width", &BMGlyph::width)
        .Field("height", &BMGlyph::height)
        .Field("offsetX", &BMGlyph::offsetX)
        .Field("offsetY", &BMGlyph::offsetY)
        .Field("advance", &BMGlyph::advance)
        .Field("channel", &BMGlyph::channel)
        .Field("kerning", &BMGlyph::kerning);
}

const BMGlyph* BMFont::Find(int index) const {
    // A difference in size is the only sign that the map is stale, so a change that keeps the
    // glyph count must clear the map itself. When two glyphs share an index, emplace keeps the
    // first.
    if (byIndex_.size() != glyphs.size()) {
        byIndex_.clear();
        for (size_t i = 0; i < glyphs.size(); ++i) byIndex_.emplace(glyphs[i].index, i);
    }
    auto it = byIndex_.find(index);
    return it == byIndex_.end() || it->second >= glyphs.size() ? nullptr : &glyphs[it->second];
}

BMGlyph* BMFont::GetGlyph(int index, bool createIfMissing) {
    if (const BMGlyph* found = Find(index)) return const_cast<BMGlyph*>(found);
    if (!createIfMissing) return nullptr;
    // The new glyph has zero metrics until the caller fills them in. The returned pointer lasts
    // only until the list next grows or is cleared, because the vector may move its elements.
    glyphs.push_back(BMGlyph{});
    glyphs.back().index = index;
    byIndex_.clear();
    return &glyphs.back();
}

const BMGlyph* BMFont::GetGlyph(int index) const { return Find(index); }

void BMFont::Clear() {
    glyphs.clear();
    byIndex_.clear();
}

void BMFont::Fields(engine::RecordFields<BMFont>& f) {
    f.Field("charSize", &BMFont::charSize)
        .Field("baseOffset", &BMFont::baseOffset)
        .Field("texWidth", &BMFont::texWidth)
        .Field("texHeight", &BMFont::texHeight)
        .Field("spriteName", &BMFont::spriteName)
        .Field("glyphs", &BMFont::glyphs);
}

void BMSymbol::Fields(engine::RecordFields<BMSymbol>& f) {
    f.Field("sequence", &BMSymbol::sequence)
        .Field("spriteName", &BMSymbol::spriteName)
        .Field("advance", &BMSymbol::advance)
        .Field("width", &BMSymbol::width)
        .Field("height", &BMSymbol::height)
        .Field("offsetX", &BMSymbol::offsetX)
        .Field("offsetY", &BMSymbol::offsetY);
}

void UIFont::Fields(engine::RecordFields<UIFont>& f) {
    f.Field("mFont", &UIFont::mFont)
        .Field("mLineHeight", &UIFont::mLineHeight)
        .Field("mMat", &UIFont::mMat)
        .Field("mAtlas", &UIFont::mAtlas)
        .Field("mReplacement", &UIFont::mReplacement)
        .Field("mSymbols", &UIFont::mSymbols)
        .Field("mDynamicFontSize", &UIFont::mDynamicFontSize)
        .Field("mDynamicFontStyle", &UIFont::mDynamicFontStyle);
}

std::u16string BMSymbol::sequence16() const { return runtime::Utf16::ToUtf16(sequence); }

const UIFont* UIFont::finalFont() const {
    const UIFont* font = this;
    // Stops at a font without a replacement, before stepping back to the starting font, or after
    // 16 hops. The hop limit ends loops that do not pass through the start: in A to B to C to B,
    // the test against A never fires.
    for (int hops = 0; hops < 16 && font->replacement() && font->replacement() != this; ++hops)
        font = font->replacement();
    return font;
}

std::shared_ptr<engine::Material> UIFont::material() const {
    const UIFont* font = finalFont();
    if (font->mAtlas && font->mAtlas->finalAtlas()->spriteMaterial) return font->mAtlas->finalAtlas()->spriteMaterial;
    if (font->mMat) return font->mMat;
    return font->mDynamicFont ? font->mDynamicFont->material : nullptr;
}

namespace {
bool ShaderNameHas(const std::shared_ptr<engine::Material>& mat, std::string_view word) {
    return mat && mat->shader() && mat->shader()->name().find(word) != std::string::npos;
}
}  // namespace

bool UIFont::premultipliedAlphaShader() const { return ShaderNameHas(material(), "Premultiplied"); }

bool UIFont::packedFontShader() const { return ShaderNameHas(material(), "Packed"); }

const BMSymbol* UIFont::MatchSymbol(std::u16string_view text, size_t offset) const {
    const BMSymbol* best = nullptr;
    size_t bestLength = 0;
    for (const BMSymbol& symbol : mSymbols) {
        const std::u16string sequence = symbol.sequence16();
        // Only a strictly longer sequence can displace the best so far, so with ":)" and ":))" the
        // text ":))" yields the second, whatever their order. Lengths are in UTF-16 units, like
        // the text, and offset must not exceed the text's length, because substr throws beyond it.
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
        // A known sequence only gets a new sprite name and keeps its metrics, so sequences added
        // here stay unique; a new one starts with zero metrics.
        if (symbol.sequence == sequence) {
            symbol.spriteName = std::move(spriteName);
            return;
        }
    }
    mSymbols.push_back(BMSymbol{std::move(sequence), std::move(spriteName)});
}

}  // namespace zt
