/*
 * Checks how a trigger box stretched ahead of a camera fades the solid objects that stand in it. A
 * box entering the trigger has the shaders of its child renderer's materials swapped for a
 * transparent one, and leaving brings the saved shaders back from a cache. The fixture holds the
 * camera still and moves the occluders, and a frame step after each move lets the enter or exit
 * take effect. The later tests look at the box's own geometry and at the table of distances per
 * quality level.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/LayerUtils.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "testing/FrameStepper.h"
#include "world/camera/CameraCollider.h"

namespace zt {
namespace {

using engine::Vector3;

class CameraColliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        transparent = Named(CameraCollider::DefaultTransparentShader);
        stone = Named("Scene/Stone");
        glass = Named("Scene/Glass");
        auto* camera = engine::GameObject::Create("camera");
        collider = camera->AddComponent<CameraCollider>();
        collider->SetColliderSize(10.0f);  // a 1 x 1 box from the camera to 10 along +z
    }
    // Shaders are compared by pointer in the tests, so the fixture keeps the registered instances
    // and builds its materials from them.
    static engine::ShaderPtr Named(const char* name) {
        engine::ShaderDescription description;
        description.name = name;
        return engine::Shader::Register(description);
    }
    // A solid box at `at` with a child renderer of two materials.
    engine::GameObject* Occluder(int layer, const Vector3& at) {
        // The collider sits on the parent and the renderer on a child, so the fade has to search
        // below the object it hit. Two materials with different shaders show whether one saved
        // shader is wrongly given to both.
        auto* go = engine::GameObject::Create("occluder");
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        auto* part = engine::GameObject::Create("mesh");
        part->transform()->SetParent(go->transform());
        auto* renderer = part->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials({std::make_shared<engine::Material>(stone), std::make_shared<engine::Material>(glass)});
        return go;
    }
    static std::vector<engine::ShaderPtr> Shaders(engine::GameObject* go) {
        std::vector<engine::ShaderPtr> shaders;
        for (const auto& m : go->GetComponentInChildren<engine::MeshRenderer>()->materials()) shaders.push_back(m->shader());
        return shaders;
    }
    // 100 to the side is far outside a trigger one unit wide. The exit is handled during the frame
    // step, so shaders read before it would still be the faded ones.
    void Away(engine::GameObject* go) {
        go->transform()->SetPosition(Vector3(100, 0, 0));
        frames.Step();
    }

    engine::ShaderPtr transparent, stone, glass;
    CameraCollider* collider = nullptr;
    testing::FrameStepper frames;
};

TEST_F(CameraColliderTest, OccludersOfTheSceneLayersFadeAndGetTheirOwnShadersBack) {
    engine::GameObject* wall = Occluder(LayerUtils::BuildingLayer(), Vector3(0, 0, 5));
    frames.Step();
    EXPECT_EQ(Shaders(wall), (std::vector<engine::ShaderPtr>{transparent, transparent}));
    for (const auto& m : wall->GetComponentInChildren<engine::MeshRenderer>()->materials()) {
        EXPECT_FLOAT_EQ(m->GetFloat(CameraCollider::FadeProperty), 0.4f);
        EXPECT_FLOAT_EQ(m->GetFloat(CameraCollider::FadeProperty2), 0.0f);
    }
    Away(wall);
    EXPECT_EQ(Shaders(wall), (std::vector<engine::ShaderPtr>{stone, glass})) << "each material its own shader";

    // The entry is kept: a second pass fades and restores the same way.
    wall->transform()->SetPosition(Vector3(0, 0, 5));
    frames.Step();
    EXPECT_EQ(Shaders(wall), (std::vector<engine::ShaderPtr>{transparent, transparent}));
    Away(wall);
    EXPECT_EQ(Shaders(wall), (std::vector<engine::ShaderPtr>{stone, glass}));
    // One object that passed through twice still has one entry, so repeated passes do not grow the
    // cache.
    EXPECT_EQ(collider->occluderCache.size(), 1u);
}

TEST_F(CameraColliderTest, OtherLayersAndAnEmptiedCacheLeaveShadersAlone) {
    struct Case {
        int layer;
        bool faded;
    };
    const Case cases[] = {{LayerUtils::SmallObjectLayer(), true}, {LayerUtils::ObjectLayer(), true},
                          {0, false}, {LayerUtils::PlayerLayer(), false}, {LayerUtils::TerrainLayer(), false}};
    for (const Case& c : cases) {
        engine::GameObject* go = Occluder(c.layer, Vector3(0, 0, 5));
        frames.Step();
        EXPECT_EQ(Shaders(go)[0], c.faded ? transparent : stone) << c.layer;
        Away(go);
        // The box is moved out first and destroyed at once, so the next case starts with an empty
        // trigger.
        engine::Object::DestroyImmediate(go);
    }

    // Emptied while faded: the exit finds no saved shader and changes nothing.
    engine::GameObject* wall = Occluder(LayerUtils::BuildingLayer(), Vector3(0, 0, 5));
    frames.Step();
    // The saved shaders live in the cache alone, so after this call the wall stays transparent
    // even when it leaves.
    collider->Clear();
    Away(wall);
    EXPECT_EQ(Shaders(wall), (std::vector<engine::ShaderPtr>{transparent, transparent}));
}

TEST_F(CameraColliderTest, BoxFollowsTheCameraDistance) {
    engine::BoxCollider* box = collider->triggerBox.get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    // The box starts at the camera, so a length of 10 puts its centre at 10 / 2 = 5.
    EXPECT_EQ(box->center, Vector3(0, 0, 5));
    EXPECT_EQ(box->size, Vector3(1, 1, 10));

    // Sized before its set-up ran: the first box takes the length, narrower and from one unit behind.
    auto* early = engine::GameObject::Create("early");
    // An inactive object postpones the component's set-up, which lets the length arrive before
    // there is a box to resize.
    early->SetActive(false);
    auto* second = early->AddComponent<CameraCollider>();
    second->SetColliderSize(6.0f);
    early->SetActive(true);
    // With length 6 the box runs from -1 to 5 along z, and the middle of that is 2.
    EXPECT_EQ(second->triggerBox->center, Vector3(0, 0, 2));
    EXPECT_EQ(second->triggerBox->size, Vector3(0.5f, 0.5f, 6));
}

TEST(CameraDistanceTest, UnknownLevelsGetANewTableOfZeros) {
    CameraDistance distances;
    distances.m_LowDistances[3] = 40.0f;
    EXPECT_EQ(distances.GetDistances(2)[3], 40.0f);
    // The 40 written into the low table must not show up here: level 3 has no table of its own and
    // gets 32 zeros.
    const std::vector<float> other = distances.GetDistances(3);
    EXPECT_EQ(other, std::vector<float>(32, 0.0f));
}

}  // namespace
}  // namespace zt
