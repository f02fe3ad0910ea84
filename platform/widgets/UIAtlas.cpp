/*
 * Looks up sprites in an atlas and turns their pixel rectangles into texture coordinates. Lookups
 * go through finalAtlas first, so an atlas with a replacement answers with the replacement's
 * sprites and size.
 */
#include "platform/widgets/UIAtlas.h"

namespace zt {

void UISpriteData::SetRect(int xValue, int yValue, int w, int h) {
    x = xValue;
    y = yValue;
    width = w;
    height = h;
}

// The order is left, bottom, right, top, as in SetBorder; all four are ints, so a swap compiles
// unnoticed.
void UISpriteData::SetPadding(int left, int bottom, int right, int top) {
    paddingLeft = left;
    paddingBottom = bottom;
    paddingRight = right;
    paddingTop = top;
}

void UISpriteData::SetBorder(int left, int bottom, int right, int top) {
    borderLeft = left;
    borderBottom = bottom;
    borderRight = right;
    borderTop = top;
}

void UISpriteData::Fields(engine::RecordFields<UISpriteData>& f) {
    f.Field("name", &UISpriteData::name)
        .Field("x", &UISpriteData::x)
        .Field("y", &UISpriteData::y)
        .Field("width", &UISpriteData::width)
        .Field("height", &UISpriteData::height)
        .Field("borderLeft", &UISpriteData::borderLeft)
        .Field("borderRight", &UISpriteData::borderRight)
        .Field("borderTop", &UISpriteData::borderTop)
        .Field("borderBottom", &UISpriteData::borderBottom)
        .Field("paddingLeft", &UISpriteData::paddingLeft)
        .Field("paddingRight", &UISpriteData::paddingRight)
        .Field("paddingTop", &UISpriteData::paddingTop)
        .Field("paddingBottom", &UISpriteData::paddingBottom);
}

// Several keys differ from the member names, so renaming a member must leave its key alone.
void UIAtlas::Fields(engine::RecordFields<UIAtlas>& f) {
    f.Field("material", &UIAtlas::spriteMaterial)
        .Field("mSprites", &UIAtlas::spriteList)
        .Field("mPixelSize", &UIAtlas::pixelSize)
        .Field("mReplacement", &UIAtlas::replacement)
        .Field("texWidth", &UIAtlas::texWidth)
        .Field("texHeight", &UIAtlas::texHeight);
}

const UIAtlas* UIAtlas::finalAtlas() const {
    const UIAtlas* atlas = this;
    // Stops before returning to the starting atlas: if A points to B and B to A, A yields B. The
    // limit of 16 hops ends loops that never pass through the start.
    for (int hops = 0; hops < 16 && atlas->replacement && atlas->replacement.get() != this; ++hops)
        atlas = atlas->replacement.get();
    return atlas;
}

// The first match wins among duplicate names. The pointer leads into the atlas's vector, so it
// goes stale when spriteList is resized or replaced.
UISpriteData* UIAtlas::GetSprite(std::string_view name) {
    UIAtlas* atlas = const_cast<UIAtlas*>(finalAtlas());
    if (name.empty()) return nullptr;
    for (UISpriteData& sprite : atlas->spriteList)
        if (sprite.name == name) return &sprite;
    return nullptr;
}

std::vector<std::string> UIAtlas::GetListOfSprites() const {
    std::vector<std::string> names;
    for (const UISpriteData& sprite : finalAtlas()->spriteList) names.push_back(sprite.name);
    return names;
}

engine::Rect UIAtlas::ConvertToTexCoords(const UISpriteData& sprite) const {
    const UIAtlas* atlas = finalAtlas();
    if (atlas->texWidth <= 0 || atlas->texHeight <= 0) return {};
    const float w = static_cast<float>(atlas->texWidth);
    const float h = static_cast<float>(atlas->texHeight);
    // Flips y from top-down to bottom-up: in a 256x128 texture, a 64x32 sprite at (64, 0) gives x
    // 0.25, y 0.75, width 0.25, height 0.25.
    return {sprite.x / w, 1.0f - (sprite.y + sprite.height) / h, sprite.width / w, sprite.height / h};
}

}  // namespace zt
