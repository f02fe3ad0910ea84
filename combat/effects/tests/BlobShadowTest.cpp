/*
 * Follows blob shadows from an entity to the one mesh that draws them. The ShadowExt of an entity
 * puts a ProjectorShadow on its model; each update works out four corners if the model has moved
 * and registers the shadow, and the ShadowMesh under the ShadowManager merges the registrations
 * into quads and starts again with an empty list. The first tests let stepped frames drive this,
 * while others call OnUpdate and CreateGeometry by hand, where no merge comes between the calls.
 * The last test covers the loading and copying of the shadow prefab.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/effects/ProjectorShadow.h"
#include "combat/effects/ProjectorShadowManager.h"
#include "combat/effects/ShadowExt.h"
#include "combat/effects/ShadowManager.h"
#include "combat/effects/ShadowMesh.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The corners come from rotated floats, so they are compared with a small tolerance and not for
// equality.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The diamond around p at p.y + 0.12, corners left, forward, right, back of `rotation`.
void ExpectDiamond(const Vector3* corners, const Vector3& p, float s, const Quaternion& rotation,
                   const std::string& what) {
    const Vector3 lift(0, 0.12f, 0);
    const Vector3 offsets[] = {Vector3::left(), Vector3::forward(), Vector3::right(), Vector3::back()};
    // The order counts as well as the places, because the mesh's triangles refer to the corners by
    // index.
    for (int k = 0; k < 4; ++k) {
        Vector3 expected = p + rotation * (offsets[k] * s);
        // Height is set after the rotation, so the diamond stays level whatever the rotation is.
        // With p at the origin, s = 0.8 and no turn, corner 0 is (-0.8, 0.12, 0).
        expected.y = p.y + lift.y;
        ExpectNear(corners[k], expected, what + ", corner " + std::to_string(k));
    }
}

class BlobShadowTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::WriteCharacterConfig();
        // Drives the entity updates. While it is disabled no entity registers a shadow, which the
        // first test uses.
        walker = engine::GameObject::Create("entities")->AddComponent<testing::EntityFrame>();
    }
    // The cast gives null if the manager made some other class for this record.
    static NPCEntity* Monster(int id, float x, float z) {
        auto* entity = Singleton<EntityManager>::GetInstance()->AddEntity(id, 2, testing::EntityRecord(id, 2, x, z, 600));
        return dynamic_cast<NPCEntity*>(entity);
    }
    // Null as long as the display has no actor instance. The entity must already have a display.
    static engine::GameObject* Model(const CharacterEntity* c) {
        ActorInstance* actor = c->get_Display()->get_ActorInstance();
        return actor ? actor->get_root() : nullptr;
    }
    static ShadowMesh* Mesh() {
        ShadowManager* manager = ShadowManager::Manager();
        return manager->get_shadowMesh();
    }
    // Gives 0 both for an emptied mesh and for one that does not exist yet, so a test that needs
    // the mesh to exist checks Mesh() itself.
    static int Vertices() {
        ShadowMesh* mesh = Mesh();
        return mesh && mesh->get_mesh() ? mesh->get_mesh()->vertexCount() : 0;
    }
    // A model standing under a parent of x scale `scale`, or none.
    static ProjectorShadow* Standalone(const Vector3& at, const float* scale) {
        auto* model = engine::GameObject::Create("model");
        model->transform()->SetPosition(at);
        // The scale comes as a pointer so that "no parent" stays distinct from a parent of scale
        // 0; the two give different shadows.
        if (scale) {
            // The parent stands where the model does: a zero scale maps every local offset to it.
            auto* parent = engine::GameObject::Create("parent");
            parent->transform()->SetPosition(at);
            parent->transform()->SetLocalScale(Vector3(*scale, 1, 1));
            model->transform()->SetParent(parent->transform(), false);
            model->transform()->SetLocalPosition(Vector3::zero());
        }
        return model->AddComponent<ProjectorShadow>();
    }

    testing::EntityFrame* walker = nullptr;
    testing::FrameStepper frames;
};

TEST_F(BlobShadowTest, TheShadowsOfAFrameMergeIntoOneMeshThatEmptiesWhenNoEntityUpdates) {
    std::vector<NPCEntity*> monsters = {Monster(31, 2, 3), Monster(32, -4, 1), Monster(33, 0, -6)};
    // The mesh object starts in the frame of the first registration and merges from the next.
    frames.StepFrames(2);
    for (NPCEntity* monster : monsters) {
        ASSERT_NE(monster->get_shadowExt(), nullptr);
        ASSERT_NE(monster->get_shadowExt()->get_projector(), nullptr);
        EXPECT_EQ(monster->get_shadowExt()->get_projector()->gameObject(), Model(monster)) << "on the model";
    }
    engine::GameObject* root = ShadowManager::get_shadowRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(Mesh(), nullptr);
    EXPECT_EQ(Mesh()->transform()->parent(), root->transform());
    EXPECT_EQ(Mesh()->gameObject()->layer(), 0);

    const engine::MeshPtr& mesh = Mesh()->get_mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 12) << "one quad per entity, not one per frame so far";
    // Each quad repeats the pattern 0, 1, 2, 2, 3, 0, moved up by four vertices: the second starts
    // at 4, the third at 8.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8}));
    ASSERT_EQ(mesh->uv.size(), 12u);
    // Vertices 6 and 7 are corners 2 and 3 of the second quad, since 6 = 4 + 2.
    EXPECT_EQ(mesh->uv[6], engine::Vector2(1, 1));
    EXPECT_EQ(mesh->uv[7], engine::Vector2(0, 1));
    EXPECT_GT(mesh->bounds().size().x, 999998.0f) << "never culled";
    EXPECT_EQ(Mesh()->GetComponent<engine::MeshFilter>()->sharedMesh(), mesh);
    // Quads lie in the order in which the monsters were added, so monster i owns the four vertices
    // from i * 4.
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = Model(monsters[i])->transform()->position();
        ExpectNear(p, monsters[i]->get_position(), "the model stands at its entity");
        ExpectDiamond(&mesh->vertices()[i * 4], p, 0.8f, monsters[i]->get_Rotation(), "monster " + std::to_string(i));
    }

    // Ends the registrations of this entity and no more. Two quads are left: 8 vertices and 12
    // indices.
    monsters[1]->DisposeShadow();
    frames.Step();
    EXPECT_EQ(mesh->vertexCount(), 8);
    EXPECT_EQ(mesh->triangles().size(), 12u) << "the index list follows the count";
    EXPECT_NE(Model(monsters[1])->GetComponent<ProjectorShadow>(), nullptr) << "the component stays on the model";

    // Nothing registers in the next frame, so the merge has an empty list and must still clear
    // away the old quads.
    walker->SetEnabled(false);
    frames.Step();
    EXPECT_EQ(mesh->vertexCount(), 0) << "a frame without entity updates draws no shadow";
    walker->SetEnabled(true);
    frames.Step();
    EXPECT_EQ(mesh->vertexCount(), 8);
}

TEST_F(BlobShadowTest, HidingTheShadowsHidesTheMeshAndLeavesTheCharactersShown) {
    std::vector<NPCEntity*> monsters = {Monster(31, 2, 3), Monster(32, -4, 1)};
    frames.StepFrames(2);
    ASSERT_EQ(Vertices(), 8);

    ShadowManager::Manager()->ShowShadow(false);
    for (NPCEntity* monster : monsters) {
        EXPECT_TRUE(Model(monster)->activeSelf());
        EXPECT_TRUE(Model(monster)->activeInHierarchy());
    }
    // Hiding acts on the shadow root and the renderer. The models are not below that root, so they
    // stay shown.
    EXPECT_FALSE(Mesh()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Mesh()->get_meshRenderer()->enabled());
    EXPECT_FALSE(ShadowManager::get_shadowRoot()->activeSelf());

    // The hidden mesh merges nothing; what its entities register stays one frame's worth.
    frames.StepFrames(20);
    // Two entities over twenty frames would leave 40 entries or more if old ones were kept.
    EXPECT_EQ(Mesh()->get_registeredCount(), 2);

    ShadowManager::Manager()->ShowShadow(true);
    EXPECT_TRUE(Mesh()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Mesh()->get_meshRenderer()->enabled());
    frames.Step();
    EXPECT_EQ(Vertices(), 8);
}

TEST_F(BlobShadowTest, AFrameBeyondSixteenBitIndicesKeepsTheLastMeshAndDropsItsRegistrations) {
    const float one = 1;
    ProjectorShadow* shadow = Standalone(Vector3(1, 0, 1), &one);
    // Called by hand, which makes the corners and registers the shadow without an entity behind
    // it.
    shadow->OnUpdate(Quaternion::identity());
    ShadowMesh* mesh = Mesh();
    ASSERT_NE(mesh, nullptr);
    mesh->CreateGeometry();
    ASSERT_EQ(Vertices(), 4);

    // One more than a single mesh can take. The same shadow is registered over and over, as
    // repeats are not filtered out.
    for (int i = 0; i < ShadowMesh::MaxShadows + 1; ++i) ShadowManager::Manager()->RegisterGeometry(shadow);
    mesh->CreateGeometry();
    // These four vertices are from the merge before; the refused one leaves the mesh as it was.
    EXPECT_EQ(Vertices(), 4) << "not merged";
    EXPECT_EQ(mesh->get_registeredCount(), 0) << "and not kept for later frames";

    // Exactly the limit must still be merged.
    for (int i = 0; i < ShadowMesh::MaxShadows; ++i) ShadowManager::Manager()->RegisterGeometry(shadow);
    mesh->CreateGeometry();
    EXPECT_EQ(Vertices(), ShadowMesh::MaxShadows * 4) << "a shadow registered many times is drawn as often";
    // The index pattern ends on the first corner of its quad, and the last quad starts at
    // (MaxShadows - 1) * 4.
    EXPECT_EQ(mesh->get_mesh()->triangles().back(), ShadowMesh::MaxShadows * 4 - 4);
}

// One case of parent scale and turn with the half diagonal it must give. parentScale has no effect
// when parented is false.
struct ScaleRow {
    const char* name;
    bool parented;
    float parentScale;
    float yaw;
    float halfDiagonal;
};

TEST_F(BlobShadowTest, TheDiamondsHalfDiagonalIsPointEightOverTheParentsScale) {
    const ScaleRow rows[] = {
        {"scale 2", true, 2, 0, 0.4f},
        {"scale 1, turned", true, 1, 90, 0.8f},
        {"scale 0", true, 0, 0, 0.8f},
        {"scale below 0", true, -1, 0, 0.8f},
        {"no parent: no area", false, 0, 0, 0.0f},
    };
    for (const ScaleRow& row : rows) {
        const Vector3 at(1, 2, 3);
        ProjectorShadow* shadow = Standalone(at, row.parented ? &row.parentScale : nullptr);
        const Quaternion rotation = Quaternion::Euler(0, row.yaw, 0);
        shadow->OnUpdate(rotation);
        // 0.8 divided by the parent's x scale: 2 gives 0.4 and 1 gives 0.8. Scales of 0 and below
        // count as 1. Without a parent the factor is 0, so the four corners fall together.
        EXPECT_FLOAT_EQ(shadow->scaleFactor, row.halfDiagonal) << row.name;
        ExpectDiamond(shadow->get_vertices().data(), at, row.halfDiagonal, rotation, row.name);
    }
}

TEST_F(BlobShadowTest, AQuadIsRecomputedOnlyWhenItsModelMoves) {
    float scale = 1;
    ProjectorShadow* shadow = Standalone(Vector3(0, 0, 0), &scale);
    shadow->OnUpdate(Quaternion::identity());
    // Plain auto makes a copy here, so later updates of the shadow cannot change what they are
    // compared with.
    const auto first = shadow->get_vertices();

    // Position alone decides whether the corners are worked out again, so this new rotation is not
    // used yet.
    shadow->OnUpdate(Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(shadow->get_vertices(), first) << "a turn on the spot keeps the quad";
    shadow->transform()->SetPosition(Vector3(0.0009f, 0, 0));
    shadow->OnUpdate(Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(shadow->get_vertices(), first) << "within 0.001 counts as not moved";
    // OnUpdate ran three times and no merge emptied the list in between.
    EXPECT_EQ(Mesh()->get_registeredCount(), 3) << "registered on every update all the same";

    // The corners follow a new parent scale at the next move.
    shadow->transform()->parent()->SetLocalScale(Vector3(2, 1, 1));
    shadow->transform()->SetPosition(Vector3(5, 1, 0));
    // This move takes up both pending changes: the turn of 45 degrees and the parent scale of 2,
    // which makes 0.8 / 2 = 0.4.
    shadow->OnUpdate(Quaternion::Euler(0, 45, 0));
    ExpectDiamond(shadow->get_vertices().data(), Vector3(5, 1, 0), 0.4f, Quaternion::Euler(0, 45, 0), "moved");

    // Neither an inactive model nor a disabled component registers.
    Mesh()->Clear();
    // The list was just cleared, so the count shows what these two updates add. First the
    // component is off on an active model, then the other way round, so each condition is tried by
    // itself.
    shadow->SetEnabled(false);
    shadow->OnUpdate(Quaternion::identity());
    shadow->SetEnabled(true);
    shadow->gameObject()->SetActive(false);
    shadow->OnUpdate(Quaternion::identity());
    EXPECT_EQ(Mesh()->get_registeredCount(), 0);

    // A model destroyed after it registered leaves nothing behind to merge.
    shadow->gameObject()->SetActive(true);
    shadow->OnUpdate(Quaternion::identity());
    ASSERT_EQ(Mesh()->get_registeredCount(), 1);
    // Destroys within the call, so the count on the next line needs no frame in between.
    engine::Object::DestroyImmediate(shadow->gameObject());
    EXPECT_EQ(Mesh()->get_registeredCount(), 0);
    Mesh()->CreateGeometry();
    EXPECT_EQ(Vertices(), 0);
}

TEST_F(BlobShadowTest, TheGroundFollowingQuadLiesOnTheSlopeBelowLiftedByItsOffset) {
    const float one = 1;
    const Vector3 p(0, 2, 0);
    ProjectorShadow* shadow = Standalone(p, &one);
    // A slope through the origin, tilted 20 degrees about x.
    auto* slope = engine::GameObject::Create("slope");
    slope->transform()->SetRotation(Quaternion::Euler(20, 0, 0));
    auto* box = engine::GameObject::Create("ground");
    box->transform()->SetParent(slope->transform(), false);
    // The box is 1 high, so its centre half a unit down puts the top face through the slope's
    // origin.
    box->transform()->SetLocalPosition(Vector3(0, -0.5f, 0));
    box->AddComponent<engine::BoxCollider>()->size = Vector3(10, 1, 10);
    // Before the first registration there may be no mesh object, which counts as nothing
    // registered.
    const auto registered = [] {
        ShadowMesh* mesh = ShadowManager::Manager()->get_shadowMesh();
        return mesh ? mesh->get_registeredCount() : 0;
    };

    // A mask for layer 5 alone, which leaves out the box. The ray therefore finds no ground, and
    // the shadow stops before it registers.
    shadow->groundLayers = 1 << 5;
    shadow->CalculateShadowGeometry(Quaternion::identity());
    EXPECT_EQ(registered(), 0) << "no ground in its layers: not even a registration";

    shadow->groundLayers = 1 << box->layer();
    shadow->CalculateShadowGeometry(Quaternion::identity());
    ASSERT_EQ(registered(), 1);
    const Vector3 n = Quaternion::Euler(20, 0, 0) * Vector3::up();
    ExpectNear(shadow->get_Normal(), n, "the ground's normal");
    const Vector3 flat[] = {Vector3(-0.8f, 0, 0), Vector3(0, 0, 0.8f), Vector3(0.8f, 0, 0), Vector3(0, 0, -0.8f)};
    for (int k = 0; k < 4; ++k) {
        const Vector3& v = shadow->get_vertices()[static_cast<size_t>(k)];
        const std::string what = "corner " + std::to_string(k);
        // Seen from above, the corners keep the level diamond of half diagonal 0.8; only their
        // heights follow the ground.
        EXPECT_NEAR(v.x, p.x + flat[k].x, 1e-4f) << what;
        EXPECT_NEAR(v.z, p.z + flat[k].z, 1e-4f) << what;
        // Points on a plane through the origin have a dot product of 0 with its normal. Lifting
        // one by 0.12 along y adds 0.12 * n.y, here about 0.12 * 0.94 = 0.113. The model's own
        // height of 2 plays no part.
        EXPECT_NEAR(Vector3::Dot(n, v), 0.12f * n.y, 1e-4f) << what << " on the slope, 0.12 higher";
    }
}

TEST_F(BlobShadowTest, AnEntityWithoutAModelGetsNoProjector) {
    NPCEntity* monster = Monster(31, 0, 0);
    frames.Step();
    ActorInstance* actor = monster->get_Display()->get_ActorInstance();
    ASSERT_NE(actor, nullptr);
    // Made while the actor still exists, so that the model disappears between construction and
    // Init.
    ShadowExt bare(monster);
    monster->Clear();
    bare.Init();
    EXPECT_EQ(bare.get_projector(), nullptr);
    // Neither call has a check after it; they only have to get through without a projector.
    bare.OnUpdate();
    bare.Dispose();
}

TEST_F(BlobShadowTest, TheShadowPrefabIsLoadedOnceAndCopiedOnEveryRequest) {
    // Must come before the file is written. The failed load is not remembered, as the same call
    // succeeds further down.
    EXPECT_EQ(ProjectorShadowManager::GetShadowEffectObj(), nullptr) << "no asset";
    const std::filesystem::path file = std::filesystem::path(engine::Application::dataPath()) / "Resources" /
                                       (std::string(ShadowMesh::MaterialPath) + ".asset");
    std::filesystem::create_directories(file.parent_path());
    engine::pb::Asset asset;
    asset.set_kind("Prefab");
    asset.set_data(testing::PrefabBuilder("blob").Build().SerializeAsString());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(file, std::ios::binary) << asset.SerializeAsString();

    engine::GameObject* first = ProjectorShadowManager::GetShadowEffectObj();
    ASSERT_NE(first, nullptr);
    // With the file gone, the second request can succeed only from the prefab already held in
    // memory.
    std::filesystem::remove(file);
    engine::GameObject* second = ProjectorShadowManager::GetShadowEffectObj();
    ASSERT_NE(second, nullptr) << "kept after the first load";
    EXPECT_NE(first, second);
    EXPECT_EQ(second->name(), "blob(Clone)");
}

}  // namespace
}  // namespace zt
