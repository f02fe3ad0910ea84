#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "platform/engine/Material.h"
#include "platform/engine/Rect.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/ScriptableObject.h"

namespace zt {

// One sprite of an atlas: its rectangle in the texture, in pixels from the
// top left, and the border and padding around it.
struct UISpriteData {
    std::string name = "Sprite";
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int borderLeft = 0;
    int borderRight = 0;
    int borderTop = 0;
    int borderBottom = 0;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;

    bool hasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
    bool hasPadding() const { return (paddingLeft | paddingRight | paddingTop | paddingBottom) != 0; }
    void SetRect(int xValue, int yValue, int w, int h);
    void SetPadding(int left, int bottom, int right, int top);
    void SetBorder(int left, int bottom, int right, int top);
    static void Fields(engine::RecordFields<UISpriteData>& f);
};

// The kit's sprite atlas, an asset: a material with one texture and the
// sprites cut from it.
class UIAtlas : public engine::ScriptableObject {
public:
    std::shared_ptr<engine::Material> spriteMaterial;
    std::vector<UISpriteData> spriteList;
    float pixelSize = 1.0f;
    std::shared_ptr<UIAtlas> replacement;
    int texWidth = 0;
    int texHeight = 0;

    UISpriteData* GetSprite(std::string_view name);
    std::vector<std::string> GetListOfSprites() const;
    // The sprite's rectangle as texture coordinates (0..1, from the bottom left).
    engine::Rect ConvertToTexCoords(const UISpriteData& sprite) const;
    const UIAtlas* finalAtlas() const;
    static void Fields(engine::RecordFields<UIAtlas>& f);
};

}  // namespace zt
