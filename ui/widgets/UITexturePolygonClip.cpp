/*
 * Draws a texture, set directly or taken from a material, cut to a polygon. Material and shader
 * exclude each other: setting one drops the other. Each of the texture, material and shader
 * setters takes the widget out of its panel, and UIWidget's Update joins it again, so the panel
 * sees it as a new widget with the new look.
 */
#include "ui/widgets/UITexturePolygonClip.h"

#include <string>

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UITexturePolygonClip, UIWidgetPolygonClip) {
    t.Field("mRect", &UITexturePolygonClip::mRect);
    t.Field("mTexture", &UITexturePolygonClip::mTexture);
    t.Field("mMat", &UITexturePolygonClip::mMat);
}


void UITexturePolygonClip::set_mainTexture(std::shared_ptr<engine::Texture> value) {
    if (value == mTexture) return;
    RemoveFromPanel();
    mTexture = std::move(value);
    MarkAsChanged();
}

void UITexturePolygonClip::set_material(engine::MaterialPtr value) {
    if (value == mMat) return;
    RemoveFromPanel();
    mMat = std::move(value);
    mShader = nullptr;
    // The cached answer belonged to the old material's shader; -1 makes premultipliedAlpha look
    // again.
    mPremultipliedState = -1;
    MarkAsChanged();
}

engine::ShaderPtr UITexturePolygonClip::shader() const {
    if (mMat) return mMat->shader();
    // Looked up once and kept in the mutable field, so this const getter can write it; a failed
    // search is tried again at the next read.
    if (!mShader) mShader = engine::Shader::Find(UIDrawCall::DefaultShaderName);
    return mShader;
}

void UITexturePolygonClip::set_shader(engine::ShaderPtr value) {
    if (value == mShader) return;
    RemoveFromPanel();
    mShader = std::move(value);
    mMat = nullptr;
    mPremultipliedState = -1;
    MarkAsChanged();
}

bool UITexturePolygonClip::premultipliedAlpha() const {
    if (mPremultipliedState == -1) {
        // Only a material's shader is examined, by name; a shader set on its own counts as not
        // premultiplied.
        const engine::ShaderPtr s = mMat ? mMat->shader() : nullptr;
        mPremultipliedState = s && s->name().find("Premultiplied") != std::string::npos ? 1 : 0;
    }
    return mPremultipliedState == 1;
}

void UITexturePolygonClip::set_uvRect(const engine::Rect& value) {
    if (value == mRect) return;
    mRect = value;
    MarkAsChanged();
}

void UITexturePolygonClip::MakePixelPerfect() {
    if (const std::shared_ptr<engine::Texture> tex = DrawnTexture()) {
        int w = tex->width();
        int h = tex->height();
        // An odd side grows by one: 63 by 40 becomes 64 by 40.
        if ((w & 1) == 1) ++w;
        if ((h & 1) == 1) ++h;
        set_width(w);
        set_height(h);
    }
    UIWidget::MakePixelPerfect();
}

void UITexturePolygonClip::OnFill(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                                  BetterList<engine::Color32>& cols) {
    if (!DrawnTexture()) return;
    engine::Color c = color();
    c.a = finalAlpha;
    if (premultipliedAlpha()) c = engine::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    const int first = verts.size;
    const engine::Vector4 d = drawingDimensions();
    // The rect's origin and size become a start and an end: x 0.25 with width 0.5 covers u from
    // 0.25 to 0.75.
    draw(verts, uvs, cols, mSides, mSidesToDraw, c, d.x, d.z, d.y, d.w, mRect.x, mRect.x + mRect.width, mRect.y,
         mRect.y + mRect.height, mPhase);
    RunPostFill(first);
}

}  // namespace zt
