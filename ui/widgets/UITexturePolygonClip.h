#pragma once

#include <memory>

#include "platform/engine/Material.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "ui/widgets/UIWidgetPolygonClip.h"

namespace zt {

// A whole texture, or its `uvRect` part, cut to a regular polygon: portraits
// and icons cut from a render-texture atlas.
class UITexturePolygonClip : public UIWidgetPolygonClip {
public:
    std::shared_ptr<engine::Texture> mainTexture() const override { return mTexture; }
    void set_mainTexture(std::shared_ptr<engine::Texture> value) override;
    engine::MaterialPtr material() const override { return mMat; }
    void set_material(engine::MaterialPtr value) override;
    // The material's shader, else a default one found on first read.
    engine::ShaderPtr shader() const override;
    void set_shader(engine::ShaderPtr value) override;
    bool premultipliedAlpha() const;
    engine::Rect uvRect() const { return mRect; }
    void set_uvRect(const engine::Rect& value);
    // The texture's size, each side made even; then the widget's own snapping.
    void MakePixelPerfect() override;
    void OnFill(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                BetterList<engine::Color32>& cols) override;

    engine::Rect mRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<engine::Texture> mTexture;
    engine::MaterialPtr mMat;
    mutable engine::ShaderPtr mShader;
    // -1 not yet known, 0 no, 1 yes.
    mutable int mPremultipliedState = -1;

private:
    std::shared_ptr<engine::Texture> DrawnTexture() const {
        return mTexture ? mTexture : (mMat ? mMat->mainTexture() : nullptr);
    }
};

}  // namespace zt
