/*
 * Checks the layer numbers and masks that LayerUtils hands out against the name table behind
 * LayerMask. Both are static state: a LayerUtils accessor looks its name up there, and most tests
 * edit the table with SetLayerName to see whether the next call notices. The order of lookup and
 * edit is therefore part of what is tested, since a number found before an edit may be served from
 * a cache afterwards.
 */
#include "core/LayerUtils.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/engine/LayerMask.h"

namespace zt {
namespace {

using engine::LayerMask;

TEST(LayerUtilsTest, EveryNamedLayerIsInTheProjectTable) {
    int (*const layers[])() = {
        LayerUtils::PointToObjectLayer, LayerUtils::AirWallLayer,  LayerUtils::WatersLayer,
        LayerUtils::MonsterLayer,       LayerUtils::UserLayer,     LayerUtils::PlayerLayer,
        LayerUtils::OutLineLayer,       LayerUtils::NpcLayer,      LayerUtils::DefaultLayer,
        LayerUtils::FlyLowLayer,        LayerUtils::FlyHighLayer,  LayerUtils::TerrainLayer,
        LayerUtils::BuildingLayer,      LayerUtils::SmallObjectLayer, LayerUtils::ObjectLayer,
        LayerUtils::TeleportLayer,      LayerUtils::EffectLayer,   LayerUtils::SkyBoxLayer,
        LayerUtils::AvatarLayer};
    // A set drops duplicates, so a size of 19 for 19 accessors shows that no two of them share a
    // layer.
    std::set<int> numbers;
    for (auto layer : layers) {
        int number = layer();
        // The bounds also catch a missing name, which would come back as -1.
        EXPECT_TRUE(number >= 0 && number < 32);
        numbers.insert(number);
    }
    EXPECT_EQ(numbers.size(), 19u);
    EXPECT_EQ(LayerUtils::DefaultLayer(), 0);
    EXPECT_EQ(LayerUtils::WatersLayer(), LayerMask::NameToLayer("Water"));
}

TEST(LayerUtilsTest, NumbersAreCachedExceptTheEffectLayer) {
    // Both numbers must be fetched before the renaming below, so that a cached number exists to go
    // stale. Afterwards the monster name sits at 30 but the old number is still returned, while
    // the effect layer is looked up anew and follows its name to 31.
    int monster = LayerUtils::MonsterLayer();
    int effect = LayerUtils::EffectLayer();
    LayerMask::SetLayerName(monster, "");
    LayerMask::SetLayerName(30, LayerUtils::MonsterName);
    LayerMask::SetLayerName(effect, "");
    LayerMask::SetLayerName(31, LayerUtils::EffectName);
    EXPECT_EQ(LayerUtils::MonsterLayer(), monster);
    EXPECT_EQ(LayerUtils::EffectLayer(), 31);
}

TEST(LayerUtilsTest, AMissingLayerIsAskedForAgain) {
    // The number comes from LayerMask because a successful AvatarLayer call could cache it and
    // hide the blanking. The -1 that follows is not kept, so the name is found once slot 29
    // carries it.
    int avatar = LayerMask::NameToLayer(LayerUtils::AvatarName);
    LayerMask::SetLayerName(avatar, "");
    EXPECT_EQ(LayerUtils::AvatarLayer(), -1);
    LayerMask::SetLayerName(29, LayerUtils::AvatarName);
    EXPECT_EQ(LayerUtils::AvatarLayer(), 29);
}

TEST(LayerUtilsTest, FlyingMasks) {
    EXPECT_EQ(LayerUtils::FlyHighMask(), 1 << LayerUtils::FlyHighLayer());
    EXPECT_EQ(LayerUtils::FlyHighMask(), LayerMask::GetMask({LayerUtils::FlyHighName}));
    // With the name blanked the lookup yields -1, whose low five bits are 31.
    LayerMask::SetLayerName(LayerMask::NameToLayer(LayerUtils::FlyLowName), "");
    // The engine shifts by the count modulo 32, so a missing layer gives bit 31.
    EXPECT_EQ(LayerUtils::FlyLowMask(), INT32_MIN);
}

TEST(LayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Slots without a name exist, such as 3 below, yet an empty name does not match them.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // Default sets bit 0 and Water bit 4, giving 1 + 16 = 17; the unknown name adds no bit.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Nope"}), 0b10001);
}

}  // namespace
}  // namespace zt
