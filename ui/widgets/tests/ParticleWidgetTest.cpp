/*
 * Builds a panel with sprites and particle systems, steps frames, and reads back what three
 * particle components write: the render queue and clip vector on the renderers' materials, and the
 * start values on the systems themselves. Sprites exist to produce draw calls whose depths and
 * queues the particles are sorted against. The screen resolution and the registered shader are
 * global state, so the fixture sets both before each test. Particle systems are created before the
 * component on their parent, which collects them from its children.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "testing/FrameStepper.h"
#include "testing/UiInput.h"
#include "ui/widgets/UIDrawCall.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIParticleAdapterResolution.h"
#include "ui/widgets/UIParticleSystem.h"
#include "ui/widgets/UIParticleWidget.h"
#include "ui/widgets/UIRoot.h"

using engine::Vector3;
using engine::Vector4;
using zt::UIDrawCall;
using zt::UIPanel;

namespace {

// Makes a separate material on each call, so sprites from two atlases end up in different draw
// calls, while sprites of neighbouring depth from one atlas can share one. The shader is looked up
// by name and must already be registered.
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

// A panel and particle objects authored with size 2, speed 5, lifetime 1
// and delay 0.1.
class ParticleWidgetTest : public ::testing::Test {
protected:
    // The shader comes first because atlases and particle renderers find it by name. The
    // resolution is set again for each test, since some tests change it and it would otherwise
    // carry over.
    void SetUp() override {
        engine::ShaderDescription description;
        description.name = UIDrawCall::DefaultShaderName;
        engine::Shader::Register(description);
        engine::Screen::SetResolution(1280, 720);
        panel = engine::GameObject::Create("Panel")->AddComponent<UIPanel>();
    }
    // The shader registry outlives the fixture, so the entry is taken out again for the next test
    // to register afresh.
    void TearDown() override { engine::Shader::Remove(UIDrawCall::DefaultShaderName); }

    // A null parent means the panel itself, so each node made here lies below the panel.
    engine::GameObject* Node(const std::string& name, engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent ? parent : panel->transform(), false);
        return go;
    }
    engine::ParticleSystem* System(const std::string& name, engine::Transform* parent) {
        engine::GameObject* go = Node(name, parent);
        return AddSystem(go);
    }
    // Kept apart from System() so that a system can also be put on an existing node, as the
    // nesting test needs. Each renderer gets a material of its own, so a queue or clip vector
    // written for one system does not show up on another.
    static engine::ParticleSystem* AddSystem(engine::GameObject* go) {
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->main.startSize = 2.0f;
        ps->main.startSpeed = 5.0f;
        ps->main.startLifetime = 1.0f;
        ps->main.startDelay = 0.1f;
        go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
            std::make_shared<engine::Material>(engine::Shader::Find(UIDrawCall::DefaultShaderName)));
        return ps;
    }
    // The depth also goes into the node's name, and is what decides where the sprite falls among
    // the draw calls.
    zt::UISprite* Sprite(int depth, const std::shared_ptr<zt::UIAtlas>& atlas) {
        auto* s = Node("Sprite" + std::to_string(depth), nullptr)->AddComponent<zt::UISprite>();
        s->set_atlas(atlas);
        s->set_spriteName("square");
        s->mDepth = depth;
        s->SetDimensions(20, 10);
        return s;
    }
    static engine::Material* MaterialOf(engine::ParticleSystem* ps) {
        return ps->gameObject()->GetComponent<engine::Renderer>()->material().get();
    }
    void Frame() { stepper.Step(); }

    zt::testing::FrameStepper stepper;
    UIPanel* panel = nullptr;
};

// The two atlases give two draw calls, one for depths 0 to 5 and one for 10 to 20. Both components
// must answer alike for depths between, inside and below them.
TEST_F(ParticleWidgetTest, RenderQueueByDepthLiesOneBelowOrOneAboveTheDrawCallsAround) {
    const auto first = MakeAtlas("First");
    const auto second = MakeAtlas("Second");
    for (int d : {0, 5}) Sprite(d, first);
    for (int d : {10, 20}) Sprite(d, second);
    engine::GameObject* holder = Node("Effect", nullptr);
    engine::ParticleSystem* ps = System("Fx", holder->transform());
    auto* system = holder->AddComponent<zt::UIParticleSystem>();
    auto* adapter = Node("Adapter", nullptr)->AddComponent<zt::UIParticleAdapterResolution>();
    stepper.StepFrames(2);
    ASSERT_EQ(panel->drawCallList.size, 2);
    ASSERT_EQ(panel->drawCallList[0]->depthStart, 0);
    ASSERT_EQ(panel->drawCallList[0]->depthEnd, 5);
    ASSERT_EQ(panel->drawCallList[1]->renderQueue(), 3001);

    struct Case {
        int depth;
        int queue;
    };
    // Depth 7 lies in the gap between 5 and 10 and gets 3001. Depth 15 lies within the last draw
    // call, whose queue is 3001, and gets one more, 3002. Depth 3, within the first draw call, and
    // depth -1, below it, both get 2999.
    for (const Case c : {Case{7, 3001}, Case{15, 3002}, Case{3, 2999}, Case{-1, 2999}}) {
        EXPECT_EQ(system->findRenderQueue(c.depth), c.queue) << c.depth;
        EXPECT_EQ(adapter->findRenderQueue(c.depth), c.queue) << c.depth;
    }
    // A fixed depth is returned as the queue itself, whatever depth is asked for.
    system->SetFixedDepth(3100);
    adapter->SetFixedDepth(3100);
    for (int depth : {7, 15, 3, -1}) {
        EXPECT_EQ(system->findRenderQueue(depth), 3100);
        EXPECT_EQ(adapter->findRenderQueue(depth), 3100);
    }
    // Without this the system would go on answering 3100 and the update below could not reach
    // 3002.
    system->CloseFixedDepth();

    // The update hands the queue of its depth to its renderers' materials.
    system->set_depth(15);
    Frame();
    EXPECT_EQ(MaterialOf(ps)->renderQueue(), 3002);
}

// The widget at depth 2 sits between two sprites of the same atlas and splits them, giving three
// draw calls instead of one. The middle one belongs to the widget, and its queue 3001 lies between
// the sprites' queues.
TEST_F(ParticleWidgetTest, TheParticleWidgetCopiesItsDrawCallsQueueAndSortingOrder) {
    const auto atlas = MakeAtlas("First");
    Sprite(1, atlas);
    engine::GameObject* holder = Node("Effect", nullptr);
    engine::ParticleSystem* ps = System("Fx", holder->transform());
    auto* widget = holder->AddComponent<zt::UIParticleWidget>();
    widget->mDepth = 2;
    Sprite(3, atlas);
    // A value set by hand beforehand, so that the match at the end shows the widget has
    // overwritten it.
    ps->gameObject()->GetComponent<engine::Renderer>()->sortingOrder = 9;
    stepper.StepFrames(2);
    ASSERT_EQ(panel->drawCallList.size, 3);
    EXPECT_EQ(widget->assignedDrawCall.get(), panel->drawCallList[1]);
    EXPECT_EQ(panel->drawCallList[2]->renderQueue(), 3002);
    EXPECT_EQ(MaterialOf(ps)->renderQueue(), 3001);
    EXPECT_EQ(ps->gameObject()->GetComponent<engine::Renderer>()->sortingOrder,
              panel->drawCallList[1]->sortingOrder());
}

// The scale is the screen's aspect ratio relative to 1280 by 720, capped at 1. For 800 by 600 that
// is 1.333 / 1.778 = 0.75, so size 2 becomes 1.5 and lifetime 1 becomes 0.75, while the delay
// loses 1 - 0.75 = 0.25. The wider 2560 by 1080 screen leaves the authored values alone.
TEST_F(ParticleWidgetTest, NarrowScreensShrinkSizeAndLifetimeAndOnlyTheParticleWidgetRaisesANegativeDelay) {
    struct Case {
        int width, height;
        float size, lifetime;
    };
    for (const Case c : {Case{800, 600, 1.5f, 0.75f}, Case{1280, 720, 2.0f, 1.0f}, Case{2560, 1080, 2.0f, 1.0f}}) {
        engine::Screen::SetResolution(c.width, c.height);
        // New nodes are made on each pass, so scaling starts from the authored values and not from
        // the result of the previous resolution.
        engine::ParticleSystem* inWidget = System("A", Node("W", nullptr)->transform());
        inWidget->transform()->parent()->gameObject()->AddComponent<zt::UIParticleWidget>();
        engine::ParticleSystem* inSystem = System("B", Node("S", nullptr)->transform());
        inSystem->transform()->parent()->gameObject()->AddComponent<zt::UIParticleSystem>();
        engine::ParticleSystem* inAdapter = System("C", Node("R", nullptr)->transform());
        inAdapter->transform()->parent()->gameObject()->AddComponent<zt::UIParticleAdapterResolution>();
        Frame();
        for (engine::ParticleSystem* ps : {inWidget, inSystem, inAdapter}) {
            SCOPED_TRACE(ps->gameObject()->name() + " at " + std::to_string(c.width));
            EXPECT_FLOAT_EQ(ps->main.startSize, c.size);
            EXPECT_FLOAT_EQ(ps->main.startLifetime, c.lifetime);
            EXPECT_FLOAT_EQ(ps->main.startSpeed, 5.0f) << "speed is never scaled";
            // 0.1 - 0.25 on 4:3: raised to 0 by the particle widget alone.
            const float narrow = ps == inWidget ? 0.0f : -0.15f;
            EXPECT_FLOAT_EQ(ps->main.startDelay, c.width == 800 ? narrow : 0.1f);
            EXPECT_TRUE(ps->isPlaying()) << "restarted with the new values";
        }
    }
}

// Values written by hand serve as probes: a probe that survives a frame shows that the widget
// wrote nothing.
TEST_F(ParticleWidgetTest, TheScaleIsWrittenOnlyWhenItChangesOrTheWidgetIsMarkedChanged) {
    engine::ParticleSystem* ps = System("A", Node("W", nullptr)->transform());
    auto* widget = ps->transform()->parent()->gameObject()->AddComponent<zt::UIParticleWidget>();
    Frame();
    ps->main.startSize = 7.0f;
    Frame();
    EXPECT_FLOAT_EQ(ps->main.startSize, 7.0f) << "steady: nothing rewritten";
    // Marking forces a rewrite from the start values the widget recorded, which is why the size
    // returns to 2 and is not derived from the 7 it finds.
    widget->MarkAsChanged();
    Frame();
    EXPECT_FLOAT_EQ(ps->main.startSize, 2.0f);
    engine::Screen::SetResolution(800, 600);
    Frame();
    EXPECT_FLOAT_EQ(ps->main.startSize, 1.5f);
    ps->main.startDelay = 3.0f;
    // Restores the recorded values at once, with no frame stepped, and unscaled: the size is 2
    // again although the screen is still 800 by 600.
    widget->ResetData();
    EXPECT_FLOAT_EQ(ps->main.startSize, 2.0f);
    EXPECT_FLOAT_EQ(ps->main.startLifetime, 1.0f);
    EXPECT_FLOAT_EQ(ps->main.startDelay, 0.1f);
}

// Checks the clip vector in two stages, first with the panel not soft-clipped, then with a soft
// clip region seen through a 200 by 100 camera.
TEST_F(ParticleWidgetTest, TheClipVectorIsTheOpenRangeWithoutSoftClippingAndThePanelsCornersWithIt) {
    engine::GameObject* cameraObject = zt::testing::UiInput::PixelEventCamera(200, 100);
    zt::UIRoot::pixelFactor = 1.0f;
    panel->ResetAnchors();  // the camera came after the panel
    engine::GameObject* root = engine::GameObject::Create("Root");
    panel->transform()->SetParent(root->transform(), false);
    // This is the middle of the 200 by 100 screen, so the clip region set later lies evenly around
    // the screen's centre.
    panel->transform()->SetPosition(Vector3(100.0f, 50.0f, 0.0f));
    engine::ParticleSystem* a = System("A", Node("W", nullptr)->transform());
    auto* widget = a->transform()->parent()->gameObject()->AddComponent<zt::UIParticleWidget>();
    engine::ParticleSystem* b = System("B", Node("R", nullptr)->transform());
    auto* adapter = b->transform()->parent()->gameObject()->AddComponent<zt::UIParticleAdapterResolution>();
    engine::ParticleSystem* c = System("C", Node("S", nullptr)->transform());
    auto* system = c->transform()->parent()->gameObject()->AddComponent<zt::UIParticleSystem>();
    // Set on the UIParticleSystem alone; the other two components are compared below without any
    // such switch.
    system->mIsClip = true;
    stepper.StepFrames(2);
    const char* clip = zt::ParticleWidgetMath::ClipRangeProperty;
    EXPECT_EQ(MaterialOf(a)->GetVector(clip), zt::ParticleWidgetMath::NoClip);
    EXPECT_EQ(MaterialOf(b)->GetVector(clip), zt::ParticleWidgetMath::NoClip);
    EXPECT_EQ(widget->GetClipRange(), zt::ParticleWidgetMath::NoClip);

    // A soft-clipped panel 100 × 60 round the middle of a 200 × 100 screen,
    // once the event camera has handled a touch.
    panel->set_clipping(UIPanel::SoftClip);
    // The region is given as centre and size: centre (0, 0) relative to the panel, 100 wide and 60
    // high.
    panel->set_baseClipRegion(Vector4(0.0f, 0.0f, 100.0f, 60.0f));
    engine::GameObject* button = Node("Button", nullptr);
    button->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(20.0f, 20.0f);
    zt::testing::UiInput input;
    ASSERT_TRUE(input.TapObject(button));
    ASSERT_EQ(zt::UICamera::currentCamera(), cameraObject->GetComponent<engine::Camera>());
    // Marked so that the next frame writes the clip vector anew after the change of clipping.
    for (zt::UIWidget* w : std::vector<zt::UIWidget*>{widget, adapter, system}) w->MarkAsChanged();
    Frame();
    // The corners are in screen units running from -1 to 1, the upper left in x and y, the lower
    // right in z and w. The region spans 50 to 150 of 200 pixels across and 20 to 80 of 100
    // upwards, so half its width is 50 / 100 = 0.5 and half its height 30 / 50 = 0.6.
    const Vector4 expected(-0.5f, 0.6f, 0.5f, -0.6f);
    for (engine::ParticleSystem* ps : {a, b, c}) {
        const Vector4 got = MaterialOf(ps)->GetVector(clip);
        SCOPED_TRACE(ps->gameObject()->name());
        EXPECT_NEAR(got.x, expected.x, 1e-5f);
        EXPECT_NEAR(got.y, expected.y, 1e-5f);
        EXPECT_NEAR(got.z, expected.z, 1e-5f);
        EXPECT_NEAR(got.w, expected.w, 1e-5f);
    }
}

// A widget skips a system that sits on the same node as a nested widget, but still takes the
// systems further below. System B is therefore in both lists, and the inner node's own system only
// in the inner one.
TEST_F(ParticleWidgetTest, SystemsBelowANestedWidgetAreCollectedByBothWidgets) {
    engine::GameObject* outer = Node("Outer", nullptr);
    engine::ParticleSystem* a = System("A", outer->transform());
    engine::GameObject* innerNode = Node("Inner", outer->transform());
    engine::ParticleSystem* own = AddSystem(innerNode);
    engine::ParticleSystem* b = System("B", innerNode->transform());
    Node("Bare", outer->transform())->AddComponent<engine::ParticleSystem>();  // no renderer: not collected

    // The systems are in place before either widget, and the inner widget before the outer one,
    // because the lists are read right after AddComponent with no frame stepped. The outer widget
    // can pass over the inner node's system only if the inner widget is already there.
    auto* inner = innerNode->AddComponent<zt::UIParticleWidget>();
    auto* widget = outer->AddComponent<zt::UIParticleWidget>();
    auto systems = [](const zt::UIParticleWidget* w) {
        std::vector<engine::ParticleSystem*> list;
        for (const auto& ps : w->mParticleSystems) list.push_back(ps.get());
        return list;
    };
    // The comparison fixes the order as well: a parent's or earlier node's system comes before
    // those deeper in the tree.
    EXPECT_EQ(systems(widget), (std::vector<engine::ParticleSystem*>{a, b}));
    EXPECT_EQ(systems(inner), (std::vector<engine::ParticleSystem*>{own, b}));
    // Renderers and start values run parallel to the collected systems, one entry for each, so all
    // three lists have to stay the same length.
    EXPECT_EQ(widget->mRenderers.size(), 2u);
    EXPECT_EQ(widget->mStartValues.size(), 2u);
    // The widget reports the shared material of the first system it collected.
    EXPECT_EQ(widget->material(), a->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial());

    // The adapter passes over a nested adapter's own node the same way.
    engine::GameObject* top = Node("Top", nullptr);
    engine::ParticleSystem* c = System("C", top->transform());
    engine::GameObject* nested = Node("Nested", top->transform());
    // This system shares its node with the nested adapter added below, so it must be missing from
    // the outer adapter's list.
    AddSystem(nested);
    engine::ParticleSystem* d = System("D", nested->transform());
    nested->AddComponent<zt::UIParticleAdapterResolution>();
    auto* adapter = top->AddComponent<zt::UIParticleAdapterResolution>();
    std::vector<engine::ParticleSystem*> collected;
    for (const auto& ps : adapter->mParticleSystems) collected.push_back(ps.get());
    EXPECT_EQ(collected, (std::vector<engine::ParticleSystem*>{c, d}));
}

}  // namespace
