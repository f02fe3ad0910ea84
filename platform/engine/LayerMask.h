#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project's table of 32 named layers and the bit masks made from them.
// The table holds the engine's built-in layers and the game project's own;
// tests may rename entries, and every test starts from the project's table.
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    int value = 0;

    LayerMask() = default;
    LayerMask(int mask) : value(mask) {}  // implicit, as the engine had it
    operator int() const { return value; }

    // -1 when no layer has that name (or the name is empty).
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or a number outside 0..31.
    static std::string LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    // Names (or, with an empty name, clears) one entry of the project table.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
