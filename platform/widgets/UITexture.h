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
    std::shared_ptr<engine::Texture> mainTexture() const { return mTexture; }
    void set_mainTexture(std::shared_ptr<engine::Texture> texture);
    std::shared_ptr<engine::Material> material() const { return mMaterial; }
    void set_material(std::shared_ptr<engine::Material> material);
    engine::Rect uvRect() const { return mRect; }
    void set_uvRect(const engine::Rect& rect);
    // The texture's size.
    void MakePixelPerfect() override;

    std::shared_ptr<engine::Texture> mTexture;
    std::shared_ptr<engine::Material> mMaterial;
    engine::Rect mRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace zt
