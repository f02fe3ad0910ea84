/*
 * Translates between layer names and numbers through one process-wide table of strings indexed by
 * layer. It is built on first use and rebuilt at every state reset, which undoes renames.
 */
#include "platform/engine/LayerMask.h"

#include <array>

#include "platform/engine/StaticState.h"

namespace engine {

namespace {

using Table = std::array<std::string, LayerMask::LayerCount>;

// Built-in layers 0-5 and the game project's layers from 8.
Table ProjectTable() {
    Table table;
    table[0] = "Default";
    table[1] = "TransparentFX";
    table[2] = "Ignore Raycast";
    table[4] = "Water";
    table[5] = "UI";
    const char* project[] = {"PointToObject", "AirWall", "Monster", "User", "Player", "OutLine",
                             "Npc", "FlyLow", "FlyHigh", "Terrain", "Building", "SmallObject",
                             "Object", "Teleport", "Effect", "SkyBox", "Avatar", "Trigger"};
    // The order of the list fixes the numbers: Monster is third and gets 10, Trigger is last and
    // gets 25. Layers 3, 6, 7 and 26 to 31 stay empty.
    int layer = 8;
    for (const char* name : project) table[layer++] = name;
    return table;
}

Table& Layers() {
    static Table table = ProjectTable();
    static const bool registered = [] {
        StaticState::AddResetHook([] { Layers() = ProjectTable(); });
        return true;
    }();
    (void)registered;
    return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are stored as empty strings, so without this test an empty name would match
    // layer 3.
    if (name.empty()) return -1;
    const Table& table = Layers();
    for (int i = 0; i < LayerCount; ++i)
        if (table[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return Layers()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // An unknown name gives -1, which must not reach the shift. Monster (10) and Player (12) give
    // 1024 + 4096 = 5120.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) return;
    Layers()[layer] = std::move(name);
}

}  // namespace engine
