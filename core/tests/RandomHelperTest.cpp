/*
 * Checks the random helper mostly by range over many draws, since the values depend on the state
 * of a generator that every call shares. The one exact comparison seeds that generator with a
 * known number and runs a second one with the same seed beside it. The last test builds two game
 * objects with animations and looks at where their states stand once a component on the root has
 * become active.
 */
#include "core/RandomHelper.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/RandomAnimationTime.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"

namespace zt {
namespace {

constexpr int Draws = 2000;

// The next raw value of a generator seeded like the helper's, to tell
// whether a call drew from it.
std::int32_t NextOf(std::uint64_t seed, int skip) {
    RandomGenerator generator(seed);
    for (int i = 0; i < skip; ++i) generator.Next();
    return generator.Next();
}

TEST(RandomHelperTest, EmptyRangesAnswerWithoutDrawing) {
    RandomHelper::SetGeneratorForTest(RandomGenerator(77));
    // These five calls must leave the generator untouched. The last line of the test then gets the
    // first value of seed 77; a single draw among them would make it the second value, NextOf(77,
    // 1).
    EXPECT_EQ(RandomHelper::GetRandomInt(5, 5), 5);
    // A reversed range answers its second argument, so 7 to 3 gives 3.
    EXPECT_EQ(RandomHelper::GetRandomInt(7, 3), 3);
    EXPECT_EQ(RandomHelper::GetRandomInt(0), 0);
    EXPECT_EQ(RandomHelper::GetRandomFloat(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(RandomHelper::GetRandomFloat(3.0f, 1.0f), 1.0f);
    EXPECT_EQ(RandomHelper::GetRandomInt(true), NextOf(77, 0));
}

TEST(RandomHelperTest, RangesHold) {
    bool sawNegative = false;
    bool sawMinusThree = false;
    for (int i = 0; i < Draws; ++i) {
        int below = RandomHelper::GetRandomInt(-4);
        // A negative bound mirrors the positive case: -4 allows -3 to 0, with the bound itself
        // excluded. Seeing -3 at least once shows that the far end is reached.
        EXPECT_TRUE(below > -4 && below <= 0) << below;
        sawMinusThree |= below == -3;
        int positive = RandomHelper::GetRandomInt(6);
        EXPECT_TRUE(positive >= 0 && positive < 6);
        int ranged = RandomHelper::GetRandomInt(-3, 3);
        EXPECT_TRUE(ranged >= -3 && ranged < 3);
        EXPECT_GE(RandomHelper::GetRandomInt(true), 0);
        sawNegative |= RandomHelper::GetRandomInt(false) < 0;
        float f = RandomHelper::GetRandomFloat(-2.0f, 4.0f);
        EXPECT_TRUE(f >= -2.0f && f <= 4.0f);
        float unit = RandomHelper::GetRandomFloat();
        EXPECT_TRUE(unit >= 0.0f && unit <= 1.0f);
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawMinusThree);
}

TEST(RandomHelperTest, ColoursUseByteValues) {
    // The alpha argument is clamped to 0..255 and stays in byte units, so 128 comes back as 128
    // and not as about 0.5.
    EXPECT_EQ(RandomHelper::GetRandomColor(300).a, 255.0f);
    EXPECT_EQ(RandomHelper::GetRandomColor(-5).a, 0.0f);
    EXPECT_EQ(RandomHelper::GetRandomColor(128).a, 128.0f);
    float largest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        engine::Color c = RandomHelper::GetRandomColor();
        for (float channel : {c.r, c.g, c.b, c.a}) {
            EXPECT_EQ(channel, std::floor(channel));
            EXPECT_LE(channel, 255.0f);
            largest = std::max(largest, channel);
        }
    }
    // Channels of only 0 and 1 would pass the whole-number check too, so one value above 1 has to
    // turn up.
    EXPECT_GT(largest, 1.0f);
}

TEST(RandomHelperTest, VectorsAndTheCircle) {
    for (int i = 0; i < Draws; ++i) {
        engine::Vector3 p = RandomHelper::GetRandomVector3InRangeCircle(10.0f, 2.0f);
        EXPECT_EQ(p.y, 2.0f);
        EXPECT_LE(std::sqrt(p.x * p.x + p.z * p.z), 10.0f + 1e-4f);
        engine::Vector3 n = RandomHelper::GetRandomNormalVector3();
        EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        engine::Vector3 box = RandomHelper::GetRandomVector3(1.0f, 2.0f, 10.0f, 20.0f, -1.0f, 0.0f);
        EXPECT_TRUE(box.x >= 1 && box.x <= 2 && box.y >= 10 && box.y <= 20 && box.z >= -1 && box.z <= 0);
        engine::Vector2 scaled = RandomHelper::GetRandomVector2(3.0f, -3.0f);
        EXPECT_TRUE(scaled.x >= 0 && scaled.x <= 3 && scaled.y <= 0 && scaled.y >= -3);
    }
}

TEST(RandomAnimationTimeTest, EveryAnimationBelowStartsAtARandomPoint) {
    auto* root = engine::GameObject::Create("model");
    auto* child = engine::GameObject::Create("part");
    child->transform()->SetParent(root->transform());
    // The child is inactive, so its clip moves only if the search takes in inactive objects.
    child->SetActive(false);
    auto* own = root->AddComponent<engine::Animation>();
    own->AddClip("idle", 2.0f);
    own->AddClip("walk", 1.0f);
    auto* hidden = child->AddComponent<engine::Animation>();
    hidden->AddClip("wave", 1.0f);

    // The root is off while the component is added, so the component first becomes active when
    // both animations already hold their clips.
    root->SetActive(false);
    root->AddComponent<RandomAnimationTime>();
    root->SetActive(true);
    int moved = 0;
    for (auto* animation : {own, hidden})
        for (auto& state : *animation) {
            EXPECT_TRUE(state.normalizedTime() >= 0.0f && state.normalizedTime() <= 1.0f);
            moved += state.normalizedTime() != 0.0f;
        }
    // Two clips on the root and one on the child make three states, each of which must have left
    // 0.
    EXPECT_EQ(moved, 3);
}

}  // namespace
}  // namespace zt
