/*
 * Builds skeleton and part prefabs and supplies them either as bundles of a set or through the
 * function given to SetActorPartMaker. The Register calls fill one process-wide registry, which
 * the maker reads anew on each request, so parts may be registered before or after the maker is
 * installed. A StaticState reset empties the registry together with the count of made parts, and
 * whatever a later test needs has to be registered again.
 */
#include "testing/AvatarPartBuilder.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "testing/BundleSetBuilder.h"
#include "world/avatar/ActorRes.h"
#include "world/avatar/AvatarScripts.h"
#include "world/avatar/CharacterBoneInfo.h"

namespace zt::testing {

namespace {

// Parts are keyed by kind and name, so a skeleton and a mesh may share a name. Assets are keyed by
// name alone, because the maker consults them only for kind 3.
struct Registry {
    std::map<std::pair<int, std::string>, std::shared_ptr<engine::Prefab>> parts;
    std::map<std::string, std::shared_ptr<engine::Object>> assets;
    std::map<std::string, std::vector<std::string>> modelBones;
    int made = 0;
};

// The first call creates the registry and adds the reset hook. The hook calls registry() again,
// which is fine later but must not happen while the static is still being initialized. A reset
// assigns over the object in place, so the pointer stays valid.
Registry& registry() {
    static Registry* current = [] {
        engine::StaticState::AddResetHook([] { registry() = Registry{}; });
        return new Registry();
    }();
    return *current;
}

// Each part of a path under the one before, reusing parts made already.
void AddBonePath(engine::Transform* root, const std::string& path) {
    engine::Transform* parent = root;
    std::size_t start = 0;
    // For "a/b" the passes take "a" from 0 to 1 and "b" from 2 to 3, then start is 4 and the loop
    // ends. When no slash is left, min turns npos into the path's end. Empty parts are skipped, so
    // "a//b" gives the same nodes.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        engine::Transform* next = nullptr;
        for (engine::Transform* child : parent->children())
            if (child->gameObject()->name() == part) next = child;
        if (!next) {
            next = engine::GameObject::Create(part)->transform();
            next->SetParent(parent, false);
        }
        parent = next;
    }
}

// The bone table is filled in index order, so bone 20 is entry 20 and sits at height 1.0. The hug
// point and the registered paths stay out of the table. A path such as "bone3/tip" hangs its node
// under the existing bone3, which is why the paths come last.
engine::GameObject* StockModel(const std::string& name) {
    engine::GameObject* model = engine::GameObject::Create(name);
    auto* bones = model->AddComponent<CharacterBoneInfo>();
    for (int i = 0; i < CharacterBoneInfo::MaxBones; ++i) {
        engine::GameObject* bone = engine::GameObject::Create("bone" + std::to_string(i));
        bone->transform()->SetParent(model->transform(), false);
        bone->transform()->SetLocalPosition(engine::Vector3(0, 0.05f * static_cast<float>(i), 0));
        bones->bones.emplace_back(bone->transform());
    }
    engine::GameObject* hug = engine::GameObject::Create(AvatarParts::StockHugBone);
    hug->transform()->SetParent(model->transform(), false);
    hug->transform()->SetLocalPosition(engine::Vector3(0, 1.2f, 0.3f));
    if (auto found = registry().modelBones.find(name); found != registry().modelBones.end())
        for (const std::string& path : found->second) AddBonePath(model->transform(), path);
    return model;
}

void InstallMaker(bool stock) {
    engine::ScriptRegistry::Install(engine::ScriptOrigin::Game, &RegisterAvatarScripts);
    // The order of the tests is the priority: a registered part, then a registered asset for kind
    // 3, then the stock objects. Kinds 0 and 4 get the full stock model and kind 2 a bare object.
    // Anything else gives an empty result, which is not counted as made.
    SetActorPartMaker([stock](int kind, const std::string& name) {
        Registry& parts = registry();
        ActorTemplete made;
        if (auto found = parts.parts.find({kind, name}); found != parts.parts.end())
            made.object = engine::Instantiate(found->second);
        else if (auto asset = parts.assets.find(name); kind == 3 && asset != parts.assets.end())
            made.asset = asset->second;
        else if (stock && (kind == 0 || kind == 4))
            made.object = StockModel(name);
        else if (stock && kind == 2)
            made.object = engine::GameObject::Create(name);
        if (made.get()) ++parts.made;
        return made;
    });
}

}  // namespace

SkeletonBuilder::SkeletonBuilder(std::string name, bool animator) : PrefabBuilder(std::move(name)) {
    engine::ScriptRegistry::Install(engine::ScriptOrigin::Game, &RegisterAvatarScripts);
    if (animator) root().Add("Animator");
}

PrefabNode& SkeletonBuilder::Bone(std::string name, PrefabNode* parent) {
    return (parent ? *parent : root()).Child(std::move(name));
}

SkeletonBuilder& SkeletonBuilder::BoneTable(const std::vector<PrefabNode*>& bones) {
    std::vector<PrefabValue> refs;
    // The reference needs a component to point at, so each listed bone gets a Transform entry.
    // Entries must not be null.
    for (PrefabNode* bone : bones) refs.emplace_back(bone->Add("Transform"));
    root().Add("CharacterBoneInfo").Set("bones", PrefabValue::List(refs));
    return *this;
}

SkeletonBuilder& SkeletonBuilder::FlatBones(int count, const std::string& prefix) {
    std::vector<PrefabNode*> bones;
    // Pointers to earlier bones are kept while siblings are added, so this relies on Child leaving
    // existing nodes where they are.
    for (int i = 0; i < count; ++i) bones.push_back(&Bone(prefix + std::to_string(i)));
    return BoneTable(bones);
}

PartBuilder::PartBuilder(std::string name, const std::vector<std::string>& boneIndexes)
    : PrefabBuilder(std::move(name)) {
    engine::ScriptRegistry::Install(engine::ScriptOrigin::Game, &RegisterAvatarScripts);
    for (std::size_t i = 0; i < boneIndexes.size(); ++i) {
        PrefabNode& mesh = root().Child("mesh" + std::to_string(i));
        mesh.Add("SkinnedMeshRenderer");
        mesh.Add("BoneIndex").Set("boneIndexes", boneIndexes[i]);
    }
}

// The table has this bone as its single entry, which makes it bone 0. Each call adds another
// CharacterBoneInfo, so call it once per part.
PartBuilder& PartBuilder::OwnBoneZero(const std::string& boneName) {
    PrefabNode& bone = root().Child(boneName);
    root().Add("CharacterBoneInfo").Set("bones", PrefabValue::List({PrefabValue(bone.Add("Transform"))}));
    return *this;
}

// The prefab is built here just to read its root name, which then names both the bundle and the
// asset file.
void AvatarParts::AddSkeleton(BundleSetBuilder& set, const PrefabBuilder& skeleton) {
    const std::string name = skeleton.Build().root().name();
    set.Bundle(7, name).AddPrefab("assets/skeleton/" + name + ".prefab", skeleton);
}

void AvatarParts::AddMesh(BundleSetBuilder& set, const PrefabBuilder& part) {
    const std::string name = part.Build().root().name();
    set.Bundle(9, name).AddPrefab("assets/mesh/" + name + ".prefab", part);
}

void AvatarParts::AddPrefab(BundleSetBuilder& set, const PrefabBuilder& prefab) {
    const std::string name = prefab.Build().root().name();
    set.Bundle(11, name).AddPrefab("assets/prefab/" + name + ".prefab", prefab);
}

void AvatarParts::Register(int kind, const PrefabBuilder& prefab) {
    auto made = prefab.Make();
    // std::move is only a cast here; the pointer is emptied inside the assignment, after the key
    // was read from it. An earlier part of the same kind and name is replaced.
    registry().parts[{kind, made->root().name()}] = std::move(made);
}

void AvatarParts::RegisterClip(const std::string& resourceName, std::shared_ptr<engine::Object> clip) {
    registry().assets[resourceName] = std::move(clip);
}

void AvatarParts::InstallStockMaker() { InstallMaker(true); }
void AvatarParts::InstallRegisteredOnly() { InstallMaker(false); }
int AvatarParts::MadeCount() { return registry().made; }

// Replaces the paths given before for this name. Only stock models made afterwards get them, as
// registered parts never pass through StockModel.
void AvatarParts::RegisterModelBones(const std::string& prefab, std::vector<std::string> paths) {
    registry().modelBones[prefab] = std::move(paths);
}

}  // namespace zt::testing
