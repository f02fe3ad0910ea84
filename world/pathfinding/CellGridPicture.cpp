/*
 * Renders a byte grid as a coloured picture, draws paths over it and saves it as PNG. The
 * constructor fills the pixels; if the sizes don't fit the data they stay empty, and drawing and
 * encoding then yield nothing. Path points are in cell units, scaled to pixels by Plot.
 * WriteFileAtomically writes a sibling file first and renames it over the target.
 */
#include "world/pathfinding/CellGridPicture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

#include "platform/engine/Texture.h"

namespace zt {

int CellGridPicture::CellState(std::uint8_t cell, int layer) {
    // The air wall bit counts on layer 0 alone and wins over the block bit there: 0x09 gives 2 on
    // layer 0 but 0 on layer 1.
    if (layer == 0 && (cell & 0x08) != 0) return 2;
    if (layer >= 0 && layer <= 2 && (cell & (1 << layer)) != 0) return 1;
    return 0;
}

CellGridPicture::CellGridPicture(std::span<const std::uint8_t> cells, int wide, int hight, int layer, int scale,
                                 StateOf stateOf)
    : scale_(std::max(scale, 1)) {
    if (!stateOf) stateOf = &CellState;
    // The sign tests come first because a negative size would turn huge in the cast to size_t.
    if (wide <= 0 || hight <= 0 || cells.size() < static_cast<size_t>(wide) * static_cast<size_t>(hight)) return;
    width_ = wide * scale_;
    height_ = hight * scale_;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Free);
    for (int row = 0; row < hight; ++row)
        for (int column = 0; column < wide; ++column) {
            const int state = stateOf(cells[static_cast<size_t>(row * wide + column)], layer);
            const engine::Color32 colour = state == 2 ? AirWall : state == 1 ? Blocked : Free;
            // At scale 4, the cell in row 1, column 2 fills pixel columns 8 to 11 of pixel rows 4
            // to 7.
            for (int dy = 0; dy < scale_; ++dy)
                for (int dx = 0; dx < scale_; ++dx)
                    pixels_[static_cast<size_t>((row * scale_ + dy) * width_ + column * scale_ + dx)] = colour;
        }
}

void CellGridPicture::Plot(float x, float z, const engine::Color32& colour) {
    // Floor, since a plain cast would round -0.4 to 0 and draw points from outside along the edge.
    const int px = static_cast<int>(std::floor(x * static_cast<float>(scale_)));
    const int py = static_cast<int>(std::floor(z * static_cast<float>(scale_)));
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return;
    pixels_[static_cast<size_t>(py * width_ + px)] = colour;
}

void CellGridPicture::DrawPath(std::span<const engine::Vector3> points, const engine::Color32& colour) {
    if (pixels_.empty()) return;
    for (size_t i = 0; i < points.size(); ++i) {
        Plot(points[i].x, points[i].z, colour);
        if (i == 0) continue;
        const engine::Vector3 a = points[i - 1], b = points[i];
        // Steps of at most half a pixel, so the line has no gaps.
        const float length = std::hypot(b.x - a.x, b.z - a.z) * static_cast<float>(scale_);
        // At least one step, so two equal points don't divide by zero below.
        const int steps = std::max(1, static_cast<int>(std::ceil(length * 2.0f)));
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            Plot(a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t, colour);
        }
    }
}

std::vector<std::uint8_t> CellGridPicture::EncodeToPNG() const {
    if (pixels_.empty()) return {};
    engine::Texture2D texture(width_, height_);
    texture.SetPixels32(pixels_);
    return texture.EncodeToPNG();
}

bool CellGridPicture::WritePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> png = EncodeToPNG();
    return !png.empty() && WriteFileAtomically(file, png);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out write errors still hidden by the buffer, before the old file is
        // replaced.
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
    // Passing error picks the overload that doesn't throw; its result is ignored.
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace zt
