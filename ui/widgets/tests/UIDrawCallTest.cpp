/*
 * Checks UIDrawCall from creation to pooling: index arrays, mesh upload, material and the shader
 * variant chosen for the clipping. Geometry tests create a draw call for a panel, fill its three
 * vertex lists in step and call UpdateGeometry; shader tests skip the geometry, set the panel and
 * call CreateMaterial directly. The shader registry, the active and inactive lists and the index
 * cache are shared between draw calls, so the fixture registers the names it needs and removes
 * them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"
#include "testing/LogRecorder.h"
#include "ui/widgets/UIDrawCall.h"
#include "ui/widgets/UIPanel.h"

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using zt::UIDrawCall;
using zt::UIPanel;

namespace {

class UIDrawCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Variants are looked up by name, so this list decides which lookups succeed: Unlit/Other,
        // for instance, has a (SoftClip) form but no numbered one.
        for (const char* name : {UIDrawCall::DefaultShaderName, "Hidden/Unlit/Transparent Colored 1",
                                 "Hidden/Unlit/Transparent Colored 2", "Hidden/Unlit/Transparent Colored (TextureClip)",
                                 "Unlit/Other", "Unlit/Other (SoftClip)", "Unlit/Flat (Unclipped)"})
        {
            engine::ShaderDescription description;
            description.name = name;
            engine::Shader::Register(description);
        }
        panel = engine::GameObject::Create("Panel")->AddComponent<UIPanel>();
        material = std::make_shared<engine::Material>(engine::Shader::Find(UIDrawCall::DefaultShaderName));
        material->SetName("Atlas");
    }
    void TearDown() override {
        // One test removes a name itself, so Remove also meets a name that is already gone.
        for (const char* name : {UIDrawCall::DefaultShaderName, "Hidden/Unlit/Transparent Colored 1",
                                 "Hidden/Unlit/Transparent Colored 2", "Hidden/Unlit/Transparent Colored (TextureClip)",
                                 "Unlit/Other", "Unlit/Other (SoftClip)", "Unlit/Flat (Unclipped)"})
            engine::Shader::Remove(name);
    }

    // Grows the three lists together, four entries a quad. The values hardly matter, as the tests
    // look at counts and indices.
    static void AddQuads(UIDrawCall* dc, int quads) {
        for (int i = 0; i < quads * 4; ++i) {
            dc->verts.Add(Vector3(static_cast<float>(i), 1.0f, 0.0f));
            dc->uvs.Add(Vector2::zero());
            dc->cols.Add(Color32(255, 255, 255, 255));
        }
    }
    // Gives the name of the shader picked under the panel's present clipping, or an empty string
    // if there is none. The name is copied out before Destroy hands the draw call back to the
    // pool.
    std::string ShaderFor(engine::ShaderPtr shader) {
        UIDrawCall* dc = UIDrawCall::Create(panel, material, nullptr, std::move(shader));
        dc->panel = panel;
        dc->CreateMaterial();
        std::string name = dc->shader() ? dc->shader()->name() : "";
        UIDrawCall::Destroy(dc);
        return name;
    }

    UIPanel* panel = nullptr;
    engine::MaterialPtr material;
};

}  // namespace

TEST_F(UIDrawCallTest, OneQuadUploadsItsIndicesAndKeepsTheBuffers) {
    // Set before Create, which takes the render queue from it.
    panel->firstRenderQueue = 3005;
    UIDrawCall* dc = UIDrawCall::Create(panel, material, nullptr, nullptr);
    EXPECT_EQ(dc->renderQueue(), 3005);
    EXPECT_EQ(dc->manager, panel);
    AddQuads(dc, 1);
    dc->UpdateGeometry(1);
    ASSERT_TRUE(dc->mesh());
    // Two triangles a quad, sharing the edge between vertices 0 and 2.
    EXPECT_EQ(dc->mesh()->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(dc->triangles(), 2);
    EXPECT_EQ(dc->verts.size, 4);  // kept for in-place rewrites
    ASSERT_TRUE(dc->dynamicMaterial());
    EXPECT_EQ(dc->finalRenderQueue(), 3005);
    EXPECT_EQ(dc->dynamicMaterial()->name(), "[UI] Atlas");
    EXPECT_EQ(dc->GetComponent<engine::MeshRenderer>()->sharedMaterial(), dc->dynamicMaterial());

    // Same vertex count: the cached index array is shared.
    const auto first = dc->indexBuffer();
    UIDrawCall* other = UIDrawCall::Create(panel, material, nullptr, nullptr);
    AddQuads(other, 1);
    other->UpdateGeometry(1);
    EXPECT_EQ(other->indexBuffer(), first);
    EXPECT_EQ(UIDrawCall::Count(panel), 2);
}

TEST_F(UIDrawCallTest, IndexCacheKeepsAtMostElevenArrays) {
    // Fourteen sizes go into a cache of eleven, so the arrays for 1, 2 and 3 quads drop out and
    // the front one is for 4 quads, with 24 indices.
    for (int quads = 1; quads <= 14; ++quads) UIDrawCall::GenerateCachedIndexBuffer(quads * 4, quads * 6);
    EXPECT_EQ(UIDrawCall::indexBufferCache.size(), 11u);
    EXPECT_EQ(UIDrawCall::indexBufferCache.front()->size(), 4u * 6u);  // the oldest went first
    const auto again = UIDrawCall::GenerateCachedIndexBuffer(14 * 4, 14 * 6);
    EXPECT_EQ(again, UIDrawCall::indexBufferCache.back());
}

TEST_F(UIDrawCallTest, BadVertexSetsUploadNothingAndSayWhy) {
    struct Case {
        int quads;
        bool extraVertex;
        std::string logged;
    };
    // No vertices, 5 vertices (not whole quads) and 16250 × 4 = 65000 vertices (too many) are
    // refused, and the last log line has to contain the count.
    for (const Case& c : {Case{0, false, "0"}, Case{1, true, "5"}, Case{16250, false, "65000"}}) {
        SCOPED_TRACE(c.logged);
        zt::testing::LogRecorder log;
        UIDrawCall* dc = UIDrawCall::Create(panel, material, nullptr, nullptr);
        AddQuads(dc, c.quads);
        // Uvs and colours grow too, so the lists stay equally long and the odd count is the sole
        // reason to refuse.
        if (c.extraVertex) {
            dc->verts.Add(Vector3::zero());
            dc->uvs.Add(Vector2::zero());
            dc->cols.Add(Color32());
        }
        dc->UpdateGeometry(1);
        EXPECT_EQ(dc->triangles(), 0);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines.back().text.find(c.logged), std::string::npos);
        UIDrawCall::Destroy(dc);
    }
}

TEST_F(UIDrawCallTest, ReleasedDrawCallsArePooledEmptyAndReleaseAllDestroysThem) {
    UIDrawCall* dc = UIDrawCall::Create(panel, material, nullptr, nullptr);
    AddQuads(dc, 2);
    int calls = 0;
    dc->renderCallback = [&](engine::Material*) { ++calls; };
    // Destroy recycles: it empties the buffers, drops the callback and deactivates the object, so
    // the next Create can hand out the same instance with nothing left of its former use.
    UIDrawCall::Destroy(dc);
    EXPECT_EQ(UIDrawCall::activeList.size, 0);
    EXPECT_EQ(UIDrawCall::inactiveList.size, 1);
    EXPECT_FALSE(dc->gameObject()->activeSelf());

    UIDrawCall* again = UIDrawCall::Create(panel, material, nullptr, nullptr);
    EXPECT_EQ(again, dc);
    EXPECT_EQ(again->verts.size, 0);
    EXPECT_FALSE(again->renderCallback);
    EXPECT_TRUE(again->gameObject()->activeSelf());

    // Not in the active list: emptied, but neither pooled nor deactivated.
    UIDrawCall::activeList.Remove(again);
    AddQuads(again, 1);
    UIDrawCall::Destroy(again);
    EXPECT_EQ(again->verts.size, 0);
    EXPECT_EQ(UIDrawCall::inactiveList.size, 0);
    EXPECT_TRUE(again->gameObject()->activeSelf());

    // Listed again by hand, since Destroy pools a draw call just when it finds it in the active
    // list.
    UIDrawCall::activeList.Add(again);
    UIDrawCall::Destroy(again);
    // This reference tests false once the object is destroyed, whereas the raw pointer dangles
    // after ReleaseAll.
    engine::Ref<engine::GameObject> pooled(again->gameObject());
    UIDrawCall::ReleaseAll();
    EXPECT_EQ(UIDrawCall::inactiveList.size, 0);
    EXPECT_FALSE(pooled);
}

TEST_F(UIDrawCallTest, ShaderVariantFollowsTheClippingAndFallsBack) {
    auto* child = engine::GameObject::Create("Child")->AddComponent<UIPanel>();
    child->transform()->SetParent(panel->transform());
    // Called by hand so that parentPanel is set before the clipping panels are counted.
    child->FindParent();
    ASSERT_EQ(child->parentPanel, panel);
    const auto other = engine::Shader::Find("Unlit/Other");
    const auto flat = engine::Shader::Find("Unlit/Flat (Unclipped)");

    EXPECT_EQ(ShaderFor(nullptr), UIDrawCall::DefaultShaderName);
    panel->set_clipping(UIPanel::SoftClip);
    EXPECT_EQ(ShaderFor(nullptr), "Hidden/Unlit/Transparent Colored 1");
    EXPECT_EQ(ShaderFor(other), "Unlit/Other (SoftClip)");  // the legacy single-region fallback
    // No clipped form of this one is registered, yet it keeps its own name, unlike the pruned case
    // at the end, which goes to the default shader.
    EXPECT_EQ(ShaderFor(flat), "Unlit/Flat (Unclipped)");
    panel->set_clipping(UIPanel::TextureMask);
    EXPECT_EQ(ShaderFor(nullptr), "Hidden/Unlit/Transparent Colored (TextureClip)");
    EXPECT_EQ(ShaderFor(engine::Shader::Find("Hidden/Unlit/Transparent Colored 2")),
              "Hidden/Unlit/Transparent Colored (TextureClip)");  // variant suffixes are cut first

    // The child's draw calls see both clipping panels.
    panel->set_clipping(UIPanel::SoftClip);
    child->set_clipping(UIPanel::SoftClip);
    UIDrawCall* dc = UIDrawCall::Create(child, material, nullptr, nullptr);
    dc->panel = child;
    dc->CreateMaterial();
    // Child and parent both clip, and this count becomes the number at the end of the variant's
    // name.
    EXPECT_EQ(dc->clipRegionCount(), 2);
    EXPECT_EQ(dc->shader()->name(), "Hidden/Unlit/Transparent Colored 2");

    // Pruned registry: no variant, the default shader.
    engine::Shader::Remove("Hidden/Unlit/Transparent Colored 2");
    dc->CreateMaterial();
    EXPECT_EQ(dc->shader()->name(), UIDrawCall::DefaultShaderName);
}

TEST_F(UIDrawCallTest, RenderingFeedsTheClipRegionsAndSkipsAnEmptyDrawCall) {
    panel->set_clipping(UIPanel::SoftClip);
    panel->shaderClipRange = Vector4(10.0f, 20.0f, 100.0f, 50.0f);
    panel->set_clipSoftness(Vector2(10.0f, 0.0f));
    UIDrawCall* dc = UIDrawCall::Create(panel, material, nullptr, nullptr);
    dc->panel = panel;
    int calls = 0;
    dc->renderCallback = [&](engine::Material*) { ++calls; };
    // With no widgets, rendering stops before the callback and no material exists yet;
    // UpdateGeometry(1) below changes both.
    dc->OnWillRenderObject();  // widgetCount 0
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(dc->dynamicMaterial());

    AddQuads(dc, 1);
    dc->UpdateGeometry(1);
    dc->OnWillRenderObject();
    EXPECT_EQ(calls, 1);
    // This refers to the live material, so the last check sees whatever SetClipping writes to it.
    const auto& m = *dc->dynamicMaterial();
    // The range (x, y, z, w) is stored as (-x/z, -y/w, 1/z, 1/w): -10/100, -20/50, 1/100 and 1/50.
    EXPECT_EQ(m.GetVector(UIDrawCall::clipRangeIds[0]), Vector4(-0.1f, -0.4f, 0.01f, 0.02f));
    const Vector4 args = m.GetVector(UIDrawCall::clipArgIds[0]);
    // Sharpness is size over softness, 100/10 = 10. A softness of 0 cannot be divided by, so y
    // gets the fixed 1000, a hard edge.
    EXPECT_FLOAT_EQ(args.x, 10.0f);
    EXPECT_FLOAT_EQ(args.y, 1000.0f);
    EXPECT_FLOAT_EQ(args.w, 1.0f);

    // A fifth region is ignored.
    dc->SetClipping(4, Vector4(1.0f, 1.0f, 1.0f, 1.0f), Vector2::zero(), 0.0f);
    EXPECT_EQ(m.GetVector(UIDrawCall::clipRangeIds[0]), Vector4(-0.1f, -0.4f, 0.01f, 0.02f));
}
