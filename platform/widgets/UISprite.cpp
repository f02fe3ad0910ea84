/*
 * Draws one named sprite of an atlas and derives its sizes from the atlas data. The sprite is
 * looked up by name on each use, so a missing atlas or unknown name yields no geometry and the
 * base class's minimum size. Setters mark the widget changed only when the value differs.
 */
#include "platform/widgets/UISprite.h"

#include <algorithm>

#include "platform/engine/Mathf.h"
#include "platform/widgets/UIAtlas.h"

namespace zt {

void UISprite::set_atlas(std::shared_ptr<UIAtlas> value) {
    if (value == mAtlas) return;
    // Another material means another draw call: join the panel again.
    RemoveFromPanel();
    mAtlas = std::move(value);
    MarkAsChanged();
}

// The material comes from the atlas, not the name, so the widget can stay in its panel.
void UISprite::set_spriteName(std::string name) {
    if (name == mSpriteName) return;
    mSpriteName = std::move(name);
    MarkAsChanged();
}

UISpriteData* UISprite::GetAtlasSprite() const { return mAtlas ? mAtlas->GetSprite(mSpriteName) : nullptr; }

void UISprite::MakePixelPerfect() {
    const UISpriteData* sprite = GetAtlasSprite();
    // Sliced and other bordered types are meant to stretch, so their size is left alone.
    if (!sprite || (mType != Simple && mType != Filled && sprite->hasBorder())) return;
    const float pixelSize = mAtlas->pixelSize;
    int w = engine::Mathf::RoundToInt(pixelSize * (sprite->width + sprite->paddingLeft + sprite->paddingRight));
    int h = engine::Mathf::RoundToInt(pixelSize * (sprite->height + sprite->paddingTop + sprite->paddingBottom));
    // Odd sizes grow by one so that half the size is a whole number: 31 becomes 32.
    if ((w & 1) == 1) ++w;
    if ((h & 1) == 1) ++h;
    SetDimensions(w, h);
}

// The left and right borders must fit side by side, rounded up to even: 7 + 6 = 13 gives 14.
int UISprite::minWidth() const {
    const UISpriteData* sprite = mType == Sliced || mType == Advanced ? GetAtlasSprite() : nullptr;
    if (!sprite) return UIWidget::minWidth();
    const int w = sprite->borderLeft + sprite->borderRight;
    return std::max(w + (w & 1), UIWidget::minWidth());
}

int UISprite::minHeight() const {
    const UISpriteData* sprite = mType == Sliced || mType == Advanced ? GetAtlasSprite() : nullptr;
    if (!sprite) return UIWidget::minHeight();
    const int h = sprite->borderTop + sprite->borderBottom;
    return std::max(h + (h & 1), UIWidget::minHeight());
}

engine::MaterialPtr UISprite::material() const {
    const UIAtlas* atlas = mAtlas ? mAtlas->finalAtlas() : nullptr;
    return atlas ? atlas->spriteMaterial : nullptr;
}

void UISprite::OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                      BetterList<engine::Color32>& colors) {
    const UISpriteData* sprite = GetAtlasSprite();
    if (!sprite) return;
    // The atlas can't be null here, because a sprite was found in it.
    FillQuad(positions, texCoords, colors, mAtlas->ConvertToTexCoords(*sprite));
}

}  // namespace zt
