/*
 * Builds a symmetric picture out of one atlas sprite by drawing it up to four times, with the
 * texture range reversed for the mirrored copies. OnFill first works out one or two spans per
 * axis, each pairing positions with texture coordinates, and then draws every combination of a
 * horizontal and a vertical span. A span is used whole by drawRect or cell by cell by drawSliced,
 * depending on mSliced. The setters only store a value and mark the widget, so the picture changes
 * at the next fill.
 */
#include "ui/widgets/UISpriteMirror.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UISpriteMirror, UIWidget) {
    t.Field("mAtlas", &UISpriteMirror::mAtlas);
    t.Field("mSpriteName", &UISpriteMirror::mSpriteName);
    t.Field("mSourcePosition", &UISpriteMirror::mSourcePosition);
    t.Field("mSliced", &UISpriteMirror::mSliced);
}

namespace {

// One axis of the picture: the sprite's own span or its mirror. A simple span
// is the range [0]..[3]; a sliced one its cells, with the low and high outer
// cells drawn only when flagged (an unused cell repeats a boundary).
struct Span {
    std::array<float, 4> pos;
    std::array<float, 4> tex;
    bool low;
    bool high;
};

// These tests rest on the enum's order: 0 and 1 hold a full-width half, 2 and 3 a full-height
// half, and 4 to 7 a quarter, which mirrors both ways. From 2 up, even values hold the left part
// and odd ones the right.
bool MirrorsHorizontally(int p) { return p >= 2; }
bool MirrorsVertically(int p) { return p != 2 && p != 3; }

}  // namespace

engine::MaterialPtr UISpriteMirror::material() const {
    // A null material also leaves the inherited mainTexture and shader null, so the widget draws
    // nothing until an atlas with a material is set.
    const UIAtlas* a = mAtlas ? mAtlas->finalAtlas() : nullptr;
    return a ? a->spriteMaterial : nullptr;
}

void UISpriteMirror::set_atlas(std::shared_ptr<UIAtlas> value) {
    mAtlas = std::move(value);
    MarkAsChanged();
}

void UISpriteMirror::set_spriteName(std::string value) {
    mSpriteName = std::move(value);
    MarkAsChanged();
}

void UISpriteMirror::SourcePosition(int value) {
    mSourcePosition = value;
    // Otherwise the new layout would show only after some unrelated refill.
    MarkAsChanged();
}

void UISpriteMirror::MakePixelPerfect() {
    // Sliced copies skip the lookup and keep their size, since their middle cells stretch to
    // whatever size the widget has.
    const UISpriteData* s = mAtlas && !mSliced ? mAtlas->GetSprite(mSpriteName) : nullptr;
    if (s) {
        const int p = mSourcePosition;
        int w = s->width;
        int h = s->height;
        // The border on the seam side is left out before doubling. A LeftHalf sprite 51 wide with
        // a right border of 4 gives 2 * (51 - 4) = 94.
        if (MirrorsHorizontally(p)) w = 2 * (s->width - (p % 2 == 0 ? s->borderRight : s->borderLeft));
        if (MirrorsVertically(p)) {
            const bool topHeld = p == TopHalf || p == TopLeft || p == TopRight;
            h = 2 * (s->height - (topHeld ? s->borderBottom : s->borderTop));
        }
        // A doubled side is already even, so this only changes an axis that is not mirrored: a
        // LeftHalf sprite 31 high gives 32.
        if ((w & 1) == 1) ++w;
        if ((h & 1) == 1) ++h;
        SetDimensions(w, h);
    }
    UIWidget::MakePixelPerfect();
}

void UISpriteMirror::drawRect(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                              BetterList<engine::Color32>& cols, engine::Color32 colour, float xStart, float xEnd,
                              float yStart, float yEnd, float uStart, float uEnd, float vStart, float vEnd) {
    // Corners run bottom left, top left, top right, bottom right for rising ranges; the texture
    // coordinates below must keep the same order, or the picture would twist.
    verts.Add(engine::Vector3(xStart, yStart, 0.0f));
    verts.Add(engine::Vector3(xStart, yEnd, 0.0f));
    verts.Add(engine::Vector3(xEnd, yEnd, 0.0f));
    verts.Add(engine::Vector3(xEnd, yStart, 0.0f));
    uvs.Add(engine::Vector2(uStart, vStart));
    uvs.Add(engine::Vector2(uStart, vEnd));
    uvs.Add(engine::Vector2(uEnd, vEnd));
    uvs.Add(engine::Vector2(uEnd, vStart));
    for (int i = 0; i < 4; ++i) cols.Add(colour);
}

void UISpriteMirror::drawSliced(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                                BetterList<engine::Color32>& cols, bool left, bool right, bool bottom, bool top,
                                const std::array<float, 4>& x, const std::array<float, 4>& y,
                                const std::array<float, 4>& u, const std::array<float, 4>& v,
                                engine::Color32 colour) {
    // The middle column and row are drawn whatever the flags say. A LeftHalf sprite with left, top
    // and bottom borders gives 2 columns by 3 rows, so 6 quads a copy and 48 vertices for both
    // copies.
    for (int c = 0; c < 3; ++c) {
        if ((c == 0 && !left) || (c == 2 && !right)) continue;
        for (int r = 0; r < 3; ++r) {
            if ((r == 0 && !bottom) || (r == 2 && !top)) continue;
            drawRect(verts, uvs, cols, colour, x[c], x[c + 1], y[r], y[r + 1], u[c], u[c + 1], v[r], v[r + 1]);
        }
    }
}

void UISpriteMirror::OnFill(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                            BetterList<engine::Color32>& cols) {
    if (!mAtlas) return;
    const UISpriteData* s = mAtlas->GetSprite(mSpriteName);
    const std::shared_ptr<engine::Texture> tex = mainTexture();
    if (!s || !tex) return;
    const int p = mSourcePosition;
    // The position is a plain int that can be set to anything; a value outside the enum draws
    // nothing.
    if (p < 0 || p > 7) return;

    // Premultiplied whatever the atlas's shader: the mirror's shaders expect it.
    engine::Color c = color();
    c.a = finalAlpha;
    const engine::Color32 colour = engine::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);

    const engine::Vector4 d = drawingDimensions();
    const float x0 = d.x, y0 = d.y, x1 = d.z, y1 = d.w;
    // The seams lie in the middle of the drawn area, not of the full widget, so a draw region
    // moves them too.
    const float xc = (x0 + x1) / 2.0f;
    const float yc = (y0 + y1) / 2.0f;
    const float W = static_cast<float>(tex->width());
    const float H = static_cast<float>(tex->height());
    const float bl = static_cast<float>(s->borderLeft), br = static_cast<float>(s->borderRight);
    const float bt = static_cast<float>(s->borderTop), bb = static_cast<float>(s->borderBottom);
    const float uL = s->x / W, uR = (s->x + s->width) / W;
    const float uLb = (s->x + bl) / W, uRb = (s->x + s->width - br) / W;
    // The sprite's y counts down from the texture's top while v counts up from the bottom. With H
    // = 256, y = 64 and a height of 32, vT is 0.75 and vB is 0.625.
    const float vT = 1.0f - s->y / H, vB = 1.0f - (s->y + s->height) / H;
    const float vTb = 1.0f - (s->y + bt) / H, vBb = 1.0f - (s->y + s->height - bb) / H;

    // Horizontal spans: as is, then the mirrored one (when the position mirrors).
    Span h[2];
    int hCount = 2;
    if (p == TopHalf || p == BottomHalf) {
        h[0] = {{x0, x0 + bl, x1 - br, x1}, {uL, uLb, uRb, uR}, bl != 0, br != 0};
        hCount = 1;
    } else if (p % 2 == 0) {  // the left part is held
        // The held copy ends at uRb, short of the right border, and the mirrored one starts there,
        // so both sides of the seam show the same texels. The mirror's outer cell is bl wide
        // because it shows the left border again, reversed.
        h[0] = {{x0, x0 + bl, xc, xc}, {uL, uLb, uRb, uRb}, bl != 0, false};
        h[1] = {{xc, xc, x1 - bl, x1}, {uRb, uRb, uLb, uL}, false, bl != 0};
    } else {
        // The same with the sides swapped: the sprite fills the right half from uLb on, and the
        // mirror to its left opens with the right border reversed.
        h[0] = {{xc, xc, x1 - br, x1}, {uLb, uLb, uRb, uR}, false, br != 0};
        h[1] = {{x0, x0 + br, xc, xc}, {uR, uRb, uLb, uLb}, br != 0, false};
    }
    Span v[2];
    int vCount = 2;
    if (p == LeftHalf || p == RightHalf) {
        v[0] = {{y0, y0 + bb, y1 - bt, y1}, {vB, vBb, vTb, vT}, bb != 0, bt != 0};
        vCount = 1;
    } else if (p == TopHalf || p == TopLeft || p == TopRight) {
        // The sprite fills the upper half from vBb up, and its mirror below has the top border, bt
        // high, at the very bottom.
        v[0] = {{yc, yc, y1 - bt, y1}, {vBb, vBb, vTb, vT}, false, bt != 0};
        v[1] = {{y0, y0 + bt, yc, yc}, {vT, vTb, vBb, vBb}, bt != 0, false};
    } else {
        v[0] = {{y0, y0 + bb, yc, yc}, {vB, vBb, vTb, vTb}, bb != 0, false};
        v[1] = {{yc, yc, y1 - bb, y1}, {vTb, vTb, vBb, vB}, false, bb != 0};
    }

    // The lists may already hold vertices, so the handler is told where this fill's own begin.
    const int first = verts.size;
    // As is, its horizontal mirror, then the vertical mirror of both.
    for (int j = 0; j < vCount; ++j) {
        for (int i = 0; i < hCount; ++i) {
            const Span& sx = h[i];
            const Span& sy = v[j];
            if (mSliced)
                drawSliced(verts, uvs, cols, sx.low, sx.high, sy.low, sy.high, sx.pos, sy.pos, sx.tex, sy.tex, colour);
            else
                drawRect(verts, uvs, cols, colour, sx.pos[0], sx.pos[3], sy.pos[0], sy.pos[3], sx.tex[0], sx.tex[3],
                         sy.tex[0], sy.tex[3]);
        }
    }
    RunPostFill(first);
}

}  // namespace zt
