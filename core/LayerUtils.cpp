/*
 * Answers engine layer numbers from a small table filled on demand. Each getter except EffectLayer
 * goes through Cached, which returns the stored number or has Look ask the engine and store the
 * answer. The first Look also registers a hook that puts the whole table back to -1, so later
 * calls ask again after a reset.
 */
#include "core/LayerUtils.h"

#include <array>

#include "platform/engine/LayerMask.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

// Indexes into cache; SlotCount must stay last, because it gives the array its size.
enum Slot {
    PointToObject, AirWall, Waters, Monster, User, Player, OutLine, Npc, Default, FlyLow, FlyHigh,
    Terrain, Building, SmallObject, Object, Teleport, Effect, SkyBox, Avatar, SlotCount
};

constexpr std::array<int, SlotCount> Unknown() {
    std::array<int, SlotCount> fresh{};
    // A zeroed array would not do, since 0 is a valid layer number.
    fresh.fill(-1);
    return fresh;
}

// Plain static storage: every entity's ground cast asks for two of these, so
// the lookup is one load, with no guard of a function-local static.
constinit std::array<int, SlotCount> cache = Unknown();

[[gnu::noinline]] int Look(Slot slot, const char* name) {
    // The static initialiser runs once, so the hook is registered a single time however many
    // layers are looked up.
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { cache = Unknown(); });
        return true;
    }();
    (void)registered;
    return cache[slot] = engine::LayerMask::NameToLayer(name);
}

int Cached(Slot slot, const char* name) {
    const int number = cache[slot];
    return number != -1 ? number : Look(slot, name);
}

// Layer 8, for example, gives 1 << 8 = 256.
std::int32_t MaskOf(int layer) {
    // The engine's shift takes its count modulo 32, so -1 gives bit 31.
    return static_cast<std::int32_t>(1u << (static_cast<unsigned>(layer) & 31u));
}

}  // namespace

int LayerUtils::PointToObjectLayer() { return Cached(PointToObject, PointToObjectName); }
int LayerUtils::AirWallLayer() { return Cached(AirWall, AirWallName); }
int LayerUtils::WatersLayer() { return Cached(Waters, WatersName); }
int LayerUtils::MonsterLayer() { return Cached(Monster, MonsterName); }
int LayerUtils::UserLayer() { return Cached(User, UserName); }
int LayerUtils::PlayerLayer() { return Cached(Player, PlayerName); }
int LayerUtils::OutLineLayer() { return Cached(OutLine, OutLineName); }
int LayerUtils::NpcLayer() { return Cached(Npc, NpcName); }
int LayerUtils::DefaultLayer() { return Cached(Default, DefaultName); }
int LayerUtils::FlyLowLayer() { return Cached(FlyLow, FlyLowName); }
int LayerUtils::FlyHighLayer() { return Cached(FlyHigh, FlyHighName); }
int LayerUtils::TerrainLayer() { return Cached(Terrain, TerrainName); }
int LayerUtils::BuildingLayer() { return Cached(Building, BuildingName); }
int LayerUtils::SmallObjectLayer() { return Cached(SmallObject, SmallObjectName); }
int LayerUtils::ObjectLayer() { return Cached(Object, ObjectName); }
int LayerUtils::TeleportLayer() { return Cached(Teleport, TeleportName); }
int LayerUtils::EffectLayer() { return cache[Effect] = engine::LayerMask::NameToLayer(EffectName); }
int LayerUtils::SkyBoxLayer() { return Cached(SkyBox, SkyBoxName); }
int LayerUtils::AvatarLayer() { return Cached(Avatar, AvatarName); }

// If the layer does not exist, its number -1 makes this mask -2147483648, not 0.
std::int32_t LayerUtils::FlyLowMask() { return MaskOf(FlyLowLayer()); }
std::int32_t LayerUtils::FlyHighMask() { return MaskOf(FlyHighLayer()); }

}  // namespace zt
