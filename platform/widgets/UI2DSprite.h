#pragma once

#include <memory>

#include "platform/engine/Texture.h"
#include "platform/widgets/UIBasicSprite.h"

namespace zt {

// A widget that shows a picture of its own, not cut from an atlas.
class UI2DSprite : public UIBasicSprite {
public:
    std::shared_ptr<engine::Texture> sprite2D() const { return mSprite; }
    void set_sprite2D(std::shared_ptr<engine::Texture> sprite);
    void MakePixelPerfect() override;

    std::shared_ptr<engine::Texture> mSprite;
};

}  // namespace zt
