#include <gtest/gtest.h>

#include "features/debug/TestPet.h"
#include "features/debug/TestUILabel.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt::testing {
namespace {

class TestScriptsTest : public DataRootTest {};

TEST_F(TestScriptsTest, TheTestPetStandsBesideThePlayerInWholeUnits) {
    LogRecorder log;
    TestPet* pet = Singleton<TestPet>::GetInstance();
    EXPECT_FALSE(pet->InitPb());
    EXPECT_EQ(log.Errors("no player entity"), 1);
    EXPECT_EQ(pet->testEntity.entity_id(), TestPet::EntityId);  // what was set before the stop stays
    EXPECT_FALSE(pet->testEntity.has_position());

    WriteEntitySheets();
    auto* player = Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, UserRecord(1, 77));
    ASSERT_NE(player, nullptr);
    player->SetPosition({12.7f, -3.2f, 0.5f});
    ASSERT_TRUE(pet->InitPb());
    EXPECT_EQ(pet->testEntity.position().x(), 1200.0f);
    EXPECT_EQ(pet->testEntity.position().y(), -300.0f);
    EXPECT_EQ(pet->testEntity.position().z(), 0.0f);
    EXPECT_EQ(pet->testEntity.template_id(), static_cast<unsigned>(TestPet::TemplateId));
}

TEST(TestUILabelTest, KeepsTheLabelOfItsObject) {
    FrameStepper frames;
    auto* go = engine::GameObject::Create("label");
    auto* label = go->AddComponent<UILabel>();
    auto* script = go->AddComponent<TestUILabel>();
    frames.Step();
    EXPECT_EQ(script->label.get(), label);
}

}  // namespace
}  // namespace zt::testing
