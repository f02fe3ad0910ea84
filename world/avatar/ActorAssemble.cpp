#include "world/avatar/ActorAssemble.h"

#include <string>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/CharacterBoneInfo.h"

namespace zt {

namespace {

std::unordered_map<std::string, std::vector<std::string>>& ModelBones() {
    static std::unordered_map<std::string, std::vector<std::string>> bones = [] {
        engine::StaticState::AddResetHook([] { ModelBones().clear(); });
        return std::unordered_map<std::string, std::vector<std::string>>();
    }();
    return bones;
}

// Makes each part of a path under the one before, reusing parts made already.
void AddBonePath(engine::Transform* root, const std::string& path) {
    engine::Transform* parent = root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        engine::Transform* next = nullptr;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->name() == part) next = parent->GetChild(i);
        if (!next) {
            next = engine::GameObject::Create(part)->transform();
            next->SetParent(parent, false);
        }
        parent = next;
    }
}

}  // namespace

void ActorAssemble::RegisterModelBones(const std::string& prefab, std::vector<std::string> paths) {
    ModelBones()[prefab] = std::move(paths);
}

void ActorAssemble::Create(const ActorResData& data, engine::GameObject* owner, const InstanceLoadedCallBack& callBack) {
    Start(data.ActorBone, owner, callBack);
}

void ActorAssemble::Create(const SimpleActorElementData& data, engine::GameObject* owner,
                           const InstanceLoadedCallBack& callBack) {
    Start(data.get_mesh(), owner, callBack);
}

void ActorAssemble::Start(std::string name, engine::GameObject* owner, const InstanceLoadedCallBack& callBack) {
    modelName_ = std::move(name);
    owner_ = owner;
    callBack_ = callBack;
    waiting_ = true;
    SingleBase<ActorAssembleMgr>::GetInstance()->AddActorCreator(kind_, this);
}

void ActorAssemble::Reset(int kind) {
    kind_ = kind;
    modelName_.clear();
    owner_ = nullptr;
    callBack_ = nullptr;
    waiting_ = false;
    dropped_ = false;
}

void ActorAssemble::Finish() {
    if (!waiting_) return;
    waiting_ = false;
    // An owner gone while its parts loaded has nobody to tell.
    if (!owner_) return;
    InstanceLoadedCallBack callBack = callBack_;
    if (callBack) callBack();
}

engine::GameObject* ActorAssemble::Generate(engine::GameObject* /*owner*/) {
    if (modelName_.empty()) return nullptr;
    engine::GameObject* model = engine::GameObject::Create(modelName_);
    auto* bones = model->AddComponent<CharacterBoneInfo>();
    for (int i = 0; i < CharacterBoneInfo::MaxBones; ++i) {
        engine::GameObject* bone = engine::GameObject::Create("bone" + std::to_string(i));
        bone->transform()->SetParent(model->transform(), false);
        bone->transform()->SetLocalPosition(engine::Vector3(0, 0.05f * static_cast<float>(i), 0));
        bones->bones.emplace_back(bone->transform());
    }
    engine::GameObject* hug = engine::GameObject::Create(FixtureHugBone);
    hug->transform()->SetParent(model->transform(), false);
    hug->transform()->SetLocalPosition(engine::Vector3(0, 1.2f, 0.3f));
    if (auto found = ModelBones().find(modelName_); found != ModelBones().end())
        for (const std::string& path : found->second) AddBonePath(model->transform(), path);
    return model;
}

}  // namespace zt
