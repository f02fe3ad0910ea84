/*
 * Resolves an emoticon code to an atlas sprite and works out the room it takes in a line. Validate
 * looks up the sprite name and fills the sizes, and UpdateFixRect then lets a size written in the
 * code replace the sprite's own. A found sprite is cached until set_HasSymbol is called, so that
 * call has to come before a reused record is validated for another name.
 */
#include "richtext/label/AtlasSymbol.h"

#include <charconv>

#include "platform/engine/Material.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/UIAtlas.h"

namespace zt {

namespace {

// A whole number as the code writes it; 0 when it is not one.
int ParseInt(std::u16string_view text) {
    // Blanks and tabs are skipped wherever they stand, so "1 2" reads as 12. Trailing letters,
    // non-ASCII characters and values too large for int all give 0.
    std::string ascii;
    for (char16_t ch : text) {
        if (ch == u' ' || ch == u'\t') continue;
        if (ch > 127) return 0;
        ascii.push_back(static_cast<char>(ch));
    }
    if (!ascii.empty() && ascii[0] == '+') ascii.erase(0, 1);
    int value = 0;
    auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return error == std::errc() && end == ascii.data() + ascii.size() ? value : 0;
}

// The ",width,height]" of a code, when it is well formed.
bool FixSize(std::u16string_view code, int& width, int& height) {
    // Each comma and the bracket need something after them. In "a,30,20]b" they stand at 1, 4 and
    // 7 of 9 characters, which gives 30 by 20. On failure the outputs are left untouched.
    if (code.empty()) return false;
    const std::size_t last = code.size() - 1;
    const std::size_t first = code.find(u',');
    if (first == std::u16string_view::npos || first == last) return false;
    const std::size_t second = code.find(u',', first + 1);
    if (second == std::u16string_view::npos || second == last) return false;
    const std::size_t close = code.find(u']', first + 1);
    if (close == std::u16string_view::npos || close == last || close < second) return false;
    width = ParseInt(code.substr(first + 1, second - first - 1));
    height = ParseInt(code.substr(second + 1, close - second - 1));
    return true;
}

}  // namespace

void AtlasSymbol::set_HasSymbol(bool value) {
    valid_ = false;
    if (!value) {
        sprite_ = nullptr;
        length_ = 0;
        spriteName_.clear();
    }
    hasSymbol_ = value;
}

bool AtlasSymbol::Validate(UIAtlas* atlas, std::u16string_view codeText) {
    if (!atlas) {
        set_HasSymbol(false);
        return false;
    }
    if (!hasSymbol_) return false;
    if (!valid_) {
        if (spriteName_.empty()) {
            set_HasSymbol(false);
            return false;
        }
        const UISpriteData* found = atlas->GetSprite(spriteName_);
        const bool textured = atlas->spriteMaterial && atlas->spriteMaterial->mainTexture();
        if (found && textured) {
            sprite_ = found;
            offsetX_ = found->paddingLeft;
            width_ = found->width;
            height_ = found->height;
            advance_ = found->paddingLeft + found->paddingRight + found->width;
            UpdateFixRect(codeText, found->paddingLeft + found->paddingRight);
            valid_ = true;
        } else {
            // Not the room of whatever emoticon came before: the default, or
            // the size the code asks for.
            sprite_ = nullptr;
            // The record stays not valid here, so the next Validate looks the sprite up again and
            // finds it once the atlas has it.
            fixWidth_ = fixHeight_ = fixAdvance_ = DefaultFixSize;
            int w = 0, h = 0;
            if (FixSize(codeText, w, h)) {
                fixWidth_ = fixAdvance_ = w;
                fixHeight_ = h;
            }
        }
    }
    hasSymbol_ = true;
    return true;
}

void AtlasSymbol::UpdateFixRect(std::u16string_view codeText, int padding) {
    fixWidth_ = width_;
    fixHeight_ = height_;
    fixAdvance_ = advance_;
    int w = 0, h = 0;
    if (!FixSize(codeText, w, h)) return;
    fixWidth_ = w;
    fixHeight_ = h;
    // Only the sprite's width is replaced; its padding still counts: 30 asked with padding 4
    // advances by 34.
    fixAdvance_ = padding + w;
}

}  // namespace zt
