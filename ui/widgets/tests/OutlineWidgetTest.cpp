/*
 * Checks the geometry, texture coordinates and vertex colours of widgets that draw a cut-corner or
 * polygon outline. The fixture builds a small atlas and registers its shader; each widget is
 * created without a panel and its OnFill is called directly, so the raw vertex lists can be
 * compared with hand-worked points. Vertices come in groups of four, one group to a quad, and the
 * quads fan out from a shared point: the first outline point for corner cuts, the centre for
 * polygons. Further tests cover clamping, sprite lookup and sizing to the source image.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIAtlas.h"
#include "ui/widgets/UIDrawCall.h"
#include "ui/widgets/UISpriteCornerCut.h"
#include "ui/widgets/UISpritePolygonClip.h"
#include "ui/widgets/UITexturePolygonClip.h"

using engine::Vector2;
using engine::Vector3;
using zt::BetterList;

namespace {

// Three parallel lists: entry i of each describes vertex i. The valid count is in size, which is
// why Points stops there and not at the end of the buffer.
struct Fill {
    BetterList<Vector3> verts;
    BetterList<Vector2> uvs;
    BetterList<engine::Color32> cols;
    std::vector<Vector3> Points() const { return {verts.buffer.begin(), verts.buffer.begin() + verts.size}; }
};

// Starts from empty lists, so indices in a test count from the widget's own first vertex. The two
// checks hold for every fill, including one that draws nothing, where all three sizes are zero.
template <class W>
Fill FillOf(W* w) {
    Fill f;
    w->OnFill(f.verts, f.uvs, f.cols);
    EXPECT_EQ(f.uvs.size, f.verts.size);
    EXPECT_EQ(f.cols.size, f.verts.size);
    return f;
}

// Outlines are flat, so z is compared with 0 and b.z is not read.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_FLOAT_EQ(a.z, 0.0f);
}

// The tolerance is tighter than for positions because these coordinates span 0 to 1 and not some
// hundred units.
void ExpectNear(const Vector2& a, const Vector2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

class OutlineWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ShaderDescription description;
        description.name = zt::UIDrawCall::DefaultShaderName;
        engine::Shader::Register(description);
        atlas = MakeAtlas(zt::UIDrawCall::DefaultShaderName);
    }
    // Shaders are registered by name outside the fixture and would outlast it, so both names are
    // removed after each test, though a single test registers the premultiplied one.
    void TearDown() override {
        engine::Shader::Remove(zt::UIDrawCall::DefaultShaderName);
        engine::Shader::Remove(PremultipliedShader);
    }
    // Shaders in these tests are described by nothing but a name, so the name is what tells a
    // widget to multiply its colours by alpha.
    static constexpr const char* PremultipliedShader = "Unlit/Premultiplied Colored";

    // A 200 × 100 texture; "half" is its left half, so u runs 0..0.5 and v 0..1.
    static std::shared_ptr<zt::UIAtlas> MakeAtlas(const std::string& shaderName) {
        auto a = std::make_shared<zt::UIAtlas>();
        a->texWidth = 200;
        a->texHeight = 100;
        engine::ShaderDescription description;
        description.name = shaderName;
        a->spriteMaterial = std::make_shared<engine::Material>(engine::Shader::Register(description));
        a->spriteMaterial->set_mainTexture(std::make_shared<engine::Texture2D>(200, 100));
        zt::UISpriteData half;
        half.name = "half";
        half.SetRect(0, 0, 100, 100);
        half.SetBorder(3, 4, 5, 6);
        zt::UISpriteData corner;
        corner.name = "corner";
        corner.SetRect(100, 50, 50, 50);
        a->spriteList = {half, corner};
        return a;
    }
    // The widget has no panel above it, so tests call OnFill themselves. The size is in place on
    // return, which matters for corner cuts: they are clamped to it when set.
    template <class W>
    W* Make(int w, int h, const std::string& sprite = "half") {
        auto* widget = engine::GameObject::Create("Outline")->AddComponent<W>();
        widget->set_atlas(atlas);
        widget->set_spriteName(sprite);
        widget->SetDimensions(w, h);
        return widget;
    }

    std::shared_ptr<zt::UIAtlas> atlas;
};

TEST_F(OutlineWidgetTest, CornerCutOutlinesAreFansOfQuadsFromTheFirstPoint) {
    // Each corner has two lengths, one along the horizontal edge and one along the vertical. For
    // the top left corner, 10 and 20 put points at (-40, 50) and (-50, 30). If either length is
    // zero the corner stays square and adds one point.
    struct Case {
        const char* name;
        int cuts[8];  // topLeft, leftTop, topRight, rightTop, bottomLeft, leftBottom, bottomRight, rightBottom
        // The fan needs an even number of points, as each quad takes the first point, the last one
        // used and two new ones. Eight points give three quads and six give two. Five are padded
        // with the first point, so the last quad collapses to a triangle.
        std::vector<Vector3> quads;
    };
    // Widget 100 × 100 around its centre: -50..50 both ways.
    const Case cases[] = {
        {"no cut", {0, 0, 0, 0, 0, 0, 0, 0}, {{-50, 50, 0}, {50, 50, 0}, {50, -50, 0}, {-50, -50, 0}}},
        {"a corner with one length stays square",
         {10, 0, 0, 20, 0, 0, 0, 0},
         {{-50, 50, 0}, {50, 50, 0}, {50, -50, 0}, {-50, -50, 0}}},
        {"eight points, three quads",
         {10, 20, 30, 40, 5, 6, 7, 8},
         {{-50, 30, 0}, {-40, 50, 0}, {20, 50, 0}, {50, 10, 0},
          {-50, 30, 0}, {50, 10, 0}, {50, -42, 0}, {43, -50, 0},
          {-50, 30, 0}, {43, -50, 0}, {-45, -50, 0}, {-50, -44, 0}}},
        {"two cut corners, six points",
         {10, 20, 0, 0, 0, 0, 7, 8},
         {{-50, 30, 0}, {-40, 50, 0}, {50, 50, 0}, {50, -42, 0},
          {-50, 30, 0}, {50, -42, 0}, {43, -50, 0}, {-50, -50, 0}}},
        {"one cut corner, padded to six with the first point",
         {0, 0, 30, 40, 0, 0, 0, 0},
         {{-50, 50, 0}, {20, 50, 0}, {50, 10, 0}, {50, -50, 0},
          {-50, 50, 0}, {50, -50, 0}, {-50, -50, 0}, {-50, 50, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = Make<zt::UISpriteCornerCut>(100, 100);
        const int* k = c.cuts;
        w->setCuts(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7]);
        const Fill f = FillOf(w);
        ASSERT_EQ(f.verts.size, static_cast<int>(c.quads.size()));
        for (int i = 0; i < f.verts.size; ++i) ExpectNear(f.verts[i], c.quads[i]);
    }
}

TEST_F(OutlineWidgetTest, CornerCutTextureCoordinatesFollowTheCutsWithinTheSprite) {
    auto* w = Make<zt::UISpriteCornerCut>(100, 100);  // sprite u 0..0.5, v 0..1
    w->setCuts(10, 20, 0, 0, 0, 0, 0, 0);
    const Fill f = FillOf(w);
    ASSERT_EQ(f.verts.size, 8);
    // The sprite spans 0.5 in u and 1 in v over 100 units, so a unit is worth 0.005 and 0.01. The
    // cut of 10 by 20 therefore lands at u 0.05 and v 0.8: the image is cropped, not squeezed into
    // the outline.
    ExpectNear(f.uvs[0], Vector2(0.0f, 1.0f - 0.01f * 20));  // (left, top - leftTop)
    ExpectNear(f.uvs[1], Vector2(0.005f * 10, 1.0f));        // (left + topLeft, top)
    ExpectNear(f.uvs[2], Vector2(0.5f, 1.0f));
    ExpectNear(f.uvs[3], Vector2(0.5f, 0.0f));
    // Five points padded to six make the second quad (P0, P3, P4, P0), so index 6 is P4, the uncut
    // bottom left corner.
    ExpectNear(f.uvs[6], Vector2(0.0f, 0.0f));

    // The sprite rectangle alone decides the coordinates: a sprite counted from the top of the texture.
    auto* corner = Make<zt::UISpriteCornerCut>(50, 50, "corner");
    const Fill g = FillOf(corner);
    ASSERT_EQ(g.verts.size, 4);
    // The rectangle starts at x 100 of 200 and is 50 wide, so u runs 0.5 to 0.75. Its rows 50 to
    // 100 from the top are the lower half of the texture, so v runs from 0.5 at the top edge down
    // to 0.
    ExpectNear(g.uvs[0], Vector2(0.5f, 0.5f));   // top-left
    ExpectNear(g.uvs[2], Vector2(0.75f, 0.0f));  // bottom-right
}

TEST_F(OutlineWidgetTest, CutsAreClampedToTheSizeOnlyWhenMarkedChanged) {
    // Width and height differ so that each length shows which one limits it: 100 is cut to 60
    // along the horizontal edges but fits within 200 along the vertical ones.
    auto* w = Make<zt::UISpriteCornerCut>(60, 200);
    w->setCuts(100, 100);
    for (int h : {w->cutTopLeft(), w->cutTopRight(), w->cutBottomLeft(), w->cutBottomRight()}) EXPECT_EQ(h, 60);
    for (int v : {w->cutLeftTop(), w->cutRightTop(), w->cutLeftBottom(), w->cutRightBottom()}) EXPECT_EQ(v, 100);
    w->setCuts(-5, 300);
    EXPECT_EQ(w->cutTopLeft(), 0);
    EXPECT_EQ(w->cutRightBottom(), 200);
    // Stored lengths (as a prefab loads them) are used as they are until the next change.
    w->mTopLeft = 500;
    EXPECT_EQ(w->cutTopLeft(), 500);
    w->MarkAsChanged();
    EXPECT_EQ(w->cutTopLeft(), 60);
}

TEST_F(OutlineWidgetTest, PolygonVerticesSectorsAndPhase) {
    const float s60 = std::sin(3.14159265f / 3.0f) * 50.0f;  // 43.30
    // Vertex k lies at k × 360 / sides degrees plus the phase, clockwise from the top, at x = 50
    // sin and y = 50 cos. A quad is the centre and three neighbouring vertices, so it covers two
    // sectors. An odd sector count fills the last corner with the centre, and fewer than three
    // sides or sectors give no vertices.
    struct Case {
        const char* name;
        int sides;
        int sidesToDraw;
        float phase;
        std::vector<Vector3> quads;
    };
    const Vector3 o(0, 0, 0);
    const Case cases[] = {
        {"hexagon from the top centre, clockwise",
         6, 6, 0.0f,
         {o, {0, 50, 0}, {s60, 25, 0}, {s60, -25, 0},
          o, {s60, -25, 0}, {0, -50, 0}, {-s60, -25, 0},
          o, {-s60, -25, 0}, {-s60, 25, 0}, {0, 50, 0}}},
        {"phase 90 starts at the right centre", 6, 4, 90.0f,
         {o, {50, 0, 0}, {25, -s60, 0}, {-25, -s60, 0}, o, {-25, -s60, 0}, {-50, 0, 0}, {-25, s60, 0}}},
        {"four of six sectors", 6, 4, 0.0f,
         {o, {0, 50, 0}, {s60, 25, 0}, {s60, -25, 0}, o, {s60, -25, 0}, {0, -50, 0}, {-s60, -25, 0}}},
        {"three of six: the last quad closes on the centre", 6, 3, 0.0f,
         {o, {0, 50, 0}, {s60, 25, 0}, {s60, -25, 0}, o, {s60, -25, 0}, {0, -50, 0}, o}},
        {"two sectors draw nothing", 6, 2, 0.0f, {}},
        {"two sides draw nothing", 2, 6, 0.0f, {}},
        {"more sectors than sides draw the whole hexagon",
         6, 9, 0.0f,
         {o, {0, 50, 0}, {s60, 25, 0}, {s60, -25, 0},
          o, {s60, -25, 0}, {0, -50, 0}, {-s60, -25, 0},
          o, {-s60, -25, 0}, {-s60, 25, 0}, {0, 50, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = Make<zt::UISpritePolygonClip>(100, 100);
        w->set_sides(c.sides);
        w->set_sidesToDraw(c.sidesToDraw);
        w->set_phase(c.phase);
        const Fill f = FillOf(w);
        ASSERT_EQ(f.verts.size, static_cast<int>(c.quads.size()));
        for (int i = 0; i < f.verts.size; ++i) ExpectNear(f.verts[i], c.quads[i]);
    }
}

TEST_F(OutlineWidgetTest, PentagonEndsOnASingleSectorAndStretchesWithTheRectangle) {
    auto* w = Make<zt::UISpritePolygonClip>(100, 100);
    w->set_sides(5);
    w->set_sidesToDraw(5);
    Fill f = FillOf(w);
    // Five sectors need two full quads and a half one, so 3 × 4 vertices. The last quad is the
    // centre, V4, V5 and the centre again.
    ASSERT_EQ(f.verts.size, 12);
    ExpectNear(f.verts[8], Vector3(0, 0, 0));
    ExpectNear(f.verts[10], Vector3(0, 50, 0));  // V5 comes back to V0 up to rounding
    ExpectNear(f.verts[11], Vector3(0, 0, 0));
    // The centre maps to the sprite's centre and V0 to its top centre.
    ExpectNear(f.uvs[0], Vector2(0.25f, 0.5f));
    ExpectNear(f.uvs[1], Vector2(0.25f, 1.0f));

    // A wide widget draws the ellipse's points.
    w->SetDimensions(200, 100);
    w->set_sides(4);
    w->set_sidesToDraw(4);
    f = FillOf(w);
    ASSERT_EQ(f.verts.size, 8);
    // Each axis uses its own half size, 100 across and 50 down, so V1 of four sides sits at (100,
    // 0) and V2 at (0, -50).
    ExpectNear(f.verts[2], Vector3(100, 0, 0));
    ExpectNear(f.verts[3], Vector3(0, -50, 0));
}

TEST_F(OutlineWidgetTest, TexturePolygonMapsItsUvRect) {
    auto* w = engine::GameObject::Create("Portrait")->AddComponent<zt::UITexturePolygonClip>();
    w->SetDimensions(100, 100);
    EXPECT_EQ(FillOf(w).verts.size, 0) << "no texture, nothing drawn";
    w->set_mainTexture(std::make_shared<engine::Texture2D>(64, 64));
    Fill f = FillOf(w);
    // No sides were set, so twelve vertices, or three quads, also pin the default outline to six
    // sectors.
    ASSERT_EQ(f.verts.size, 12);
    ExpectNear(f.uvs[0], Vector2(0.5f, 0.5f));
    ExpectNear(f.uvs[1], Vector2(0.5f, 1.0f));
    ExpectNear(f.uvs[6], Vector2(0.5f, 0.0f));  // V3, the bottom centre
    w->set_uvRect(engine::Rect(0.5f, 0.0f, 0.5f, 1.0f));
    f = FillOf(w);
    ExpectNear(f.uvs[0], Vector2(0.75f, 0.5f));
    ExpectNear(f.uvs[1], Vector2(0.75f, 1.0f));
    // V1 is 60 degrees from the top. The rectangle is centred on (0.75, 0.5) with half sizes 0.25
    // and 0.5, which gives v = 0.5 + 0.5 × cos 60° = 0.75.
    ExpectNear(f.uvs[2], Vector2(0.75f + 0.25f * std::sin(3.14159265f / 3.0f), 0.75f));

    // A material alone is drawn from its own texture, with its shader.
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<zt::UITexturePolygonClip>();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(zt::UIDrawCall::DefaultShaderName));
    material->set_mainTexture(std::make_shared<engine::Texture2D>(33, 20));
    icon->set_material(material);
    EXPECT_EQ(icon->shader(), material->shader());
    EXPECT_EQ(FillOf(icon).verts.size, 12);
    icon->MakePixelPerfect();
    // Pixel-perfect sizes are rounded up to even numbers: 33 becomes 34, while 20 stays.
    EXPECT_EQ(icon->width(), 34);
    EXPECT_EQ(icon->height(), 20);
}

TEST_F(OutlineWidgetTest, VertexColourTakesTheFinalAlphaAndPremultipliesForPremultipliedShaders) {
    auto* w = Make<zt::UISpritePolygonClip>(100, 100);
    w->set_color(engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    w->finalAlpha = 0.5f;
    // Without premultiplying, alpha goes only into the last channel. Half of 255 is 127.5, which
    // rounds to 128.
    EXPECT_EQ(FillOf(w).cols[0], engine::Color32(255, 128, 0, 128));
    w->set_atlas(MakeAtlas(PremultipliedShader));
    w->finalAlpha = 0.5f;
    // Now the colour is scaled as well: green 0.5 × 0.5 = 0.25, and 63.75 rounds to 64.
    EXPECT_EQ(FillOf(w).cols[0], engine::Color32(128, 64, 0, 128));

    auto* t = engine::GameObject::Create("Portrait")->AddComponent<zt::UITexturePolygonClip>();
    engine::ShaderDescription pma;
    pma.name = PremultipliedShader;
    auto material = std::make_shared<engine::Material>(engine::Shader::Register(pma));
    material->set_mainTexture(std::make_shared<engine::Texture2D>(8, 8));
    t->set_material(material);
    t->finalAlpha = 0.5f;
    EXPECT_TRUE(t->premultipliedAlpha());
    EXPECT_EQ(FillOf(t).cols[0], engine::Color32(128, 128, 128, 128));
}

TEST_F(OutlineWidgetTest, SpriteSourceAdoptsTheFirstSpriteAndSizesFromIt) {
    // Made without the helper, which would set a sprite name and hide how the widget picks one for
    // itself.
    auto* w = engine::GameObject::Create("Icon")->AddComponent<zt::UISpritePolygonClip>();
    EXPECT_EQ(w->material(), nullptr);
    EXPECT_EQ(FillOf(w).verts.size, 0) << "no atlas";
    w->set_atlas(atlas);
    EXPECT_EQ(w->spriteName(), "half");
    EXPECT_TRUE(w->isValid());
    EXPECT_EQ(w->border(), engine::Vector4(3, 4, 5, 6));
    // The minimum size is the sum of opposite borders: 3 + 5 across and 4 + 6 down.
    EXPECT_EQ(w->minWidth(), 8);
    EXPECT_EQ(w->minHeight(), 10);
    w->set_spriteName("missing");
    EXPECT_FALSE(w->isValid());
    EXPECT_EQ(FillOf(w).verts.size, 0);
    w->set_spriteName("");
    // Clearing the name changes nothing else yet. The lookup on the next line is what picks the
    // first sprite and writes its name back, so the order of these checks matters.
    EXPECT_EQ(w->spriteName(), "");
    EXPECT_EQ(w->GetAtlasSprite()->name, "half") << "an empty name takes the first sprite";
    EXPECT_EQ(w->spriteName(), "half");

    atlas->pixelSize = 0.5f;
    w->set_spriteName("corner");
    w->MakePixelPerfect();  // 50 × 0.5 = 25, made even
    EXPECT_EQ(w->width(), 26);
    EXPECT_EQ(w->height(), 26);

    // A renamed atlas entry is looked up again at the next update after a change.
    w->Update();
    ASSERT_NE(w->GetAtlasSprite(), nullptr);
    atlas->spriteList[1].name = "renamed";
    w->set_spriteName("renamed");
    w->Update();
    // Compares addresses inside the atlas's own list. This works because the entry was renamed in
    // place; adding to the list could move its entries.
    EXPECT_EQ(w->GetAtlasSprite(), &atlas->spriteList[1]);
}

}  // namespace
