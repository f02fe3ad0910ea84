#include "world/avatar/CharacterInstance.h"

#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorAssemble.h"

namespace zt {

namespace {
ActorAssembleMgr* Assembler() { return SingleBase<ActorAssembleMgr>::GetInstance(); }

void Release(ActorAssemble*& assemble) {
    if (assemble) Assembler()->RemoveActorCreator(assemble);
    assemble = nullptr;
}

// A model given up leaves its body at once, as one going back to a cache
// would: what the body goes through before the model is gone (parked in the
// pool, switched off, searched for parts) no longer walks it.
void DropModel(engine::GameObject* model) {
    if (!model) return;
    model->transform()->SetParent(nullptr, false);
    engine::Object::Destroy(model);
}
}  // namespace

bool CharacterInstance::Create(const ActorResData& data, bool hide) {
    hidden = hide;
    assembleKind = 1;
    actorResData = data;
    if (hidden) return true;
    StartAssemble(1);
    return true;
}

bool CharacterInstance::Create(const SimpleActorElementData& data, bool hide) {
    hidden = hide;
    assembleKind = 2;
    simpleElementData = data;
    if (hidden) return true;
    StartAssemble(2);
    return true;
}

void CharacterInstance::StartAssemble(int kind) {
    if (!curAssemble || curAssemble->get_kind() != kind) {
        if (curAssemble) {
            // A finished assembly holds the model still shown; one still waiting is dropped.
            if (curAssemble->IsWaitLoading()) {
                Release(curAssemble);
            } else {
                Release(lastAssemble);
                lastAssemble = curAssemble;
            }
        }
        curAssemble = Assembler()->GetIncRes(kind);
    }
    isReady = false;
    const InstanceLoadedCallBack callBack(this, &CharacterInstance::Generate, "CharacterInstance::Generate");
    if (kind == 1)
        curAssemble->Create(*actorResData, gameObject(), callBack);
    else
        curAssemble->Create(*simpleElementData, gameObject(), callBack);
}

void CharacterInstance::ChangeAllElement(const ActorResData& data) {
    assembleKind = 1;
    actorResData = data;
    if (!hidden) StartAssemble(1);
}

void CharacterInstance::ChangeAllElement(const SimpleActorElementData& data) {
    assembleKind = 2;
    simpleElementData = data;
    if (!hidden) StartAssemble(2);
}

void CharacterInstance::ChangeShowState(bool hide) {
    hidden = hide;
    if (actorObj) {
        actorObj->SetActive(!hide);
        return;
    }
    if (hide) return;
    if ((assembleKind == 1 && actorResData) || (assembleKind == 2 && simpleElementData)) StartAssemble(assembleKind);
}

void CharacterInstance::Clear() {
    Release(curAssemble);
    Release(lastAssemble);
    engine::GameObject* model = actorObj.get();
    ActorInstance::Clear();
    // The parts go back with their assembly; attached actors were taken off first.
    DropModel(model);
}

void CharacterInstance::Generate() {
    Release(lastAssemble);
    if (!curAssemble) return;
    engine::GameObject* previous = actorObj.get();
    engine::GameObject* model = curAssemble->Generate(gameObject());
    // The old model stayed shown while the new one loaded; it goes now.
    if (previous != model) DropModel(previous);
    if (model && hidden) model->SetActive(false);
    if (!model) actorObj = nullptr;
    OnGenerated(model);
}

void CharacterInstance::SetRotation(const engine::Quaternion& rotation) { transform()->SetRotation(rotation); }

void CharacterInstance::AngleRotation(const engine::Quaternion& target, float speed) {
    const engine::Quaternion current = transform()->rotation();
    if (current == target) return;
    transform()->SetRotation(engine::Quaternion::RotateTowards(current, target, speed * 57.29578f));
}

engine::Vector3 CharacterInstance::MoveTo(bool /*useController*/, const engine::Vector3& target) {
    // No character controller until the character assembly brings one.
    transform()->SetPosition(target);
    return target;
}

}  // namespace zt
