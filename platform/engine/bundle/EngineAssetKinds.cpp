/*
 * Decodes animation clips, animator controllers and meshes, and hands the three decoders to the
 * kind table through a callback. Each decoder parses its message first and returns null if that
 * fails. Controllers reach their clips and base controller through the context, so those are
 * resolved while the controller is being decoded; clips and meshes need no other asset.
 */
#include "platform/engine/bundle/EngineAssetKinds.h"

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/bundle/engine_assets.pb.h"

namespace engine {

namespace {

template <class Message>
bool Parse(const pb::Asset& asset, Message& message) {
    if (message.ParseFromString(asset.data())) return true;
    Debug::LogWarning("Asset " + asset.path() + " (" + asset.kind() + "): its data is broken");
    return false;
}

std::shared_ptr<Object> DecodeClip(const pb::Asset& asset, AssetContext&) {
    pb::AnimationClipData data;
    if (!Parse(asset, data)) return nullptr;
    auto clip = std::make_shared<AnimationClip>(asset.name(), data.length(), data.loop());
    clip->frameRate = data.framerate();
    clip->wrapMode = static_cast<WrapMode>(data.wrapmode());
    std::vector<AnimationEvent> events;
    for (const auto& e : data.events())
        events.push_back({e.time(), e.functionname(), e.stringparameter(), e.floatparameter(), e.intparameter()});
    clip->SetEvents(std::move(events));
    return clip;
}

// An empty reference means no clip and skips Resolve, so it neither logs a warning nor marks the
// context as unresolved. An asset of another type also gives null.
AnimationClipPtr ClipOf(const pb::AssetRef& ref, AssetContext& context) {
    if (ref.asset().empty()) return nullptr;
    return std::dynamic_pointer_cast<AnimationClip>(context.Resolve(ref));
}

// A base reference decides the form: with one, an override controller is built and the stored
// states are not read; without one, the overrides are not read.
std::shared_ptr<Object> DecodeController(const pb::Asset& asset, AssetContext& context) {
    pb::AnimatorControllerData data;
    if (!Parse(asset, data)) return nullptr;
    if (!data.base().asset().empty()) {
        auto base = std::dynamic_pointer_cast<RuntimeAnimatorController>(context.Resolve(data.base()));
        // The base is null when it could not be resolved. The override controller is still
        // returned, and the mark on the context tells the caller that it is incomplete.
        auto overrides = std::make_shared<AnimatorOverrideController>(base);
        overrides->SetName(asset.name());
        for (const auto& o : data.overrides()) overrides->Set(o.original(), ClipOf(o.clip(), context));
        return overrides;
    }
    auto controller = std::make_shared<RuntimeAnimatorController>(asset.name());
    // has_speed tells a stored 0 from an absent speed; only the absent one becomes 1.
    for (const auto& state : data.states())
        controller->AddState(state.name(), ClipOf(state.clip(), context), state.has_speed() ? state.speed() : 1.0f);
    return controller;
}

std::shared_ptr<Object> DecodeMesh(const pb::Asset& asset, AssetContext&) {
    pb::MeshData data;
    if (!Parse(asset, data)) return nullptr;
    // Vertices are flat x, y, z triples. Nine numbers make 3 vertices, which then need 6 uv
    // numbers and 9 normal numbers, or none of either.
    const auto vertexCount = static_cast<size_t>(data.vertices_size() / 3);
    if (data.vertices_size() % 3 != 0 || (data.uv_size() != 0 && data.uv_size() != 2 * static_cast<int>(vertexCount)) ||
        (data.normals_size() != 0 && data.normals_size() != data.vertices_size())) {
        Debug::LogWarning("Mesh " + asset.path() + ": its arrays do not match its vertices");
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(asset.name());
    std::vector<Vector3> vertices;
    vertices.reserve(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i)
        vertices.emplace_back(data.vertices(3 * i), data.vertices(3 * i + 1), data.vertices(3 * i + 2));
    // Vertices go in before the triangles, so that SetTriangles can refuse indices that do not fit
    // them.
    mesh->SetVertices(std::move(vertices));
    if (!mesh->SetTriangles({data.triangles().begin(), data.triangles().end()})) return nullptr;
    for (int i = 0; i + 1 < data.uv_size(); i += 2) mesh->uv.emplace_back(data.uv(i), data.uv(i + 1));
    for (int i = 0; i + 2 < data.normals_size(); i += 3)
        mesh->normals.emplace_back(data.normals(i), data.normals(i + 1), data.normals(i + 2));
    return mesh;
}

}  // namespace

void RegisterEngineAssetKinds(const std::function<void(std::string kind, AssetKinds::Decoder decoder)>& add) {
    add("AnimationClip", &DecodeClip);
    add("AnimatorController", &DecodeController);
    add("Mesh", &DecodeMesh);
}

}  // namespace engine
