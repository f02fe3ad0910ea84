#include "platform/widgets/UITexture.h"

namespace zt {

void UITexture::set_mainTexture(std::shared_ptr<engine::Texture> texture) {
    if (texture == mTexture) return;
    mTexture = std::move(texture);
    MarkAsChanged();
}

void UITexture::set_material(std::shared_ptr<engine::Material> material) {
    if (material == mMaterial) return;
    mMaterial = std::move(material);
    MarkAsChanged();
}

void UITexture::set_uvRect(const engine::Rect& rect) {
    if (rect == mRect) return;
    mRect = rect;
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    if (!mTexture) return;
    SetDimensions(static_cast<int>(mTexture->width() * mRect.width), static_cast<int>(mTexture->height() * mRect.height));
}

}  // namespace zt
