#include "world/avatar/ItemInstance.h"

#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorAssemble.h"

namespace zt {

namespace {
ActorAssembleMgr* Assembler() { return SingleBase<ActorAssembleMgr>::GetInstance(); }

void Release(ActorAssemble*& assemble) {
    if (assemble) Assembler()->RemoveActorCreator(assemble);
    assemble = nullptr;
}

void DropModel(engine::GameObject* model) {
    if (!model) return;
    model->transform()->SetParent(nullptr, false);
    engine::Object::Destroy(model);
}
}  // namespace

bool ItemInstance::Create(const ActorElementData& data) {
    elementData = data;
    if (!curAssemble) curAssemble = Assembler()->GetIncRes(0);
    isReady = false;
    curAssemble->Create(SimpleActorElementData(data.get_mesh(), data.colors), gameObject(),
                        InstanceLoadedCallBack(this, &ItemInstance::Generate, "ItemInstance::Generate"));
    return true;
}

void ItemInstance::Clear() {
    Release(curAssemble);
    engine::GameObject* model = actorObj.get();
    ActorInstance::Clear();
    DropModel(model);
}

void ItemInstance::Generate() {
    if (!curAssemble) return;
    engine::GameObject* previous = actorObj.get();
    engine::GameObject* model = curAssemble->Generate(gameObject());
    if (previous != model) DropModel(previous);
    if (!model) actorObj = nullptr;
    OnGenerated(model);
}

}  // namespace zt
