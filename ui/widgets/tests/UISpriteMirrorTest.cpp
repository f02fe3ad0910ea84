/*
 * Fills mirrored sprites directly through OnFill and checks the quads they produce: where each
 * piece lies, which part of the texture it shows and which way its u or v runs. The fixture
 * supplies a 100 × 100 atlas whose one sprite covers the left half, and Make creates a widget for
 * a source position, plain or sliced. FillOf turns the raw buffers into Quads that the tests
 * compare piece by piece, the held piece before its mirror. Borders are set on the shared sprite
 * before Make is called, and the last test goes through a panel and whole frames instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "testing/FrameStepper.h"
#include "ui/widgets/UIDrawCall.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UISpriteMirror.h"

using engine::Vector2;
using engine::Vector3;
using zt::BetterList;
using zt::UISpriteMirror;

namespace {

// Corners run lower left, upper left, upper right, lower right, so entries 0 and 2 are opposite
// corners and give the whole extent. A u or v that starts above its end marks a piece drawn
// backwards.
struct Quad {
    Vector3 p[4];
    Vector2 t[4];
    Vector2 centre() const { return {(p[0].x + p[2].x) / 2.0f, (p[0].y + p[2].y) / 2.0f}; }
    float xMin() const { return p[0].x; }
    float xMax() const { return p[2].x; }
    float uStart() const { return t[0].x; }
    float uEnd() const { return t[2].x; }
    float vStart() const { return t[0].y; }
    float vEnd() const { return t[2].y; }
};

std::vector<Quad> FillOf(UISpriteMirror* w) {
    BetterList<Vector3> verts;
    BetterList<Vector2> uvs;
    BetterList<engine::Color32> cols;
    w->OnFill(verts, uvs, cols);
    EXPECT_EQ(verts.size % 4, 0);
    EXPECT_EQ(uvs.size, verts.size);
    EXPECT_EQ(cols.size, verts.size);
    std::vector<Quad> quads(static_cast<size_t>(verts.size / 4));
    for (int i = 0; i < verts.size; ++i) {
        quads[static_cast<size_t>(i / 4)].p[i % 4] = verts[i];
        quads[static_cast<size_t>(i / 4)].t[i % 4] = uvs[i];
    }
    return quads;
}

// The small band around zero lets a piece that spans the full width or height, with its centre on
// the axis, count as 0.
int Sign(float f) { return f > 0.01f ? 1 : (f < -0.01f ? -1 : 0); }

class UISpriteMirrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The material needs a shader, and it is registered under the draw call's default name;
        // TearDown removes it so the registration does not outlast the test.
        engine::ShaderDescription description;
        description.name = zt::UIDrawCall::DefaultShaderName;
        atlas = std::make_shared<zt::UIAtlas>();
        atlas->texWidth = atlas->texHeight = 100;
        atlas->spriteMaterial = std::make_shared<engine::Material>(engine::Shader::Register(description));
        atlas->spriteMaterial->set_mainTexture(std::make_shared<engine::Texture2D>(100, 100));
        zt::UISpriteData half;  // the left half of the texture: u 0..0.5
        half.name = "half";
        half.SetRect(0, 0, 50, 100);
        atlas->spriteList.push_back(half);
    }
    void TearDown() override { engine::Shader::Remove(zt::UIDrawCall::DefaultShaderName); }

    zt::UISpriteData& sprite() { return atlas->spriteList[0]; }
    UISpriteMirror* Make(int position, bool sliced, int w = 80, int h = 100) {
        auto* m = engine::GameObject::Create("Mirror")->AddComponent<UISpriteMirror>();
        m->set_atlas(atlas);
        m->set_spriteName("half");
        m->SourcePosition(position);
        m->mSliced = sliced;
        // The default 80 × 100 with a centred pivot covers x -40 to 40 and y -50 to 50, with the
        // seams at 0.
        m->SetDimensions(w, h);
        return m;
    }

    std::shared_ptr<zt::UIAtlas> atlas;
};

TEST_F(UISpriteMirrorTest, PiecesComeAsIsThenMirroredInTheOrderOfEachPosition) {
    struct Case {
        int position;
        std::vector<std::pair<int, int>> quadrants;  // sign of each piece's centre
        std::vector<bool> uBackwards;
    };
    // Positions 0 to 3 hold one half and mirror it once, 4 to 7 hold one corner and mirror it
    // three times. Position 4 holds the upper left: the piece as is, its copy to the right, then
    // the same pair below. Mirroring up or down leaves u alone, so 0 and 1 have no backwards u. 8
    // and -1 fill nothing.
    const Case cases[] = {
        {0, {{0, 1}, {0, -1}}, {false, false}},
        {1, {{0, -1}, {0, 1}}, {false, false}},
        {2, {{-1, 0}, {1, 0}}, {false, true}},
        {3, {{1, 0}, {-1, 0}}, {false, true}},
        {4, {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}, {false, true, false, true}},
        {5, {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}, {false, true, false, true}},
        {6, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, {false, true, false, true}},
        {7, {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}}, {false, true, false, true}},
        {8, {}, {}},
        {-1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const std::vector<Quad> quads = FillOf(Make(c.position, false));
        ASSERT_EQ(quads.size(), c.quadrants.size());
        for (size_t i = 0; i < quads.size(); ++i) {
            EXPECT_EQ(Sign(quads[i].centre().x), c.quadrants[i].first) << i;
            EXPECT_EQ(Sign(quads[i].centre().y), c.quadrants[i].second) << i;
            EXPECT_EQ(quads[i].uStart() > quads[i].uEnd(), c.uBackwards[i]) << i;
        }
    }
}

TEST_F(UISpriteMirrorTest, SimpleHalvesStopAtTheSeamBorderLine) {
    // Only the right border is set, on the side where position 2 has its seam: (50 - 10) / 100
    // puts its line at u 0.4.
    sprite().SetBorder(0, 0, 10, 0);
    UISpriteMirror* m = Make(2, false);
    const std::vector<Quad> quads = FillOf(m);
    ASSERT_EQ(quads.size(), 2u);
    // Left: the sprite from its left edge to its right border line (u 0.4).
    EXPECT_EQ(quads[0].p[0], Vector3(-40, -50, 0));
    EXPECT_EQ(quads[0].p[1], Vector3(-40, 50, 0));
    EXPECT_EQ(quads[0].p[2], Vector3(0, 50, 0));
    EXPECT_EQ(quads[0].p[3], Vector3(0, -50, 0));
    EXPECT_FLOAT_EQ(quads[0].uStart(), 0.0f);
    EXPECT_FLOAT_EQ(quads[0].uEnd(), 0.4f);
    EXPECT_FLOAT_EQ(quads[0].vStart(), 0.0f);
    EXPECT_FLOAT_EQ(quads[0].vEnd(), 1.0f);
    // Right: the same mapping backwards.
    EXPECT_FLOAT_EQ(quads[1].xMin(), 0.0f);
    EXPECT_FLOAT_EQ(quads[1].xMax(), 40.0f);
    EXPECT_FLOAT_EQ(quads[1].uStart(), 0.4f);
    EXPECT_FLOAT_EQ(quads[1].uEnd(), 0.0f);

    m->SetDimensions(10, 10);
    m->MakePixelPerfect();
    // Twice the 40 pixels up to the border line. The height is not mirrored and stays the sprite's
    // 100.
    EXPECT_EQ(m->width(), 80);
    EXPECT_EQ(m->height(), 100);
}

TEST_F(UISpriteMirrorTest, SlicedHalvesKeepTheOuterBordersAndNeverDrawTheSeamBorder) {
    sprite().SetBorder(4, 8, 12, 8);  // left, bottom, right, top
    const std::vector<Quad> quads = FillOf(Make(3, true));
    // Each half: a border column at the outer edge and a stretched column, three rows each.
    ASSERT_EQ(quads.size(), 12u);
    // The right border line is at (50 - 12) / 100 = 0.38. The left border of 4 pixels lies at the
    // seam for position 3, so no u below 0.04 may appear.
    const float uLb = 0.04f, uRb = 0.38f, uR = 0.5f;
    struct Cell {
        float x0, x1, uStart, uEnd;
    };
    const Cell columns[] = {
        {0, 28, uLb, uRb},    // right half as is: the stretched column from the seam
        {28, 40, uRb, uR},    // its 12-pixel border at the widget's right edge
        {-40, -28, uR, uRb},  // the mirrored border at the widget's left edge
        {-28, 0, uRb, uLb},
    };
    for (size_t i = 0; i < quads.size(); ++i) {
        SCOPED_TRACE(i);
        // Quads come column by column with three rows each, so i / 3 picks the column and i % 3
        // the row; quad 7 is the middle row of the mirrored border.
        const Cell& col = columns[i / 3];
        EXPECT_FLOAT_EQ(quads[i].xMin(), col.x0);
        EXPECT_FLOAT_EQ(quads[i].xMax(), col.x1);
        EXPECT_NEAR(quads[i].uStart(), col.uStart, 1e-6f);
        EXPECT_NEAR(quads[i].uEnd(), col.uEnd, 1e-6f);
        // Rows of 8 pixels at the bottom and top, bottom first.
        const float rowY[] = {-50, -42, 42};
        EXPECT_FLOAT_EQ(quads[i].p[0].y, rowY[i % 3]);
        for (const Vector2& t : quads[i].t) EXPECT_GE(t.x, uLb - 1e-6f) << "the seam-side border is drawn";
    }
}

TEST_F(UISpriteMirrorTest, SlicedRowsAndPixelPerfectSizes) {
    // Position 1, sliced: the held bottom half's middle row runs from the bottom border line to the top one.
    sprite().SetBorder(0, 10, 0, 20);
    std::vector<Quad> quads = FillOf(Make(1, true));
    ASSERT_EQ(quads.size(), 4u);  // bottom border row and middle row, then their mirror
    EXPECT_FLOAT_EQ(quads[0].p[0].y, -50.0f);
    EXPECT_FLOAT_EQ(quads[0].p[1].y, -40.0f);
    EXPECT_FLOAT_EQ(quads[1].vStart(), 0.1f);  // vBb
    EXPECT_FLOAT_EQ(quads[1].vEnd(), 0.8f);    // vTb: the top strip is not drawn
    EXPECT_FLOAT_EQ(quads[2].vStart(), 0.8f);  // the mirror starts at the seam
    EXPECT_FLOAT_EQ(quads[3].p[1].y, 50.0f);
    // The mirror ends on the sprite's own bottom edge, so the bottom border also closes the widget
    // at the top.
    EXPECT_FLOAT_EQ(quads[3].vEnd(), 0.0f);

    // Borders of 0: each piece is one stretched middle cell.
    sprite().SetBorder(0, 0, 0, 0);
    quads = FillOf(Make(0, true));
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].p[0], Vector3(-40, 0, 0));
    EXPECT_EQ(quads[0].p[2], Vector3(40, 50, 0));

    struct Case {
        int position;
        bool sliced;
        int width, height;
    };
    sprite().SetBorder(3, 5, 7, 9);  // left, bottom, right, top
    // Only the border at a seam is left out. Position 5 holds the upper right corner, so left 3
    // and bottom 5 go: 2 · 47 = 94 by 2 · 95 = 190. The sliced case keeps its 12 × 14.
    for (const Case& c : {Case{0, false, 50, 2 * (100 - 5)}, Case{1, false, 50, 2 * (100 - 9)},
                          Case{5, false, 2 * (50 - 3), 190}, Case{6, false, 2 * (50 - 7), 182},
                          Case{2, true, 12, 14}}) {
        SCOPED_TRACE(c.position);
        UISpriteMirror* m = Make(c.position, c.sliced, 12, 14);
        m->MakePixelPerfect();
        EXPECT_EQ(m->width(), c.width);
        EXPECT_EQ(m->height(), c.height);
    }
    sprite().SetRect(0, 0, 51, 100);
    UISpriteMirror* odd = Make(0, false, 12, 14);
    odd->MakePixelPerfect();
    EXPECT_EQ(odd->width(), 52) << "odd sizes are raised by one";
}

TEST_F(UISpriteMirrorTest, ColourIsAlwaysPremultiplied) {
    UISpriteMirror* m = Make(2, false);
    m->set_color(engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
    m->finalAlpha = 0.5f;
    BetterList<Vector3> verts;
    BetterList<Vector2> uvs;
    BetterList<engine::Color32> cols;
    m->OnFill(verts, uvs, cols);
    ASSERT_GT(cols.size, 0);
    // The colour's own alpha and finalAlpha are both 0.5, and only one of them counts: 255 · 0.5
    // rounds to 128, while both together would give 64.
    EXPECT_EQ(cols[0], engine::Color32(128, 128, 128, 128));
    m->set_atlas(nullptr);
    EXPECT_TRUE(FillOf(m).empty());
}

TEST_F(UISpriteMirrorTest, NewSourcePositionShowsAtTheNextFrame) {
    zt::testing::FrameStepper stepper;
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<zt::UIPanel>();
    UISpriteMirror* m = Make(2, false);
    m->transform()->SetParent(panel->transform(), false);
    stepper.StepFrames(2);
    // Two pieces of four vertices each. The frames before let the panel fill the widget once, so
    // the later 16 must come from a refill with four pieces.
    ASSERT_EQ(m->geometry.positions.size, 8);
    m->SourcePosition(4);
    stepper.Step();
    EXPECT_EQ(m->geometry.positions.size, 16);
}

}  // namespace
