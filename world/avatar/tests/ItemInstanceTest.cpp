#include <string>

#include <gtest/gtest.h>

#include "core/ComponentPool.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/AvatarPartBuilder.h"
#include "testing/FrameStepper.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/ActorResStores.h"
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
    void Frame() {
        frames.Step();
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(engine::Time::deltaTime());
    }
    bool FrameUntil(ItemInstance* item) {
        for (int i = 0; i < 20 && item->get_useFake(); ++i) Frame();
        return !item->get_useFake();
    }

    FrameStepper frames;
};

TEST_F(ItemInstanceTest, TheModelIsPlacedUnderTheItemWithItsScaleAndBoneTable) {
    ItemInstance* item = Item("sword_mesh");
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

}  // namespace
}  // namespace zt::testing
