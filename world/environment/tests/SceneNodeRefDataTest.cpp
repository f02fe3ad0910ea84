/*
 * Checks the scene data that picks a quality level, loads the textures of nodes while hiding them
 * and hangs effects on anchors, and the list that keeps materials with their texture descriptions.
 * Nodes, materials and effects are first listed with Add; StartNodeDynamicLoad then starts the
 * node loads, the effects or both, by its two flags, and ClearAllRef lets go of them. Loads are
 * completed by hand, so a test can look at the state in between. References that turn false when
 * their object is destroyed show what is gone.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/ParticleInstance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "resources/loading/BaseResource.h"
#include "resources/loading/ResourceExplorer.h"
#include "shell/ZtGame.h"
#include "testing/FrameStepper.h"
#include "testing/ManualResourceLoads.h"
#include "testing/TempDataRoot.h"
#include "world/environment/SceneMatRef.h"
#include "world/environment/SceneNodeRefData.h"

namespace zt {
namespace {

// The parent is set right after creation, so positions given later are already under it.
engine::GameObject* ChildOf(engine::GameObject* parent, const char* name) {
    auto* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
}

// The scene-data object on a scene root with its three quality roots.
class SceneNodeRefDataTest : public testing::DataRootTest {
protected:
    SceneNodeRefDataTest() {
        data = root->AddComponent<SceneNodeRefData>();
        data->high_root = ChildOf(root, "High");
        data->medium_root = ChildOf(root, "Medium");
        data->low_root = ChildOf(root, "Low");
        // Switched off at first, so a test can see that choosing a quality turns it on.
        data->low_root->SetActive(false);
    }
    // The running flag is global and the effects test turns it off, so it is put back for the
    // tests that follow.
    void TearDown() override { ZtGame::set_running(true); }

    engine::GameObject* root = engine::GameObject::Create("SceneRoot");
    SceneNodeRefData* data = nullptr;
    testing::FrameStepper frames;
};

TEST_F(SceneNodeRefDataTest, QualityDestroysTheRootsOfBetterQualities) {
    // Level 0 keeps the high and medium roots, 1 destroys the high one, and 5, like a lowest
    // level, destroys both. The low root is shown at each of these levels.
    struct Case {
        int level;
        bool high, medium;
    } cases[] = {{0, true, true}, {1, false, true}, {5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // New roots for each case, since an earlier level may have destroyed them. The local
        // references stay tied to these objects and turn false with them.
        engine::Ref<engine::GameObject> high = data->high_root = ChildOf(root, "High");
        engine::Ref<engine::GameObject> medium = data->medium_root = ChildOf(root, "Medium");
        data->low_root->SetActive(false);
        data->SetSceneQuality(c.level);
        // The references are tested after a frame, which gives a deferred destroy the time to take
        // effect.
        frames.Step();
        EXPECT_TRUE(data->low_root->activeSelf());
        EXPECT_EQ(static_cast<bool>(high), c.high);
        EXPECT_EQ(static_cast<bool>(medium), c.medium);
    }
    data->SetSceneQuality(0);
    EXPECT_FALSE(data->high_root) << "a better quality later brings nothing back";
}

// A node waiting for its texture: its enabled renderer is switched off
// until the load arrives, one disabled in the scene is gone for good.
TEST_F(SceneNodeRefDataTest, NodeLoadsHideTheNodeUntilItsResourcesArrive) {
    // Holds the loads back until Complete is called; it has to exist before the loading starts.
    testing::ManualResourceLoads loads;
    engine::GameObject* tree = ChildOf(root, "Tree");
    auto material = std::make_shared<engine::Material>(nullptr);
    auto* leaves = ChildOf(tree, "Leaves")->AddComponent<engine::MeshRenderer>();
    leaves->SetSharedMaterial(material);
    engine::Ref<engine::Renderer> stump = ChildOf(tree, "Stump")->AddComponent<engine::MeshRenderer>();
    // Disabled before the loading starts, which is what marks this renderer for removal instead of
    // hiding.
    stump->SetEnabled(false);
    data->Add(tree, std::vector<std::string>{"scene/tree_tex"});
    data->Add(ChildOf(root, "Rock"), std::vector<std::string>{});
    data->Add(material);
    data->Add(material);
    EXPECT_EQ(data->m_NodeList.size(), 1u) << "a node without resources is not listed";
    EXPECT_EQ(data->m_MatList.size(), 1u) << "a material is listed once";

    // The first flag starts the node loads and the second the effects, which stay off here.
    data->StartNodeDynamicLoad(true, false);
    frames.Step();
    EXPECT_FALSE(leaves->enabled());
    EXPECT_FALSE(stump);
    BaseResource* resource = MonoBehaviourSingle<ResourceExplorer>::GetInstance()->GetResource("scene/tree_tex");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->ResourceType(), SceneNodeRefData::NodeResourceType);
    ASSERT_EQ(data->get_taskList().size(), 1u);

    ASSERT_TRUE(testing::ManualResourceLoads::Complete("scene/tree_tex", std::make_shared<engine::Texture2D>(4, 4)));
    // No frame is stepped after the load arrives: its completion itself switches the renderer back
    // on.
    EXPECT_TRUE(leaves->enabled());
    data->ClearAllRef();
    EXPECT_TRUE(data->get_taskList().empty());
}

// Effects hang on their anchors at local zero, go back to the pool when the
// scene is cleared or the object destroyed during play, and stay when the
// application quits.
TEST_F(SceneNodeRefDataTest, SceneEffectsHangOnTheirAnchorsUntilReleased) {
    struct Case {
        const char* name;
        // Chooses between destroying the component and calling ClearAllRef. Whether the effect
        // then goes back to the pool depends on the running flag, which the next field turns off.
        bool destroyWhileRunning;
        bool quitting;
        bool returned;
    } cases[] = {
        {"cleared", false, false, true},
        {"destroyed in play", true, false, true},
        {"destroyed on quit", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* sceneRoot = engine::GameObject::Create("Scene");
        auto* scene = sceneRoot->AddComponent<SceneNodeRefData>();
        engine::GameObject* anchor = ChildOf(sceneRoot, "Torch");
        // Away from the origin, so a local position of zero proves that the effect was placed
        // relative to its anchor.
        anchor->transform()->SetPosition(engine::Vector3(5, 1, 2));
        scene->Add(anchor, "fx_torch");
        // An empty effect name adds nothing, which is why one instance is expected from two calls.
        scene->Add(anchor, "");
        scene->StartNodeDynamicLoad(false, true);
        ASSERT_EQ(scene->get_fxInstList().size(), 1u);
        engine::Ref<ParticleInstance> torch = scene->get_fxInstList()[0];
        EXPECT_EQ(torch->transform()->parent(), anchor->transform());
        EXPECT_EQ(torch->transform()->localPosition(), engine::Vector3::zero());
        EXPECT_EQ(torch->get_particleType(), SceneNodeRefData::SceneFxType);

        ZtGame::set_running(!c.quitting);
        if (c.destroyWhileRunning) {
            // This destroys the component and not its object, so the anchor is still there to
            // compare the effect's parent with.
            engine::Object::DestroyImmediate(scene);
        } else {
            scene->ClearAllRef();
            EXPECT_TRUE(scene->get_fxInstList().empty());
        }
        ZtGame::set_running(true);
        // The instance is alive in all three cases: going back to the pool changes its parent but
        // does not destroy it.
        ASSERT_TRUE(torch);
        EXPECT_EQ(torch->transform()->parent() != anchor->transform(), c.returned);
    }
}

// The material list keeps its texture descriptions as JSON text and reads
// them back; a repeated material or a text that does not parse changes nothing.
TEST(SceneMatRefTest, TextureDescriptionsRoundTripThroughTheirText) {
    auto* refs = engine::GameObject::Create("Mats")->AddComponent<SceneMatRef>();
    auto stone = std::make_shared<engine::Material>(nullptr);
    auto wood = std::make_shared<engine::Material>(nullptr);
    const MaterialTextureData stoneData{{{"_MainTex", "stone_d"}, {"_BumpMap", "stone_n"}}};
    const MaterialTextureData woodData{};
    // Five calls leave two entries: stone is listed once, with its first description, and the null
    // material not at all.
    refs->AddMaterial(stone, &stoneData);
    refs->AddMaterial(stone, &woodData);
    refs->AddMaterial(nullptr, &woodData);
    refs->AddMaterial(wood, nullptr);
    refs->AddMaterial(wood, &woodData);
    ASSERT_EQ(refs->matList.size(), 2u);
    const std::vector<MaterialTextureData> expected{stoneData, woodData};

    // Emptied so that the equal list after SerialData can only have been read back from the stored
    // text. Wood's empty description must return as an entry too, or the list would no longer
    // match the materials by position.
    refs->textureDataList.clear();
    refs->SerialData();
    EXPECT_EQ(refs->textureDataList, expected);

    // A text cut off in the middle: reading it fails and the descriptions read before are kept.
    refs->dataBin = "[{\"properties\": [";
    refs->SerialData();
    EXPECT_EQ(refs->textureDataList, expected);
    refs->Clear();
    EXPECT_TRUE(refs->matList.empty());
    // Clear empties the material list but leaves the descriptions as they were.
    EXPECT_EQ(refs->textureDataList, expected);
}

}  // namespace
}  // namespace zt
