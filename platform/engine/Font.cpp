/*
 * Works out glyph metrics by arithmetic from character, size and style, without reading font data.
 * GetCharacterInfo builds its box from Advance, both RequestCharactersInTexture overloads end in
 * one list, and the static textureRebuilt delegate, shared by all fonts, is emptied by a reset
 * hook so that no handler outlives a reset.
 */
#include "platform/engine/Font.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Utf16.h"

namespace engine {

Font::FontTextureRebuilt Font::textureRebuilt;

namespace {
const bool kHooked = [] {
    StaticState::AddResetHook([] { Font::textureRebuilt = Font::FontTextureRebuilt(); });
    return true;
}();
}  // namespace

Font::Font(std::string name, int fontSize) : fontSize_(fontSize) {
    (void)kHooked;
    SetName(std::move(name));
}

int Font::Advance(char32_t ch, int size, FontStyle style) {
    // At size 20 in bold, 'A' gives 10 + 1 = 11 and a CJK character 20 + 1 = 21; italic adds
    // nothing.
    const int base = ch < 0x800 ? Mathf::RoundToInt(size * 0.5f) : size;
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    return base + (bold ? 1 : 0);
}

bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) const {
    // Zero and negative sizes both fall back to the font's own.
    if (size <= 0) size = fontSize_;
    info = CharacterInfo{};
    info.index = static_cast<int>(ch);
    info.size = size;
    info.style = style;
    info.advance = Advance(ch, size, style);
    info.minX = 0;
    info.maxX = info.advance;
    // Glyph boxes sit on the baseline and rise to the font size; descenders are not modelled.
    info.minY = 0;
    info.maxY = size;
    return true;
}

void Font::RequestCharactersInTexture(std::u16string_view characters, int size, FontStyle style) {
    requests_.push_back(Request{std::u16string(characters), size > 0 ? size : fontSize_, style});
}

void Font::RequestCharactersInTexture(std::string_view characters, int size, FontStyle style) {
    RequestCharactersInTexture(runtime::Utf16::ToUtf16(characters), size, style);
}

void Font::SimulateTextureRebuilt() {
    if (textureRebuilt) textureRebuilt(this);
}

}  // namespace engine
