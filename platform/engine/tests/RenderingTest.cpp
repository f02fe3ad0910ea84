/*
 * Checks rendering by what it leaves behind: callbacks noted in a journal, entries in the render
 * log and counters of temporary textures. Scripts on cameras and objects write their callbacks
 * down in order, while blits and immediate drawing go to the log, which a frame step empties. Much
 * of this state is static and shared by the process. Tests that run several cases therefore reset
 * the process before each one, and only then build their objects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Renderer.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"

namespace {

using engine::GameObject;
using engine::RenderTexture;

// Shared by all the Watchers and Effects of a test, so it has to be cleared before each case.
std::vector<std::string> journal;

// Writes down the render callbacks it gets. One on an object tells when that object is drawn, one
// on a camera when the camera starts and ends.
class Watcher : public engine::MonoBehaviour {
public:
    void OnPreRender() override { Note("OnPreRender"); }
    void OnWillRenderObject() override { Note("OnWillRenderObject"); }
    void OnPostRender() override { Note("OnPostRender"); }

protected:
    // Builds lines such as "tree:OnWillRenderObject@eye". The part from @ on names the camera
    // rendering at that moment and is left out when there is none.
    void Note(const std::string& what) {
        const engine::Camera* camera = engine::Camera::current();
        journal.push_back(gameObject()->name() + ":" + what + (camera ? "@" + camera->gameObject()->name() : ""));
    }
};

// An image effect: draws its source into its destination.
class Effect : public Watcher {
public:
    std::string label = "fx";
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        // A null texture stands for the screen. Only ten letters of the source's name are kept,
        // just enough for "TempBuffer", so whatever follows in a temporary's name doesn't matter.
        journal.push_back(label + ":" + (source ? source->name().substr(0, 10) : "screen") + "->" +
                          (destination ? (destination->isTemporary() ? "temporary" : destination->name()) : "screen"));
        // An effect has to pass the picture on itself; nothing else here fills its destination.
        engine::Graphics::Blit(source, destination);
    }
};

// Makes an object that a camera can see and that notes it: the renderer makes it drawable, the
// Watcher records the call.
GameObject* Visible(const char* name, int layer) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<Watcher>();
    return go;
}

// One scene variation: setUp changes the finished scene just before the render, and expected is
// the whole journal afterwards.
struct OrderCase {
    const char* what;
    std::function<void(engine::Camera&)> setUp;
    std::vector<std::string> expected;
};

// Every case renders the same scene once: tree on layer 0, rock on layer 8 and a camera called
// eye. The journal is compared as a whole, so an extra callback fails as surely as a missing one.
TEST(RenderingTest, CameraRenderCallOrder) {
    const std::vector<OrderCase> cases = {
        {"pre-render, objects in the mask, post-render", [](engine::Camera&) {},
         {"eye:OnPreRender@eye", "tree:OnWillRenderObject@eye", "rock:OnWillRenderObject@eye",
          "eye:OnPostRender@eye"}},
        {"the culling mask leaves out a layer", [](engine::Camera& c) { c.cullingMask = 1 << 0; },
         {"eye:OnPreRender@eye", "tree:OnWillRenderObject@eye", "eye:OnPostRender@eye"}},
        {"a disabled renderer or an inactive object is not seen",
         [](engine::Camera&) {
             // Two ways of hiding are tried at once: the renderer alone is switched off on the
             // tree, the whole object on the rock.
             GameObject::Find("tree")->GetComponent<engine::Renderer>()->SetEnabled(false);
             GameObject::Find("rock")->SetActive(false);
         },
         {"eye:OnPreRender@eye", "eye:OnPostRender@eye"}},
        {"image effects chain from a temporary to the target",
         [](engine::Camera& c) {
             // Each Effect is also a Watcher, so with the camera's own there are three scripts on
             // eye and three lines each for pre-render and post-render. The first effect writes to
             // a temporary, and the last one to the camera's target.
             c.gameObject()->AddComponent<Effect>()->label = "bloom";
             c.gameObject()->AddComponent<Effect>()->label = "grade";
             // Owned by the case: the loop deletes it through the camera once the checks are done.
             auto* target = new RenderTexture(256, 128, 0);
             target->SetName("view");
             c.SetTargetTexture(target);
         },
         {"eye:OnPreRender@eye", "eye:OnPreRender@eye", "eye:OnPreRender@eye", "tree:OnWillRenderObject@eye",
          "rock:OnWillRenderObject@eye", "eye:OnPostRender@eye", "eye:OnPostRender@eye", "eye:OnPostRender@eye",
          "bloom:TempBuffer->temporary", "grade:TempBuffer->view"}},
        {"a disabled effect is skipped; one effect writes to the screen",
         [](engine::Camera& c) {
             // The disabled effect gets no pre-render or post-render call either, which leaves two
             // lines of each instead of three.
             c.gameObject()->AddComponent<Effect>()->SetEnabled(false);
             c.gameObject()->AddComponent<Effect>()->label = "only";
         },
         {"eye:OnPreRender@eye", "eye:OnPreRender@eye", "tree:OnWillRenderObject@eye",
          "rock:OnWillRenderObject@eye", "eye:OnPostRender@eye", "eye:OnPostRender@eye",
          "only:TempBuffer->screen"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, the tree, rock and eye of the case before would still be in the scene
        // and counted.
        zt::testing::ResetProcessState();
        journal.clear();
        // Created in this order, which is also the order in which the expected journals list them.
        Visible("tree", 0);
        Visible("rock", 8);
        auto* eye = GameObject::Create("eye");
        eye->AddComponent<Watcher>();
        auto* camera = eye->AddComponent<engine::Camera>();
        c.setUp(*camera);
        camera->Render();
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(camera->renderCount(), 1);
        // A camera is current only during its render; left set, it would add an @ part to later
        // notes.
        EXPECT_EQ(engine::Camera::current(), nullptr);
        EXPECT_EQ(RenderTexture::temporaryBalance(), 0);  // the camera returns what it took
        // Null in the cases that set no target, and deleting null does nothing.
        delete camera->targetTexture();
    }
}

// The cameras are created in the opposite order to their depths, so an order taken from creation
// would fail.
TEST(RenderingTest, EnabledCamerasRenderOncePerFrameByDepth) {
    std::vector<std::string> order;
    // A local class can't use the function's own variables, so the list is reached through a
    // pointer that must be set before the first frame.
    class Named : public engine::MonoBehaviour {
    public:
        std::vector<std::string>* order = nullptr;
        void OnPreRender() override { order->push_back(gameObject()->name()); }
    };
    auto camera = [&](const char* name, float depth) {
        auto* go = GameObject::Create(name);
        go->AddComponent<Named>()->order = &order;
        auto* c = go->AddComponent<engine::Camera>();
        c->depth = depth;
        return c;
    };
    auto* ui = camera("ui", 10);
    auto* world = camera("world", -1);
    auto* off = camera("off", 0);
    off->SetEnabled(false);
    world->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(), world);
    // The list leaves out the disabled camera and isn't sorted by depth: ui comes first although
    // world renders first.
    EXPECT_EQ(engine::Camera::allCameras(), (std::vector<engine::Camera*>{ui, world}));
    zt::testing::FrameStepper frames;
    frames.StepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"world", "ui", "world", "ui"}));
    EXPECT_EQ(ui->renderCount(), 2);
    EXPECT_EQ(off->renderCount(), 0);
    // Two frames with two cameras made four renders, but the log keeps the last frame's two.
    EXPECT_EQ(engine::RenderLog::entries().size(), 2u);  // this frame's renders only
}

TEST(RenderingTest, ACameraWithATargetTextureMeasuresTheTexture) {
    auto* camera = GameObject::Create("shadow")->AddComponent<engine::Camera>();
    RenderTexture target(256, 128, 16);
    camera->SetTargetTexture(&target);
    // The left half of a 256 by 128 texture is 128 by 128 pixels, hence the aspect of 1.
    camera->rect = engine::Rect(0.0f, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(camera->pixelWidth(), 128);
    EXPECT_EQ(camera->pixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // Taken off before the local texture goes out of scope. The rect still has its full height, so
    // the camera now measures the whole screen height.
    camera->SetTargetTexture(nullptr);
    EXPECT_EQ(camera->pixelHeight(), engine::Screen::height());
}

// Takes points that lie on a slanted plane and checks that the changed projection puts them at the
// near depth.
TEST(RenderingTest, ObliqueProjectionPutsTheNearPlaneOnTheClipPlane) {
    auto* camera = GameObject::Create("mirror")->AddComponent<engine::Camera>();
    // Points on it satisfy y + 0.2z + 1 = 0.
    const engine::Vector4 plane(0.0f, 1.0f, 0.2f, 1.0f);  // in camera space; the camera looks down -z
    const engine::Matrix4x4 oblique = camera->CalculateObliqueMatrix(plane);
    // Both points lie on the plane: 1 - 2 + 1 = 0 and 0 - 1 + 1 = 0. Two different depths are used
    // because a single point could match by chance.
    for (const engine::Vector3& p : {engine::Vector3(0.3f, 1.0f, -10.0f), engine::Vector3(-2.0f, 0.0f, -5.0f)}) {
        ASSERT_NEAR(engine::Vector4::Dot(plane, engine::Vector4(p.x, p.y, p.z, 1.0f)), 0.0f, 1e-5f);
        const engine::Vector4 clip = oblique * engine::Vector4(p.x, p.y, p.z, 1.0f);
        // Depth runs from -1 at the near plane after the division by w, as in OpenGL.
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-4f);  // on the new near plane
    }
    // The other rows are the projection's own.
    EXPECT_TRUE(oblique.GetRow(0) == camera->projectionMatrix().GetRow(0));
    // Row 3 yields w, so the perspective division stays the same and only the depth row may
    // differ.
    EXPECT_TRUE(oblique.GetRow(3) == camera->projectionMatrix().GetRow(3));
}

// The balance is the number of temporaries taken and not yet returned; created counts those really
// made, so reuse shows as a lower number.
TEST(RenderingTest, TemporaryTextureBalance) {
    struct Case {
        const char* what;
        std::function<void()> run;
        int balance;
        int created;
    };
    const std::vector<Case> cases = {
        {"none taken", [] {}, 0, 0},
        {"taken and given back",
         [] { RenderTexture::ReleaseTemporary(RenderTexture::GetTemporary(64, 64)); }, 0, 1},
        {"a released texture is reused",
         [] {
             // Each texture is returned before the next is asked for, so three requests need only
             // one texture.
             for (int i = 0; i < 3; ++i) RenderTexture::ReleaseTemporary(RenderTexture::GetTemporary(64, 64));
         },
         0, 1},
        {"another size is another texture",
         [] {
             // Both are held at the same time and differ in width, so neither request can be
             // served by the other's texture.
             RenderTexture* a = RenderTexture::GetTemporary(64, 64);
             RenderTexture* b = RenderTexture::GetTemporary(32, 64);
             RenderTexture::ReleaseTemporary(a);
             RenderTexture::ReleaseTemporary(b);
         },
         0, 2},
        {"one kept", [] { RenderTexture::GetTemporary(64, 64); }, 1, 1},
        {"released twice counts once",
         [] {
             // The second release must not take the balance below 0.
             RenderTexture* a = RenderTexture::GetTemporary(64, 64);
             RenderTexture::ReleaseTemporary(a);
             RenderTexture::ReleaseTemporary(a);
         },
         0, 1},
        {"a texture not from the pool is refused",
         [] {
             // The pool's own texture stays out, so the balance must remain 1; had the foreign one
             // been counted, it would read 0.
             RenderTexture own(64, 64, 0);
             RenderTexture::GetTemporary(64, 64);
             RenderTexture::ReleaseTemporary(&own);
         },
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the static counters back to 0, as the expected numbers are totals for one case.
        zt::testing::ResetProcessState();
        c.run();
        EXPECT_EQ(RenderTexture::temporaryBalance(), c.balance);
        EXPECT_EQ(RenderTexture::temporaryCreated(), c.created);
    }
}

TEST(RenderingTest, RenderTextureContents) {
    RenderTexture texture(512, 256, 24, engine::RenderTextureFormat::ARGB32);
    EXPECT_FALSE(texture.IsCreated());
    EXPECT_TRUE(texture.isPowerOfTwo());
    EXPECT_TRUE(texture.Create());
    EXPECT_TRUE(texture.IsCreated());
    // Contents can vanish without a Release, as on a lost device. The texture then reports itself
    // as not created, and Create brings it back.
    RenderTexture::LoseAllContentsForTest();
    EXPECT_FALSE(texture.IsCreated());
    EXPECT_TRUE(texture.Create());
    texture.Release();
    EXPECT_FALSE(texture.IsCreated());
    texture.DiscardContents();
    EXPECT_EQ(texture.discardCount(), 1);
    // A width of 0 makes creation fail with a false result.
    RenderTexture broken(0, 16, 0);
    EXPECT_FALSE(broken.Create());
    RenderTexture::SetActive(&texture);
    EXPECT_EQ(RenderTexture::active(), &texture);
}

// Follows one blit and one immediate draw into the log. A whole Begin to End block becomes a
// single entry, so two entries are expected.
TEST(RenderingTest, BlitsAndImmediateDrawingAreLogged) {
    RenderTexture source(64, 64, 0);
    source.SetName("src");
    RenderTexture destination(32, 32, 0);
    destination.SetName("dst");
    engine::Graphics::Blit(&source, &destination);
    // The draw entry records the culling state in force, so this has to be set before the drawing.
    engine::GL::SetInvertCulling(true);
    engine::GL::PushMatrix();
    engine::GL::LoadOrtho();
    engine::GL::Begin(engine::GL::QUADS);
    // A texture coordinate applies to the vertex that follows it, so it must come first in each
    // pair.
    engine::GL::TexCoord2(0, 0);
    engine::GL::Vertex3(0, 0, 0);
    engine::GL::TexCoord2(1, 1);
    engine::GL::Vertex3(1, 1, 0);
    engine::GL::End();
    engine::GL::PopMatrix();
    const auto& log = engine::RenderLog::entries();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, engine::RenderLogEntry::Kind::Blit);
    EXPECT_EQ(log[0].sourceName, "src");
    EXPECT_EQ(log[0].destinationName, "dst");
    // The blit created its destination by itself; Create was never called here.
    EXPECT_TRUE(destination.IsCreated());
    EXPECT_EQ(log[1].kind, engine::RenderLogEntry::Kind::Draw);
    EXPECT_EQ(log[1].destinationName, "dst");  // the blit made it active
    EXPECT_EQ(log[1].mode, engine::GL::QUADS);
    ASSERT_EQ(log[1].vertices.size(), 2u);
    EXPECT_TRUE(log[1].vertices[1].uv == engine::Vector2(1, 1));
    EXPECT_TRUE(log[1].invertCulling);
    // Each push needs its pop, or the depth would stay above 0 for later drawing.
    EXPECT_EQ(engine::GL::matrixDepth(), 0);
    zt::testing::FrameStepper().Step();
    EXPECT_TRUE(engine::RenderLog::entries().empty());
}

TEST(RenderingTest, MeshesRenderersAndSceneSettings) {
    auto shared = std::make_shared<engine::Mesh>();
    shared->SetName("quad");
    shared->SetVertices({engine::Vector3(-1, 0, -1), engine::Vector3(1, 0, -1), engine::Vector3(1, 0, 1)});
    EXPECT_TRUE(shared->SetTriangles({0, 1, 2}));
    // Three vertices allow the indices 0 to 2. The list with a 3 is refused whole and the earlier
    // triangles stay.
    EXPECT_FALSE(shared->SetTriangles({0, 1, 3}));
    EXPECT_EQ(shared->triangles().size(), 3u);
    EXPECT_EQ(shared->vertexCount(), 3);
    // Bounds are given as centre and size: x and z run from -1 to 1, which makes a size of 2
    // around the origin.
    EXPECT_TRUE(shared->bounds() == engine::Bounds(engine::Vector3(0, 0, 0), engine::Vector3(2, 0, 2)));

    auto* go = GameObject::Create("floor");
    go->transform()->SetPosition(engine::Vector3(10, 0, 0));
    auto* filter = go->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(shared);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // The renderer's bounds are in world space: the mesh's box moved by the object's position,
    // with the size unchanged.
    EXPECT_TRUE(renderer->bounds() == engine::Bounds(engine::Vector3(10, 0, 0), engine::Vector3(2, 0, 2)));
    // The filter's own mesh is a copy: the shared one stays as it was.
    filter->mesh()->SetVertices({});
    EXPECT_EQ(shared->vertexCount(), 3);
    EXPECT_EQ(filter->mesh()->name(), "quad Instance");

    engine::StaticBatchingUtility::Combine(go);
    EXPECT_EQ(engine::StaticBatchingUtility::combinedRoots().size(), 1u);

    EXPECT_EQ(engine::SystemInfo::batteryLevel, -1.0f);
    // Formats count as supported unless listed here, so only the one added is refused.
    engine::SystemInfo::unsupportedRenderTextureFormats.push_back(engine::RenderTextureFormat::ARGBHalf);
    EXPECT_FALSE(engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::ARGBHalf));
    EXPECT_TRUE(engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::ARGB32));
    // Settings are changed from their defaults so that the reset below has something to undo.
    engine::RenderSettings::fog = true;
    engine::SystemInfo::deviceModel = "phone";
    engine::LightmapSettings::lightmaps.resize(2);
    zt::testing::ResetProcessState();
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_EQ(engine::SystemInfo::deviceModel, "Linux");
    EXPECT_TRUE(engine::LightmapSettings::lightmaps.empty());
    EXPECT_TRUE(engine::StaticBatchingUtility::combinedRoots().empty());
}

}  // namespace

namespace {

// Follows a material from being shared by two renderers, through the copies made on access, to the
// log entries of the calls that use it.
TEST(RenderingTest, MaterialsOfRenderersAndDrawCalls) {
    auto shader = engine::Shader::Register({"Hidden/Blur", true, {"_MainTex", "_Radius"}, 2});
    auto shared = std::make_shared<engine::Material>(shader);
    shared->SetName("blur");
    auto* a = GameObject::Create("a")->AddComponent<engine::MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<engine::MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first access to a renderer's own material copies it; the others keep the shared one.
    a->material()->SetFloat("_Radius", 3.0f);
    // After the first access the renderer's shared material is its own copy too, so later accesses
    // don't copy again.
    EXPECT_EQ(a->material(), a->sharedMaterial());
    EXPECT_EQ(a->material()->name(), "blur (Instance)");
    EXPECT_EQ(b->sharedMaterial(), shared);
    // The value written to the copy didn't reach the original, where an unset number reads as 0.
    EXPECT_EQ(shared->GetFloat("_Radius"), 0.0f);
    // A copy of the object shares that material, and copies it again on its own first access.
    auto* clone = engine::Instantiate(a)->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(clone->sharedMaterial(), a->sharedMaterial());
    clone->material()->SetFloat("_Radius", 5.0f);
    // The clone's 5 went into a copy of its own; had the two still shared, this would read 5.
    EXPECT_EQ(a->material()->GetFloat("_Radius"), 3.0f);
    engine::MaterialPropertyBlock block;
    block.SetFloat("_Radius", 1.0f);
    b->SetPropertyBlock(block);
    engine::MaterialPropertyBlock read;
    b->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat("_Radius"), 1.0f);

    RenderTexture source(64, 64, 0);
    // The null destination is the screen, and the last argument picks the second pass.
    engine::Graphics::Blit(&source, nullptr, a->material().get(), 1);
    // Immediate drawing takes no material as an argument: it is logged with the one whose pass was
    // set last, so this must come before Begin.
    ASSERT_TRUE(a->material()->SetPass(0));
    engine::GL::Begin(engine::GL::QUADS);
    engine::GL::End();
    const auto& log = engine::RenderLog::entries();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].destinationId, 0);  // the screen
    EXPECT_EQ(log[0].materialName, "blur (Instance)");
    EXPECT_EQ(log[0].shaderName, "Hidden/Blur");
    EXPECT_EQ(log[0].pass, 1);
    // Only values that were set are listed: _MainTex is declared by the shader but absent here.
    // Numbers are written with six decimals.
    EXPECT_EQ(log[0].properties, (std::vector<std::pair<std::string, std::string>>{{"_Radius", "3.000000"}}));
    EXPECT_EQ(log[1].material, a->material().get());
    EXPECT_EQ(log[1].pass, 0);
}

// Log entries must hold values as text taken at the call, not pointers that are read later.
TEST(RenderingTest, LoggedMaterialValuesAreThoseOfTheCall) {
    auto shader = engine::Shader::Register({"Hidden/Tint", true, {"_MainTex", "_Tint"}, 1});
    engine::Material material(shader);
    auto texture = std::make_shared<RenderTexture>(8, 8, 0);
    texture->SetName("icons");
    material.set_mainTexture(texture);
    material.SetFloat("_Tint", 0.5f);
    engine::Graphics::Blit(texture.get(), nullptr, &material);
    // Setting null also drops the material's hold on the texture, which the expiry check further
    // down relies on.
    material.SetTexture("_MainTex", nullptr);
    engine::Graphics::Blit(texture.get(), nullptr, &material);
    // Later changes and the texture's rename or end leave the logged calls as they were.
    material.SetFloat("_Tint", 2.0f);
    texture->SetName("renamed");
    // Watches the texture without keeping it alive, to show that the log doesn't hold on to it
    // either.
    std::weak_ptr<RenderTexture> gone = texture;
    texture.reset();
    EXPECT_TRUE(gone.expired());
    const auto& log = engine::RenderLog::entries();
    ASSERT_EQ(log.size(), 2u);
    using Text = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(log[0].properties, (Text{{"_MainTex", "icons"}, {"_Tint", "0.500000"}}));
    // A property set to null is still listed, as "null", and _Tint reads 0.5 although it was 2 by
    // the time of this check.
    EXPECT_EQ(log[1].properties, (Text{{"_MainTex", "null"}, {"_Tint", "0.500000"}}));
}

}  // namespace
