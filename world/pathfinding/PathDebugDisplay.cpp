/*
 * Draws the walkable grid for developers and lets them paint it. ShowCube keeps a pointer to a
 * cell vector handed over through SetDate, outlines its cells as gizmos, and edits their bits in
 * place when a held mouse button and a number key lead from Update through a terrain ray cast to
 * SetCubflag. ShowWire reads SimpleWorld afresh at each render and draws lines for cells, marks,
 * shapes and paths, or exports cells and paths as a picture. Both sort cell bytes through
 * CellState. ShowWire renders nothing until lineMaterial is set, which Init does once the grid has
 * two positive sides.
 */
#include "world/pathfinding/PathDebugDisplay.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Shader.h"
#include "world/pathfinding/Block2D.h"
#include "world/pathfinding/CellGridPicture.h"
#include "world/pathfinding/RuntimePathSmoother.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {

namespace {

// Bit 3 is tested first and whatever the layer, so an air wall wins over a blocked bit: 0x0A gives
// 2 on layer 1, while 0x02 gives 1 there and 0 on layer 0. The range check also keeps the shift
// count valid.
int CellState(int cellByte, int layer) {
    if ((cellByte & 0x08) != 0) return 2;
    if (layer >= 0 && layer <= 2 && ((cellByte >> layer) & 1) != 0) return 1;
    return 0;
}

void SetBit(std::uint8_t& cell, int bit, bool on) {
    if (on)
        cell = static_cast<std::uint8_t>(cell | (1u << bit));
    else
        cell = static_cast<std::uint8_t>(cell & ~(1u << bit));
}

// One immediate draw of line pairs (start, end, start, end...) in one colour.
void Lines(std::initializer_list<engine::Vector3> ends, const engine::Color& colour) {
    // Vertices are taken in pairs, so the list needs an even number of points.
    engine::GL::Begin(engine::GL::LINES);
    engine::GL::Color(colour);
    for (const engine::Vector3& end : ends) engine::GL::Vertex(end);
    engine::GL::End();
}

}  // namespace

// The vector is neither copied nor owned, so it must outlive its use here. Null is accepted and
// turns off drawing and painting through HasGrid.
void ShowCube::SetDate(std::vector<std::uint8_t>* grid, int wideCount, int hightCount, float shiftX, float shiftZ) {
    blockGrid = grid;
    wide = wideCount;
    hight = hightCount;
    offsetX = shiftX;
    offsetZ = shiftZ;
}

bool ShowCube::HasGrid() const {
    // The signs are checked before the casts, since a negative side would become a huge unsigned
    // number. Multiplying as size_t avoids int overflow.
    return blockGrid && wide > 0 && hight > 0 &&
           blockGrid->size() >= static_cast<size_t>(wide) * static_cast<size_t>(hight);
}

int ShowCube::GetLayerBlock(int cellByte) { return CellState(cellByte, blockLayer); }

void ShowCube::OnDrawGizmos() {
    shownLayer = blockLayer;
    if (!HasGrid()) return;
    for (int r = 0; r < hight; ++r)
        for (int c = 0; c < wide; ++c) {
            // Cells are stored row by row: with 10 columns, row 2 and column 3 is index 23.
            const int state = CellState((*blockGrid)[static_cast<size_t>(r * wide + c)], shownLayer);
            UpdateCubeColor(state, {static_cast<float>(c) + offsetX + 0.5f, drawHeight,
                                    static_cast<float>(r) + offsetZ + 0.5f});
        }
}

// A state whose show flag is off draws nothing; with the default flags only free cells appear.
void ShowCube::UpdateCubeColor(int state, const engine::Vector3& position) const {
    engine::Color colour;
    if (state == 2 && showAirWall)
        colour = engine::Color::yellow();
    else if (state == 1 && showBlocked)
        colour = engine::Color::red();
    else if (state == 0 && showFree)
        colour = engine::Color::white();
    else
        return;
    engine::DebugDraw::SetGizmoColor(colour);
    engine::DebugDraw::DrawWireCube(position, {1.0f, 0.0f, 1.0f});
}

void ShowCube::Update() {
    // The button must be held together with a key; when several keys are down, the lowest number
    // wins.
    if (!engine::Input::GetMouseButton(0)) return;
    if (engine::Input::GetKey(engine::KeyCode::Alpha1))
        PayCastTerrain(false, false);
    else if (engine::Input::GetKey(engine::KeyCode::Alpha2))
        PayCastTerrain(true, false);
    else if (engine::Input::GetKey(engine::KeyCode::Alpha3))
        PayCastTerrain(false, true);
}

void ShowCube::PayCastTerrain(bool block, bool airWall) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const int terrain = engine::LayerMask::NameToLayer(terrainLayerName);
    // A negative index must not reach the shift below, which turns the layer index into a one-bit
    // mask, for example 8 into 256.
    if (terrain < 0) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit,
                                  engine::Physics::Infinity, 1 << terrain))
        return;
    SetCubflag(blockLayer, block, airWall, hit.point);
}

void ShowCube::SetCubflag(int layer, bool block, bool airWall, const engine::Vector3& point) {
    if (!HasGrid()) return;
    // Points left of or below the grid are outside it too, not column or row 0.
    if (point.x < 0.0f || point.z < 0.0f) return;
    // Truncation picks the cell: x 3.7 and z 2.2 give column 3, row 2.
    const int column = static_cast<int>(point.x);
    const int row = static_cast<int>(point.z);
    if (column >= wide || row >= hight) return;
    std::uint8_t& cell = (*blockGrid)[static_cast<size_t>(row * wide + column)];
    switch (layer) {
        case 0:
            SetBit(cell, 0, block);
            // The air wall bit is shared by all layers but is written only here, so painting on
            // layer 0 as free or blocked also clears it.
            SetBit(cell, 3, airWall);
            break;
        case 1:
            SetBit(cell, 1, block);
            break;
        case 2:
            SetBit(cell, 2, block);
            break;
        default:
            break;
    }
}

ShowWire* ShowWire::GetInstance() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !camera->gameObject()) return nullptr;
    if (auto* wire = camera->gameObject()->GetComponent<ShowWire>()) return wire;
    return camera->gameObject()->AddComponent<ShowWire>();
}

void ShowWire::Init() {
    const SimpleWorld* world = SimpleWorld::GetInstance();
    // A world with no cells and no sides counts as not loaded yet and is passed over silently; a
    // grid with cells or one side set but no usable area reaches the error below.
    if (world->GetSolidList().empty() && world->GetNumberOfSide_wide() == 0 && world->GetNumberOfSide_hight() == 0)
        return;
    if (world->GetNumberOfSide_wide() > 0 && world->GetNumberOfSide_hight() > 0) {
        offsetX = 0.0f;
        offsetZ = 0.0f;
        // The material is made once and then kept. If the shader is not found it stays null, and
        // OnPostRender returns early.
        if (!lineMaterial)
            if (auto shader = engine::Shader::Find(lineShaderName))
                lineMaterial = std::make_shared<engine::Material>(shader);
        return;
    }
    engine::Debug::LogError("ShowWire: the block grid is empty (" + std::to_string(world->GetNumberOfSide_wide()) +
                            " columns, " + std::to_string(world->GetNumberOfSide_hight()) + " rows)");
}

void ShowWire::Show(bool on) {
    // isShow is static, so the comparison is with the last state set through any instance, and
    // Init runs only on a change.
    if (on == isShow) return;
    Init();
    SetEnabled(on);
    isShow = on;
}

void ShowWire::SetRuntimePathSmoother(int id, std::shared_ptr<RuntimePathSmoother> follower) {
    // An id already in the map has its path replaced. A null follower stays in the map, but
    // drawing and export skip it.
    paths[id] = std::move(follower);
}

int ShowWire::GetLayerBlock(int cellByte) const { return CellState(cellByte, shownLayer); }

void ShowWire::DrawWireCube(const engine::Vector3& centre, const engine::Color& colour, float size) {
    // The outline is a flat square around the centre: size 1 puts the corners 0.5 away in x and z,
    // and four edges take eight end points.
    const float h = size * 0.5f;
    const engine::Vector3 a = centre + engine::Vector3(-h, 0.0f, -h);
    const engine::Vector3 b = centre + engine::Vector3(h, 0.0f, -h);
    const engine::Vector3 c = centre + engine::Vector3(h, 0.0f, h);
    const engine::Vector3 d = centre + engine::Vector3(-h, 0.0f, h);
    Lines({a, b, b, c, c, d, d, a}, colour);
}

void ShowWire::RenderPath(RuntimePathSmoother& follower, const engine::Color& colour) const {
    const std::vector<engine::Vector3>& points = follower.GetShowPath();
    if (points.size() < 2) return;
    engine::GL::Begin(engine::GL::LINES);
    engine::GL::Color(colour);
    // Each inner point is sent twice, as the end of one segment and the start of the next, so 4
    // points give 3 segments. Their own height is replaced by drawHeight to keep the path level
    // with the cells.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        engine::GL::Vertex3(points[i].x, drawHeight, points[i].z);
        engine::GL::Vertex3(points[i + 1].x, drawHeight, points[i + 1].z);
    }
    engine::GL::End();
}

void ShowWire::OnPostRender() {
    const SimpleWorld* world = SimpleWorld::GetInstance();
    const int wide = world->GetNumberOfSide_wide();
    const int hight = world->GetNumberOfSide_hight();
    const std::vector<std::uint8_t>& grid = world->GetSolidList();
    const std::vector<std::uint8_t>& marks = world->GetDynSolidList();
    const size_t cells = static_cast<size_t>(wide) * static_cast<size_t>(hight);
    // This return comes before PushMatrix, so the push and pop stay balanced. It also ensures that
    // every index below row * wide + column lies inside the grid.
    if (!lineMaterial || wide <= 0 || hight <= 0 || grid.size() < cells) return;
    engine::GL::PushMatrix();
    // The material pass has to be active before the immediate-mode lines are issued.
    lineMaterial->SetPass(0);
    const float size = SimpleWorld::cellSize;
    auto centre = [&](int r, int c) {
        return engine::Vector3((static_cast<float>(c) + 0.5f) * size + offsetX, drawHeight,
                               (static_cast<float>(r) + 0.5f) * size + offsetZ);
    };
    for (int r = 0; r < hight; ++r)
        for (int c = 0; c < wide; ++c) {
            const int state = GetLayerBlock(grid[static_cast<size_t>(r * wide + c)]);
            // Blocked cells are left out, so they show as gaps between the outlines.
            if (state == 1) continue;
            DrawWireCube(centre(r, c), state == 2 ? engine::Color::black() : engine::Color::green(), 1.0f);
        }
    // The marks are a separate vector whose length is checked on its own; when it is too short,
    // only this layer is skipped. Red goes over the cell outlines drawn before it.
    if (marks.size() >= cells)
        for (int r = 0; r < hight; ++r)
            for (int c = 0; c < wide; ++c) {
                const size_t i = static_cast<size_t>(r * wide + c);
                if (marks[i] != 0 && GetLayerBlock(grid[i]) != 1) DrawWireCube(centre(r, c), engine::Color::red(), 1.0f);
            }
    if (const auto* shapes = world->GetDynBlocks())
        for (const auto& [id, shape] : *shapes) {
            if (const auto* rectangle = dynamic_cast<const Rectangle*>(shape.get())) {
                const auto& corners = rectangle->corners;
                if (corners.empty()) continue;
                // Shapes are two-dimensional, so their y becomes the world z.
                auto at = [&](const engine::Vector2& p) { return engine::Vector3(p.x, drawHeight, p.y); };
                // This is the closing edge from the last corner to the first; the loop adds the
                // rest, so four corners give 1 + 3 edges.
                Lines({at(corners.back()), at(corners.front())}, engine::Color::yellow());
                for (size_t i = 0; i + 1 < corners.size(); ++i)
                    Lines({at(corners[i]), at(corners[i + 1])}, engine::Color::yellow());
            } else if (const auto* circle = dynamic_cast<const Circle*>(shape.get()); circle && circle->radius > 0.0f) {
                constexpr int sides = 20;
                auto rim = [&](int k) {
                    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / sides;
                    return engine::Vector3(circle->position.x + circle->radius * std::cos(angle), drawHeight,
                                           circle->position.y + circle->radius * std::sin(angle));
                };
                // Each step turns 18 degrees, and rim(20) comes round to rim(0), closing the
                // outline. With radius 2 at (5, 5), rim(0) is x 7, z 5 and rim(5) is x 5, z 7.
                for (int k = 0; k < sides; ++k) Lines({rim(k), rim(k + 1)}, engine::Color::yellow());
            }
        }
    for (const auto& [id, follower] : paths)
        if (follower) RenderPath(*follower, engine::Color::white());
    engine::GL::PopMatrix();
}

bool ShowWire::ExportPng(const std::filesystem::path& file, int scale) const {
    const SimpleWorld* world = SimpleWorld::GetInstance();
    // The picture knows air walls on layer 0 only; the display shows them on
    // every layer, so each cell goes in as the layer-0 byte of its state here.
    std::vector<std::uint8_t> states;
    states.reserve(world->GetSolidList().size());
    for (const std::uint8_t cell : world->GetSolidList()) {
        const int state = GetLayerBlock(cell);
        // With shownLayer 1, a cell of 0x02 has state 1 and is stored as 0x01, which the picture
        // reads as blocked on its layer 0.
        states.push_back(state == 2 ? 0x08 : state == 1 ? 0x01 : 0x00);
    }
    CellGridPicture picture(states, world->GetNumberOfSide_wide(), world->GetNumberOfSide_hight(), 0, scale);
    for (const auto& [id, follower] : paths) {
        if (!follower) continue;
        const std::vector<engine::Vector3>& points = follower->GetShowPath();
        if (points.size() > 1) picture.DrawPath(points);
    }
    return picture.WritePng(file);
}

}  // namespace zt
