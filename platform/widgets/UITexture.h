#pragma once

#include <memory>

#include "platform/engine/Material.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIBasicSprite.h"

namespace zt {

// A widget that shows a whole texture (or the `uvRect` part of it).
class UITexture : public UIBasicSprite {
public:
    std::shared_ptr<engine::Texture> mainTexture() const override;
    void set_mainTexture(std::shared_ptr<engine::Texture> texture) override;
    std::shared_ptr<engine::Material> material() const override { return mMaterial; }
    void set_material(std::shared_ptr<engine::Material> material) override;
    // The material's shader, or the kit's default one for a bare texture.
    engine::ShaderPtr shader() const override;
    void OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                BetterList<engine::Color32>& colors) override;
    engine::Rect uvRect() const { return mRect; }
    void set_uvRect(const engine::Rect& rect);
    // The texture's size.
    void MakePixelPerfect() override;

    std::shared_ptr<engine::Texture> mTexture;
    std::shared_ptr<engine::Material> mMaterial;
    engine::Rect mRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace zt
