#include "world/ActorAssembleMgr.h"

#include <utility>

namespace zt {

ActorAssemble* ActorAssembleMgr::GetIncRes(int kind) {
    auto assemble = std::make_unique<ActorAssemble>(kind);
    ActorAssemble* made = assemble.get();
    owned_.emplace(made, std::move(assemble));
    return made;
}

void ActorAssembleMgr::AddActorCreator(int /*kind*/, ActorAssemble* assemble) {
    if (!assemble || !queuedAt_.emplace(assemble, queue_.size()).second) return;
    queue_.push_back(assemble);
}

void ActorAssembleMgr::RemoveActorCreator(ActorAssemble* assemble) {
    if (!assemble) return;
    if (auto queued = queuedAt_.find(assemble); queued != queuedAt_.end()) {
        queue_[queued->second] = nullptr;
        queuedAt_.erase(queued);
    }
    owned_.erase(assemble);
}

void ActorAssembleMgr::DoUpdate(float) {
    // A callback may queue or remove assemblies: hand over this frame's list.
    std::vector<ActorAssemble*> ready;
    ready.swap(queue_);
    queuedAt_.clear();
    for (ActorAssemble* assemble : ready)
        if (assemble && owned_.contains(assemble)) assemble->Finish();
}

}  // namespace zt
