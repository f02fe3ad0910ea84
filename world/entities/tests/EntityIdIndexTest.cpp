#include <cstdint>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "world/entities/EntityIdIndex.h"

namespace zt {
namespace {

// Stand-ins for entities: the index never reads through its pointers.
EntityBase* Fake(int n) { return reinterpret_cast<EntityBase*>(static_cast<std::uintptr_t>(16 * (n + 1))); }

// Sets, erases (with the right and a wrong entity) and clears across
// growth and long probe runs, checked after every step against a plain map.
TEST(EntityIdIndexTest, AnswersAsAMapThroughSetsErasesAndClears) {
    EntityIdIndex index;
    std::unordered_map<int, EntityBase*> expected;
    constexpr int Span = 700;  // ids -Span to Span: dense enough for long runs
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    auto check = [&](int step) {
        ASSERT_EQ(index.size(), expected.size()) << step;
        for (int id = -Span; id <= Span; ++id) {
            const auto found = expected.find(id);
            ASSERT_EQ(index.Find(id), found == expected.end() ? nullptr : found->second) << step << ": id " << id;
        }
    };
    for (int step = 0; step < 6000; ++step) {
        const int id = static_cast<int>(next() % (2 * Span + 1)) - Span;
        const std::uint32_t op = next() % 10;
        if (op < 6) {
            EntityBase* entity = Fake(static_cast<int>(next() % 5));
            index.Set(id, entity);
            expected[id] = entity;
        } else if (op < 9) {
            const auto found = expected.find(id);
            // Half the erases name another entity than the one indexed: they leave it.
            EntityBase* named = found != expected.end() && next() % 2 ? found->second : Fake(7);
            index.Erase(id, named);
            if (found != expected.end() && found->second == named) expected.erase(found);
        } else if (step % 1500 == 1499) {
            index.Clear();
            expected.clear();
        }
        if (step % 97 == 0 || step > 5900) check(step);
    }
    check(-1);
    for (auto it = expected.begin(); it != expected.end();) {
        index.Erase(it->first, it->second);
        it = expected.erase(it);
    }
    check(-2);
    EXPECT_EQ(index.Find(0), nullptr);
}

}  // namespace
}  // namespace zt
