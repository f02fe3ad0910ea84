/*
 * Checks how a panel groups its widgets into draw calls and how little work it repeats when
 * something changes. Tests place sprites from two atlases under a panel, step a frame so that the
 * panel pass runs, and read the resulting draw call list. The panel's work counters tell a full
 * rebuild from a refill or an in-place rewrite, and have to be reset before the frame being
 * measured. Draw call lists and the last update frame are shared by all panels, so some tests use
 * several panels to check pooling, render queues and the single pass per frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UISprite.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/FontBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UICustomMaterial.h"
#include "ui/widgets/UIDrawCall.h"
#include "ui/widgets/UIPanel.h"

using engine::Vector3;
using zt::UIDrawCall;
using zt::UIPanel;
using zt::UISprite;
using zt::UIWidget;

namespace {

// Finds the shader by name, so it has to be registered beforehand. The material carries the given
// name, which is how tests recognise the draw calls that use it.
std::shared_ptr<zt::UIAtlas> MakeAtlas(const std::string& name) {
    auto atlas = std::make_shared<zt::UIAtlas>();
    atlas->texWidth = 64;
    atlas->texHeight = 64;
    atlas->spriteMaterial = std::make_shared<engine::Material>(engine::Shader::Find(UIDrawCall::DefaultShaderName));
    atlas->spriteMaterial->SetName(name);
    atlas->spriteMaterial->set_mainTexture(std::make_shared<engine::Texture2D>(64, 64));
    zt::UISpriteData sprite;
    sprite.name = "square";
    sprite.SetRect(0, 0, 32, 32);
    atlas->spriteList.push_back(sprite);
    return atlas;
}

class PanelBatchingTest : public ::testing::Test {
protected:
    // Registration comes first because MakeAtlas looks the shader up. Each atlas has its own
    // material, so sprites from the two can't share a draw call.
    void SetUp() override {
        engine::ShaderDescription description;
        description.name = UIDrawCall::DefaultShaderName;
        engine::Shader::Register(description);
        first = MakeAtlas("First");
        second = MakeAtlas("Second");
        panel = MakePanel("Panel", 0);
    }
    void TearDown() override { engine::Shader::Remove(UIDrawCall::DefaultShaderName); }

    static UIPanel* MakePanel(const std::string& name, int depth) {
        auto* p = engine::GameObject::Create(name)->AddComponent<UIPanel>();
        p->set_depth(depth);
        return p;
    }
    // The parent is set before the component is added, so the sprite already has its panel above
    // it when it is created. Without a target panel it goes under the fixture's own. It has no
    // draw call until the next frame is stepped.
    UISprite* Sprite(int depth, const std::shared_ptr<zt::UIAtlas>& atlas, UIPanel* into = nullptr) {
        auto* go = engine::GameObject::Create("Sprite" + std::to_string(depth));
        go->transform()->SetParent((into ? into : panel)->transform(), false);
        auto* s = go->AddComponent<UISprite>();
        s->set_atlas(atlas);
        s->set_spriteName("square");
        s->mDepth = depth;
        s->SetDimensions(20, 10);
        return s;
    }
    void Frame() { stepper.Step(); }
    // The second pass after joining refills once more: the widgets take their
    // first stored alpha then.
    void Settle() { stepper.StepFrames(2); }
    // Reads the counters and sets them back to zero. Calling it before a frame drops what the
    // set-up caused; calling it after gives that frame's work alone. It covers the fixture's panel
    // only.
    UIPanel::WorkCounts Work() {
        const UIPanel::WorkCounts w = panel->work;
        panel->work = {};
        return w;
    }
    // Lists the material names in drawing order, with "-" for a draw call without a material.
    std::vector<std::string> Materials(UIPanel* p) {
        std::vector<std::string> names;
        for (int i = 0; i < p->drawCallList.size; ++i) {
            const auto& mat = p->drawCallList[i]->baseMaterial();
            names.push_back(mat ? mat->name() : "-");
        }
        return names;
    }

    zt::testing::FrameStepper stepper;
    std::shared_ptr<zt::UIAtlas> first, second;
    UIPanel* panel = nullptr;
};

}  // namespace

TEST_F(PanelBatchingTest, OneMaterialBatchesIntoOneDrawCallAndATextureBetweenSplitsItInOrder) {
    UISprite* a = Sprite(1, first);
    UISprite* b = Sprite(2, first);
    UISprite* c = Sprite(3, first);
    Frame();
    ASSERT_EQ(panel->drawCallList.size, 1);
    UIDrawCall* dc = panel->drawCallList[0];
    EXPECT_EQ(dc->widgetCount, 3);
    EXPECT_EQ(dc->verts.size, 12);
    EXPECT_EQ(dc->depthStart, 1);
    EXPECT_EQ(dc->depthEnd, 3);
    EXPECT_EQ(a->geometry.StartIndex, 0);
    EXPECT_EQ(c->geometry.StartIndex, 8);
    // Each quad adds its first vertex number to the pattern 0, 1, 2, 2, 3, 0. Twelve vertices are
    // three quads and so 18 indices.
    EXPECT_EQ(dc->mesh()->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8}));
    // Shared with any other draw call of twelve vertices.
    EXPECT_EQ(dc->indexBuffer(), UIDrawCall::GenerateCachedIndexBuffer(12, 18));

    // The middle depth now needs another texture. Depth order has to be kept, so the outer two can
    // no longer share a draw call even though their material is the same.
    b->set_atlas(second);
    Frame();
    ASSERT_EQ(Materials(panel), (std::vector<std::string>{"First", "Second", "First"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel->drawCallList[i]->depthStart, i + 1);
        EXPECT_EQ(panel->drawCallList[i]->depthEnd, i + 1);
        EXPECT_EQ(panel->drawCallList[i]->widgetCount, 1);
    }
    EXPECT_EQ(a->assignedDrawCall.get(), panel->drawCallList[0]);
    EXPECT_EQ(b->assignedDrawCall.get(), panel->drawCallList[1]);
}

TEST_F(PanelBatchingTest, BuffersHoldVerticesInPanelSpace) {
    panel->transform()->SetPosition(Vector3(100.0f, 50.0f, 0.0f));
    UISprite* s = Sprite(0, first);
    s->transform()->SetLocalPosition(Vector3(10.0f, 0.0f, 0.0f));
    // The corners at x ±10 are doubled to ±20 and then shifted by 10, so the quad spans -10 to 30.
    // Its y stays at ±5.
    s->transform()->SetLocalScale(Vector3(2.0f, 1.0f, 1.0f));
    Frame();
    ASSERT_EQ(panel->drawCallList.size, 1);
    const auto& verts = panel->drawCallList[0]->verts;
    ASSERT_EQ(verts.size, 4);
    // A 20 × 10 centred quad, doubled in x, at 10: the panel's own offset is not in it.
    EXPECT_EQ(verts[0], Vector3(-10.0f, -5.0f, 0.0f));
    EXPECT_EQ(verts[1], Vector3(-10.0f, 5.0f, 0.0f));
    EXPECT_EQ(verts[2], Vector3(30.0f, 5.0f, 0.0f));
    EXPECT_EQ(verts[3], Vector3(30.0f, -5.0f, 0.0f));
    // The draw call sits where the panel is.
    EXPECT_EQ(panel->drawCallList[0]->transform()->position(), Vector3(100.0f, 50.0f, 0.0f));
}

TEST_F(PanelBatchingTest, RenderQueuesFollowEachPanelsQueueMode) {
    // The running queue goes 3000, 3001, 3002 through the first two panels. The fixed panel puts
    // all its draw calls on 4000 and moves the running queue to 4001. The empty panel at 5000
    // leaves it alone, and the one starting at 3500 ends below it and must not pull it back, so
    // the last panel gets 4002.
    struct Case {
        const char* name;
        UIPanel::RenderQueue mode;
        int start;
        int drawCalls;
        std::vector<int> queues;
    };
    // Panels in depth order; the running queue starts at 3000.
    const std::vector<Case> cases = {
        {"auto two", UIPanel::AutoQueue, 0, 2, {3000, 3001}},
        {"auto one", UIPanel::AutoQueue, 0, 1, {3002}},
        {"fixed", UIPanel::FixedQueue, 4000, 3, {4000, 4000, 4000}},
        {"from start, empty", UIPanel::QueueFromStart, 5000, 0, {}},
        {"auto after fixed", UIPanel::AutoQueue, 0, 1, {4001}},
        {"from start", UIPanel::QueueFromStart, 3500, 2, {3500, 3501}},
        {"auto after from start", UIPanel::AutoQueue, 0, 1, {4002}},
    };
    panel->set_depth(-1);  // the fixture's panel stays empty and first
    std::vector<UIPanel*> panels;
    for (size_t i = 0; i < cases.size(); ++i) {
        UIPanel* p = MakePanel(cases[i].name, static_cast<int>(i) + 1);
        p->queueMode = cases[i].mode;
        if (cases[i].start) p->firstRenderQueue = cases[i].start;
        // Neighbouring depths alternate between the atlases so that every sprite needs its own
        // draw call. With a single atlas they would merge and there would be fewer queues to
        // compare.
        for (int d = 0; d < cases[i].drawCalls; ++d) Sprite(d, d % 2 ? second : first, p);
        panels.push_back(p);
    }
    Frame();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        std::vector<int> queues;
        for (int d = 0; d < panels[i]->drawCallList.size; ++d)
            queues.push_back(panels[i]->drawCallList[d]->renderQueue());
        EXPECT_EQ(queues, cases[i].queues);
    }
}

TEST_F(PanelBatchingTest, AColourChangeRefillsOnlyItsDrawCall) {
    UISprite* a = Sprite(1, first);
    Sprite(2, second);
    Settle();
    ASSERT_EQ(panel->drawCallList.size, 2);
    UIDrawCall* other = panel->drawCallList[1];
    // Clears a refill still pending from the set-up, so the idle frame below measures a panel at
    // rest.
    other->needsRefill = false;
    Work();
    Frame();
    UIPanel::WorkCounts idle = Work();
    EXPECT_EQ(idle.rebuilds + idle.refills, 0);  // nothing changed, nothing rewritten

    a->set_color(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    Frame();
    const UIPanel::WorkCounts w = Work();
    EXPECT_EQ(w.rebuilds, 0);
    EXPECT_EQ(w.refills, 1);
    EXPECT_EQ(w.drawCallsMade, 0);
    // The same draw call object is still in second place, and the single refill belongs to the
    // first one.
    EXPECT_EQ(panel->drawCallList[1], other);
    EXPECT_EQ(panel->drawCallList[0]->cols[0], engine::Color32(255, 0, 0, 255));
}

namespace {

// What a draw call holds and uploaded, to compare a refill with a full rebuild.
struct DrawnRun {
    std::vector<Vector3> verts;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color32> cols;
    std::vector<Vector3> meshVerts;
    std::vector<engine::Color> meshColours;
    Vector3 center, extents;
    int widgetCount = 0;

    // Copies the contents, because the rebuild that follows may write into the same buffers. Every
    // list is cut to the vertex count: buffers and mesh arrays can be longer than the part in use.
    explicit DrawnRun(const UIDrawCall* dc) : widgetCount(dc->widgetCount) {
        const auto n = static_cast<size_t>(dc->verts.size);
        verts.assign(dc->verts.buffer.begin(), dc->verts.buffer.begin() + n);
        uvs.assign(dc->uvs.buffer.begin(), dc->uvs.buffer.begin() + n);
        cols.assign(dc->cols.buffer.begin(), dc->cols.buffer.begin() + n);
        const engine::Mesh& mesh = *dc->mesh();
        meshVerts.assign(mesh.vertices().begin(), mesh.vertices().begin() + n);
        meshColours.assign(mesh.colors.begin(), mesh.colors.begin() + n);
        center = mesh.bounds().center;
        extents = mesh.bounds().extents;
    }
    // Compares member by member and without tolerance, so a refill has to match a rebuild exactly,
    // bounds included.
    bool operator==(const DrawnRun&) const = default;
};

}  // namespace

// A refill after colour changes alone rewrites those colours where they lie;
// anything more writes the run again. Either way the buffers and the mesh
// are what a full rebuild gives.
TEST_F(PanelBatchingTest, ARecolourRewritesColoursInPlaceAndAnythingMoreRefillsTheRun) {
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    struct Case {
        const char* change;
        std::function<void(std::vector<UISprite*>&)> apply;
        // Counts draw calls recoloured in place and not widgets, so two recoloured sprites in one
        // draw call still give 1. Changing to alpha 0.5 keeps the shape and stays in place,
        // whereas alpha 0 collapses the widget and forces its run to be written again.
        int inPlace;
    };
    const std::vector<Case> cases = {
        {"one recoloured", [&](auto& s) { s[1]->set_color(red); }, 1},
        {"two recoloured", [&](auto& s) { s[0]->set_color(red), s[2]->set_color(engine::Color(0, 0, 1, 1)); }, 1},
        {"recoloured with a new alpha", [&](auto& s) { s[1]->set_color(engine::Color(1, 0, 0, 0.5f)); }, 1},
        {"recoloured and moved",
         [&](auto& s) { s[1]->set_color(red), s[1]->transform()->SetLocalPosition(Vector3(3, 4, 0)); }, 0},
        {"recoloured and another resized", [&](auto& s) { s[1]->set_color(red), s[2]->SetDimensions(40, 10); }, 0},
        {"recoloured and another hidden", [&](auto& s) { s[1]->set_color(red), s[0]->set_alpha(0.0f); }, 0},
        {"recoloured and another destroyed",
         [&](auto& s) { s[1]->set_color(red), engine::Object::Destroy(s[2]); }, 0},
        {"recoloured and its draw call marked",
         [&](auto& s) { s[1]->set_color(red), s[0]->assignedDrawCall->MarkForRefill(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        std::vector<UISprite*> sprites = {Sprite(1, first), Sprite(2, first), Sprite(3, first)};
        // Clean-up goes through these references and not through the sprite pointers, because one
        // case destroys a sprite itself.
        std::vector<engine::Ref<engine::GameObject>> objects;
        for (int i = 0; i < 3; ++i) {
            // Spaced 30 apart, the 20-wide sprites have distinct positions, so vertices written
            // into the wrong slice would show in the comparison.
            sprites[static_cast<size_t>(i)]->transform()->SetLocalPosition(Vector3(30.0f * i, 0.0f, 0.0f));
            objects.emplace_back(sprites[static_cast<size_t>(i)]->gameObject());
        }
        Settle();
        ASSERT_EQ(panel->drawCallList.size, 1);
        Work();
        c.apply(sprites);
        Frame();
        const UIPanel::WorkCounts w = Work();
        EXPECT_EQ(w.rebuilds, 0);
        // An in-place recolour counts as a refill too, so this is 1 in every case and the next
        // counter tells the two ways apart.
        EXPECT_EQ(w.refills, 1);
        EXPECT_EQ(w.recolouredInPlace, c.inPlace);
        ASSERT_EQ(panel->drawCallList.size, 1);
        const DrawnRun refilled(panel->drawCallList[0]);
        // Forces the full rebuild that serves as the reference for the refilled copy taken just
        // before.
        panel->RebuildAllDrawCalls();
        Frame();
        ASSERT_EQ(panel->drawCallList.size, 1);
        EXPECT_TRUE(DrawnRun(panel->drawCallList[0]) == refilled);
        for (const auto& go : objects) engine::Object::DestroyImmediate(go.get());
        // Lets the panel drop the destroyed sprites before the next case adds its own at the same
        // depths.
        Frame();
    }
}

// The draw call spans depths 1 to 3. Taking away depth 1 or 3 changes that span, so the draw calls
// are made anew. Taking away depth 2 leaves it as it was, and writing the remaining two widgets
// again is enough.
TEST_F(PanelBatchingTest, RemovingAnEdgeDepthRebuildsAndAMiddleOneRefills) {
    struct Case {
        int removed;
        int rebuilds;
        int refills;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{2, 0, 1}, Case{3, 1, 0}}) {
        SCOPED_TRACE(c.removed);
        std::vector<UISprite*> sprites = {Sprite(1, first), Sprite(2, first), Sprite(3, first)};
        Frame();
        ASSERT_EQ(panel->drawCallList.size, 1);
        Work();
        // Only the component is disabled; its object stays until the clean-up below.
        sprites[static_cast<size_t>(c.removed - 1)]->SetEnabled(false);
        Frame();
        const UIPanel::WorkCounts w = Work();
        EXPECT_EQ(w.rebuilds, c.rebuilds);
        EXPECT_EQ(w.refills, c.refills);
        ASSERT_EQ(panel->drawCallList.size, 1);
        EXPECT_EQ(panel->drawCallList[0]->widgetCount, 2);
        EXPECT_EQ(panel->drawCallList[0]->verts.size, 8);
        for (UISprite* s : sprites) engine::Object::DestroyImmediate(s->gameObject());
        Frame();
    }
}

TEST_F(PanelBatchingTest, AWidgetHiddenByAlphaIsUpdatedOneMorePass) {
    UISprite* s = Sprite(1, first);
    Frame();
    Work();
    s->set_alpha(0.0f);
    std::vector<int> updates;
    for (int i = 0; i < 3; ++i) {
        Frame();
        // Reading also resets the counter, so each entry stands for one pass and not for a running
        // total.
        updates.push_back(Work().widgetUpdates);
    }
    // The pass in which it takes its zero scale, then none.
    EXPECT_EQ(updates, (std::vector<int>{1, 0, 0}));
    ASSERT_EQ(panel->drawCallList.size, 1);
    EXPECT_EQ(panel->drawCallList[0]->verts[2], Vector3::zero());  // collapsed, still in its draw call
    s->set_alpha(1.0f);
    Frame();
    EXPECT_EQ(Work().widgetUpdates, 1);
    // Vertex 2 is the top right corner, half of 20 × 10 from the centre. Its return shows that the
    // collapsed quad kept its place and was filled again.
    EXPECT_EQ(panel->drawCallList[0]->verts[2], Vector3(10.0f, 5.0f, 0.0f));
}

TEST_F(PanelBatchingTest, AWidgetLandingInAnotherMaterialsDepthWindowRebuildsInTheSamePass) {
    Sprite(1, first);
    Sprite(5, first);
    Frame();
    ASSERT_EQ(panel->drawCallList.size, 1);
    // Depth 3 lies inside the span 1 to 5 of the existing draw call but uses another material, so
    // that draw call has to be split around it.
    UISprite* late = Sprite(3, second);
    Work();
    Frame();  // it starts, joins and asks for a rebuild, which the same pass does
    EXPECT_EQ(Work().rebuilds, 1);
    EXPECT_EQ(Materials(panel), (std::vector<std::string>{"First", "Second", "First"}));
    EXPECT_EQ(late->assignedDrawCall.get(), panel->drawCallList[1]);
}

TEST_F(PanelBatchingTest, ARefillLeavesOutWidgetsTheClipAreaHides) {
    panel->set_clipping(UIPanel::SoftClip);
    // The region is given as centre and size, so it reaches 100 units each way. Both sprites start
    // inside it; the move to x = 500 below takes one well outside.
    panel->set_baseClipRegion(engine::Vector4(0.0f, 0.0f, 200.0f, 200.0f));
    UISprite* inside = Sprite(1, first);
    UISprite* outside = Sprite(2, first);
    Frame();
    ASSERT_EQ(panel->drawCallList.size, 1);
    EXPECT_EQ(panel->drawCallList[0]->widgetCount, 2);

    outside->transform()->SetLocalPosition(Vector3(500.0f, 0.0f, 0.0f));
    inside->set_color(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));  // its draw call is refilled
    Frame();
    ASSERT_EQ(panel->drawCallList.size, 1);
    EXPECT_FALSE(outside->isVisible());
    // The same as a full rebuild would give.
    EXPECT_EQ(panel->drawCallList[0]->widgetCount, 1);
    EXPECT_EQ(panel->drawCallList[0]->verts.size, 4);
    panel->RebuildAllDrawCalls();
    Frame();
    EXPECT_EQ(panel->drawCallList[0]->verts.size, 4);
}

TEST_F(PanelBatchingTest, InPlaceRewritesKeepTheDrawCallAndItsWidgetCount) {
    std::vector<UISprite*> s = {Sprite(1, first), Sprite(2, first), Sprite(3, first)};
    Settle();
    UIDrawCall* dc = panel->drawCallList[0];
    ASSERT_EQ(dc->widgetCount, 3);

    // Recolour the first two in their slices; the last queued one has no
    // panel-space vertices, so its rewrite writes nothing.
    for (int i = 0; i < 2; ++i) {
        // The colour is written straight into the geometry and the transform queued by hand,
        // without the setter that would ask for a refill. This leaves the rewrite path as the one
        // way the colour can reach the draw call.
        s[static_cast<size_t>(i)]->geometry.vertexColors[0] = engine::Color32(1, 2, 3, 4);
        dc->modifiedTransforms.push_back(s[static_cast<size_t>(i)]->transform());
    }
    s[2]->geometry.panelPositions.Clear();
    dc->modifiedTransforms.push_back(s[2]->transform());
    Work();
    Frame();
    // Three transforms were queued, but the counter goes up once for the draw call that holds
    // them.
    EXPECT_EQ(Work().rewrites, 1);
    ASSERT_EQ(panel->drawCallList.size, 1);
    EXPECT_EQ(panel->drawCallList[0], dc);
    EXPECT_EQ(dc->widgetCount, 3);
    EXPECT_EQ(dc->verts.size, 12);
    EXPECT_EQ(dc->cols[0], engine::Color32(1, 2, 3, 4));
    // Each sprite has four vertices, so the second one's slice starts at index 4.
    EXPECT_EQ(dc->cols[4], engine::Color32(1, 2, 3, 4));
    EXPECT_TRUE(dc->modifiedTransforms.empty());

    // Queued transforms of no widget of the draw call: nothing written, released.
    auto* stranger = engine::GameObject::Create("Stranger");
    dc->modifiedTransforms.push_back(stranger->transform());
    Frame();
    // Queued work that matches no widget of the draw call counts as a draw call with nothing in
    // it, so it goes away even though the sprites still exist.
    EXPECT_EQ(panel->drawCallList.size, 0);
}

TEST_F(PanelBatchingTest, ACustomDepthWidgetTakesAnEmptyDrawCallAndItsQueue) {
    Sprite(1, first);
    auto* go = engine::GameObject::Create("Model");
    go->transform()->SetParent(panel->transform(), false);
    // Three renderers below the model let the test check that each gets its own material and that
    // all share one queue.
    for (int i = 0; i < 3; ++i) {
        auto* part = engine::GameObject::Create("Part");
        part->transform()->SetParent(go->transform(), false);
        part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<engine::Material>(engine::Shader::Find(UIDrawCall::DefaultShaderName)));
    }
    auto* custom = go->AddComponent<zt::UICustomMaterial>();
    custom->mDepth = 2;
    Sprite(3, first);
    Frame();
    Frame();  // registered at start, placed by the pass after
    ASSERT_EQ(panel->drawCallList.size, 3);
    UIDrawCall* middle = panel->drawCallList[1];
    // The empty draw call holds the model's place in the order. The sprites at depths 1 and 3
    // share a material and would otherwise be batched together, leaving no queue between them.
    EXPECT_EQ(middle->widgetCount, 0);
    EXPECT_EQ(middle->verts.size, 0);
    EXPECT_EQ(custom->assignedDrawCall.get(), middle);
    ASSERT_EQ(custom->customMaterials.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(custom->customMaterials[i]->name(), "Model" + std::to_string(i));
        // The sprites take queues 3000 and 3002, so 3001 makes the model render between them.
        EXPECT_EQ(custom->customMaterials[i]->renderQueue(), 3001);
    }
    EXPECT_EQ(panel->drawCallList[2]->renderQueue(), 3002);

    custom->SetEnabled(false);
    // No frame is stepped in between: disabling has to take the widget off the panel's custom list
    // at once.
    EXPECT_FALSE(panel->customDepth.IsCustomWidget(custom));
}

TEST_F(PanelBatchingTest, DisablingTheLastPanelDestroysEveryPooledDrawCall) {
    UIPanel* other = MakePanel("Other", 1);
    Sprite(1, first);
    Sprite(2, second, other);
    Frame();
    // The active list covers all panels, so it holds one draw call from each.
    ASSERT_EQ(UIDrawCall::activeList.size, 2);
    panel->SetEnabled(false);
    EXPECT_EQ(UIDrawCall::activeList.size, 1);
    EXPECT_EQ(UIDrawCall::inactiveList.size, 1);  // pooled while a panel remains
    other->SetEnabled(false);
    // The sum also covers the draw call pooled a moment ago: once no panel is left, the pool is
    // emptied as well. The shared frame marker goes back to -1 at the same time.
    EXPECT_EQ(UIDrawCall::activeList.size + UIDrawCall::inactiveList.size, 0);
    EXPECT_EQ(UIPanel::lastUpdateFrame, -1);
}

TEST_F(PanelBatchingTest, ThePassRunsOncePerFrameForAllPanels) {
    UIPanel* other = MakePanel("Other", 1);
    Sprite(1, first);
    Sprite(1, first, other);
    // Created before the first frame, since the total is logged when it changes and the second
    // frame must add no further entry.
    zt::testing::LogRecorder log;
    Frame();
    Frame();
    EXPECT_EQ(log.Count(engine::LogType::Log, "UI draw calls: 2 in 2 panels"), 1) << "logged when the total changes";
    Work();
    // Work resets just the fixture's panel, so the other one's counters are cleared by hand.
    other->work = {};
    panel->set_alpha(0.5f);
    Frame();
    EXPECT_EQ(Work().rebuilds, 1);  // an alpha change rebuilds its panel only
    EXPECT_EQ(other->work.rebuilds, 0);
    // A second late update in the same frame does nothing.
    panel->set_alpha(0.4f);
    // The alpha change above is still pending and would cause a rebuild if the pass ran again. Any
    // panel's late update can start the pass for all of them, so calling it on the other panel is
    // a fair check.
    other->LateUpdate();
    EXPECT_EQ(Work().rebuilds, 0);
}

TEST_F(PanelBatchingTest, ARebuiltFontWritesItsLabelsAgainAndReachesTheRichLabelsOnce) {
    engine::FontPtr font = zt::testing::FontBuilder::Dynamic(16, "Body");
    engine::FontPtr other = zt::testing::FontBuilder::Dynamic(16, "Title");
    auto text = std::make_shared<engine::Material>(engine::Shader::Find(UIDrawCall::DefaultShaderName));
    text->SetName("Text");
    // Both fonts use one material, so all three labels land in the same draw call, and a
    // difference between them later can come only from the font.
    font->material = other->material = text;
    auto label = [&](const std::string& words, const engine::FontPtr& f) {
        auto* go = engine::GameObject::Create(words);
        go->transform()->SetParent(panel->transform(), false);
        auto* l = go->AddComponent<zt::UILabel>();
        l->set_trueTypeFont(f);
        l->set_text(words);
        return l;
    };
    zt::UILabel* a = label("first", font);
    zt::UILabel* b = label("second", font);
    zt::UILabel* c = label("third", other);
    Settle();
    ASSERT_EQ(panel->drawCallList.size, 1);
    EXPECT_EQ(panel->drawCallList[0]->widgetCount, 3);
    // Each letter is one quad, so the 5, 6 and 5 letters give 64 vertices.
    EXPECT_EQ(panel->drawCallList[0]->verts.size, 4 * (5 + 6 + 5));

    std::vector<engine::Font*> heard;
    zt::NewUIRichLabel::fontRefreshers().push_back([&](engine::Font* f) { heard.push_back(f); });
    // Drops the characters requested while the labels were first laid out, so what is found later
    // was asked for because of the texture rebuild.
    font->ClearRequests();
    other->ClearRequests();
    font->SimulateTextureRebuilt();
    EXPECT_EQ(heard, (std::vector<engine::Font*>{font.get()}));
    // One request for each label of the rebuilt font, in the order they were made. The label with
    // the other font asks for nothing.
    ASSERT_EQ(font->requests().size(), 2u);
    EXPECT_EQ(runtime::Utf16::ToUtf8(font->requests()[0].characters), "first");
    EXPECT_TRUE(other->requests().empty());
    // Both labels of the font left the panel and joined again: written anew at the next pass.
    EXPECT_EQ(panel->widgetList[panel->widgetList.size - 1], b);
    EXPECT_EQ(panel->widgetList[panel->widgetList.size - 2], a);
    // The third label stayed in the list while the two before it left, so it has moved up to the
    // front.
    EXPECT_EQ(panel->widgetList[0], c);
    Work();
    Frame();
    // Two labels rejoined, but the pass rebuilds the panel once for both.
    EXPECT_EQ(Work().rebuilds, 1);
    EXPECT_EQ(panel->drawCallList[0]->widgetCount, 3);
}
