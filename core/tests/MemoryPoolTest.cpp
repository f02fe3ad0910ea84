/*
 * Covers two kinds of object reuse. The first keeps shared pointers in bounded last-in-first-out
 * lists, found by type through one registry. The second hands out components on scene objects:
 * Spawn fills and grows the slots through a creation callback, Despawn hides an item and starts
 * its idle time, and a periodic sweep releases items idle too long. The creation callback must be
 * set before the first Spawn, and the sweep advances with game time.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/MemoryPool.h"
#include "core/SimplePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"

namespace {

using engine::Vector3;

struct Bullet {
    int damage = 0;
};

TEST(SimplePoolTest, PoolKeepsAtMostItsMaximumAndHandsOutLastInFirst) {
    int resets = 0;
    // Without a factory the pool makes default objects. The reset callback runs on Destroy, not on
    // Create, as the count of three below shows.
    zt::Pool<Bullet> pool(nullptr, [&](const std::shared_ptr<Bullet>& b) { ++resets, b->damage = 0; }, 2, true);
    auto a = pool.Create(), b = pool.Create(), c = pool.Create();
    a->damage = 5;
    pool.Destroy(a);
    pool.Destroy(b);
    pool.Destroy(c);  // full: dropped, but still reset
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(pool.FreeCount(), 2);
    // The third object was dropped, so the second comes back first and then the first, already
    // reset to 0.
    EXPECT_EQ(pool.Create(), b);
    EXPECT_EQ(pool.Create(), a);
    EXPECT_EQ(a->damage, 0);
    pool.Destroy(nullptr);
    EXPECT_EQ(pool.FreeCount(), 0);

    zt::Pool<Bullet> tiny(nullptr, nullptr, 0, true);  // below 1 keeps one
    tiny.Destroy(std::make_shared<Bullet>());
    tiny.Destroy(std::make_shared<Bullet>());
    EXPECT_EQ(tiny.FreeCount(), 1);
}

TEST(SimplePoolTest, RegistryCreatesReplacesAndClearsOnSceneChange) {
    // The registry is shared by the whole process, so pools registered here outlive this test.
    zt::SimplePool* registry = zt::SimplePool::GetInstance();
    auto defaults = registry->Get<Bullet>();
    EXPECT_EQ(defaults->maxSize(), 32);
    EXPECT_EQ(registry->Get<Bullet>(), defaults);

    int made = 0;
    registry->Register<Bullet>([&] { ++made; return std::make_shared<Bullet>(Bullet{7}); }, nullptr, 4, false);
    // Goes into the replaced pool through an old handle, which the registry no longer uses.
    defaults->Destroy(std::make_shared<Bullet>());
    auto first = registry->Get<Bullet>();
    EXPECT_NE(first, defaults);
    EXPECT_EQ(registry->Create<Bullet>()->damage, 7);
    EXPECT_EQ(made, 1);
    registry->Destroy(std::make_shared<Bullet>());
    EXPECT_EQ(first->FreeCount(), 1);

    registry->Register<Bullet>(nullptr, nullptr, 4, true);  // the old pool is cleared and replaced
    EXPECT_EQ(first->FreeCount(), 0);
    registry->Destroy(std::make_shared<Bullet>());
    registry->Destroy(std::make_shared<std::string>("kept"));
    // Registering replaces the pool that took the first string, so only the second one is counted
    // below. The last argument decides whether a scene change empties the pool: true for the
    // bullets, false here.
    registry->Register<std::string>(nullptr, nullptr, 4, false);
    registry->Destroy(std::make_shared<std::string>("kept"));
    registry->OnChangeScene();
    EXPECT_EQ(registry->Get<Bullet>()->FreeCount(), 0);
    EXPECT_EQ(registry->Get<std::string>()->FreeCount(), 1);
}

class Pooled : public engine::MonoBehaviour {};

class MemoryPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool.initializationItem = zt::MemoryPool<Pooled>::InitializationItem([this]() -> engine::GameObject* {
            ++created;
            engine::GameObject* go = engine::GameObject::Create("pooled");
            // A scale other than 1 shows that the pool restores the item's own scale and not a
            // fixed one.
            go->transform()->SetLocalScale(Vector3(2, 2, 2));
            go->AddComponent<Pooled>();
            return go;
        });
    }
    // Game time in long frames so that the sweep's 1200 s pass quickly.
    void Advance(float seconds) {
        // Without a higher limit the 50-second frames would be cut short and the sweep would come
        // later than the tests count on.
        engine::Time::SetMaximumDeltaTime(100.0f);
        frames.Run(seconds, 50.0f);
    }

    // Four slots at first, at most eight, growing by a factor of 1.5.
    zt::MemoryPool<Pooled> pool{4, 8, true, 1.5f};
    zt::testing::FrameStepper frames;
    int created = 0;
};

TEST_F(MemoryPoolTest, GrowsByTheFactorUpToTheLimit) {
    std::vector<int> capacities;
    std::vector<Pooled*> spawned;
    for (int i = 0; i < 8; ++i) {
        spawned.push_back(pool.Spawn());
        ASSERT_NE(spawned.back(), nullptr);
        capacities.push_back(pool.capacity());
    }
    // The fifth Spawn grows 4 to 6; the seventh would grow 6 to 9 but is held at 8. After that
    // Spawn returns null until something is despawned.
    EXPECT_EQ(capacities, (std::vector<int>{4, 4, 4, 4, 6, 6, 8, 8}));
    EXPECT_EQ(created, 8);
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_TRUE(pool.isEmpty());
    EXPECT_EQ(pool.use_size(), 8);

    pool.Despawn(spawned[2]);
    pool.Despawn(spawned[2]);  // twice: counted once
    EXPECT_EQ(pool.freeCount(), 1);
    EXPECT_EQ(pool.Spawn(), spawned[2]);
    EXPECT_EQ(pool.Spawn(), nullptr);
}

TEST_F(MemoryPoolTest, ShowsAndHidesByScale) {
    EXPECT_EQ(pool.use_size(), 0);
    Pooled* item = pool.Spawn();
    EXPECT_EQ(item->transform()->localScale(), Vector3(2, 2, 2));  // the scale first seen
    pool.Despawn(item);
    // Hiding means scale zero; the object itself stays active.
    EXPECT_EQ(item->transform()->localScale(), Vector3::zero());
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(pool.Spawn(), item);
    EXPECT_EQ(item->transform()->localScale(), Vector3(2, 2, 2));

    zt::MemoryPool<Pooled> custom(2, 2, true, 2.0f);
    custom.initializationItem = pool.initializationItem;
    std::vector<bool> shown;
    custom.activeCallBack = zt::MemoryPool<Pooled>::ActiveCallBack([&](Pooled*, bool show) { shown.push_back(show); });
    Pooled* other = custom.Spawn();
    // Filling the two slots hides each new item once, then Spawn shows one. With a callback set,
    // the pool leaves the scale alone.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(other->transform()->localScale(), Vector3(2, 2, 2));  // the callback does the showing
}

TEST_F(MemoryPoolTest, SweepReleasesItemsIdleForTwelveMinutesAndKeepsSweeping) {
    std::vector<Pooled*> released;
    pool.releaseItem = zt::MemoryPool<Pooled>::ReleaseItem([&](Pooled* p) { released.push_back(p); });
    // All four slots are taken, so no unused item sits idle and adds to the releases counted
    // below.
    Pooled* a = pool.Spawn();
    Pooled* b = pool.Spawn();
    pool.Spawn();
    pool.Spawn();
    pool.Despawn(a);  // idle from now on

    Advance(1000.0f);
    pool.Despawn(b);  // idle only 200 s at the first sweep
    Advance(250.0f);  // first sweep at 1200 s
    EXPECT_EQ(released, std::vector<Pooled*>{a});
    // A release removes the slot as well, so capacity falls from 4 to 3; the free one left is b.
    EXPECT_EQ(pool.capacity(), 3);
    EXPECT_EQ(pool.freeCount(), 1);

    Advance(1200.0f);  // second sweep at 2400 s: b has been idle 1400 s
    EXPECT_EQ(released, (std::vector<Pooled*>{a, b}));
    EXPECT_EQ(pool.capacity(), 2);

    // A sweep that releases nothing does not end the sweeping.
    Advance(1200.0f);
    // Both remaining items are in use at the third sweep, at 3600 s, so nothing is released.
    EXPECT_EQ(released.size(), 2u);
    Pooled* held = pool.Spawn();  // a new slot for this one
    ASSERT_NE(held, nullptr);
    pool.Despawn(held);
    Advance(2400.0f);
    EXPECT_EQ(released.size(), 3u);
}

TEST_F(MemoryPoolTest, ReleaseEmptiesThePoolAndTheNextSpawnStartsOver) {
    int releasedCount = 0;
    pool.releaseItem = zt::MemoryPool<Pooled>::ReleaseItem([&](Pooled*) { ++releasedCount; });
    for (int i = 0; i < 5; ++i) pool.Spawn();
    pool.Release();
    // Five spawns had grown the pool to six slots, and Release covers items in use as well as the
    // idle one.
    EXPECT_EQ(releasedCount, 6);
    EXPECT_EQ(pool.capacity(), 4);
    EXPECT_EQ(pool.use_size(), 0);
    EXPECT_NE(pool.Spawn(), nullptr);
    // Six objects before the release and four for the fresh initial slots.
    EXPECT_EQ(created, 10);

    // Without objects to fill its slots the pool hands out nothing.
    zt::MemoryPool<Pooled> barren(2, 4, false, 2.0f);
    EXPECT_EQ(barren.Spawn(), nullptr);
}

}  // namespace
