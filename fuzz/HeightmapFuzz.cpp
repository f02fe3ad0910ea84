// A terrain height block, any bytes. A block reads exactly when it holds the
// samples its size announces; then every sample is the little-endian word at
// its place and a look-up answers it (0 outside the table); a refused or
// too short block leaves the heights as they were. Each run's object is
// gone with its frame, so memory stays flat over a long run.
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"
#include "world/environment/HeightmapComponent_UnityTerrain.h"

ZT_FUZZ_TARGET(HeightmapFuzz) {
    // The engine's objects need the manual clock and an empty world to start from.
    static const bool ready = (zt::testing::ResetProcessState(), true);
    (void)ready;
    engine::GameObject* object = engine::GameObject::Create("FuzzTerrain");
    auto* map = object->AddComponent<zt::HeightmapComponent_UnityTerrain>();
    const std::vector<std::uint8_t> earlier{2, 0, 1, 0, 2, 0, 3, 0, 4, 0};
    map->LoadHeightData(earlier);
    ZT_FUZZ_CHECK(map->size == 2);

    map->LoadHeightData(input);
    const std::size_t size = input.size() >= 2 ? std::size_t{input[0]} | std::size_t{input[1]} << 8 : 0;
    const bool read = input.size() >= 2 && input.size() >= 2 + 2 * size * size;
    if (!read) {
        ZT_FUZZ_CHECK(map->size == 2 && map->heights.size() == 2);
        ZT_FUZZ_CHECK(map->SampleHeight({1, 0, 1}) == 4.0f && map->SampleHeight({0, 0, 1}) == 2.0f);
    } else {
        ZT_FUZZ_CHECK(map->size == static_cast<int>(size) && map->heights.size() == size);
        for (std::size_t i = 0; i < size; ++i) {
            ZT_FUZZ_CHECK(map->heights[i].size() == size);
            for (std::size_t j = 0; j < size; ++j) {
                const std::size_t at = 2 + 2 * (i * size + j);
                const auto sample = static_cast<std::uint16_t>(input[at] | input[at + 1] << 8);
                ZT_FUZZ_CHECK(map->heights[i][j] == sample);
                ZT_FUZZ_CHECK(map->SampleHeight({static_cast<float>(i) + 0.5f, 7.0f, static_cast<float>(j)}) == sample);
            }
        }
    }
    const float edge = static_cast<float>(map->size);
    for (const engine::Vector3& outside : {engine::Vector3{-1, 0, 0}, engine::Vector3{0, 0, -1}, engine::Vector3{edge, 0, 0},
                                           engine::Vector3{0, 0, edge}})
        ZT_FUZZ_CHECK(map->SampleHeight(outside) == 0.0f);
    engine::Object::DestroyImmediate(object);
    // A script waits for its first frame in the world's start queue, which
    // only a frame empties: without one every run would keep its object's handle.
    zt::testing::FrameStepper().Step();
}
