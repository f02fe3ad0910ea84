#include "world/avatar/ActorAssemble.h"

#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/CharacterBoneInfo.h"

namespace zt {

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
    return model;
}

}  // namespace zt
