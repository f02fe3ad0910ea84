#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/widgets/UIAtlas.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// A symmetric picture drawn from the half or quarter of it an atlas sprite
// holds: the sprite in its own part, mirrored copies in the rest. Copies are
// plain stretched rectangles or nine-slice grids whose outer borders keep
// their pixel size; the sprite's border on the seam side is never drawn.
class UISpriteMirror : public UIWidget {
public:
    // Which part of the whole picture the sprite holds.
    enum SourcePositionKind {
        TopHalf = 0, BottomHalf, LeftHalf, RightHalf, TopLeft, TopRight, BottomLeft, BottomRight
    };

    engine::MaterialPtr material() const override;
    UIAtlas* atlas() const { return mAtlas.get(); }
    void set_atlas(std::shared_ptr<UIAtlas> value);
    const std::string& spriteName() const { return mSpriteName; }
    void set_spriteName(std::string value);
    void SourcePosition(int value);
    int sourcePosition() const { return mSourcePosition; }
    // The sprite's size, doubled along each mirrored axis less the seam-side
    // border; only for unsliced copies.
    void MakePixelPerfect() override;
    void OnFill(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                BetterList<engine::Color32>& cols) override;

    // One quad; a range that runs backwards in u or v draws a mirrored copy.
    static void drawRect(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                         BetterList<engine::Color32>& cols, engine::Color32 colour, float xStart, float xEnd,
                         float yStart, float yEnd, float uStart, float uEnd, float vStart, float vEnd);
    // A nine-slice grid: column c spans x[c]..x[c+1], row r spans y[r]..y[r+1];
    // the outer columns and rows only when their flags are set.
    static void drawSliced(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                           BetterList<engine::Color32>& cols, bool left, bool right, bool bottom, bool top,
                           const std::array<float, 4>& x, const std::array<float, 4>& y,
                           const std::array<float, 4>& u, const std::array<float, 4>& v, engine::Color32 colour);

    std::shared_ptr<UIAtlas> mAtlas;
    std::string mSpriteName;
    int mSourcePosition = LeftHalf;
    bool mSliced = true;
};

}  // namespace zt
