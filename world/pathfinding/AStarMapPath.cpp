#include "world/pathfinding/AStarMapPath.h"

#include <algorithm>
#include <cmath>

#include "core/FileHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Primitives.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "world/pathfinding/CellGridPicture.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {

namespace {
SimpleWorld* World() { return SimpleWorld::GetInstance(); }
}  // namespace

// --- the viewer --------------------------------------------------------------------------------

AStarMapPathShow* AStarMapPathShow::GetInstance() {
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject* object = camera ? camera->gameObject() : nullptr;
    if (!object) return nullptr;
    if (auto* existing = object->GetComponent<AStarMapPathShow>()) return existing;
    return object->AddComponent<AStarMapPathShow>();
}

std::filesystem::path AStarMapPathShow::ToolFolder() { return engine::Application::dataRoot() / "tools" / "blockmaps"; }

bool AStarMapPathShow::IsValidMapName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<std::filesystem::path> AStarMapPathShow::MapFile(std::string_view name) {
    if (!IsValidMapName(name)) {
        engine::Debug::LogError("AStarMapPathShow: \"" + std::string(name) +
                                "\" is not a block map name (1 to 64 letters, digits, '_' or '-')");
        return std::nullopt;
    }
    return ToolFolder() / (std::string(name) + Extension);
}

void AStarMapPathShow::ReadMapData(const std::string& name) {
    if (name.empty()) return;
    const auto file = MapFile(name);
    if (!file) return;
    std::optional<std::vector<std::uint8_t>> bytes;
    FileHelper::LoadByteFile(file->string(), bytes);
    SimpleWorld* world = World();
    if (bytes && world->LoadBlockDate(*bytes)) {
        loadedName_ = name;
        savedPaintCount_ = paintCount;
    }
    SimpleWorld::pathLayer = 0;
    InitData(world->GetNumberOfSide_wide(), world->GetNumberOfSide_hight());
}

void AStarMapPathShow::PlaceGround() {
    if (engine::GameObject* ground = groundObject.get())
        ground->transform()->SetPosition(engine::Vector3(static_cast<float>(sizeWide / 2), height - 0.6f,
                                                         static_cast<float>(sizeHight / 2)));
}

void AStarMapPathShow::InitData(int wide, int hight) {
    sizeWide = lastWide = wide;
    sizeHight = lastHight = hight;
    while (engine::GameObject* old = engine::GameObject::Find(GroundObjectName)) engine::Object::DestroyImmediate(old);
    engine::GameObject* ground = engine::CreatePrimitive(engine::PrimitiveType::Cube);
    if (auto shader = engine::Shader::Find(GroundShaderName))
        if (auto* renderer = ground->GetComponent<engine::MeshRenderer>())
            renderer->SetSharedMaterial(std::make_shared<engine::Material>(shader));
    ground->SetName(GroundObjectName);
    ground->transform()->SetLocalScale(engine::Vector3(static_cast<float>(wide), 1.0f, static_cast<float>(hight)));
    groundObject = ground;
    PlaceGround();
    lastHeight = height;
    lastAlpha = alpha;
    UpdateColor();
    if (!lineMaterial)
        if (auto shader = engine::Shader::Find(LineShaderName)) lineMaterial = std::make_shared<engine::Material>(shader);
    IsHaveDate = true;
}

void AStarMapPathShow::UpdateColor() {
    freeColour.a = blockedColour.a = airWallColour.a = alpha;
}

void AStarMapPathShow::Clear() {
    lineMaterial.reset();
    if (engine::GameObject* ground = groundObject.get()) engine::Object::Destroy(ground);
    groundObject = nullptr;
}

void AStarMapPathShow::WriteMapData(const std::string& name) {
    if (!IsHaveDate) {
        engine::Debug::LogError("AStarMapPathShow: nothing was read, so nothing is written");
        return;
    }
    const SimpleWorld* world = World();
    const int wide = world->GetNumberOfSide_wide(), hight = world->GetNumberOfSide_hight();
    if (name.empty() || wide <= 0 || hight <= 0) return;
    const auto file = MapFile(name);
    if (!file) return;
    // The game's block file: wide, then hight, big-endian, then the rows.
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(wide >> 8), static_cast<std::uint8_t>(wide),
                                       static_cast<std::uint8_t>(hight >> 8), static_cast<std::uint8_t>(hight)};
    const auto& cells = world->GetSolidList();
    bytes.insert(bytes.end(), cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(wide) * hight);
    if (!WriteFileAtomically(*file, bytes)) {
        engine::Debug::LogError("AStarMapPathShow: " + file->string() + " cannot be written");
        return;
    }
    if (name == loadedName_) savedPaintCount_ = paintCount;
    engine::Debug::Log("AStarMapPathShow: block map written to " + file->string());
}

void AStarMapPathShow::WriteMapData() {
    if (IsHaveDate) WriteMapData(mapName);
}

void AStarMapPathShow::AutoSave() {
    if (!autoSave || !IsHaveDate || loadedName_.empty() || paintCount == savedPaintCount_) return;
    WriteMapData(loadedName_);
}

void AStarMapPathShow::Start() { saveTimer_ = FirstSaveDelay; }

void AStarMapPathShow::Update() {
    saveTimer_ -= engine::Time::deltaTime();
    if (saveTimer_ <= 0.0f) {
        saveTimer_ += SaveInterval;
        AutoSave();
    }
    if (!IsHaveDate) return;
    if (height != lastHeight) {
        lastHeight = height;
        PlaceGround();
    }
    if (alpha != lastAlpha) {
        lastAlpha = alpha;
        UpdateColor();
    }
    const SimpleWorld* world = World();
    if (world->GetNumberOfSide_wide() != lastWide || world->GetNumberOfSide_hight() != lastHight) {
        sizeWide = lastWide = world->GetNumberOfSide_wide();
        sizeHight = lastHight = world->GetNumberOfSide_hight();
        PlaceGround();
    }
}

void AStarMapPathShow::SetLayerBlock(int row, int column, int layer, int brushType) {
    SimpleWorld* world = World();
    if (!world->IsInBounds(row, column)) return;
    int cell = world->GetValue(row, column);
    if (layer == 1 || layer == 2) {
        cell = brushType == eBlockType_Block ? cell | (1 << layer) : cell & ~(1 << layer);
    } else if (layer == 0) {
        cell = brushType == eBlockType_Block ? cell | 0x01 : cell & ~0x01;
        cell = brushType == eBlockType_AirWall ? cell | 0x08 : cell & ~0x08;
    } else {
        return;
    }
    world->SetValue(row, column, static_cast<std::uint8_t>(cell));
    ++paintCount;
}

int AStarMapPathShow::GetLayerBlock(int row, int column, int layer) const {
    const int cell = World()->GetValue(row, column);
    if ((cell & 0x08) != 0 && viewLayer == 0) return 2;
    return layer >= 0 && layer <= 7 && (cell & (1 << layer)) != 0 ? 1 : 0;
}

bool AStarMapPathShow::CheckInScreen(const engine::Vector3& position) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(position);
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

void AStarMapPathShow::DrawQuads(int classification, const engine::Vector3& centre) const {
    const engine::Vector3 corners[4] = {{centre.x - 0.5f, centre.y, centre.z - 0.5f},
                                        {centre.x + 0.5f, centre.y, centre.z - 0.5f},
                                        {centre.x + 0.5f, centre.y, centre.z + 0.5f},
                                        {centre.x - 0.5f, centre.y, centre.z + 0.5f}};
    if (std::none_of(std::begin(corners), std::end(corners), CheckInScreen)) return;
    engine::Color colour = engine::Color::white();
    switch (classification) {
        case 0: if (!showFree) return; colour = freeColour; break;
        case 1: if (!showBlocked) return; colour = blockedColour; break;
        case 2: if (!showAirWall) return; colour = airWallColour; break;
        default: break;
    }
    engine::GL::Begin(engine::GL::QUADS);
    engine::GL::Color(colour);
    for (const engine::Vector3& corner : corners) engine::GL::Vertex(corner);
    engine::GL::End();
}

void AStarMapPathShow::Show() {
    const SimpleWorld* world = World();
    if (!isShow || !lineMaterial || world->GetNumberOfSide_hight() <= 0) return;
    engine::GL::PushMatrix();
    lineMaterial->SetPass(0);
    const int wide = world->GetNumberOfSide_wide(), hight = world->GetNumberOfSide_hight();
    for (int r = 0; r < hight; ++r)
        for (int c = 0; c < wide; ++c)
            DrawQuads(GetLayerBlock(r, c, viewLayer),
                      engine::Vector3(static_cast<float>(c) + 0.5f, height, static_cast<float>(r) + 0.5f));
    engine::GL::PopMatrix();
}

void AStarMapPathShow::OnPostRender() {
    if (AStarMapPathShow* viewer = GetInstance()) viewer->Show();
}

bool AStarMapPathShow::ExportPng(std::string_view name, std::span<const engine::Vector3> path, int scale) const {
    if (!MapFile(name)) return false;
    const SimpleWorld* world = World();
    CellGridPicture picture(world->GetSolidList(), world->GetNumberOfSide_wide(), world->GetNumberOfSide_hight(),
                            viewLayer, scale);
    picture.DrawPath(path);
    return picture.WritePng(ToolFolder() / (std::string(name) + ".png"));
}

// --- the brush ---------------------------------------------------------------------------------

namespace {
// The object the brush goes on, while the game runs; null (and an error) otherwise.
engine::GameObject* BrushHolder() {
    engine::GameObject* object = engine::GameObject::FindWithTag(AStarMapPathBrush::BrushTag);
    if (!object) {
        engine::Debug::LogError(std::string("AStarMapPathBrush: no object is tagged ") + AStarMapPathBrush::BrushTag);
        return nullptr;
    }
    if (!engine::Application::isPlaying()) {
        engine::Debug::LogError("AStarMapPathBrush: the brush paints only while the game runs");
        return nullptr;
    }
    return object;
}
}  // namespace

void AStarMapPathBrush::Brush_Map() {
    engine::GameObject* object = BrushHolder();
    if (!object) return;
    if (object->GetComponent<AStarMapPathBrush>())
        engine::Debug::Log("AStarMapPathBrush: the brush is there already");
    else
        object->AddComponent<AStarMapPathBrush>();
}

void AStarMapPathBrush::Brush_Map_Remove() {
    engine::GameObject* object = BrushHolder();
    if (!object) return;
    if (auto* brush = object->GetComponent<AStarMapPathBrush>()) engine::Object::Destroy(brush);
}

void AStarMapPathBrush::OnGUI() {
    panelOpen = engine::GUILayout::Toggle(panelOpen, PanelToggle);
    if (!panelOpen) return;
    GUIStart();
    engine::GUILayout::FlexibleSpace();
    GUIMapName();
    engine::GUILayout::FlexibleSpace();
    GUIMapHight();
    engine::GUILayout::FlexibleSpace();
    GUIMapAlpha();
    engine::GUILayout::FlexibleSpace();
    GUIMapBrushType();
    engine::GUILayout::FlexibleSpace();
    GUIMapBrushLayer();
    engine::GUILayout::FlexibleSpace();
    GUISave();
}

void AStarMapPathBrush::GUIStart() {
    if (engine::GUILayout::Button(ReadButton, 100.0f))
        if (AStarMapPathShow* viewer = AStarMapPathShow::GetInstance()) viewer->ReadMapData(mapName);
}

void AStarMapPathBrush::GUIMapName() {
    engine::GUILayout::BeginHorizontal(350.0f);
    engine::GUILayout::Label("Map name");
    mapName = engine::GUILayout::TextField(NameField, mapName);
    engine::GUILayout::EndHorizontal();
    if (AStarMapPathShow* viewer = AStarMapPathShow::GetInstance()) viewer->mapName = mapName;
}

void AStarMapPathBrush::GUIMapHight() {
    engine::GUILayout::BeginHorizontal();
    engine::GUILayout::Label("Height " + std::to_string(height));
    height = engine::GUILayout::HorizontalSlider(HeightSlider, height, 0.0f, 300.0f, 100.0f);
    engine::GUILayout::EndHorizontal();
    if (AStarMapPathShow* viewer = AStarMapPathShow::GetInstance()) viewer->height = height;
}

void AStarMapPathBrush::GUIMapAlpha() {
    engine::GUILayout::BeginHorizontal();
    engine::GUILayout::Label("Alpha " + std::to_string(alpha));
    alpha = engine::GUILayout::HorizontalSlider(AlphaSlider, alpha, 0.0f, 1.0f, 100.0f);
    engine::GUILayout::EndHorizontal();
    if (AStarMapPathShow* viewer = AStarMapPathShow::GetInstance()) viewer->alpha = alpha;
}

void AStarMapPathBrush::GUIMapBrushType() {
    engine::GUILayout::BeginHorizontal();
    engine::GUILayout::Label("Brush " + std::to_string(brushType));
    brushType = engine::GUILayout::SelectionGrid(TypeGrid, brushType, brushTypeLabels, 3);
    engine::GUILayout::EndHorizontal();
}

void AStarMapPathBrush::GUIMapBrushLayer() {
    engine::GUILayout::BeginHorizontal();
    engine::GUILayout::Label("Layer " + std::to_string(brushLayer));
    brushLayer = engine::GUILayout::SelectionGrid(LayerGrid, brushLayer, layerLabels, 3);
    engine::GUILayout::EndHorizontal();
    if (AStarMapPathShow* viewer = AStarMapPathShow::GetInstance()) viewer->viewLayer = brushLayer;
}

void AStarMapPathBrush::GUISave() {
    if (engine::GUILayout::Button(SaveButton, 100.0f))
        if (AStarMapPathShow* viewer = AStarMapPathShow::GetInstance()) viewer->WriteMapData(mapName);
}

bool AStarMapPathBrush::CheckMouseDown() {
    if (engine::Input::GetMouseButtonDown(0)) {
        dragging = true;
        pressPosition = lastMousePosition = engine::Input::mousePosition();
        paintedAtPress = false;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        dragging = false;
        pressPosition = engine::Vector3::zero();
    }
    return dragging;
}

void AStarMapPathBrush::Update() {
    if (panelOpen || !CheckMouseDown()) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    if (mouse != lastMousePosition) {
        HandMouseDrag();
        lastMousePosition = mouse;
    } else if (!paintedAtPress) {
        HandMouseDown();
        paintedAtPress = true;
    }
}

void AStarMapPathBrush::Paint(const engine::Vector3& ground) const {
    AStarMapPathShow::SetLayerBlock(static_cast<int>(ground.z), static_cast<int>(ground.x), brushLayer, brushType);
}

void AStarMapPathBrush::HandMouseDown() { Paint(GetHitTerrainPoint(pressPosition)); }

std::vector<engine::Vector3> AStarMapPathBrush::StrokePoints(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = b - a;
    const float length = d.magnitude();
    if (length <= 1.0f) return {a, b};
    std::vector<engine::Vector3> points;
    const engine::Vector3 unit = d * (1.0f / length);
    for (int i = 1; i <= static_cast<int>(length); ++i) points.push_back(a + unit * static_cast<float>(i));
    if (points.back() != b) points.push_back(b);
    return points;
}

void AStarMapPathBrush::HandMouseDrag() {
    strokePoints = StrokePoints(GetHitTerrainPoint(lastMousePosition), GetHitTerrainPoint(engine::Input::mousePosition()));
    for (const engine::Vector3& point : strokePoints) Paint(point);
}

engine::Vector3 AStarMapPathBrush::GetHitTerrainPoint(const engine::Vector3& screenPosition) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3::zero();
    const int terrainLayer = engine::LayerMask::NameToLayer(TerrainLayerName);
    std::optional<engine::Vector3> best;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(screenPosition), 2000.0f)) {
        const engine::GameObject* object = hit.collider ? hit.collider->gameObject() : nullptr;
        if (!object) continue;
        const bool onTerrain = terrainLayer >= 0 && object->layer() == terrainLayer;
        if (!onTerrain && object->name() != AStarMapPathShow::GroundObjectName) continue;
        if (!best || hit.point.y > best->y) best = hit.point;
    }
    return best.value_or(engine::Vector3::zero());
}

}  // namespace zt
