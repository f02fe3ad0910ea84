#pragma once

#include <memory>
#include <string>

#include "platform/widgets/UIBasicSprite.h"

namespace zt {

class UIAtlas;
struct UISpriteData;

// A sprite of an atlas.
class UISprite : public UIBasicSprite {
public:
    UIAtlas* atlas() const { return mAtlas.get(); }
    // The same atlas, shared, for handing to another sprite.
    const std::shared_ptr<UIAtlas>& sharedAtlas() const { return mAtlas; }
    void set_atlas(std::shared_ptr<UIAtlas> value);
    const std::string& spriteName() const { return mSpriteName; }
    void set_spriteName(std::string name);
    // The atlas's data of the sprite, or none.
    UISpriteData* GetAtlasSprite() const;
    bool isValid() const { return GetAtlasSprite() != nullptr; }
    // The sprite's own size (its border decides the least size for sliced ones).
    void MakePixelPerfect() override;
    int minWidth() const override;
    int minHeight() const override;
    engine::MaterialPtr material() const override;
    void OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                BetterList<engine::Color32>& colors) override;

    std::shared_ptr<UIAtlas> mAtlas;
    std::string mSpriteName;
};

}  // namespace zt
