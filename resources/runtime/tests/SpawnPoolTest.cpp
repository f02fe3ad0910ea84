#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "resources/runtime/SpawnPool.h"

namespace zt {
namespace {

TEST(SpawnPoolTest, ADespawnedInstanceIsDeactivatedAndHandedOutBeforeANewCopyIsMade) {
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<SpawnPool>();
    engine::GameObject* prefab = engine::GameObject::Create("Widget");
    prefab->SetActive(false);
    engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
    parent->SetPosition(engine::Vector3(10, 0, 0));

    engine::Transform* first = pool->Spawn(prefab->transform(), parent, engine::Vector3(1, 2, 3),
                                           engine::Quaternion::identity());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, prefab->transform());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->parent(), parent);
    EXPECT_EQ(first->position(), engine::Vector3(1, 2, 3));
    engine::Transform* second = pool->Spawn(prefab->transform(), nullptr, engine::Vector3::zero(),
                                            engine::Quaternion::identity());
    EXPECT_NE(second, first);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(pool->SpawnedCount(prefab->transform()), 2);

    pool->Despawn(first);
    pool->Despawn(first);  // taken back once
    pool->Despawn(prefab->transform());  // never handed out
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(pool->SpawnedCount(prefab->transform()), 1);
    EXPECT_EQ(pool->DespawnedCount(prefab->transform()), 1);

    engine::Transform* again = pool->Spawn(prefab->transform(), nullptr, engine::Vector3(4, 0, 4),
                                           engine::Quaternion::identity());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->parent(), nullptr);
    EXPECT_EQ(again->position(), engine::Vector3(4, 0, 4));
    EXPECT_EQ(pool->DespawnedCount(prefab->transform()), 0);
    EXPECT_EQ(pool->Spawn(nullptr, nullptr, engine::Vector3::zero(), engine::Quaternion::identity()), nullptr);
}

}  // namespace
}  // namespace zt
