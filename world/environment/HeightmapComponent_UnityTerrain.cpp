/*
 * Decodes a square table of 16-bit heights from a byte block and answers point lookups in it.
 * Loading replaces the size and the table together, and sampling bounds-checks against the size
 * alone, so the two must stay in step.
 */
#include "world/environment/HeightmapComponent_UnityTerrain.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(HeightmapComponent_UnityTerrain, engine::MonoBehaviour) {}

void HeightmapComponent_UnityTerrain::LoadHeightData(std::span<const std::uint8_t> data) {
    if (data.size() <= 1) return;
    const int count = data[0] | (data[1] << 8);
    // Widened before multiplying, since a count of 65535 squared overflows a 32-bit int. A count
    // of 3 needs 2 + 2 * 9 = 20 bytes.
    const size_t needed = 2 + 2 * static_cast<size_t>(count) * static_cast<size_t>(count);
    if (data.size() < needed) {
        engine::Debug::LogError("HeightmapComponent_UnityTerrain: a height block of " + std::to_string(data.size()) +
                                " bytes is shorter than the " + std::to_string(needed) + " its size asks for");
        return;
    }
    size = count;
    heights.assign(static_cast<size_t>(count), std::vector<std::uint16_t>(static_cast<size_t>(count), 0));
    for (size_t i = 0; i < heights.size(); ++i)
        for (size_t j = 0; j < heights.size(); ++j) {
            // With a size of 3, sample (1, 2) starts at 2 + 2 * 5 = byte 12, low byte first.
            const size_t at = 2 + 2 * (i * heights.size() + j);
            heights[i][j] = static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
        }
}

float HeightmapComponent_UnityTerrain::SampleHeight(const engine::Vector3& position) const {
    // Checked as floats, which NaN fails, before the truncation toward zero
    // (so x = -0.5 still reads cell 0).
    const float extent = static_cast<float>(size);
    if (size <= 0 || !(position.x > -1.0f && position.x < extent && position.z > -1.0f && position.z < extent))
        return 0.0f;
    const int i = static_cast<int>(position.x);
    const int j = static_cast<int>(position.z);
    return static_cast<float>(heights[static_cast<size_t>(i)][static_cast<size_t>(j)]);
}

}  // namespace zt
