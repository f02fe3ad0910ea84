/*
 * Swaps the sprite's texture and sizes the widget to it.
 */
#include "platform/widgets/UI2DSprite.h"

namespace zt {

void UI2DSprite::set_sprite2D(std::shared_ptr<engine::Texture> sprite) {
    // Compares pointers, so editing the same texture in place marks nothing.
    if (sprite == mSprite) return;
    mSprite = std::move(sprite);
    MarkAsChanged();
}

void UI2DSprite::MakePixelPerfect() {
    if (mSprite) SetDimensions(mSprite->width(), mSprite->height());
}

}  // namespace zt
