/*
 * Loads a grid of one-byte cells from a block file, shows it as one cube per cell and lets cells
 * or connected regions be repainted and written back. BlockCellGrid holds the bytes, the file
 * forms and the painting rules; DrawCubeByMapId keeps one static grid beside a row-major array of
 * cubes, so both must change size together. Draw fills them, painting changes a byte and then
 * colours its cube from what the byte reads back, and Save writes the bytes. Until a Draw has set
 * hasData, painting is ignored and saving fails.
 */
#include "world/map/DrawCubeByMapId.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>

#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Primitives.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "world/pathfinding/AStarMapPath.h"
#include "world/pathfinding/CellGridPicture.h"

namespace zt {

namespace {

const bool registered = [] {
    engine::StaticState::AddResetHook([] { DrawCubeByMapId::ResetStatics(); });
    return true;
}();

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

void Write16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// A whole decimal number, or nothing.
std::optional<int> Decimal(std::string_view text) {
    int value = 0;
    // from_chars stops without an error at the first character it cannot use, so "12a" would pass
    // as 12 if end were not compared with the end of the text. It accepts a minus sign, so callers
    // still need a range check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The path layer's enumerator name; a value outside the enumeration reads as its number.
std::string LayerName(int layer) {
    std::string name = layer >= E_LayerType_0 && layer <= E_LayerType_2 ? std::string("E_LayerType_") : std::string();
    name += std::to_string(layer);
    return name;
}

}  // namespace

// --- the grid -----------------------------------------------------------------------------------

bool BlockCellGrid::Read(std::span<const std::uint8_t> bytes, bool offsetForm, std::string* why) {
    const std::size_t header = offsetForm ? OffsetHeaderSize : PlainHeaderSize;
    if (bytes.size() < header) {
        if (why) *why = std::to_string(bytes.size()) + " bytes hold no header";
        return false;
    }
    std::uint16_t x = 0, z = 0, rows = 0, columns = 0;
    if (offsetForm) {
        x = Read16(bytes, 0);
        z = Read16(bytes, 2);
        rows = Read16(bytes, 4);
        columns = Read16(bytes, 6);
    } else {
        columns = Read16(bytes, 0);
        rows = Read16(bytes, 2);
    }
    // The cast keeps the product out of int, to which two 16-bit counts would be promoted: 65535 ×
    // 65535 does not fit there. A plain file of 2 rows and 3 columns must be exactly 4 + 6 = 10
    // bytes long.
    const std::size_t expected = header + static_cast<std::size_t>(rows) * columns;
    if (bytes.size() != expected) {
        if (why)
            *why = std::to_string(bytes.size()) + " bytes, but " + std::to_string(rows) + " rows of " +
                   std::to_string(columns) + " columns need " + std::to_string(expected);
        return false;
    }
    if (offsetForm) {
        offsetX = x;
        offsetZ = z;
    }
    rowCount = rows;
    columnCount = columns;
    cells.assign(bytes.begin() + static_cast<std::ptrdiff_t>(header), bytes.end());
    return true;
}

// The inverse of Read, with the two counts swapped between the forms. The counts are not checked
// against the cells, so cells must hold rowCount × columnCount bytes or Read will refuse the
// result.
std::vector<std::uint8_t> BlockCellGrid::Bytes(bool offsetForm) const {
    std::vector<std::uint8_t> out;
    out.reserve((offsetForm ? OffsetHeaderSize : PlainHeaderSize) + cells.size());
    if (offsetForm) {
        Write16(out, offsetX);
        Write16(out, offsetZ);
        Write16(out, rowCount);
        Write16(out, columnCount);
    } else {
        Write16(out, columnCount);
        Write16(out, rowCount);
    }
    out.insert(out.end(), cells.begin(), cells.end());
    return out;
}

bool BlockCellGrid::ReadFile(const std::filesystem::path& file, bool offsetForm, std::string* why) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) {
        if (why) *why = "it cannot be read";
        return false;
    }
    const std::size_t headerSize = offsetForm ? OffsetHeaderSize : PlainHeaderSize;
    std::uint8_t head[OffsetHeaderSize] = {};
    if (size >= headerSize) in.read(reinterpret_cast<char*>(head), static_cast<std::streamsize>(headerSize));
    const std::span<const std::uint8_t> h(head, headerSize);
    const std::size_t rows = size < headerSize ? 0 : offsetForm ? Read16(h, 4) : Read16(h, 2);
    const std::size_t columns = size < headerSize ? 0 : offsetForm ? Read16(h, 6) : Read16(h, 0);
    if (!in || size < headerSize) {
        if (why) *why = std::to_string(size) + " bytes hold no header";
        return false;
    }
    if (size != headerSize + rows * columns) {
        if (why)
            *why = std::to_string(size) + " bytes do not hold the header and the " + std::to_string(rows) +
                   " x " + std::to_string(columns) + " cells it names";
        return false;
    }
    // Allocated after the length check, so the counts in a header cannot make the buffer larger
    // than the file. The header was already taken from the stream and is put back in front, since
    // Read expects the whole file image.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::copy(head, head + headerSize, bytes.begin());
    in.read(reinterpret_cast<char*>(bytes.data() + headerSize), static_cast<std::streamsize>(size - headerSize));
    if (!in) {
        if (why) *why = "it ended early";
        return false;
    }
    return Read(bytes, offsetForm, why);
}

bool BlockCellGrid::WriteFile(const std::filesystem::path& file, bool offsetForm) const {
    return WriteFileAtomically(file, Bytes(offsetForm));
}

// The air wall bit is tested first and hides the layer bits: 0x0A reads 2 on every layer, while
// 0x05 reads 1 on layers 0 and 2 and 0 on layer 1.
int BlockCellGrid::CellState(std::uint8_t cell, int layer) {
    if ((cell & 0x08) != 0) return 2;
    if (layer >= 0 && layer <= 2 && (cell & (1 << layer)) != 0) return 1;
    return 0;
}

// Layers 1 and 2 hold only blocked or free, so state 2 there clears the bit and reads back as 0.
// On layer 0, painting 2 over 0x03 gives 0x0A; painting 1 on layer 1 afterwards gives 0x02, so the
// wall is gone and layer 0 reads free.
void BlockCellGrid::SetLayerBlock(std::uint8_t& cell, int layer, int state) {
    cell = static_cast<std::uint8_t>(cell & ~0x08);
    if (layer == 1 || layer == 2) {
        const auto bit = static_cast<std::uint8_t>(1 << layer);
        cell = static_cast<std::uint8_t>(state == 1 ? cell | bit : cell & ~bit);
    } else if (layer == 0) {
        if (state == 2)
            cell = static_cast<std::uint8_t>((cell & ~0x01) | 0x08);
        else if (state == 1)
            cell = static_cast<std::uint8_t>(cell | 0x01);
        else
            cell = static_cast<std::uint8_t>(cell & ~0x01);
    }
}

// The start cell is painted unconditionally, even if it is an air wall or already in the wanted
// state; the tests apply to its neighbours. A start outside the grid paints nothing and answers 0.
std::size_t BlockCellGrid::Fill(int row, int column, int layer, int state,
                                const std::function<void(int, int, int)>& painted) {
    if (!Contains(row, column)) return 0;
    std::vector<std::uint8_t> visited(cells.size(), 0);
    return FillFrom(row, column, layer, state, painted, visited);
}

// The limits are inclusive and clipped to the grid. One visited array serves all the fills started
// here: painting state 2 on layer 1 leaves cells reading 0, so without it each later start would
// paint the same region again.
std::size_t BlockCellGrid::FillWindow(int rowMin, int rowMax, int columnMin, int columnMax, int layer, int state,
                                      const std::function<void(int, int, int)>& painted) {
    std::vector<std::uint8_t> visited(cells.size(), 0);
    std::size_t count = 0;
    for (int r = std::max(rowMin, 0); r <= rowMax && r < rowCount; ++r)
        for (int c = std::max(columnMin, 0); c <= columnMax && c < columnCount; ++c) {
            const int seen = CellState(At(r, c), layer);
            if (seen == 2) break;
            if (seen == state || visited[static_cast<std::size_t>(r) * columnCount + c]) continue;
            count += FillFrom(r, c, layer, state, painted, visited);
        }
    return count;
}

std::size_t BlockCellGrid::FillFrom(int row, int column, int layer, int state,
                                    const std::function<void(int, int, int)>& painted,
                                    std::vector<std::uint8_t>& visited) {
    // One frame per cell being scanned: the cell and the next window slot
    // (0 to 8, row-major over the 3 × 3 window), as the recursive form kept them.
    struct Frame {
        std::uint16_t row, column;
        std::uint8_t next;
    };
    std::vector<Frame> stack;
    std::size_t count = 0;
    auto paint = [&](int r, int c) {
        std::uint8_t& cell = At(r, c);
        SetLayerBlock(cell, layer, state);
        visited[static_cast<std::size_t>(r) * columnCount + c] = 1;
        ++count;
        if (painted) painted(r, c, CellState(cell, layer));
        stack.push_back({static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(c), 0});
    };
    paint(row, column);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const int r = frame.row, c = frame.column;
        int next = frame.next;
        bool descended = false;
        while (next < 9) {
            // Slots map to offsets by division: slot 5 is row 5 / 3 - 1 = 0 and column 5 % 3 - 1 =
            // 1, the neighbour in the next column. Slot 4 is the cell itself.
            const int nr = r + next / 3 - 1;
            const int nc = c + next % 3 - 1;
            if (nr < 0 || nr >= rowCount) {
                next = (next / 3 + 1) * 3;
                continue;
            }
            if (nc < 0 || nc >= columnCount) {
                ++next;
                continue;
            }
            // The air wall test comes before the visited test. When state 2 is painted on layer 0,
            // cells just painted, slot 4 among them, read 2 and end their row too.
            const int seen = CellState(At(nr, nc), layer);
            if (seen == 2) {
                // An air wall ends this row of the window.
                next = (next / 3 + 1) * 3;
                continue;
            }
            ++next;
            if (seen == state || visited[static_cast<std::size_t>(nr) * columnCount + nc]) continue;
            // The resume slot is stored before the push, so that this cell goes on with its next
            // neighbour once the whole branch under the new one is done.
            frame.next = static_cast<std::uint8_t>(next);
            paint(nr, nc);  // may move the stack: `frame` is not used after this
            descended = true;
            break;
        }
        if (!descended) stack.pop_back();
    }
    return count;
}

// --- the painter --------------------------------------------------------------------------------

void DrawCubeByMapId::ResetStatics() {
    GetBlockLayer = 0;
    grid_ = {};
    hasData = false;
    blockFilePath_.clear();
    mapKey_.reset();
    cubeRoot_.reset();
    cubes.clear();
    cursor_ = engine::Vector3::zero();
    materials = {};
    materialLoaded = {};
}

void DrawCubeByMapId::DrawMapCube(const std::string& path, const std::string& key) { Draw(path, key, false); }

void DrawCubeByMapId::DrawMergerMapCube(const std::string& path, const std::string& key) { Draw(path, key, true); }

void DrawCubeByMapId::Draw(const std::string& path, const std::string& key, bool offsetForm) {
    blockFilePath_ = path;
    // Drawing the same key again keeps the cubes, which are then moved and recoloured; a new key
    // drops them first, even if its file is then refused.
    if (mapKey_ != key) {
        ClearCube();
        mapKey_ = key;
    }
    if (!cubeRoot_)
        cubeRoot_ = engine::GameObject::Create(std::string(RootNamePrefix) + LayerName(GetBlockLayer));
    if (blockFilePath_.empty()) {
        engine::Debug::Log("DrawCubeByMapId: no block file to draw");
        return;
    }
    BlockCellGrid read;
    // A plain file has no offsets: the last ones stay.
    read.offsetX = grid_.offsetX;
    read.offsetZ = grid_.offsetZ;
    std::string why;
    if (!read.ReadFile(blockFilePath_, offsetForm, &why)) {
        engine::Debug::LogError(std::string("DrawCubeByMapId: ") + blockFilePath_ + " refused: " + why);
        return;
    }
    // Arrays kept from a file of another size would not fit this one.
    if (hasData && (read.rowCount != grid_.rowCount || read.columnCount != grid_.columnCount)) DropCubes();
    grid_ = std::move(read);
    if (!hasData) {
        cubes.assign(grid_.cells.size(), {});
        hasData = true;
    }
    for (int r = 0; r < grid_.rowCount; ++r)
        for (int c = 0; c < grid_.columnCount; ++c) {
            // Columns run along x and rows along z. The height is taken at the cell's corner and
            // the half-cell shift follows: with offsetX 100 in the offset form, column 3 samples x
            // = 103 and puts its cube at 103.5.
            cursor_.x = static_cast<float>(c + (offsetForm ? grid_.offsetX : 0));
            cursor_.z = static_cast<float>(r + (offsetForm ? grid_.offsetZ : 0));
            cursor_.y = GetHeight(cursor_.x, cursor_.y, cursor_.z);
            cursor_.x += 0.5f;
            cursor_.z += 0.5f;
            DrawCube(grid_.At(r, c), r, c, cursor_.x, cursor_.y, cursor_.z);
        }
    engine::Debug::Log(std::string("DrawCubeByMapId: ") + blockFilePath_ + " drawn, " +
                       std::to_string(grid_.rowCount) + " rows of " + std::to_string(grid_.columnCount) + " cells");
}

// Without an active terrain the given y comes back unchanged. The ray covers heights 1000 down to
// -1000 and the highest hit on either ground layer wins, so hits at 12 and 15 give 15.1. Because
// top starts at 0, lower ground, or hits on other layers alone, give 0.1, while no hit at all
// gives 1000.
float DrawCubeByMapId::GetHeight(float x, float y, float z) {
    if (!engine::Terrain::activeTerrain()) return y;
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(engine::Ray({x, 1000.0f, z}, {0.0f, -1.0f, 0.0f}), 2000.0f);
    if (hits.empty()) return 1000.0f;
    const int first = engine::LayerMask::NameToLayer(GroundLayerNames[0]);
    const int second = engine::LayerMask::NameToLayer(GroundLayerNames[1]);
    float top = 0.0f;
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        const int layer = hit.collider->gameObject()->layer();
        if (layer == first || layer == second) top = std::max(top, hit.point.y);
    }
    return top + 0.1f;
}

// Stores the byte, then creates or reuses the cube, so a repeated call for a cell moves the cube
// it has instead of adding another. A cell outside the grid is ignored.
void DrawCubeByMapId::DrawCube(std::uint8_t cell, int row, int column, float x, float y, float z) {
    if (!hasData || !grid_.Contains(row, column)) return;
    grid_.At(row, column) = cell;
    engine::Ref<engine::GameObject>& slot = cubes[static_cast<std::size_t>(row) * grid_.columnCount + column];
    if (!slot) {
        engine::GameObject* cube = engine::CreatePrimitive(engine::PrimitiveType::Cube);
        cube->SetName(runtime::Format(CubeNameFormat, row, column));
        slot = cube;
    }
    slot->transform()->SetPosition({x, y, z});
    if (cubeRoot_) slot->transform()->SetParent(cubeRoot_->transform(), true);
    UpdateCubeColor(slot.get(), GetLayerBlock(cell));
}

// The index is not checked here: UpdateCubeColor passes 0 to 2 after its own test and DrawCubeDemo
// passes 3.
std::shared_ptr<engine::Material> DrawCubeByMapId::MaterialOf(std::size_t index) {
    // Looked up once: a missing material is not searched for again on every cube.
    if (!materialLoaded[index]) {
        materials[index] = engine::Resources::Load<engine::Material>(MaterialNames[index]);
        materialLoaded[index] = true;
    }
    return materials[index];
}

void DrawCubeByMapId::UpdateCubeColor(engine::GameObject* cube, int state) {
    if (!cube || state < 0 || state > 2) return;
    if (auto* renderer = cube->GetComponent<engine::MeshRenderer>())
        renderer->SetSharedMaterial(MaterialOf(static_cast<std::size_t>(state)));
}

// The link from a cube back to its cell is its name. "4_12_BlockCube" has underscores at 1 and 4,
// giving row "4" and column "12" (length 4 - 1 - 1 = 2). A cube whose name does not parse, or
// whose numbers fall outside the present grid, yields nothing, and the painting calls ignore it.
std::optional<std::pair<int, int>> DrawCubeByMapId::CellOf(engine::GameObject* cube) {
    if (!cube || !hasData) return std::nullopt;
    const std::string& name = cube->name();
    const std::size_t first = name.find('_');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = name.find('_', first + 1);
    const auto row = Decimal(std::string_view(name).substr(0, first));
    const auto column = Decimal(std::string_view(name).substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
    if (!row || !column || !grid_.Contains(*row, *column)) return std::nullopt;
    return std::pair{*row, *column};
}

// Paints this one cell without spreading. The colour comes from reading the byte back, so asking
// for state 2 on layer 1 shows the material of state 0.
void DrawCubeByMapId::SetBlockState(engine::GameObject* cube, int state) {
    const auto cell = CellOf(cube);
    if (!cell) return;
    std::uint8_t& byte = grid_.At(cell->first, cell->second);
    SetLayerBlock(byte, state);
    UpdateCubeColor(cube, GetLayerBlock(byte));
}

void DrawCubeByMapId::SetAllState(engine::GameObject* cube, int state) {
    if (const auto cell = CellOf(cube)) UpdateCubeData(cell->first, cell->second, state);
}

namespace {
// Passed to the fills as their callback, which runs after the byte has changed. A cell without a
// cube gives null, which UpdateCubeColor ignores, so its data is still painted.
void Recolour(int row, int column, int state) {
    DrawCubeByMapId::UpdateCubeColor(DrawCubeByMapId::GetCube(row, column), state);
}
}  // namespace

void DrawCubeByMapId::UpdateCubeData(int row, int column, int state) {
    if (!hasData) return;
    grid_.Fill(row, column, GetBlockLayer, state, &Recolour);
}

void DrawCubeByMapId::UpdateAllCubeData(int rowMin, int rowMax, int columnMin, int columnMax, int state) {
    if (!hasData) return;
    grid_.FillWindow(rowMin, rowMax, columnMin, columnMax, GetBlockLayer, state, &Recolour);
}

engine::GameObject* DrawCubeByMapId::cubeRoot() { return cubeRoot_.get(); }

engine::GameObject* DrawCubeByMapId::GetCube(int row, int column) {
    if (!hasData || !grid_.Contains(row, column)) return nullptr;
    return cubes[static_cast<std::size_t>(row) * grid_.columnCount + column].get();
}

// Writes the offset form whichever form was drawn, so DrawMergerMapCube is the call that reads the
// result back.
bool DrawCubeByMapId::SaveBlockData() { return Save(true); }

bool DrawCubeByMapId::SaveMergerBlockData() { return Save(false); }

bool DrawCubeByMapId::Save(bool offsetForm) {
    if (!hasData) {
        engine::Debug::LogError("DrawCubeByMapId: no grid to save");
        return false;
    }
    if (blockFilePath_.empty() || !grid_.WriteFile(blockFilePath_, offsetForm)) {
        engine::Debug::LogError(std::string("DrawCubeByMapId: ") + blockFilePath_ + " cannot be written");
        return false;
    }
    engine::Debug::Log(std::string("DrawCubeByMapId: saved ") + blockFilePath_);
    return true;
}

// Leaves the root and the grid's offsets in place; the offsets carry over to a plain file drawn
// next. hasData must fall together with the arrays, since other methods index cells and cubes on
// its word.
void DrawCubeByMapId::DropCubes() {
    for (const engine::Ref<engine::GameObject>& cube : cubes)
        if (cube) engine::Object::Destroy(cube.get());
    cubes.clear();
    grid_.cells.clear();
    grid_.rowCount = grid_.columnCount = 0;
    hasData = false;
}

void DrawCubeByMapId::ClearCube() {
    if (!cubeRoot_ || !hasData) return;
    DropCubes();
}

void DrawCubeByMapId::RemoveAllCube() {
    // The cubes are not destroyed one by one as in DropCubes: DrawCube parents them to the root
    // and they are expected to go with it. The path and key stay set.
    if (cubeRoot_) engine::Object::DestroyImmediate(cubeRoot_.get());
    cubeRoot_.reset();
    cubes.clear();
    grid_.cells.clear();
    grid_.rowCount = grid_.columnCount = 0;
    hasData = false;
}

// The separate test for an empty id is needed because all_of is true for an empty range. From the
// working directory /srv, id "1001" gives "/srv/Obstacles/1001.bytes".
std::string DrawCubeByMapId::GetObsFilePathByMapId(const std::string& mapId) {
    // The id becomes part of a path: digits only, so it cannot leave the folder.
    if (mapId.empty() || !std::all_of(mapId.begin(), mapId.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        engine::Debug::LogError(std::string("DrawCubeByMapId: map id \"") + mapId + "\" refused (decimal digits only)");
        return {};
    }
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return runtime::Format(ObsPathFormat, here.string(), mapId);
}

// The cube is not entered in cubes or in the grid, so ClearCube and saving do not know of it; the
// caller has to keep the returned pointer to reach it again.
engine::GameObject* DrawCubeByMapId::DrawCubeDemo(engine::Transform* parent, const engine::Vector3& position) {
    engine::GameObject* cube = engine::CreatePrimitive(engine::PrimitiveType::Cube);
    cube->transform()->SetPosition(position);
    if (parent) cube->transform()->SetParent(parent, true);
    if (auto* renderer = cube->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(MaterialOf(3));
    return cube;
}

bool DrawCubeByMapId::ExportPng(const std::filesystem::path& file, int layer, int scale) {
    if (!hasData || grid_.cells.empty()) return false;
    const CellGridPicture picture(grid_.cells, grid_.columnCount, grid_.rowCount, layer, scale,
                                  &BlockCellGrid::CellState);
    return picture.WritePng(file);
}

}  // namespace zt
