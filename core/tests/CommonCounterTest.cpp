/*
 * Exercises a container that keeps a list of values under each key, once as a bounded cache of
 * game objects and otherwise with shared pointers. Adding and removing return the number of values
 * left under the key, which is what most checks read. Keys vanish when their last value is removed
 * or popped, but a list created on request may stay empty.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CommonCounter.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"

namespace {

using engine::GameObject;
using zt::CommonCounter;

TEST(CommonCounterTest, BoundedCacheDestroysWhatDoesNotFit) {
    CommonCounter<std::string, GameObject*> cache;
    cache.SetMaxCount(2);
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    EXPECT_EQ(cache.AddValue("fx", a, true, true), 1);
    EXPECT_EQ(cache.AddValue("fx", b, true, true), 2);
    // The third argument asks for destruction when the list is full: c is not stored, the count
    // stays 2 and c is marked for destruction.
    EXPECT_EQ(cache.AddValue("fx", c, true, true), 2);
    EXPECT_TRUE(c->IsDestroying());
    EXPECT_FALSE(a->IsDestroying());
    EXPECT_EQ(cache.AddValue("fx", a, true, true), 2);  // unique: already held
    EXPECT_FALSE(a->IsDestroying());

    // Without destroy-when-full the maximum does not bind.
    GameObject* d = GameObject::Create("d");
    EXPECT_EQ(cache.AddValue("fx", d, false, false), 3);

    // Destruction is deferred, so c can still be referenced here; only after the frame step does
    // the reference compare equal to null.
    engine::Ref<GameObject> destroyed(c);
    zt::testing::FrameStepper().Step();
    EXPECT_TRUE(destroyed == nullptr);
}

// The last argument rejects a value already under the key; without it the same pointer is held
// twice. A null value is refused with a return of 0, although the key still holds two entries.
TEST(CommonCounterTest, UniqueAndEmptyValues) {
    CommonCounter<int, std::shared_ptr<int>> counter;
    auto x = std::make_shared<int>(1);
    EXPECT_EQ(counter.AddValue(1, x, false, true), 1);
    EXPECT_EQ(counter.AddValue(1, x, false, true), 1);
    EXPECT_EQ(counter.AddValue(1, x, false, false), 2);
    EXPECT_EQ(counter.AddValue(1, nullptr, false, false), 0);
    EXPECT_EQ(counter.RemoveValue(1, nullptr), 0);
    EXPECT_EQ(counter.GetTypeCount(1), 2);
}

TEST(CommonCounterTest, PopupIsLastInFirstOutAndDropsTheEmptyKey) {
    CommonCounter<int, std::shared_ptr<std::string>> counter;
    auto a = std::make_shared<std::string>("A");
    auto b = std::make_shared<std::string>("B");
    counter.AddValue(7, a, false, false);
    counter.AddValue(7, b, false, false);
    // Popping the second value empties the list and removes key 7. Popping an absent key gives
    // null.
    EXPECT_EQ(counter.PopupValue(7), b);
    EXPECT_EQ(counter.PopupValue(7), a);
    EXPECT_TRUE(counter.GetAllTypes().empty());
    EXPECT_EQ(counter.PopupValue(7), nullptr);
    EXPECT_EQ(counter.PopupValue(99), nullptr);
}

TEST(CommonCounterTest, CountsAndRemovals) {
    CommonCounter<int, std::shared_ptr<int>> counter;
    auto v1 = std::make_shared<int>(1), v2 = std::make_shared<int>(2), v3 = std::make_shared<int>(3);
    counter.AddValue(1, v1, false, false);
    counter.AddValue(1, v2, false, false);
    counter.AddValue(2, v3, false, false);
    EXPECT_EQ(counter.GetTotalCount(), 3);
    // A key listed twice is counted twice and an unknown key adds nothing: 2 + 2 + 1 + 0 = 5.
    EXPECT_EQ(counter.GetTypeCount(std::vector<int>{1, 1, 2, 5}), 5);
    // The cast is needed to pick the pointer overload, which accepts null.
    EXPECT_EQ(counter.GetTypeCount(static_cast<const std::vector<int>*>(nullptr)), 0);

    EXPECT_EQ(counter.RemoveValue(1, v3), 2);  // not under this key: nothing removed
    EXPECT_EQ(counter.RemoveValue(1, v1), 1);
    // This was the last value under key 2, so the key goes too and only key 1 remains listed.
    EXPECT_EQ(counter.RemoveValue(2, v3), 0);
    EXPECT_EQ(counter.GetAllTypes(), std::vector<int>{1});
    EXPECT_EQ(counter.RemoveValue(3, v1), 0);

    // An empty list made on request stays listed with a count of 0.
    EXPECT_EQ(counter.GetList(9, false), nullptr);
    EXPECT_NE(counter.GetList(9, true), nullptr);
    auto keys = counter.GetAllTypes();
    // Searching for the key avoids relying on the order in which keys are returned.
    EXPECT_NE(std::find(keys.begin(), keys.end(), 9), keys.end());
    EXPECT_EQ(counter.GetTypeCount(9), 0);
    counter.RemoveType(9);
    EXPECT_EQ(counter.GetList(9, false), nullptr);
}

}  // namespace
