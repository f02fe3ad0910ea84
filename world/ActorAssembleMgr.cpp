#include "world/ActorAssembleMgr.h"

#include <algorithm>

namespace zt {

ActorAssemble* ActorAssembleMgr::GetIncRes(int kind) {
    owned_.push_back(std::make_unique<ActorAssemble>(kind));
    return owned_.back().get();
}

void ActorAssembleMgr::AddActorCreator(int /*kind*/, ActorAssemble* assemble) {
    if (assemble && std::find(queue_.begin(), queue_.end(), assemble) == queue_.end()) queue_.push_back(assemble);
}

void ActorAssembleMgr::RemoveActorCreator(ActorAssemble* assemble) {
    if (!assemble) return;
    std::erase(queue_, assemble);
    std::erase_if(owned_, [&](const std::unique_ptr<ActorAssemble>& a) { return a.get() == assemble; });
}

void ActorAssembleMgr::DoUpdate(float) {
    // A callback may queue or remove assemblies: hand over this frame's list.
    std::vector<ActorAssemble*> ready;
    ready.swap(queue_);
    for (ActorAssemble* assemble : ready) {
        const bool alive = std::any_of(owned_.begin(), owned_.end(),
                                       [&](const std::unique_ptr<ActorAssemble>& a) { return a.get() == assemble; });
        if (alive) assemble->Finish();
    }
}

}  // namespace zt
