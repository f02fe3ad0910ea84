#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/engine/Vector3.h"

namespace zt {

// A picture of a block grid: k × k pixels per cell by its state on a path
// layer (free, blocked, air wall), with paths drawn over it; row 0 at the
// bottom, so the picture is seen from above with +z up. The painter, the
// debug display and the block tool share it.
class CellGridPicture {
public:
    inline static const engine::Color32 Free{255, 255, 255, 255};
    inline static const engine::Color32 Blocked{200, 0, 0, 255};
    inline static const engine::Color32 AirWall{255, 220, 0, 255};
    inline static const engine::Color32 Path{0, 80, 255, 255};

    // A cell's state on a layer: 2 air wall, 1 blocked, 0 free.
    using StateOf = int (*)(std::uint8_t cell, int layer);

    // `cells` row-major (row × wide + column), as the block file holds them;
    // `stateOf` tells the states apart (the game's rule by default).
    CellGridPicture(std::span<const std::uint8_t> cells, int wide, int hight, int layer, int scale = 1,
                    StateOf stateOf = &CellGridPicture::CellState);

    // A polyline in world units (one unit a cell), drawn one pixel wide.
    void DrawPath(std::span<const engine::Vector3> points, const engine::Color32& colour = Path);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel (x, y), y counted from the bottom.
    engine::Color32 At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Written through a temporary file; false when it cannot be written.
    bool WritePng(const std::filesystem::path& file) const;

    // 2 air wall (layer 0 only), 1 blocked on the layer, 0 free.
    static int CellState(std::uint8_t cell, int layer);

private:
    void Plot(float x, float z, const engine::Color32& colour);

    int width_ = 0, height_ = 0, scale_ = 1;
    std::vector<engine::Color32> pixels_;
};

// Writes `bytes` to a temporary file beside `file`, then renames it over
// `file` (making the folder first), so a reader never sees half a file; false
// when it cannot be written. The block-map tools write through it.
bool WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace zt
