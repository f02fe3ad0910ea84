/*
 * Checks how UIGeometry carries a widget's vertices into the buffers of a draw call. Vertices are
 * filled in local space, ApplyTransform converts them to panel space, and WriteToBuffers either
 * appends them and records the first index in StartIndex, or overwrites the slice that StartIndex
 * names. Clear takes the geometry back to the start, with no transformed vertices and a StartIndex
 * of -1.
 */
#include <gtest/gtest.h>

#include "platform/engine/Quaternion.h"
#include "ui/widgets/UIGeometry.h"

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using zt::BetterList;
using zt::UIGeometry;

namespace {

struct Buffers {
    BetterList<Vector3> verts;
    BetterList<Vector2> uvs;
    BetterList<Color32> cols;
    BetterList<Vector3> norms;
    BetterList<Vector4> tans;
};

// One quad at x offset `x`, coloured by `shade` so slices can be told apart.
void FillQuad(UIGeometry& g, float x, std::uint8_t shade) {
    // Vertex i gets position x + i and u = 0.25 i, so a value found in a buffer tells which vertex
    // it came from.
    for (int i = 0; i < 4; ++i) {
        g.positions.Add(Vector3(x + static_cast<float>(i), 0.0f, 0.0f));
        g.texCoords.Add(Vector2(0.25f * static_cast<float>(i), 0.0f));
        g.vertexColors.Add(Color32(shade, shade, shade, 255));
    }
}

engine::Matrix4x4 Moved(float dx) {
    auto m = engine::Matrix4x4::identity();
    // m03 is the x translation of the matrix.
    m.m03 = dx;
    return m;
}

}  // namespace

TEST(UIGeometryTest, TransformAndAppendWritePanelSpaceAndRememberTheSlice) {
    UIGeometry g;
    FillQuad(g, 0.0f, 10);
    EXPECT_TRUE(g.hasVertices());
    EXPECT_FALSE(g.hasTransformed());  // filled, not yet moved into the panel
    g.panelNormal = Vector3(7.0f, 7.0f, 7.0f);
    g.ApplyTransform(Moved(100.0f), false);
    EXPECT_TRUE(g.hasTransformed());
    EXPECT_EQ(g.panelNormal, Vector3(7.0f, 7.0f, 7.0f));  // untouched without normals

    Buffers first, second;
    first.verts.Add(Vector3::zero());  // someone else's vertex before ours
    first.uvs.Add(Vector2::zero());
    first.cols.Add(Color32());
    ASSERT_TRUE(g.WriteToBuffers(first.verts, first.uvs, first.cols, nullptr, nullptr, false));
    EXPECT_EQ(g.StartIndex, 1);
    ASSERT_EQ(first.verts.size, 5);
    EXPECT_EQ(first.verts[1], Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(first.verts[4], Vector3(103.0f, 0.0f, 0.0f));
    EXPECT_EQ(first.uvs[4], Vector2(0.75f, 0.0f));
    EXPECT_EQ(first.cols[2].r, 10);
    EXPECT_EQ(first.verts.capacity(), BetterList<Vector3>::InitialCapacity);  // the list's own growth rule

    ASSERT_TRUE(g.WriteToBuffers(second.verts, second.uvs, second.cols, &second.norms, &second.tans, false));
    EXPECT_EQ(g.StartIndex, 0);  // the last set written to
    EXPECT_EQ(second.norms.size, 4);
    EXPECT_EQ(second.tans.size, 4);

    // A quarter turn about z swings the tangent from the x axis to y and leaves the normal along
    // -z; the tangent's w stays -1.
    g.ApplyTransform(engine::Matrix4x4::TRS(Vector3::zero(), engine::Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::one()),
                     true);
    EXPECT_NEAR(g.panelNormal.z, -1.0f, 1e-5f);
    EXPECT_NEAR(g.panelTangent.y, 1.0f, 1e-5f);
    EXPECT_EQ(g.panelTangent.w, -1.0f);

    g.Clear();
    EXPECT_FALSE(g.hasTransformed());
    EXPECT_EQ(g.StartIndex, -1);
}

TEST(UIGeometryTest, InPlaceRewriteTouchesOnlyItsOwnSliceAndNeverGrowsTheBuffers) {
    UIGeometry a, b;
    FillQuad(a, 0.0f, 1);
    FillQuad(b, 10.0f, 2);
    a.ApplyTransform(engine::Matrix4x4::identity(), false);
    b.ApplyTransform(engine::Matrix4x4::identity(), false);
    Buffers buf;
    a.WriteToBuffers(buf.verts, buf.uvs, buf.cols, nullptr, nullptr, false);
    b.WriteToBuffers(buf.verts, buf.uvs, buf.cols, nullptr, nullptr, false);

    b.Clear();
    FillQuad(b, 20.0f, 3);
    b.ApplyTransform(engine::Matrix4x4::identity(), false);
    // Clear has reset StartIndex, so b's place after a's four vertices is restored by hand.
    b.StartIndex = 4;
    ASSERT_TRUE(b.WriteToBuffers(buf.verts, buf.uvs, buf.cols, nullptr, nullptr, true));
    EXPECT_EQ(buf.verts.size, 8);
    EXPECT_EQ(buf.cols[3].r, 1);  // a's slice stays
    EXPECT_EQ(buf.cols[4].r, 3);
    EXPECT_EQ(buf.verts[7], Vector3(23.0f, 0.0f, 0.0f));

    // A slice running past the end writes only what fits.
    b.StartIndex = 6;
    EXPECT_TRUE(b.WriteToBuffers(buf.verts, buf.uvs, buf.cols, nullptr, nullptr, true));
    EXPECT_EQ(buf.verts.size, 8);
    EXPECT_EQ(buf.verts[7], Vector3(21.0f, 0.0f, 0.0f));

    // Never written: nothing to overwrite, still a success.
    b.StartIndex = -1;
    // A marker in slot 0, which would be lost if -1 were taken for the start of the buffer.
    buf.verts[0] = Vector3(-5.0f, 0.0f, 0.0f);
    EXPECT_TRUE(b.WriteToBuffers(buf.verts, buf.uvs, buf.cols, nullptr, nullptr, true));
    EXPECT_EQ(buf.verts[0], Vector3(-5.0f, 0.0f, 0.0f));
}

TEST(UIGeometryTest, EmptyGeometryWritesNothingInEitherMode) {
    UIGeometry g;
    g.ApplyTransform(engine::Matrix4x4::identity(), true);
    Buffers buf;
    // Having no vertices gives false in both modes, whereas filled geometry without a recorded
    // slice gives true when rewriting in place.
    for (bool modify : {false, true}) {
        EXPECT_FALSE(g.WriteToBuffers(buf.verts, buf.uvs, buf.cols, &buf.norms, &buf.tans, modify));
        EXPECT_EQ(buf.verts.size, 0);
    }
}
