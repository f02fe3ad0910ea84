/*
 * Tests a pool that hands out copies of a prefab and takes them back for reuse. Spawn prefers a
 * despawned instance over a new copy, Despawn deactivates and stores it, and Release destroys both
 * the instances in use and the stored ones. The tests follow instances by address to tell reuse
 * from copying, and check where an instance ends up with and without a parent.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "resources/runtime/SpawnPool.h"
#include "testing/FrameStepper.h"

namespace zt {
namespace {

class SpawnPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = engine::GameObject::Create("Pool")->AddComponent<SpawnPool>();
        prefab = engine::GameObject::Create("Widget");
        // The prefab is inactive, so an active instance proves that Spawn switched it on.
        prefab->SetActive(false);
        parent = engine::GameObject::Create("Parent")->transform();
        // The offset makes world and local positions differ, so a test can see which of them Spawn
        // has set.
        parent->SetPosition(engine::Vector3(10, 0, 0));
    }
    engine::Transform* Spawn(engine::Transform* under, const engine::Vector3& at) {
        return pool->Spawn(prefab->transform(), under, at, engine::Quaternion::identity());
    }
    SpawnPool* pool = nullptr;
    engine::GameObject* prefab = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(SpawnPoolTest, TheLastDespawnedInstanceIsHandedOutBeforeANewCopyIsMade) {
    engine::Transform* first = Spawn(nullptr, engine::Vector3::zero());
    engine::Transform* second = Spawn(nullptr, engine::Vector3::zero());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, prefab->transform());
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(pool->SpawnedCount(prefab->transform()), 2);
    EXPECT_EQ(pool->pools.size(), 1u) << "one sub-pool per prefab";

    pool->Despawn(first);
    pool->Despawn(second);
    pool->Despawn(second);                // taken back once
    pool->Despawn(prefab->transform());  // never handed out
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // The repeated despawn and the one of the prefab must not count: 0 are out and 2 are stored,
    // not 3 or 4.
    EXPECT_EQ(pool->SpawnedCount(prefab->transform()), 0);
    EXPECT_EQ(pool->DespawnedCount(prefab->transform()), 2);

    EXPECT_EQ(Spawn(nullptr, engine::Vector3(4, 0, 4)), second) << "last in, first out";
    EXPECT_EQ(Spawn(nullptr, engine::Vector3::zero()), first);
    EXPECT_EQ(second->position(), engine::Vector3(4, 0, 4));
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(pool->DespawnedCount(prefab->transform()), 0);
    // Without a prefab there is nothing to copy, and the answer is null.
    EXPECT_EQ(pool->Spawn(nullptr, nullptr, engine::Vector3::zero(), engine::Quaternion::identity()), nullptr);
}

// Kept from the original: the world position is set first and parenting
// keeps it as the local one; a reused instance keeps its old parent when
// spawned without one.
TEST_F(SpawnPoolTest, AParentTakesTheWorldPositionAsLocal) {
    engine::Transform* first = Spawn(parent, engine::Vector3(1, 2, 3));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), parent);
    EXPECT_EQ(first->localPosition(), engine::Vector3(1, 2, 3));
    // The local position is (1, 2, 3) and the parent stands at x = 10, so the world x is 11.
    EXPECT_EQ(first->position(), engine::Vector3(11, 2, 3));

    pool->Despawn(first);
    EXPECT_EQ(Spawn(nullptr, engine::Vector3(5, 0, 0)), first);
    EXPECT_EQ(first->parent(), parent);
    // The instance is still under the parent at x = 10, so its local x is now -5.
    EXPECT_EQ(first->position(), engine::Vector3(5, 0, 0)) << "world position set, no parenting after it";
}

TEST_F(SpawnPoolTest, ReleaseDestroysEveryInstanceAndForgetsThePools) {
    // These references turn null once their object is destroyed, which a plain pointer could not
    // show. One instance stays out and the other goes back, so both states are covered.
    engine::Ref<engine::Transform> out = Spawn(nullptr, engine::Vector3::zero());
    engine::Ref<engine::Transform> back = Spawn(nullptr, engine::Vector3::zero());
    pool->Despawn(back.get());
    pool->Release();
    EXPECT_TRUE(pool->pools.empty());
    // Destroyed objects only go away with a frame, so the references are checked after a step.
    testing::FrameStepper().Step();
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(back, nullptr);
    EXPECT_NE(Spawn(nullptr, engine::Vector3::zero()), nullptr) << "a fresh pool after a release";
}

}  // namespace
}  // namespace zt
