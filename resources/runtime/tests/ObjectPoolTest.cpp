/*
 * Tests the object pool's limits, renting and giving back, shrinking, disposal and its answer to a
 * failed construction. The fixture gathers warnings from the engine log and the ids of disposed
 * objects. Buffer reports its own disposal, and Plain throws from its constructor on demand.
 */
#include "resources/runtime/ObjectPool.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace zt {
namespace {

struct Buffer {
    explicit Buffer(std::vector<int>* disposed, int id = 0) : disposed(disposed), id(id) {}
    // The id is read at disposal, so a test can number objects the pool has made and then read the
    // order of their destruction.
    void Dispose() { disposed->push_back(id); }
    std::vector<int>* disposed;
    int id;
};

struct Plain {
    Plain() {
        if (failNext) throw std::runtime_error("out of memory");
    }
    // Shared by all Plain objects, so a test that sets it must clear it again before others
    // construct one.
    static inline bool failNext = false;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::logMessageReceived += [this](const std::string& text, const std::string&,
                                                           engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.push_back(text);
        };
    }
    std::vector<std::string> warnings;
    std::vector<int> disposed;
};

TEST_F(ObjectPoolTest, LimitsAreClampedAndTheMaximumOnlyWarns) {
    ObjectPool<Buffer> pool;
    // Both limits are given as 0 and come out as 1 and 2. The last argument is passed on to
    // Buffer's constructor.
    EXPECT_TRUE(pool.Initialize(0, 0, &disposed));
    EXPECT_EQ(pool.MinObjCount(), 1);
    EXPECT_EQ(pool.MaxObjCount(), 2);
    EXPECT_EQ(pool.IdleObjCount(), 1) << "one object made up front";

    auto a = pool.RentObject(), b = pool.RentObject();
    EXPECT_TRUE(warnings.empty());
    // The third active object exceeds the maximum of 2, which gives the single warning expected
    // below.
    auto c = pool.RentObject();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(pool.ActiveObjCount(), 3) << "a third rent is not refused";
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(pool.CheckObjectStatus(b));
    EXPECT_FALSE(pool.isIdle(b));

    pool.GiveBackObject(b);
    pool.GiveBackObject(std::make_shared<Buffer>(&disposed));  // not from the pool
    // Three were active; only giving back b counts, and the foreign buffer changes nothing.
    EXPECT_EQ(pool.ActiveObjCount(), 2);
    EXPECT_TRUE(pool.isIdle(b));
    EXPECT_EQ(pool.RentObject(), b) << "matched by identity, rented again";
}

TEST_F(ObjectPoolTest, ShrinkDestroysFromTheEndAndDisposeTakesEverything) {
    ObjectPool<Buffer> pool;
    int shrinks = 0;
    pool.add_PoolShrinked([&] { ++shrinks; });
    pool.Initialize(3, 4, &disposed);
    // Ids follow the idle positions, so with the minimum lowered from 3 to 1 the list {2, 1} shows
    // removal from the end.
    for (int i = 0; i < 3; ++i) pool.idleObjects[i]->id = i;
    pool.minObjCount = 1;
    pool.Shrink();
    EXPECT_EQ(disposed, (std::vector<int>{2, 1}));
    ASSERT_EQ(pool.IdleObjCount(), 1);
    EXPECT_EQ(pool.idleObjects[0]->id, 0);
    EXPECT_EQ(shrinks, 1);

    // Kept from the original: one idle object goes before the first comparison,
    // even when the pool is already at its minimum.
    disposed.clear();
    pool.Shrink();
    EXPECT_EQ(disposed, std::vector<int>{0});
    EXPECT_EQ(pool.AllPoolObject(), 0);

    // Refills the empty pool to its minimum of one. Renting that object and refilling again leaves
    // one rented (7) and one idle (8) for Dispose.
    pool.InitObjects();
    auto rented = pool.RentObject();
    rented->id = 7;
    pool.InitObjects();
    pool.idleObjects[0]->id = 8;
    disposed.clear();
    pool.Dispose();
    EXPECT_EQ(disposed, (std::vector<int>{8, 7})) << "idle and rented objects are both disposed";
    EXPECT_EQ(pool.AllPoolObject(), 0);
    EXPECT_FALSE(pool.isInPool(rented));
}

TEST_F(ObjectPoolTest, AFailedCreationRaisesMemoryUseOutAndRentsNothing) {
    ObjectPool<Plain> pool;
    pool.Initialize(1, 2);
    int raised = 0;
    const int handle = pool.add_MemoryUseOut([&] { ++raised; });
    auto first = pool.RentObject();
    // The first rent used the object made up front; the next one has to construct, and that
    // throws.
    Plain::failNext = true;
    EXPECT_EQ(pool.RentObject(), nullptr);
    EXPECT_EQ(raised, 1);
    pool.remove_MemoryUseOut(handle);
    EXPECT_EQ(pool.RentObject(), nullptr);
    Plain::failNext = false;
    EXPECT_EQ(raised, 1) << "unsubscribed";
    EXPECT_NE(pool.PrintPoolStatus().find("1 active"), std::string::npos);
    EXPECT_NE(pool.SeeEveryNode().find("active[0]"), std::string::npos);
}

}  // namespace
}  // namespace zt
