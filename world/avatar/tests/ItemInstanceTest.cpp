/*
 * Follows an item from the request for a mesh to its release. Asking for an item queues an
 * assembly, and stepping frames works through that queue until the item either holds a model or
 * reports failure. The fixture registers a single sword part, so the sword succeeds and an
 * unregistered name fails. The last test drives an assembly directly, with resource loads held
 * back, to choose when a load answers.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/ComponentPool.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/AvatarPartBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/ManualResourceLoads.h"
#include "resources/loading/ResourceExplorer.h"
#include "shell/ZtGame.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/ItemAssemble.h"
#include "world/avatar/ItemInstance.h"

namespace zt::testing {
namespace {

class ItemInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AvatarParts::InstallRegisteredOnly();
        PartBuilder sword("sword_mesh");
        sword.OwnBoneZero("grip");
        AvatarParts::Register(2, sword);
    }
    ItemInstance* Item(const std::string& mesh) {
        return Singleton<ActorManager>::GetInstance()->GetItemInstance(ActorElementData(mesh));
    }
    // The engine steps first, so the assembly manager is updated with the delta time of the new
    // frame. Without this call queued items would stay unfinished in these tests.
    void Frame() {
        frames.Step();
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(engine::Time::deltaTime());
    }
    // Waits at most 20 frames. True means only that the item stopped waiting: a failed load ends
    // the wait too, so callers check success or failure themselves.
    bool FrameUntil(ItemInstance* item) {
        for (int i = 0; i < 20 && item->get_useFake(); ++i) Frame();
        return !item->get_useFake();
    }

    FrameStepper frames;
};

TEST_F(ItemInstanceTest, TheModelIsPlacedUnderTheItemWithItsScaleAndBoneTable) {
    ItemInstance* item = Item("sword_mesh");
    // Layer and scale are set while the item is still loading, so the model has to take both over
    // when it arrives.
    item->gameObject()->SetLayer(7);
    item->SetScale(2.0f);
    ASSERT_TRUE(FrameUntil(item));
    ASSERT_TRUE(item->get_loadSuccessed());
    engine::GameObject* model = item->GetActorObj();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform()->parent(), item->transform());
    EXPECT_EQ(model->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(model->layer(), 7);
    EXPECT_TRUE(model->activeSelf());
    ASSERT_NE(item->get_boneInfo(), nullptr);
    EXPECT_EQ(item->GetBoneByIndex(0)->gameObject()->name(), "grip");

    item->Clear();
    EXPECT_EQ(item->GetActorObj(), nullptr);
    EXPECT_EQ(ActorMeshRes::GetInstance()->CachedCount("sword_mesh"), 1) << "the model went back to its cache";
    EXPECT_TRUE(ActorMeshRes::GetInstance()->IsUseless("sword_mesh"));
}

TEST_F(ItemInstanceTest, TheTriggerBoxTakesTheHeightInZ) {
    ItemInstance* item = Item("sword_mesh");
    // The arguments are centre, width and height: width 1 and height 2 give a box of (1, 1, 2).
    EXPECT_TRUE(item->SetControllerBound(engine::Vector3(0, 0.5f, 0), 1.0f, 2.0f));
    engine::BoxCollider* box = item->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(item->get_boxCollider(), box);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->center, engine::Vector3(0, 0.5f, 0));
    EXPECT_EQ(box->size, engine::Vector3(1, 1, 2));
}

TEST_F(ItemInstanceTest, AnItemClearedWhileLoadingIsNeverGeneratedAndAMissingMeshFails) {
    ItemInstance* item = Item("sword_mesh");
    // The request is queued at once, before any frame runs.
    EXPECT_EQ(SingleBase<ActorAssembleMgr>::GetInstance()->QueuedCount(), 1u);
    item->Clear();
    EXPECT_EQ(SingleBase<ActorAssembleMgr>::GetInstance()->QueuedCount(), 0u);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(item->get_useFake()) << "no callback ran";
    EXPECT_EQ(item->GetActorObj(), nullptr);

    ItemInstance* missing = Item("no_such_mesh");
    ASSERT_TRUE(FrameUntil(missing));
    EXPECT_TRUE(missing->get_loadFailed());
    EXPECT_EQ(missing->GetActorObj(), nullptr);
}

// A second Create stops the first one's load: the load's completion is bound
// to the assembly, which may be freed before the part arrives (the
// sanitizer build checks).
TEST_F(ItemInstanceTest, ALoadSupersededByASecondCreateNeverReachesAFreedAssembly) {
    // With no part maker the part is asked for as a resource, which the test can hold back and
    // fail by hand.
    SetActorPartMaker(nullptr);
    ManualResourceLoads loads;
    auto* game = engine::GameObject::Create("game")->AddComponent<ZtGame>();
    game->SetEnabled(false);  // no start-up, but coroutines still run on it
    ZtGame::SetInstance(game);
    auto* assembler = SingleBase<ActorAssembleMgr>::GetInstance();
    auto* assemble = static_cast<ItemAssemble*>(assembler->GetIncRes(3));
    engine::GameObject* owner = engine::GameObject::Create("owner");
    assemble->Create(ActorElementData("axe_mesh"), owner, {});
    assemble->Create(ActorElementData("axe_mesh"), owner, {});
    frames.StepFrames(2);
    EXPECT_FALSE(assemble->isDone());
    // The assembly is removed before its load answers, so the failure below arrives when nobody
    // may be left to hear it.
    EXPECT_TRUE(assembler->RemoveActorCreator(assemble));
    ASSERT_TRUE(ManualResourceLoads::Fail(ResourceExplorer::GetInstance()->GetPath("axe_mesh", 13)));
    frames.StepFrames(3);
    EXPECT_EQ(ManualResourceLoads::ApplyCount(), 1) << "one request for the name";
    // The instance is global, so it is reset for the tests that follow.
    ZtGame::SetInstance(nullptr);
}

}  // namespace
}  // namespace zt::testing
