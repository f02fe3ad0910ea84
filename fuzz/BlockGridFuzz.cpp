// The block painter's block files, in the plain and the offset form, and
// its fills over what was read. A file reads exactly when its length is its
// header and the cells it names, and then writes back to the same bytes
// (from memory and through a file); a refused file leaves the grid as it
// was. A fill paints each cell of the grid at most once, tells of every cell
// it paints, and changes no other cell.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "world/map/DrawCubeByMapId.h"

namespace {

using zt::BlockCellGrid;

bool Same(const BlockCellGrid& a, const BlockCellGrid& b) {
    return a.rowCount == b.rowCount && a.columnCount == b.columnCount && a.offsetX == b.offsetX &&
           a.offsetZ == b.offsetZ && a.cells == b.cells;
}

void CheckFill(BlockCellGrid& grid, zt::fuzz::FuzzInput& in, bool window) {
    const int layer = in.Byte() % 4;
    const int state = in.Byte() % 3;
    const std::vector<std::uint8_t> before = grid.cells;
    std::set<std::pair<int, int>> painted;
    bool inside = true, once = true;
    const auto heard = [&](int row, int column, int) {
        inside = inside && grid.Contains(row, column);
        once = painted.emplace(row, column).second && once;
    };
    std::size_t count = 0;
    if (window) {
        const int rowMin = in.Value<std::int16_t>(), rowMax = in.Value<std::int16_t>();
        const int columnMin = in.Value<std::int16_t>(), columnMax = in.Value<std::int16_t>();
        count = grid.FillWindow(rowMin, rowMax, columnMin, columnMax, layer, state, heard);
    } else {
        const int row = in.Value<std::int16_t>(), column = in.Value<std::int16_t>();
        count = grid.Fill(row, column, layer, state, heard);
    }
    ZT_FUZZ_CHECK(inside && once);
    ZT_FUZZ_CHECK(count == painted.size());
    for (int r = 0; r < grid.rowCount; ++r)
        for (int c = 0; c < grid.columnCount; ++c) {
            std::uint8_t expected = before[static_cast<std::size_t>(r) * grid.columnCount + c];
            if (painted.contains({r, c})) BlockCellGrid::SetLayerBlock(expected, layer, state);
            ZT_FUZZ_CHECK(grid.At(r, c) == expected);
        }
}

}  // namespace

ZT_FUZZ_TARGET(BlockGridFuzz) {
    zt::fuzz::FuzzInput in(input);
    const std::uint8_t how = in.Byte();
    const bool offsetForm = (how & 1) != 0;
    const std::size_t fillBytes = 12;
    const std::vector<std::uint8_t> fill = in.Bytes(fillBytes);
    const std::vector<std::uint8_t> file = in.Rest();

    BlockCellGrid grid;
    grid.Read(std::vector<std::uint8_t>{0, 0, 0, 1, 0, 1, 0, 2, 3, 4}, true);
    const BlockCellGrid earlier = grid;
    std::string why;
    const bool read = grid.Read(file, offsetForm, &why);
    const std::size_t header = offsetForm ? BlockCellGrid::OffsetHeaderSize : BlockCellGrid::PlainHeaderSize;
    // The two counts are the header's last two big-endian words in either form.
    const auto word = [&](std::size_t at) { return std::size_t{file[at]} << 8 | file[at + 1]; };
    const bool fits = file.size() >= header && file.size() == header + word(header - 4) * word(header - 2);
    ZT_FUZZ_CHECK(read == fits);
    if (!read) {
        ZT_FUZZ_CHECK(Same(grid, earlier) && !why.empty());
    } else {
        ZT_FUZZ_CHECK(grid.Bytes(offsetForm) == file);
    }

    const std::filesystem::path path = zt::fuzz::ScratchFolder() / "block.bytes";
    zt::fuzz::WriteFile(path, file);
    BlockCellGrid fromFile = earlier;
    ZT_FUZZ_CHECK(fromFile.ReadFile(path, offsetForm) == read);
    ZT_FUZZ_CHECK(Same(fromFile, grid));
    if (!read || grid.cells.empty()) return;
    ZT_FUZZ_CHECK(grid.WriteFile(path, offsetForm));
    BlockCellGrid written;
    ZT_FUZZ_CHECK(written.ReadFile(path, offsetForm) && written.Bytes(offsetForm) == file);

    zt::fuzz::FuzzInput fills(fill);
    CheckFill(grid, fills, (how & 2) != 0);
    CheckFill(grid, fills, (how & 4) != 0);
}
