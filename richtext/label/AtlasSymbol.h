#pragma once

#include <string>
#include <string_view>

namespace zt {

class UIAtlas;
struct UISpriteData;

// One emoticon code resolved against the emoticon atlas. The printer keeps a
// single record and reuses it at every position it examines.
class AtlasSymbol {
public:
    const std::string& spriteName() const { return spriteName_; }
    void set_spriteName(std::string name) { spriteName_ = std::move(name); }
    int length() const { return length_; }
    void set_length(int value) { length_ = value; }
    bool HasSymbol() const { return hasSymbol_; }
    // Either way the record is to be validated again; clearing also forgets
    // the sprite, the name and the length (the sizes stay).
    void set_HasSymbol(bool value);

    int offsetX() const { return offsetX_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int advance() const { return advance_; }
    int fixWidth() const { return fixWidth_; }
    int fixHeight() const { return fixHeight_; }
    int fixAdvance() const { return fixAdvance_; }
    const UISpriteData* sprite() const { return sprite_; }

    // Looks the sprite up. A sprite missing from the atlas still makes an
    // emoticon: it takes the default room (or the size its code carries)
    // and nothing is drawn for it.
    bool Validate(UIAtlas* atlas, std::u16string_view codeText);
    // The sprite's own size, or the ",width,height]" the code carries.
    void UpdateFixRect(std::u16string_view codeText, int padding);

    static constexpr int DefaultFixSize = 40;

private:
    std::string spriteName_;
    const UISpriteData* sprite_ = nullptr;
    bool valid_ = false;
    int length_ = 0;
    int offsetX_ = 0;
    int width_ = 0;
    int height_ = 0;
    int advance_ = 0;
    int fixWidth_ = DefaultFixSize;
    int fixHeight_ = DefaultFixSize;
    int fixAdvance_ = DefaultFixSize;
    bool hasSymbol_ = false;
};

}  // namespace zt
