/*
 * Draws a texture, or the part of it in `mRect`, as a widget. The texture may be set directly or
 * come from the material, and a directly set one wins. Changing either leaves the panel first, as
 * both affect the draw call.
 */
#include "platform/widgets/UITexture.h"

#include "platform/engine/Shader.h"

namespace zt {

void UITexture::set_mainTexture(std::shared_ptr<engine::Texture> texture) {
    if (texture == mTexture) return;
    RemoveFromPanel();
    mTexture = std::move(texture);
    MarkAsChanged();
}

void UITexture::set_material(std::shared_ptr<engine::Material> material) {
    if (material == mMaterial) return;
    RemoveFromPanel();
    mMaterial = std::move(material);
    MarkAsChanged();
}

// Only the texture coordinates change, so the widget stays in its panel.
void UITexture::set_uvRect(const engine::Rect& rect) {
    if (rect == mRect) return;
    mRect = rect;
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    if (!mTexture) return;
    // The casts drop fractions: a 101 wide texture at half width gives 50.
    SetDimensions(static_cast<int>(mTexture->width() * mRect.width), static_cast<int>(mTexture->height() * mRect.height));
}

std::shared_ptr<engine::Texture> UITexture::mainTexture() const {
    if (mTexture) return mTexture;
    return mMaterial ? mMaterial->mainTexture() : nullptr;
}

// Here the material comes first, the reverse of mainTexture().
engine::ShaderPtr UITexture::shader() const {
    if (mMaterial) return mMaterial->shader();
    return mTexture ? engine::Shader::Find(UIDrawCall::DefaultShaderName) : nullptr;
}

void UITexture::OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                       BetterList<engine::Color32>& colors) {
    if (!mainTexture()) return;
    FillQuad(positions, texCoords, colors, mRect);
}

}  // namespace zt
