#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace zt {

// A terrain height source for the path kit's grids.
class IHeightmap {
public:
    virtual ~IHeightmap() = default;
    virtual float SampleHeight(const engine::Vector3& position) const = 0;
};

// A square grid of 16-bit terrain heights read from a byte block: the size
// (unsigned 16-bit, little-endian), then size × size samples row by row.
class HeightmapComponent_UnityTerrain : public engine::MonoBehaviour, public IHeightmap {
public:
    static HeightmapComponent_UnityTerrain* instance() { return instance_.get(); }

    void Awake() override { instance_ = this; }
    void Start() override {}
    void Update() override {}

    // A block shorter than its size announces is refused with a logged
    // error before anything is allocated; the previous heights stay.
    void LoadHeightData(std::span<const std::uint8_t> data);
    // The height of the cell x and z truncate to (toward zero); 0 outside the
    // table, for NaN too.
    float SampleHeight(const engine::Vector3& position) const override;

    int size = 0;
    // heights[i][j]: sample (i, j), i along x.
    std::vector<std::vector<std::uint16_t>> heights;

private:
    inline static engine::Ref<HeightmapComponent_UnityTerrain> instance_;
};

}  // namespace zt
