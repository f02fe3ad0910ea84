#pragma once

#include <cstdint>

namespace zt {

// Engine layer numbers of the game's named layers, looked up by name on
// first use and cached. A layer the project lacks reads -1, which also marks
// "not looked up", so it is asked again next time. EffectLayer is looked up
// on every call.
class LayerUtils {
public:
    static int PointToObjectLayer();
    static int AirWallLayer();
    static int WatersLayer();
    static int MonsterLayer();
    static int UserLayer();
    static int PlayerLayer();
    static int OutLineLayer();
    static int NpcLayer();
    static int DefaultLayer();
    static int FlyLowLayer();
    static int FlyHighLayer();
    static int TerrainLayer();
    static int BuildingLayer();
    static int SmallObjectLayer();
    static int ObjectLayer();
    static int TeleportLayer();
    static int EffectLayer();
    static int SkyBoxLayer();
    static int AvatarLayer();

    static std::int32_t FlyLowMask();
    static std::int32_t FlyHighMask();

    // Names in the project's layer table.
    static constexpr const char* PointToObjectName = "PointToObject";
    static constexpr const char* AirWallName = "AirWall";
    static constexpr const char* WatersName = "Water";
    static constexpr const char* MonsterName = "Monster";
    static constexpr const char* UserName = "User";
    static constexpr const char* PlayerName = "Player";
    static constexpr const char* OutLineName = "OutLine";
    static constexpr const char* NpcName = "Npc";
    static constexpr const char* DefaultName = "Default";
    static constexpr const char* FlyLowName = "FlyLow";
    static constexpr const char* FlyHighName = "FlyHigh";
    static constexpr const char* TerrainName = "Terrain";
    static constexpr const char* BuildingName = "Building";
    static constexpr const char* SmallObjectName = "SmallObject";
    static constexpr const char* ObjectName = "Object";
    static constexpr const char* TeleportName = "Teleport";
    static constexpr const char* EffectName = "Effect";
    static constexpr const char* SkyBoxName = "SkyBox";
    static constexpr const char* AvatarName = "Avatar";
};

}  // namespace zt
